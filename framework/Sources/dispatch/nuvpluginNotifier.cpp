/*
 * Wraps a host notifier and the callback that runs when it fires. The constructor registers the
 * notifier through the notifier suite. Queries and activation go through its handle and fall back
 * to empty or false when the suite, the handle or the call is missing or fails. Copies share the
 * host handle, but each owns its own clone of the callback. Destruction first takes the object out
 * of the dispatcher.
 */
#include "framework/Sources/dispatch/nuvpluginNotifier.h"

#include <memory>

#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginDispatcher.h"
#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace plugin {

// _handle stays null when the suite or the plug-in object is missing; every later host call then
// does nothing.
Notifier::Notifier(const std::string& name, const std::string& type, nuv::utils::Callback* callback)
    : _handle(nullptr), _callback(callback)
{
    AINotifierSuite* suite = acquireSuite<AINotifierSuite>();
    BasePlugin* plugin = BasePlugin::instance();
    if (suite && suite->AddNotifier && plugin)
        suite->AddNotifier(plugin->pluginRef(), name.c_str(), type.c_str(), &_handle);
}

// Both objects then drive the same host notifier, so destroying either one while it has a callback
// deactivates it for both.
Notifier::Notifier(Notifier const& other)
    : _handle(other._handle), _callback(other._callback ? other._callback->clone() : nullptr)
{
}

Notifier& Notifier::operator=(Notifier const& other)
{
    // Self-assignment is skipped so the callback is never freed before it is cloned.
    if (this != &other) {
        delete _callback;
        _handle = other._handle;
        _callback = other._callback ? other._callback->clone() : nullptr;
    }
    return *this;
}

Notifier::~Notifier()
{
    // The dispatcher must never go on holding a notifier that is gone.
    if (BasePlugin* plugin = BasePlugin::instance())
        if (Dispatcher* dispatcher = plugin->existingDispatcher())
            dispatcher->__forgetNotifier(this);
    // Only a notifier holding a callback is deactivated; one built with a null callback leaves its
    // host notifier as it was.
    if (_callback) {
        deactivate();
        delete _callback;
    }
}

AINotifierHandle Notifier::notifierHandle() const { return _handle; }

void Notifier::go()
{
    // A clone runs, so that the callback may delete this notifier or replace its callback.
    if (_callback) {
        std::unique_ptr<nuv::utils::Callback> running(_callback->clone());
        running->execute();
    }
}

std::string Notifier::name() const
{
    AINotifierSuite* suite = __nuvplugin_sAINotifier;
    const char* name = nullptr;
    // A zero result is success; an error or a null name gives an empty string.
    if (suite && suite->GetNotifierName && _handle && !suite->GetNotifierName(_handle, &name) && name)
        return name;
    return std::string();
}

std::string Notifier::type() const
{
    AINotifierSuite* suite = __nuvplugin_sAINotifier;
    const char* type = nullptr;
    if (suite && suite->GetNotifierType && _handle && !suite->GetNotifierType(_handle, &type) && type)
        return type;
    return std::string();
}

bool Notifier::active() const
{
    AINotifierSuite* suite = __nuvplugin_sAINotifier;
    ASBoolean active = 0;
    if (suite && suite->GetNotifierActive && _handle && !suite->GetNotifierActive(_handle, &active))
        return active != 0;
    return false;
}

void Notifier::setActive(bool active)
{
    if (active)
        activate();
    else
        deactivate();
}

void Notifier::activate() const
{
    AINotifierSuite* suite = __nuvplugin_sAINotifier;
    if (suite && suite->SetNotifierActive && _handle)
        suite->SetNotifierActive(_handle, 1);
}

void Notifier::deactivate() const
{
    AINotifierSuite* suite = __nuvplugin_sAINotifier;
    if (suite && suite->SetNotifierActive && _handle)
        suite->SetNotifierActive(_handle, 0);
}

nuv::utils::Callback* Notifier::callback() const { return _callback; }

void Notifier::setCallback(nuv::utils::Callback* callback)
{
    // Passing the pointer already held keeps it; any other value frees the old callback first.
    if (callback != _callback)
        delete _callback;
    _callback = callback;
}

}  // namespace plugin
}  // namespace nuv
