#include "platform/host/model/LayerList.h"

#include <algorithm>

namespace host {

bool LayerList::contains(AILayerHandle layer) const
{
    for (auto const& l : _layers)
        if (l.get() == layer)
            return true;
    return false;
}

AILayerHandle LayerList::insert(const std::string& name, AILayerHandle prep, AIPaintOrder order)
{
    if (prep && !contains(prep))
        return nullptr;
    bool inside = order == kPaintOrderInsideOnTop || order == kPaintOrderInsideOnBottom;
    if (inside && !prep)
        return nullptr;
    if (order < kPaintOrderAbove || order > kPaintOrderBelowAll || (!prep && order < kPaintOrderAboveAll))
        return nullptr;
    std::unique_ptr<_t_AILayerOpaque> record(new _t_AILayerOpaque);
    AILayerHandle layer = record.get();
    layer->name = name;
    layer->group = _tree.create(kArtTypeGroup);
    _tree.node(layer->group)->layer = layer;
    if (inside) {
        layer->parent = prep;
        _tree.place(layer->group, order, prep->group);
    } else if (prep && prep->parent) {
        layer->parent = prep->parent;
        _tree.place(layer->group, order == kPaintOrderBelow ? kPaintOrderBelow : kPaintOrderAbove, prep->group);
    } else {
        size_t at = 0;
        if (order == kPaintOrderBelowAll)
            at = _order.size();
        else if (order == kPaintOrderAbove || order == kPaintOrderBelow)
            at = (size_t)(std::find(_order.begin(), _order.end(), prep) - _order.begin()) +
                 (order == kPaintOrderBelow ? 1 : 0);
        _order.insert(_order.begin() + (long)at, layer);
    }
    _layers.push_back(std::move(record));
    if (!_current)
        _current = layer;
    return layer;
}

AILayerHandle LayerList::layerOf(AIArtHandle art)
{
    for (ArtNode* n = _tree.node(art); n; n = _tree.node(n->parent))
        if (n->layer)
            return n->layer;
    return nullptr;
}

}  // namespace host
