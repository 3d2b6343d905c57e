#pragma once
// "AI Context Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIAppContextSuite "AI Context Suite"
#define kAIAppContextSuiteVersion 1006

struct AIAppContextSuite {
};
