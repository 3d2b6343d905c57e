// "AI Notifier Suite" and "AI Timer Suite": the plug-in's subscriptions and timers. Delivery is
// the host's (Host::notify, Host::advance).
#include "platform/host/Host.h"
#include "platform/host/SuiteCatalogue.h"

namespace host {

namespace {

// The host makes the subscription from name and type alone; self must be non-null but is not
// otherwise used here.
AIErr addNotifier(SPPluginRef self, const char* name, const char* type, AINotifierHandle* notifier)
{
    Host* host = Host::current();
    if (!host || !self || !name || !type || !notifier)
        return kSPBadParameterError;
    *notifier = host->addNotifier(name, type);
    return kNoErr;
}

AIErr getNotifierName(AINotifierHandle notifier, const char** name)
{
    if (!notifier || !name)
        return kSPBadParameterError;
    *name = notifier->name.c_str();
    return kNoErr;
}

AIErr getNotifierType(AINotifierHandle notifier, const char** type)
{
    if (!notifier || !type)
        return kSPBadParameterError;
    *type = notifier->type.c_str();
    return kNoErr;
}

AIErr getNotifierActive(AINotifierHandle notifier, ASBoolean* active)
{
    if (!notifier || !active)
        return kSPBadParameterError;
    *active = notifier->active;
    return kNoErr;
}

AIErr setNotifierActive(AINotifierHandle notifier, ASBoolean active)
{
    if (!notifier)
        return kSPBadParameterError;
    // Any nonzero ASBoolean counts as true.
    notifier->active = active != 0;
    return kNoErr;
}

AIErr addTimer(SPPluginRef self, char* name, ASInt32 period, AITimerHandle* timer)
{
    Host* host = Host::current();
    // A period of 0 is accepted; a negative period is refused, and no timer is made.
    if (!host || !self || !name || !timer || period < 0)
        return kSPBadParameterError;
    *timer = host->addTimer(name, period);
    return kNoErr;
}

AIErr getTimerName(AITimerHandle timer, const char** name)
{
    if (!timer || !name)
        return kSPBadParameterError;
    *name = timer->name.c_str();
    return kNoErr;
}

AIErr getTimerActive(AITimerHandle timer, ASBoolean* active)
{
    if (!timer || !active)
        return kSPBadParameterError;
    *active = timer->active;
    return kNoErr;
}

AIErr setTimerActive(AITimerHandle timer, ASBoolean active)
{
    if (!timer)
        return kSPBadParameterError;
    // A restarted timer counts its period from now.
    if (active && !timer->active)
        if (Host* host = Host::current())
            timer->lastFired = host->ticks();
    // Activating a timer that is already active leaves lastFired alone, so its next firing is not
    // pushed back; with no current host, the old lastFired is kept.
    timer->active = active != 0;
    return kNoErr;
}

AIErr getTimerPeriod(AITimerHandle timer, ASInt32* period)
{
    if (!timer || !period)
        return kSPBadParameterError;
    *period = timer->period;
    return kNoErr;
}

AIErr setTimerPeriod(AITimerHandle timer, ASInt32 period)
{
    // A negative period is refused, and the timer keeps its old period.
    if (!timer || period < 0)
        return kSPBadParameterError;
    timer->period = period;
    return kNoErr;
}

}  // namespace

// Fills the two suite tables with the functions above; entries not assigned here stay as
// suiteTable left them.
void installNotifierSuites()
{
    AINotifierSuite& notifiers = suiteTable<AINotifierSuite>();
    notifiers.AddNotifier = addNotifier;
    notifiers.GetNotifierName = getNotifierName;
    notifiers.GetNotifierType = getNotifierType;
    notifiers.GetNotifierActive = getNotifierActive;
    notifiers.SetNotifierActive = setNotifierActive;

    AITimerSuite& timers = suiteTable<AITimerSuite>();
    timers.AddTimer = addTimer;
    timers.GetTimerName = getTimerName;
    timers.GetTimerActive = getTimerActive;
    timers.SetTimerActive = setTimerActive;
    timers.GetTimerPeriod = getTimerPeriod;
    timers.SetTimerPeriod = setTimerPeriod;
}

}  // namespace host
