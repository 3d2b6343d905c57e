#pragma once
// The private record of a widget handle: a shared-handle record keyed by widget id, whose
// wrapper holds the container that all handles of one implementation share.
//
// Ids are reused as soon as a widget goes, so an entry never outlives its implementation under
// its id: when an implementation is deleted by another owner (a dialog's own buttons), its entry
// is retired from the registry and the handles still holding it keep an emptied container that
// only they count.
#include "framework/core/controls/WidgetContainer.h"
#include "framework/core/foundation/IntSharedData.h"

namespace nuv {
namespace core {

class __IntWidgetData : public __IntSharedData<unsigned int, __WidgetContainer> {
public:
    __WidgetContainer* container() const { return impl(); }
    nuv::plugin::Widget* widget() const
    {
        __WidgetContainer* c = container();
        return c ? c->widget : nullptr;
    }

    // Registers a new implementation under its id and holds it (one handle). The record owns impl
    // from here on.
    void registerNew(nuv::plugin::Widget* impl);
    // Holds the entry of an implementation that exists already, registering it under its id when
    // it has none; false (and empty) when its id is registered for another widget.
    bool joinImpl(nuv::plugin::Widget* impl);
    // One hold more on this record's entry, kept for the implementation's real owner and
    // withdrawn when that owner deletes the implementation.
    void pin();
};

// Called by an implementation widget as it goes: its registry entry, when it still names it, is
// retired, so that the registry never hands out a deleted implementation and its id can name
// another widget.
void __widgetImplGone(nuv::plugin::Widget* impl);

}  // namespace core
}  // namespace nuv
