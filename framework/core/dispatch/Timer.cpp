/*
 * Wraps one host timer behind copyable handles. Each handle owns its own __IntTimerData, which
 * adopts, shares or assigns the underlying nuv::plugin::Timer. Every accessor goes through
 * __impl() and gives a neutral value (empty string, 0.0, false or null) when no timer is attached.
 * A timer is attached only when the constructor gets a host handle, or when a handle that has one
 * is copied.
 */
#include "framework/core/dispatch/Timer.h"

#include "framework/core/dispatch/IntTimerData.h"
#include "framework/core/vocabulary/CallbackConversions.h"

namespace nuv {
namespace core {

nuv::plugin::Timer* __accessImpl(Timer const& timer) { return timer.__impl(); }

Timer::Timer() : _data(new __IntTimerData) {}

Timer::Timer(std::string const& name, double delay, Callback const& callback) : _data(new __IntTimerData)
{
    nuv::plugin::Timer* impl = new nuv::plugin::Timer(name, delay, __pubCallbackToIntCallback(callback));
    // A timer the host gave no handle is deleted here and the Timer stays empty, so isEmpty()
    // reports the failure.
    if (!impl->timerHandle()) {
        delete impl;
        return;
    }
    _data->adopt(impl, &nuv::plugin::Timer::timerHandle);
}

Timer::Timer(Timer const& other) : _data(new __IntTimerData) { _data->share(*other._data); }

Timer::~Timer() { delete _data; }

Timer& Timer::operator=(Timer const& other)
{
    _data->assign(*other._data);
    return *this;
}

bool Timer::operator==(Timer const& other) const
{
    return __IntTimerData::sameImpl(_data, other._data);
}

bool Timer::operator!=(Timer const& other) const { return !(*this == other); }

nuv::plugin::Timer* Timer::__impl() const { return _data->impl(); }

void Timer::destroy()
{
    // A second call, or a call on an empty handle, returns here without touching anything.
    if (!_data->wrapper || !_data->wrapper->impl)
        return;
    nuv::plugin::Timer* impl = _data->wrapper->impl;
    // The shared wrapper's pointer is cleared before the timer is deactivated and deleted, so the
    // wrapper no longer names the object being torn down.
    _data->wrapper->impl = nullptr;
    impl->deactivate();
    delete impl;
}

AITimerHandle Timer::aiTimerHandle() const
{
    nuv::plugin::Timer* impl = __impl();
    return impl ? impl->timerHandle() : nullptr;
}

bool Timer::isEmpty() const { return __impl() == nullptr; }

std::string Timer::name() const
{
    nuv::plugin::Timer* impl = __impl();
    return impl ? impl->name() : std::string();
}

bool Timer::active() const
{
    nuv::plugin::Timer* impl = __impl();
    return impl && impl->active();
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
    if (nuv::plugin::Timer* impl = __impl())
        impl->activate();
}

void Timer::deactivate()
{
    if (nuv::plugin::Timer* impl = __impl())
        impl->deactivate();
}

double Timer::delay() const
{
    nuv::plugin::Timer* impl = __impl();
    return impl ? impl->delay() : 0.0;
}

void Timer::setDelay(double seconds)
{
    if (nuv::plugin::Timer* impl = __impl())
        impl->setDelay(seconds);
}

Callback* Timer::callback() const
{
    nuv::plugin::Timer* impl = __impl();
    // Null either for an empty handle or when the stored callback is not a public Callback, since
    // dynamic_cast yields null then.
    return impl ? dynamic_cast<Callback*>(impl->callback()) : nullptr;
}

void Timer::setCallback(Callback const& callback)
{
    if (nuv::plugin::Timer* impl = __impl())
        impl->setCallback(__pubCallbackToIntCallback(callback));
}

}  // namespace core
}  // namespace nuv
