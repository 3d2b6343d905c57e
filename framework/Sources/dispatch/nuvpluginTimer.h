#pragma once
// One host timer and the callback that runs each time the host fires it.
#include <string>

#include "framework/utils/Callback.h"
#include "platform/sdk/AIPluginMessages.h"

namespace nuv {
namespace plugin {

class Timer {
public:
    // Takes over callback (may be null). `delay` in seconds; the host keeps whole ticks of 1/60 s.
    Timer(const std::string& name, double delay, nuv::utils::Callback* callback);
    Timer(Timer const& other);
    Timer& operator=(Timer const& other);
    virtual ~Timer();

    virtual AITimerHandle timerHandle() const;
    virtual void go();
    virtual std::string name() const;
    virtual bool active() const;
    virtual void setActive(bool active);
    virtual void activate();
    virtual void deactivate();
    virtual double delay() const;
    virtual void setDelay(double delay);
    virtual nuv::utils::Callback* callback() const;
    virtual void setCallback(nuv::utils::Callback* callback);

    // Seconds to host ticks, rounded half away from zero.
    static int __ticks(double seconds);

private:
    AITimerHandle _handle;
    nuv::utils::Callback* _callback;
};

}  // namespace plugin
}  // namespace nuv
