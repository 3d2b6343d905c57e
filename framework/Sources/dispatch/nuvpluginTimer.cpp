/*
 * Wraps one host timer. The constructor registers it under this plug-in's reference, converting
 * the delay to 1/60-second ticks, and keeps the handle. Each later query or change goes through
 * the timer suite with that handle, and does nothing or returns zero, false or an empty name when
 * the suite, the function or the handle is missing. The Timer owns its callback: copies share the
 * host handle but clone the callback. go() runs a clone, and the destructor leaves the
 * dispatcher's registry, then deactivates the host timer and deletes the callback.
 */
#include "framework/Sources/dispatch/nuvpluginTimer.h"

#include <memory>
#include <vector>

#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginDispatcher.h"
#include "framework/suites/SuiteAccess.h"
#include "framework/utils/Numeric.h"

namespace nuv {
namespace plugin {

// Worked values: 0.5 s gives 30 ticks, and 0.008 s gives 0.48, which rounds to 0 ticks.
int Timer::__ticks(double seconds) { return (int)nuv::utils::round(seconds * 60.0); }

Timer::Timer(const std::string& name, double delay, nuv::utils::Callback* callback)
    : _handle(nullptr), _callback(callback)
{
    AITimerSuite* suite = acquireSuite<AITimerSuite>();
    BasePlugin* plugin = BasePlugin::instance();
    // Without the suite, its AddTimer or the plug-in instance, nothing is registered and _handle
    // stays null, so every handle-checking method becomes a no-op.
    if (suite && suite->AddTimer && plugin) {
        // AddTimer takes a non-const char*, so the name is copied into a writable, zero-terminated
        // buffer instead of passing name.c_str().
        std::vector<char> writable(name.begin(), name.end());
        writable.push_back('\0');
        suite->AddTimer(plugin->pluginRef(), writable.data(), __ticks(delay), &_handle);
    }
}

// The copy controls the same host timer as other but runs its own clone of the callback;
// destroying either one deactivates that shared timer.
Timer::Timer(Timer const& other)
    : _handle(other._handle), _callback(other._callback ? other._callback->clone() : nullptr)
{
}

Timer& Timer::operator=(Timer const& other)
{
    if (this != &other) {
        // The old callback goes before cloning; the self-assignment check keeps it from deleting
        // the one it is about to clone.
        delete _callback;
        _handle = other._handle;
        _callback = other._callback ? other._callback->clone() : nullptr;
    }
    return *this;
}

Timer::~Timer()
{
    // A timer destroyed while still registered leaves the dispatcher's registry with it.
    if (BasePlugin* plugin = BasePlugin::instance())
        if (Dispatcher* dispatcher = plugin->existingDispatcher())
            dispatcher->__forgetTimer(this);
    // The host timer is only switched off here, which also stops it for any copy that shares the
    // handle.
    deactivate();
    delete _callback;
}

AITimerHandle Timer::timerHandle() const { return _handle; }

void Timer::go()
{
    // A clone runs, so that the callback may destroy this timer or replace its callback.
    if (_callback) {
        std::unique_ptr<nuv::utils::Callback> running(_callback->clone());
        // unique_ptr deletes the clone after execute returns, or when execute throws.
        running->execute();
    }
}

std::string Timer::name() const
{
    AITimerSuite* suite = __nuvplugin_sAITimer;
    const char* name = nullptr;
    // With no handle or a failed call the name is empty.
    if (suite && suite->GetTimerName && _handle && !suite->GetTimerName(_handle, &name) && name)
        return name;
    return std::string();
}

bool Timer::active() const
{
    AITimerSuite* suite = __nuvplugin_sAITimer;
    ASBoolean active = 0;
    // A failed query reads as inactive.
    if (suite && suite->GetTimerActive && _handle && !suite->GetTimerActive(_handle, &active))
        return active != 0;
    return false;
}

void Timer::setActive(bool active)
{
    if (active)
        activate();
    else
        deactivate();
}

void Timer::activate()
{
    AITimerSuite* suite = __nuvplugin_sAITimer;
    if (suite && suite->SetTimerActive && _handle)
        suite->SetTimerActive(_handle, 1);
}

void Timer::deactivate()
{
    AITimerSuite* suite = __nuvplugin_sAITimer;
    if (suite && suite->SetTimerActive && _handle)
        suite->SetTimerActive(_handle, 0);
}

double Timer::delay() const
{
    AITimerSuite* suite = __nuvplugin_sAITimer;
    ASInt32 ticks = 0;
    // Ticks back to seconds, e.g. 30 ticks give 0.5; a delay set to 0.008 reads back as 0.
    if (suite && suite->GetTimerPeriod && _handle && !suite->GetTimerPeriod(_handle, &ticks))
        return ticks / 60.0;
    return 0.0;
}

void Timer::setDelay(double delay)
{
    AITimerSuite* suite = __nuvplugin_sAITimer;
    if (suite && suite->SetTimerPeriod && _handle)
        suite->SetTimerPeriod(_handle, __ticks(delay));
}

nuv::utils::Callback* Timer::callback() const { return _callback; }

void Timer::setCallback(nuv::utils::Callback* callback)
{
    // Passing the current pointer again keeps it instead of deleting it; any other pointer is
    // taken over and the old callback is deleted.
    if (callback != _callback)
        delete _callback;
    _callback = callback;
}

}  // namespace plugin
}  // namespace nuv
