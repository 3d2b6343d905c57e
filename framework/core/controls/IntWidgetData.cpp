#include "framework/core/controls/IntWidgetData.h"

#include <set>

namespace nuv {
namespace core {

namespace {

typedef __IntWidgetData::Wrapper Wrapper;
typedef __IntWidgetData::Registry Registry;

// Entries that carry a pinned hold, which no handle gives back.
std::set<Wrapper*>& pinned()
{
    static std::set<Wrapper*> table;
    return table;
}

unsigned int idOf(nuv::plugin::Widget* impl) { return (unsigned int)(uint16_t)impl->getID(); }

}  // namespace

void __IntWidgetData::registerNew(nuv::plugin::Widget* impl)
{
    release();
    if (!impl)
        return;
    __WidgetContainer* container = new __WidgetContainer(impl);
    // Only id 0 (no id free) can meet a registered entry here; adoption then keeps that one.
    adoptAs(idOf(impl), container);
}

bool __IntWidgetData::joinImpl(nuv::plugin::Widget* impl)
{
    release();
    if (!impl)
        return false;
    unsigned int id = idOf(impl);
    Registry::Entry* e = Registry::entry(id);
    if (e && e->first) {
        // Another widget without an id may be registered under 0: it must not answer for this one.
        if (!e->first->impl || e->first->impl->widget != impl)
            return false;
        join(e);
        return true;
    }
    __WidgetContainer* container = new __WidgetContainer(impl);
    return adoptAs(id, container);
}

void __IntWidgetData::pin()
{
    if (Registry::Entry* e = heldEntry()) {
        Registry::retain(e);
        pinned().insert(wrapper);
    }
}

void __widgetImplGone(nuv::plugin::Widget* impl)
{
    if (!impl)
        return;
    unsigned int id = (unsigned int)(uint16_t)impl->__currentID();
    Registry::Entry* e = Registry::entry(id);
    if (!e || !e->first || !e->first->impl || e->first->impl->widget != impl)
        return;
    Wrapper* w = e->first;
    if (pinned().erase(w))
        --e->second;
    w->impl->widget = nullptr;
    w->impl->window = nullptr;
    if (e->second > 0) {
        // Handles still hold it: off its id, counted where it is until the last lets go.
        Registry::retire(id);
        return;
    }
    Registry::erase(id, e);
    __WidgetContainer* c = w->impl;
    w->impl = nullptr;
    delete w;
    delete c;
}

}  // namespace core
}  // namespace nuv
