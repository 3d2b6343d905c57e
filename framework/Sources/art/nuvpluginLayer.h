#pragma once
// One host layer, found through its group art: the host is asked for the layer that holds the
// group each time the handle is needed, so every host call on a layer costs one call more. Only
// the layer it was made for is answered: its group's value may go to a new layer's group.
#include <string>

#include "framework/Sources/paint/nuvpluginColor.h"
#include "platform/sdk/AIPluginMessages.h"

namespace nuv {
namespace plugin {

class Art;
class LayerIterator;

class Layer {
public:
    // Asks the host for the layer's group art; without one the object has no group and no handle.
    explicit Layer(_t_AILayerOpaque* const& layer);
    Layer(Layer const& other);
    Layer& operator=(Layer const& other);
    virtual ~Layer();

    virtual Layer* clone() const;
    // Null when the host does not say, and once the object is invalid.
    virtual _t_AILayerOpaque* layerHandle() const;
    // Deletes the host layer; the object is invalid afterwards, whatever the host answered.
    virtual bool dispose();
    virtual bool editable() const;
    virtual void setEditable(bool editable);
    virtual bool locked() const;
    virtual void setLocked(bool locked);
    virtual std::string name() const;
    virtual void setName(std::string const& name);
    virtual void show();
    virtual void hide();
    virtual bool visible() const;
    virtual void setVisible(bool visible);
    // The group art, still the layer's.
    virtual Art* group() const;
    // The current document's current layer is this one.
    virtual bool active() const;
    virtual bool hasArt() const;
    virtual bool hasSelectedArt() const;
    // Every sublayer's art first, deepest first, then the layer's own.
    virtual void deselectArt() const;
    virtual Color color() const;
    virtual void setColor(Color const& color);
    // New objects owned by the caller, or null.
    virtual Layer* parent() const;
    virtual Layer* firstChild() const;
    virtual Layer* sibling() const;
    virtual Layer* priorSibling() const;
    virtual Layer* nextPreorderLayer() const;
    virtual bool preview() const;
    virtual void setPreview(bool preview);
    virtual bool printed() const;
    virtual void setPrinted(bool printed);
    virtual bool dimsPlacedImages() const;
    virtual void setDimsPlacedImages(bool dims);
    virtual bool sameAs(Layer* other) const;
    // While valid, asks whether the group art still exists; never valid again once it is not.
    virtual bool valid();
    // A new iterator begun on this object, which it borrows; owned by the caller.
    virtual LayerIterator* begin();

    // The layer became something else (a group): every holder answers as for a disposed layer.
    void __invalidate();

private:
    bool _valid;
    Art* _group;
    _t_AILayerOpaque* _layer;
};

}  // namespace plugin
}  // namespace nuv
