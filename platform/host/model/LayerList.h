#pragma once
// One document's layers: each layer is a layer-group node of the art tree plus this record.
// Top-level layers are kept in index order (index 0 is the frontmost); sublayers are layer
// groups inside their parent layer's group.
#include <memory>
#include <string>
#include <vector>

#include "platform/host/model/ArtTree.h"
#include "platform/sdk/AIPluginMessages.h"

struct _t_AILayerOpaque {
    std::string name;
    bool visible = true;
    bool editable = true;
    AIArtHandle group = nullptr;
    AILayerHandle parent = nullptr;
};

namespace host {

class LayerList {
public:
    explicit LayerList(ArtTree& tree) : _tree(tree), _current(nullptr) {}
    LayerList(LayerList const&) = delete;
    LayerList& operator=(LayerList const&) = delete;

    // A new top-level layer with its group, placed relative to prep by a paint order (1 above,
    // 2 below, 5 above all, 6 below all; 3 and 4 make a sublayer of prep). Null when prep is not
    // a layer of this list or the order does not apply.
    AILayerHandle insert(const std::string& name, AILayerHandle prep, AIPaintOrder order);
    bool contains(AILayerHandle layer) const;
    // Top-level layers in index order.
    const std::vector<AILayerHandle>& topLevel() const { return _order; }
    AILayerHandle nth(size_t index) const { return index < _order.size() ? _order[index] : nullptr; }
    size_t count() const { return _order.size(); }
    // The layer whose group holds art (art itself when it is a layer group), or null.
    AILayerHandle layerOf(AIArtHandle art);
    AILayerHandle current() const { return _current; }
    void setCurrent(AILayerHandle layer) { _current = layer; }

private:
    ArtTree& _tree;
    std::vector<std::unique_ptr<_t_AILayerOpaque>> _layers;
    std::vector<AILayerHandle> _order;
    AILayerHandle _current;
};

}  // namespace host
