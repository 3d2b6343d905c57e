#pragma once
// "AI Paint Style Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIPaintStyleSuite "AI Paint Style Suite"
#define kAIPaintStyleSuiteVersion 1008

struct AIPaintStyleSuite {
};
