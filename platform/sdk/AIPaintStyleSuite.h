#pragma once
// "AI Paint Style Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/AIColor.h"
#include "platform/sdk/SPTypes.h"

#define kAIPaintStyleSuite "AI Paint Style Suite"
#define kAIPaintStyleSuiteVersion 1008

struct AIPaintStyleSuite {
    // The host's modal colour picker, opened with color; on confirming, the chosen colour is written
    // back into color and the answer is true. A cancel leaves color as it was.
    ASBoolean (*ShowColorPicker)(AIColor* color);
};
