#pragma once
// "AI Live Effect Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAILiveEffectSuite "AI Live Effect Suite"
#define kAILiveEffectSuiteVersion 1005

struct AILiveEffectSuite {
};
