#pragma once
// "AI Pattern Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIPatternSuite "AI Pattern Suite"
#define kAIPatternSuiteVersion 1009

struct AIPatternSuite {
};
