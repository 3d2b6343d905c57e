#pragma once
// "AI File Path Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIFilePathSuite "AI File Path Suite"
#define kAIFilePathSuiteVersion 1003

struct AIFilePathSuite {
};
