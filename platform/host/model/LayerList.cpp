/*
 * Keeps a document's layers as records owned by this list, each tied to a layer-group node it
 * creates in the shared art tree. Top-level layers sit in _order, but sublayers are found only
 * through the tree, by reading the children of the parent's group. Sibling, child and preorder
 * navigation therefore all rebuild sibling lists through children(). insert chooses between a tree
 * placement and an insertion into _order, while remove and changeToGroup pass records to retire,
 * which parks them in _gone so the handle address stays taken. _current follows one layer and is
 * reset when that layer leaves.
 */
#include "platform/host/model/LayerList.h"

#include <algorithm>

namespace host {

bool LayerList::contains(AILayerHandle layer) const
{
    // A null handle is never a layer; the scan compares record addresses in _layers only, so
    // records retired to _gone are not found.
    if (!layer)
        return false;
    for (auto const& l : _layers)
        if (l.get() == layer)
            return true;
    return false;
}

AILayerHandle LayerList::insert(const std::string& name, AILayerHandle prep, AIPaintOrder order)
{
    // A prep that is not a live layer fails before the tree is touched, so a rejected call leaves
    // no new node behind.
    if (prep && !contains(prep))
        return nullptr;
    bool inside = order == kPaintOrderInsideOnTop || order == kPaintOrderInsideOnBottom;
    if (inside && !prep)
        return nullptr;
    // Orders outside Above..BelowAll fail. Without prep, only above all and below all are
    // accepted, because Above, Below and the inside orders need a layer to place against.
    if (order < kPaintOrderAbove || order > kPaintOrderBelowAll || (!prep && order < kPaintOrderAboveAll))
        return nullptr;
    // The unique_ptr owns the record until it is moved into _layers at the end.
    std::unique_ptr<_t_AILayerOpaque> record(new _t_AILayerOpaque);
    AILayerHandle layer = record.get();
    layer->name = name;
    layer->group = _tree.create(kArtTypeGroup);
    // The back link lets layerOf find this layer from any art climbing up through its group.
    _tree.node(layer->group)->layer = layer;
    if (inside) {
        layer->parent = prep;
        // A sublayer goes inside prep's group; inside on top or on bottom picks its end of the
        // group's children.
        _tree.place(layer->group, order, prep->group);
    } else if (prep && prep->parent && order <= kPaintOrderBelow) {
        // A sibling of a sublayer takes prep's parent and sits above or below prep in the tree;
        // above all and below all with a sublayer prep fall through to the top-level branch.
        layer->parent = prep->parent;
        _tree.place(layer->group, order, prep->group);
    } else {
        // Top-level placement: at stays 0 for above all, which is the front. Example: with _order
        // [A, B, C] and prep B, Below gives 1 + 1 = 2, so [A, B, new, C]; Above gives 1, so [A,
        // new, B, C].
        size_t at = 0;
        if (order == kPaintOrderBelowAll)
            at = _order.size();
        else if (order == kPaintOrderAbove || order == kPaintOrderBelow)
            at = (size_t)(std::find(_order.begin(), _order.end(), prep) - _order.begin()) +
                 (order == kPaintOrderBelow ? 1 : 0);
        _order.insert(_order.begin() + (long)at, layer);
    }
    _layers.push_back(std::move(record));
    // _made counts every layer ever made, removed ones included, so nextName keeps rising.
    ++_made;
    // The first layer made becomes current.
    if (!_current)
        _current = layer;
    return layer;
}

AILayerHandle LayerList::layerOf(AIArtHandle art)
{
    size_t steps = 0;
    // Climbs parent links from the art until a node carries a layer. Steps caps the walk at the
    // tree's size plus one nodes, so a parent cycle cannot keep it going.
    for (ArtNode* n = _tree.node(art); n && steps <= _tree.size(); n = _tree.node(n->parent), ++steps)
        if (n->layer)
            return n->layer;
    return nullptr;
}

std::vector<AILayerHandle> LayerList::children(AILayerHandle layer)
{
    std::vector<AILayerHandle> out;
    // An unknown layer, or one whose group node is gone, gives an empty list.
    ArtNode* g = contains(layer) ? _tree.node(layer->group) : nullptr;
    if (!g)
        return out;
    // A sublayer counts where its group sits, once, and under the layer it was made in: every
    // walk over the layers then walks a tree, and ends.
    for (auto it = g->children.begin(); it != g->children.end(); ++it) {
        ArtNode* n = _tree.node(*it);
        if (n && n->layer && n->layer->parent == layer && n->self == it)
            out.push_back(n->layer);
    }
    return out;
}

AILayerHandle LayerList::firstChild(AILayerHandle layer)
{
    std::vector<AILayerHandle> c = children(layer);
    return c.empty() ? nullptr : c.front();
}

AILayerHandle LayerList::next(AILayerHandle layer)
{
    if (!contains(layer))
        return nullptr;
    // Siblings are copied on every call: the parent's children for a sublayer, _order for a
    // top-level layer. Example: with _order [A, B, C], next(C) and previous(A) are null.
    std::vector<AILayerHandle> siblings = layer->parent ? children(layer->parent) : _order;
    auto it = std::find(siblings.begin(), siblings.end(), layer);
    return it == siblings.end() || it + 1 == siblings.end() ? nullptr : *(it + 1);
}

AILayerHandle LayerList::previous(AILayerHandle layer)
{
    if (!contains(layer))
        return nullptr;
    std::vector<AILayerHandle> siblings = layer->parent ? children(layer->parent) : _order;
    auto it = std::find(siblings.begin(), siblings.end(), layer);
    return it == siblings.end() || it == siblings.begin() ? nullptr : *(it - 1);
}

AILayerHandle LayerList::nextPreorder(AILayerHandle layer)
{
    if (!contains(layer))
        return nullptr;
    if (AILayerHandle child = firstChild(layer))
        return child;
    // With no sublayer, take the next sibling of the layer, else of its parent, and so on upward.
    // Example: A has sublayers A1 and A2, with B after A; nextPreorder(A2) finds no next for A2
    // and answers next(A), which is B.
    for (AILayerHandle l = layer; l; l = l->parent)
        if (AILayerHandle n = next(l))
            return n;
    return nullptr;
}

std::vector<AILayerHandle> LayerList::preorder()
{
    std::vector<AILayerHandle> out;
    // Starts at the frontmost top-level layer; with no layers the result is empty.
    for (AILayerHandle l = nth(0); l; l = nextPreorder(l))
        out.push_back(l);
    return out;
}

AILayerHandle LayerList::byTitle(const std::string& title)
{
    // Exact match, earliest in preorder, so a sublayer of an earlier top-level layer wins over a
    // later top-level layer with the same name.
    for (AILayerHandle l : preorder())
        if (l->name == title)
            return l;
    return nullptr;
}

bool LayerList::hasArt(AILayerHandle layer)
{
    if (!contains(layer))
        return false;
    // Layer-group nodes are skipped, so a layer that holds only empty sublayers answers false.
    for (AIArtHandle a : _tree.descendants(layer->group))
        if (ArtNode* n = _tree.node(a))
            if (!n->layer)
                return true;
    return false;
}

bool LayerList::hasSelectedArt(AILayerHandle layer)
{
    if (!contains(layer))
        return false;
    for (AIArtHandle a : _tree.descendants(layer->group))
        if (ArtNode* n = _tree.node(a))
            if (!n->layer && (n->attributes & kArtAttrSelected))
                return true;
    return false;
}

std::vector<AIArtHandle> LayerList::ownArt(AILayerHandle layer)
{
    std::vector<AIArtHandle> out;
    ArtNode* g = contains(layer) ? _tree.node(layer->group) : nullptr;
    if (!g)
        return out;
    for (AIArtHandle c : g->children) {
        ArtNode* n = _tree.node(c);
        if (!n || n->layer)
            continue;
        out.push_back(c);
        std::vector<AIArtHandle> below = _tree.descendants(c);
        out.insert(out.end(), below.begin(), below.end());
    }
    return out;
}

void LayerList::retire(AILayerHandle layer)
{
    for (auto it = _layers.begin(); it != _layers.end(); ++it) {
        if (it->get() == layer) {
            _gone.push_back(std::move(*it));
            _layers.erase(it);
            break;
        }
    }
    // A sublayer is not in _order, so for it this erase changes nothing.
    _order.erase(std::remove(_order.begin(), _order.end(), layer), _order.end());
}

void LayerList::remove(AILayerHandle layer)
{
    if (!contains(layer))
        return;
    // Gathers the layer and all its sublayers, breadth first, before retiring any of them, because
    // children() answers only for layers still contained.
    std::vector<AILayerHandle> gone;
    gone.push_back(layer);
    for (size_t i = 0; i < gone.size(); ++i)
        for (AILayerHandle c : children(gone[i]))
            gone.push_back(c);
    _tree.detach(layer->group);
    for (AILayerHandle l : gone)
        retire(l);
    // The current layer falls back to the frontmost top-level layer, or null when none is left.
    if (!contains(_current))
        _current = nth(0);
}

bool LayerList::changeToGroup(AILayerHandle layer)
{
    if (!contains(layer) || !layer->parent || firstChild(layer))
        return false;
    // Clearing the back link makes the group plain art: layerOf then climbs past it to the parent
    // layer, and hasArt counts it.
    if (ArtNode* g = _tree.node(layer->group))
        g->layer = nullptr;
    // The current layer moves to the parent, since this record is about to be retired.
    if (_current == layer)
        _current = layer->parent;
    retire(layer);
    return true;
}

}  // namespace host
