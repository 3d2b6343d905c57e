#pragma once
// The public handle on one layer of the current document. Every Layer for one host layer shares a
// single implementation through the layer registry; an empty or disposed layer answers fixed
// defaults ("", opaque black, false, none).
#include <string>

#include "framework/core/art/PaintOrder.h"
#include "framework/core/paint/Color.h"
#include "platform/sdk/AIPluginMessages.h"

namespace nuv {
namespace plugin {
class Layer;
}
namespace core {

class Art;
class Layer;
class __IntLayerData;
class __IntLayerIterData;
nuv::plugin::Layer* __accessImpl(Layer const& layer);
Layer __accessCtor(nuv::plugin::Layer*& impl);

class Layer {
public:
    class Iterator;

    // Empty.
    Layer();
    // The layer of a host handle; null gives an empty object.
    explicit Layer(_t_AILayerOpaque* layer);
    // A new layer in the current document, placed by order relative to prep (none: relative to
    // no layer). Empty when there is no document or the host refuses.
    Layer(PaintOrder order, Layer const* prep);
    Layer(Layer const& other);
    virtual ~Layer();

    virtual Layer& operator=(Layer const& other);
    virtual _t_AILayerOpaque* aiLayerHandle() const;
    virtual bool isEmpty() const;
    // Deletes the host layer with its art; every copy is invalid afterwards.
    virtual bool dispose();
    virtual bool editable() const;
    virtual void setEditable(bool editable);
    virtual bool locked() const;
    // Locking also locks the layer's group art.
    virtual void setLocked(bool locked);
    virtual std::string name() const;
    virtual void setName(std::string const& name);
    virtual void show();
    virtual void hide();
    virtual bool visible() const;
    virtual void setVisible(bool visible);
    // A new Art for the layer's group, owned by the caller; null when there is none.
    virtual Art* group() const;
    virtual bool active() const;
    virtual bool hasArt() const;
    virtual bool hasSelectedArt() const;
    virtual void deselectArt() const;
    // 16-bit components, opacity 1.
    virtual Color color() const;
    virtual void setColor(Color const& color);
    // New layers owned by the caller; null at an end.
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
    // A sublayer without sublayers becomes a group of its parent layer; this object is then
    // empty and every copy answers as for a disposed layer. False for a top-level layer.
    virtual bool convertToGroup();
    virtual bool operator==(Layer const& other) const;
    virtual bool operator!=(Layer const& other) const;
    virtual bool valid() const;

    // An iterator over this layer and its siblings, begun on this layer.
    Iterator begin() const;

private:
    friend Layer __accessCtor(nuv::plugin::Layer*& impl);
    friend nuv::plugin::Layer* __accessImpl(Layer const& layer);
    // Takes impl over; a layer already registered keeps its implementation (impl is deleted and
    // the pointer turned to it), and an impl without a host layer is deleted (pointer null).
    explicit Layer(nuv::plugin::Layer*& impl);
    nuv::plugin::Layer* __impl() const;

    __IntLayerData* __data;
};

class Layer::Iterator {
public:
    explicit Iterator(Layer const& layer);
    Iterator(Iterator const& other);
    Iterator& operator=(Iterator const& other);
    ~Iterator();

    Iterator& operator++();
    Iterator& operator--();
    Iterator operator++(int);
    Iterator operator--(int);
    bool atEnd() const;
    // A new Layer for the layer stood on, owned by the caller; null at an end.
    Layer* layer() const;
    bool operator==(Iterator const& other) const;
    bool operator!=(Iterator const& other) const;

private:
    __IntLayerIterData* __data;
};

}  // namespace core
}  // namespace nuv
