#pragma once
// "AI Custom Color Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAICustomColorSuite "AI Custom Color Suite"
#define kAICustomColorSuiteVersion 1007

struct AICustomColorSuite {
};
