#pragma once
#include <memory>

#include "framework/core/foundation/Callback.h"
#include "platform/sdk/AIMenuSuite.h"

namespace nuv {
namespace core {

// The record shared by every handle of one host menu item: the item and its callback (a clone
// the record owns). A record made by adding the item owns the host item: when its last handle
// goes without destroy(), the item leaves the host's menus with it.
class __IntMenuItemData {
public:
    __IntMenuItemData(AIMenuItemHandle h, Callback* cb) : handle(h), callback(cb), owner(false), running(0), detached(false) {}
    virtual ~__IntMenuItemData()
    {
        delete callback;
        callback = nullptr;
    }

    // Runs a copy of the callback, which may replace the item's own. A record detached by
    // destroy() while its callback runs is freed once the callback has returned, not under it.
    static void run(__IntMenuItemData* record)
    {
        if (!record || !record->callback)
            return;
        ++record->running;
        std::unique_ptr<Callback> copy(record->callback->clone());
        copy->execute();
        if (--record->running == 0 && record->detached)
            delete record;
    }

    // Called by destroy() once the record has left its wrapper.
    static void detach(__IntMenuItemData* record)
    {
        if (!record)
            return;
        if (record->running > 0)
            record->detached = true;
        else
            delete record;
    }

    AIMenuItemHandle handle;
    Callback* callback;
    bool owner;
    int running;
    bool detached;

private:
    __IntMenuItemData(__IntMenuItemData const&);
    __IntMenuItemData& operator=(__IntMenuItemData const&);
};

}  // namespace core
}  // namespace nuv
