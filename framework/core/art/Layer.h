#pragma once
// The public handle on one layer of the current document, shared through the layer registry.
// Built as far as art uses layers: its identity, lock and visibility, and its group art.
#include "platform/sdk/AIPluginMessages.h"

namespace nuv {
namespace plugin {
class Layer;
}
namespace core {

class Art;
class Layer;
class __IntLayerData;
nuv::plugin::Layer* __accessImpl(Layer const& layer);
Layer __accessCtor(nuv::plugin::Layer*& impl);

class Layer {
public:
    // Empty.
    Layer();
    // The layer of a host handle; null gives an empty object.
    explicit Layer(_t_AILayerOpaque* layer);
    Layer(Layer const& other);
    virtual ~Layer();

    virtual Layer& operator=(Layer const& other);
    virtual _t_AILayerOpaque* aiLayerHandle() const;
    virtual bool isEmpty() const;
    virtual bool editable() const;
    virtual bool locked() const;
    virtual bool visible() const;
    // A new Art for the layer's group, owned by the caller; null when there is none.
    virtual Art* group() const;
    virtual bool operator==(Layer const& other) const;
    virtual bool operator!=(Layer const& other) const;
    virtual bool valid() const;

private:
    friend Layer __accessCtor(nuv::plugin::Layer*& impl);
    friend nuv::plugin::Layer* __accessImpl(Layer const& layer);
    explicit Layer(nuv::plugin::Layer*& impl);
    nuv::plugin::Layer* __impl() const;

    __IntLayerData* __data;
};

}  // namespace core
}  // namespace nuv
