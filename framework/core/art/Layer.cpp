#include "framework/core/art/Layer.h"

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/core/art/Art.h"
#include "framework/core/art/IntLayerData.h"

namespace nuv {
namespace core {

nuv::plugin::Layer* __accessImpl(Layer const& layer) { return layer.__impl(); }

Layer __accessCtor(nuv::plugin::Layer*& impl) { return Layer(impl); }

Layer::Layer() : __data(new __IntLayerData) {}

Layer::Layer(_t_AILayerOpaque* layer) : __data(new __IntLayerData)
{
    if (!layer)
        return;
    __IntLayerData::Registry::Entry* e = __IntLayerData::Registry::entry(layer);
    if (e && e->first && e->first->impl) {
        __data->share(e->first);
        return;
    }
    nuv::plugin::Layer* impl = new nuv::plugin::Layer(layer);
    if (!impl->layerHandle()) {
        delete impl;
        return;
    }
    __data->adopt(impl, &nuv::plugin::Layer::layerHandle);
}

Layer::Layer(nuv::plugin::Layer*& impl) : __data(new __IntLayerData)
{
    if (impl && impl->layerHandle())
        __data->adopt(impl, &nuv::plugin::Layer::layerHandle);
}

Layer::Layer(Layer const& other) : __data(new __IntLayerData) { __data->share(*other.__data); }

Layer::~Layer() { delete __data; }

Layer& Layer::operator=(Layer const& other)
{
    __data->assign(*other.__data);
    return *this;
}

nuv::plugin::Layer* Layer::__impl() const { return __data->impl(); }

_t_AILayerOpaque* Layer::aiLayerHandle() const
{
    nuv::plugin::Layer* i = __impl();
    return i && i->valid() ? i->layerHandle() : nullptr;
}

bool Layer::isEmpty() const { return __impl() == nullptr; }

bool Layer::editable() const
{
    nuv::plugin::Layer* i = __impl();
    return i && i->editable();
}

bool Layer::locked() const
{
    nuv::plugin::Layer* i = __impl();
    return i && i->locked();
}

bool Layer::visible() const
{
    nuv::plugin::Layer* i = __impl();
    return i && i->visible();
}

Art* Layer::group() const
{
    nuv::plugin::Layer* i = __impl();
    if (!i || !i->group())
        return nullptr;
    nuv::plugin::Art* g = i->group()->clone();
    Art* art = new Art(g);
    if (art->isEmpty()) {
        delete g;
        delete art;
        return nullptr;
    }
    return art;
}

bool Layer::operator==(Layer const& other) const
{
    nuv::plugin::Layer* a = __impl();
    nuv::plugin::Layer* b = other.__impl();
    if (!a)
        return !b;
    return b && a->sameAs(b);
}

bool Layer::operator!=(Layer const& other) const { return !operator==(other); }

bool Layer::valid() const
{
    nuv::plugin::Layer* i = __impl();
    return i && i->valid();
}

}  // namespace core
}  // namespace nuv
