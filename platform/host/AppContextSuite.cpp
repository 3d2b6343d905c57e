/*
 * Keeps a stack of open application contexts and a log of every push, pop and refused pop. A push
 * hands out a new handle from a counter that install never resets, so handles stay distinct across
 * reinstalls, and a pop must name the top of the stack. Suspend and resume draw on the same
 * counter but track one suspended handle apart from the stack.
 */
#include "platform/host/AppContextSuite.h"

#include <algorithm>
#include <cstdint>

#include "platform/host/HostState.h"
#include "platform/host/SuiteCatalogue.h"

namespace host {

namespace {
HostState<std::vector<ContextEvent>> gLog;
HostState<std::vector<AIAppContextHandle>> gOpen;
std::uintptr_t gNext = 1;
bool gRefuse = false;

AIErr ctxPush(SPPluginRef plugin, AIAppContextHandle* context)
{
    if (!context)
        return kSPBadParameterError;
    *context = nullptr;
    if (gRefuse || !plugin)
        return kSPBadParameterError;
    // Handles are tokens the plug-in hands back; the host never looks inside them.
    *context = reinterpret_cast<AIAppContextHandle>(gNext++);
    gOpen->push_back(*context);
    gLog->push_back({ContextEvent::Push, plugin, *context});
    return kNoErr;
}

AIErr ctxPop(AIAppContextHandle context)
{
    // Pops are last in, first out: popping a context that is not on top, or popping with nothing
    // open, is logged as BadPop and changes nothing.
    if (gOpen->empty() || gOpen->back() != context) {
        gLog->push_back({ContextEvent::BadPop, nullptr, context});
        return kSPBadParameterError;
    }
    gOpen->pop_back();
    gLog->push_back({ContextEvent::Pop, nullptr, context});
    return kNoErr;
}
AIAppContextHandle gSuspended = nullptr;

AIErr ctxSuspend(AIAppContextHandle* context)
{
    // Only one suspension at a time: a second suspend before the resume is refused.
    if (!context || gSuspended)
        return kSPBadParameterError;
    gSuspended = reinterpret_cast<AIAppContextHandle>(gNext++);
    *context = gSuspended;
    return kNoErr;
}

AIErr ctxResume(AIAppContextHandle context, AIDocumentHandle)
{
    if (!context || context != gSuspended)
        return kSPBadParameterError;
    gSuspended = nullptr;
    return kNoErr;
}
}  // namespace

bool contextSuspended() { return gSuspended != nullptr; }

std::vector<ContextEvent> const& contextLog() { return *gLog; }

std::size_t openContexts() { return gOpen->size(); }

void refuseContextPushes(bool refuse) { gRefuse = refuse; }

void installAppContextSuite()
{
    gLog->clear();
    gOpen->clear();
    gRefuse = false;
    gSuspended = nullptr;
    AIAppContextSuite& s = suiteTable<AIAppContextSuite>();
    s.PushAppContext = ctxPush;
    s.PopAppContext = ctxPop;
    s.SuspendAppContext = ctxSuspend;
    s.ResumeAppContext = ctxResume;
}

}  // namespace host
