#pragma once
#include "framework/core/dispatch/Dispatcher.h"
#include "framework/core/dispatch/IntPluginSubclass.h"

namespace nuv {
namespace core {

// The public plug-in's record: its implementation (owned) and its public dispatcher (owned, but
// deleted by the shut-down step).
class __IntPluginData {
public:
    __IntPluginData() : impl(nullptr), dispatcher(nullptr) {}
    virtual ~__IntPluginData() { delete impl; }

    __IntPluginSubclass* impl;
    Dispatcher* dispatcher;
};

}  // namespace core
}  // namespace nuv
