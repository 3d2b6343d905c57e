#pragma once
#include "framework/core/dispatch/Dispatcher.h"
#include "framework/core/dispatch/IntPluginSubclass.h"
#include "framework/core/dispatch/MenuItem.h"
#include "framework/core/windows/ModalDialog.h"

namespace nuv {
namespace core {

// The public plug-in's record: its implementation (owned) and its public dispatcher (owned, but
// deleted by the shut-down step).
class __IntPluginData {
public:
    __IntPluginData()
        : impl(nullptr), dispatcher(nullptr), aboutBox(nullptr), prefsDialog(nullptr), aboutItem(nullptr),
          prefsItem(nullptr)
    {
    }
    virtual ~__IntPluginData()
    {
        // The dialog copies go before the implementation, which expects no dialog left.
        delete aboutBox;
        delete prefsDialog;
        delete aboutItem;
        delete prefsItem;
        delete impl;
    }

    __IntPluginSubclass* impl;
    Dispatcher* dispatcher;
    ModalDialog* aboutBox;
    ModalDialog* prefsDialog;
    MenuItem* aboutItem;
    MenuItem* prefsItem;
};

}  // namespace core
}  // namespace nuv
