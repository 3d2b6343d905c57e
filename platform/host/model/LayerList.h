#pragma once
// One document's layers: each layer is a layer-group node of the art tree plus this record.
// Top-level layers are kept in index order (index 0 is the frontmost); sublayers are layer
// groups inside their parent layer's group, in the group's child order. Records of deleted or
// converted layers are kept aside, so that a handle value is never handed out twice.
#include <memory>
#include <string>
#include <vector>

#include "platform/host/model/ArtTree.h"
#include "platform/sdk/AIColor.h"
#include "platform/sdk/AIPluginMessages.h"

struct _t_AILayerOpaque {
    std::string name;
    bool visible = true;
    bool editable = true;
    bool preview = true;
    bool printed = true;
    bool dimPlacedImages = false;
    AIRGBColor color = {0x4F4F, 0x8080, 0xFFFF};  // the host's first layer colour, light blue
    AIArtHandle group = nullptr;
    AILayerHandle parent = nullptr;
};

namespace host {

class LayerList {
public:
    explicit LayerList(ArtTree& tree) : _tree(tree), _current(nullptr), _made(0) {}
    LayerList(LayerList const&) = delete;
    LayerList& operator=(LayerList const&) = delete;

    // A new layer with its group, placed relative to prep by a paint order (1 above, 2 below,
    // 5 above all, 6 below all; 3 and 4 make a sublayer of prep). Null when prep is not a layer
    // of this list or the order does not apply.
    AILayerHandle insert(const std::string& name, AILayerHandle prep, AIPaintOrder order);
    // The name the host gives a layer it makes: "Layer N", N counting every layer made.
    std::string nextName() const { return "Layer " + std::to_string(_made + 1); }
    bool contains(AILayerHandle layer) const;
    // Top-level layers in index order.
    const std::vector<AILayerHandle>& topLevel() const { return _order; }
    AILayerHandle nth(size_t index) const { return index < _order.size() ? _order[index] : nullptr; }
    size_t count() const { return _order.size(); }
    // The layer whose group holds art (art itself when it is a layer group), or null.
    AILayerHandle layerOf(AIArtHandle art);
    AILayerHandle current() const { return _current; }
    void setCurrent(AILayerHandle layer) { _current = layer; }

    // Navigation among the layers that share a parent, front to back; null at either end.
    std::vector<AILayerHandle> children(AILayerHandle layer);
    AILayerHandle firstChild(AILayerHandle layer);
    AILayerHandle next(AILayerHandle layer);
    AILayerHandle previous(AILayerHandle layer);
    // Depth first: the first sublayer, else the next layer of the layer or of the nearest
    // ancestor that has one.
    AILayerHandle nextPreorder(AILayerHandle layer);
    // Every layer, depth first from the frontmost.
    std::vector<AILayerHandle> preorder();
    // The first layer of the preorder with exactly that title, or null.
    AILayerHandle byTitle(const std::string& title);

    // Art on the layer or its sublayers (layer groups themselves are not art).
    bool hasArt(AILayerHandle layer);
    bool hasSelectedArt(AILayerHandle layer);
    // The art of the layer itself, not of its sublayers.
    std::vector<AIArtHandle> ownArt(AILayerHandle layer);
    // What DeselectArtOnLayer was asked, in order, for tests.
    std::vector<AILayerHandle> deselections;

    // Takes the layer and its sublayers out of the list (their groups stay in the tree for the
    // document to dispose of); the current layer moves to the first layer left.
    void remove(AILayerHandle layer);
    // Turns a sublayer without sublayers into a plain group in its parent: its group art stays
    // where it is, same handle. False for a top-level layer or one with sublayers.
    bool changeToGroup(AILayerHandle layer);

private:
    void retire(AILayerHandle layer);

    ArtTree& _tree;
    std::vector<std::unique_ptr<_t_AILayerOpaque>> _layers;
    std::vector<std::unique_ptr<_t_AILayerOpaque>> _gone;
    std::vector<AILayerHandle> _order;
    AILayerHandle _current;
    int _made;
};

}  // namespace host
