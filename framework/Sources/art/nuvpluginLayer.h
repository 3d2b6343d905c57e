#pragma once
// One host layer, found through its group art: the host is asked for the layer that holds the
// group each time the handle is needed. Built as far as art placement and Art::layer() use it.
#include "platform/sdk/AIPluginMessages.h"

namespace nuv {
namespace plugin {

class Art;

class Layer {
public:
    // Asks the host for the layer's group art; without one the object has no group.
    explicit Layer(_t_AILayerOpaque* const& layer);
    Layer(Layer const& other);
    Layer& operator=(Layer const& other);
    virtual ~Layer();

    virtual Layer* clone() const;
    virtual _t_AILayerOpaque* layerHandle() const;
    virtual bool editable() const;
    virtual bool locked() const;
    virtual bool visible() const;
    // The group art, still the layer's.
    virtual Art* group() const;
    virtual bool sameAs(Layer* other) const;
    virtual bool valid();

private:
    bool _valid;
    Art* _group;
};

}  // namespace plugin
}  // namespace nuv
