/*
 * Moves a three-art window (prior, current, next) along a sibling chain. Each step drops the art
 * leaving the window, shifts the other two and asks the host for one new neighbour. The start art
 * is borrowed unless the iterator is a copy, and __drop never deletes it, so stepping past it or
 * releasing leaves it to its owner.
 */
#include "framework/Sources/art/nuvpluginArtIterator.h"

#include "framework/Sources/art/nuvpluginArt.h"

namespace nuv {
namespace plugin {

ArtIterator::ArtIterator(Art* art)
    : _ownsStart(false), _start(art), _current(art), _prior(nullptr), _next(nullptr)
{
    // A null art leaves every slot null, so atEnd() is true at once and both steps do nothing.
    if (art) {
        _prior = art->priorSibling();
        _next = art->sibling();
    }
}

ArtIterator::ArtIterator(ArtIterator const& other)
    : _ownsStart(true), _start(nullptr), _current(nullptr), _prior(nullptr), _next(nullptr)
{
    __copy(other);
}

ArtIterator& ArtIterator::operator=(ArtIterator const& other)
{
    if (this != &other) {
        __release();
        __copy(other);
    }
    return *this;
}

ArtIterator::~ArtIterator() { __release(); }

void ArtIterator::__drop(Art* a)
{
    if (a && a != _start)
        delete a;
}

void ArtIterator::__release()
{
    __drop(_current);
    __drop(_prior);
    __drop(_next);
    if (_ownsStart)
        delete _start;
    _start = _current = _prior = _next = nullptr;
}

void ArtIterator::__copy(ArtIterator const& other)
{
    _ownsStart = true;
    _start = other._start ? other._start->clone() : nullptr;
    // A position that is the start art shares the copy's start, as it does in other.
    auto copy = [&](Art* a) -> Art* {
        if (!a)
            return nullptr;
        return a == other._start ? _start : a->clone();
    };
    _current = copy(other._current);
    _prior = copy(other._prior);
    _next = copy(other._next);
}

bool ArtIterator::operator==(ArtIterator const& other) const
{
    auto same = [](Art* a, Art* b) {
        if (!a || !b)
            return !a && !b;
        // Two slots match when both are null, or when each art says it is the other.
        return a->sameAs(b) && b->sameAs(a);
    };
    return same(_prior, other._prior) && same(_current, other._current) && same(_next, other._next);
}

bool ArtIterator::operator!=(ArtIterator const& other) const { return !operator==(other); }

ArtIterator& ArtIterator::operator++()
{
    // Once past the last sibling only prior is left, and further steps change nothing.
    if (!_current && !_next)
        return *this;
    __drop(_prior);
    _prior = _current;
    _current = _next;
    // Siblings A, B, C begun on B: after ++ the window is B, C, null; after another it is C, null,
    // null, and atEnd() is true.
    _next = _current ? _current->sibling() : nullptr;
    return *this;
}

ArtIterator ArtIterator::operator++(int)
{
    ArtIterator copy(*this);
    ++*this;
    return copy;
}

ArtIterator& ArtIterator::operator--()
{
    if (!_prior && !_current)
        return *this;
    __drop(_next);
    _next = _current;
    _current = _prior;
    _prior = _current ? _current->priorSibling() : nullptr;
    return *this;
}

ArtIterator ArtIterator::operator--(int)
{
    ArtIterator copy(*this);
    --*this;
    return copy;
}

bool ArtIterator::atEnd() const
{
    // With a prior art, the end is past the last sibling; without one, the end is having no
    // current art.
    if (_prior)
        return !_current && !_next;
    return !_current;
}

Art* ArtIterator::art() const { return _current; }

}  // namespace plugin
}  // namespace nuv
