#pragma once
// "AI Expand Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIExpandSuite "AI Expand Suite"
#define kAIExpandSuiteVersion 1003

struct AIExpandSuite {
};
