#pragma once
// "AI Timer Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAITimerSuite "AI Timer Suite"
#define kAITimerSuiteVersion 1004

struct AITimerSuite {
};
