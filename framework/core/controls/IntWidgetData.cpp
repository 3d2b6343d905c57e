#include "framework/core/controls/IntWidgetData.h"

#include <map>
#include <set>

namespace nuv {
namespace core {

namespace {

typedef __IntWidgetData::Wrapper Wrapper;
typedef __IntWidgetData::Registry Registry;

// Wrappers whose implementation went while handles still held them, with those handles' count.
std::map<Wrapper*, int>& emptied()
{
    static std::map<Wrapper*, int> table;
    return table;
}

// Entries that carry the handle lookup's own reference, which no handle gives back.
std::set<Wrapper*>& pinned()
{
    static std::set<Wrapper*> table;
    return table;
}

bool isRegistered(Wrapper const* w)
{
    Registry::Entry* e = Registry::entry(w->key);
    return e && e->first == w;
}

void deleteWrapper(Wrapper* w)
{
    pinned().erase(w);
    __WidgetContainer* c = w->impl;
    w->impl = nullptr;
    delete w;
    delete c;
}

// Erases key whatever its count; an emptied registry goes.
void eraseEntry(unsigned int key)
{
    Registry::Entry* e = Registry::entry(key);
    if (!e)
        return;
    e->second = 1;
    Wrapper* dummy = nullptr;
    Registry::release(key, dummy);
}

}  // namespace

void __IntWidgetData::hold(Wrapper* w)
{
    if (!w)
        return;
    if (isRegistered(w)) {
        ++Registry::entry(w->key)->second;
        return;
    }
    auto it = emptied().find(w);
    if (it != emptied().end()) {
        ++it->second;
        return;
    }
    if (!Registry::entry(w->key))
        Registry::retain(w->key, w);
    else
        emptied()[w] = 1;
}

void __IntWidgetData::drop(Wrapper* w)
{
    if (!w)
        return;
    if (isRegistered(w)) {
        Wrapper* registered = nullptr;
        if (Registry::release(w->key, registered) && registered)
            deleteWrapper(registered);
        return;
    }
    auto it = emptied().find(w);
    if (it == emptied().end())
        return;
    if (--it->second > 0)
        return;
    emptied().erase(it);
    deleteWrapper(w);
}

int __IntWidgetData::holders(Wrapper const* w)
{
    if (!w)
        return 0;
    if (isRegistered(w))
        return Registry::entry(w->key)->second;
    auto it = emptied().find(const_cast<Wrapper*>(w));
    return it == emptied().end() ? 0 : it->second;
}

void __IntWidgetData::pin(Wrapper* w)
{
    if (w)
        pinned().insert(w);
}

void __IntWidgetData::registerNew(nuv::plugin::Widget* impl)
{
    release();
    if (!impl)
        return;
    __WidgetContainer* container = new __WidgetContainer(impl);
    unsigned int id = (unsigned int)(uint16_t)impl->getID();
    Wrapper* w = nullptr;
    Registry::Entry* e = Registry::entry(id);
    if (e && e->first) {
        // Only id 0 (no id free) can meet a registered entry here.
        w = e->first;
        if (w->impl != container)
            delete container;
    } else {
        w = new Wrapper(id, container);
    }
    hold(w);
    wrapper = w;
}

void __IntWidgetData::share(Wrapper* w)
{
    hold(w);
    release();
    wrapper = w;
}

void __IntWidgetData::assign(__IntWidgetData const& other)
{
    if (&other == this)
        return;
    release();
    share(other.wrapper);
}

void __IntWidgetData::release()
{
    Wrapper* w = wrapper;
    wrapper = nullptr;
    drop(w);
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
    int handles = e->second - (pinned().count(w) ? 1 : 0);
    pinned().erase(w);
    w->impl->widget = nullptr;
    w->impl->window = nullptr;
    eraseEntry(id);
    if (handles > 0)
        emptied()[w] = handles;
    else
        deleteWrapper(w);
}

}  // namespace core
}  // namespace nuv
