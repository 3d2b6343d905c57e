#pragma once
// The private record of a widget handle and the widget registry's bookkeeping: entries keyed by
// widget id, each a wrapper of the container that all handles of one implementation share.
//
// Ids are reused as soon as a widget goes, so an entry never outlives its implementation: when
// an implementation is deleted by another owner (a dialog's own buttons), its entry leaves the
// registry and the handles still holding it keep an emptied wrapper that only they count.
#include "framework/Sources/foundation/nuvpluginRefCountMap.h"
#include "framework/core/controls/WidgetContainer.h"
#include "framework/core/foundation/RefCountWrapper.h"

namespace nuv {
namespace core {

class __IntWidgetData {
public:
    typedef __RefCountWrapper<unsigned int, __WidgetContainer> Wrapper;
    typedef nuv::plugin::RefCountMap<unsigned int, Wrapper*> Registry;

    __IntWidgetData() : wrapper(nullptr) {}
    virtual ~__IntWidgetData() { release(); }

    __WidgetContainer* container() const { return wrapper ? wrapper->impl : nullptr; }
    nuv::plugin::Widget* widget() const
    {
        __WidgetContainer* c = container();
        return c ? c->widget : nullptr;
    }

    // Registers a new implementation under its id and holds it (one handle). The record owns impl
    // from here on.
    void registerNew(nuv::plugin::Widget* impl);
    // Holds w as well (copy construction).
    void share(Wrapper* w);
    void share(__IntWidgetData const& other) { share(other.wrapper); }
    // Self-assignment changes nothing; otherwise lets go, then shares other's wrapper.
    void assign(__IntWidgetData const& other);
    // Lets go; the last holder deletes the container and with it the implementation.
    void release();

    // One holder more or fewer of w, wherever w is counted.
    static void hold(Wrapper* w);
    static void drop(Wrapper* w);
    // Holders of w, registered or emptied; 0 when unknown.
    static int holders(Wrapper const* w);
    // Marks w as holding the reference the handle lookup adds for an entry it created.
    static void pin(Wrapper* w);

    Wrapper* wrapper;

private:
    __IntWidgetData(__IntWidgetData const&);
    __IntWidgetData& operator=(__IntWidgetData const&);
};

// Called by an implementation widget as it goes: its registry entry, when it still names it, is
// withdrawn, so that the registry never hands out a deleted implementation and its id can name
// another widget.
void __widgetImplGone(nuv::plugin::Widget* impl);

}  // namespace core
}  // namespace nuv
