#pragma once
// "AI Path Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIPathSuite "AI Path Suite"
#define kAIPathSuiteVersion 1010

struct AIPathSuite {
};
