#pragma once
// "AI Timer Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"
#include "platform/sdk/AIPluginMessages.h"

#define kAITimerSuite "AI Timer Suite"
#define kAITimerSuiteVersion 1004

struct AITimerSuite {
    // The period counts ticks of 1/60 second.
    AIErr (*AddTimer)(SPPluginRef self, char* name, ASInt32 period, AITimerHandle* timer);
    AIErr (*GetTimerName)(AITimerHandle timer, const char** name);
    AIErr (*GetTimerActive)(AITimerHandle timer, ASBoolean* active);
    AIErr (*SetTimerActive)(AITimerHandle timer, ASBoolean active);
    AIErr (*GetTimerPeriod)(AITimerHandle timer, ASInt32* period);
    AIErr (*SetTimerPeriod)(AITimerHandle timer, ASInt32 period);
};
