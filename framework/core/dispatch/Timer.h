#pragma once
// A copyable handle on one host timer that runs a callback each time its period has passed.
#include <string>

#include "framework/core/foundation/Callback.h"
#include "platform/sdk/AIPluginMessages.h"

namespace nuv {
namespace plugin {
class Timer;
}
namespace core {

class __IntTimerData;
class Timer;
nuv::plugin::Timer* __accessImpl(Timer const& timer);

class Timer {
public:
    Timer();
    // `delay` in seconds; the host keeps it in whole ticks of 1/60 s.
    Timer(std::string const& name, double delay, Callback const& callback);
    Timer(Timer const& other);
    virtual ~Timer();

    virtual Timer& operator=(Timer const& other);
    virtual bool operator==(Timer const& other) const;
    virtual bool operator!=(Timer const& other) const;
    virtual void destroy();
    virtual AITimerHandle aiTimerHandle() const;
    virtual bool isEmpty() const;
    virtual std::string name() const;
    virtual bool active() const;
    virtual void setActive(bool active);
    virtual void activate();
    virtual void deactivate();
    virtual double delay() const;
    virtual void setDelay(double seconds);
    virtual Callback* callback() const;
    virtual void setCallback(Callback const& callback);

private:
    nuv::plugin::Timer* __impl() const;
    friend nuv::plugin::Timer* __accessImpl(Timer const& timer);

    __IntTimerData* _data;
};

}  // namespace core
}  // namespace nuv
