#pragma once
// "AI Array Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIArraySuite "AI Array Suite"
#define kAIArraySuiteVersion 1005

struct AIArraySuite {
};
