#pragma once
// "AI Control Bar Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIControlBarSuite "AI Control Bar Suite"
#define kAIControlBarSuiteVersion 1001

struct AIControlBarSuite {
};
