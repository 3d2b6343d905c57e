/*
 * Walks sibling layers through a window of previous, current and next layer objects, each step
 * asking the host for one new neighbour and moving the others along. The window's objects belong
 * to the iterator, except the start layer when the iterator was begun on a borrowed one; drop and
 * clear keep that ownership apart.
 */
#include "framework/Sources/art/nuvpluginLayerIterator.h"

#include "framework/Sources/art/nuvpluginLayer.h"

namespace nuv {
namespace plugin {

namespace {

Layer* cloneOf(Layer* layer) { return layer ? layer->clone() : nullptr; }

bool same(Layer* a, Layer* b)
{
    // Two nulls match; a null against a layer does not.
    if (!a || !b)
        return !a && !b;
    return a->sameAs(b);
}

}  // namespace

LayerIterator::LayerIterator(Layer* layer)
    : _ownsStart(false), _start(layer), _current(layer), _previous(nullptr), _next(nullptr)
{
    if (layer) {
        _previous = layer->priorSibling();
        _next = layer->sibling();
    }
}

LayerIterator::LayerIterator(LayerIterator const& other)
    : _ownsStart(true), _start(nullptr), _current(nullptr), _previous(nullptr), _next(nullptr)
{
    copyFrom(other);
}

LayerIterator& LayerIterator::operator=(LayerIterator const& other)
{
    if (this != &other) {
        clear();
        copyFrom(other);
    }
    return *this;
}

LayerIterator::~LayerIterator() { clear(); }

void LayerIterator::copyFrom(LayerIterator const& other)
{
    // A copy owns its start even when the source borrowed it.
    _ownsStart = true;
    _start = cloneOf(other._start);
    _current = cloneOf(other._current);
    _previous = cloneOf(other._previous);
    _next = cloneOf(other._next);
}

void LayerIterator::drop(Layer* layer)
{
    // In a borrowing iterator the start can sit in the window; deleting it would free the caller's
    // layer.
    if (layer != _start)
        delete layer;
}

void LayerIterator::clear()
{
    drop(_current);
    drop(_previous);
    drop(_next);
    if (_ownsStart)
        delete _start;
    _start = _current = _previous = _next = nullptr;
}

LayerIterator& LayerIterator::operator++()
{
    // Past the end a step changes nothing.
    if (!_current && !_next)
        return *this;
    drop(_previous);
    _previous = _current;
    _current = _next;
    if (_current)
        _next = _current->sibling();
    return *this;
}

LayerIterator& LayerIterator::operator--()
{
    if (!_previous && !_current)
        return *this;
    drop(_next);
    _next = _current;
    _current = _previous;
    if (_current)
        _previous = _current->priorSibling();
    return *this;
}

LayerIterator LayerIterator::operator++(int)
{
    LayerIterator before(*this);
    ++*this;
    return before;
}

LayerIterator LayerIterator::operator--(int)
{
    LayerIterator before(*this);
    --*this;
    return before;
}

bool LayerIterator::atEnd() const
{
    // After stepping past the last layer only the previous one remains; without a previous, an
    // empty current is the end.
    if (_previous)
        return !_current && !_next;
    return !_current;
}

Layer* LayerIterator::layer() const { return _current; }

bool LayerIterator::operator==(LayerIterator const& other) const
{
    // Layers are compared with sameAs, so a copy equals its source; the start is not compared.
    return same(_previous, other._previous) && same(_current, other._current) && same(_next, other._next);
}

bool LayerIterator::operator!=(LayerIterator const& other) const { return !(*this == other); }

}  // namespace plugin
}  // namespace nuv
