#pragma once
// "AI Isolation Mode" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIIsolationModeSuite "AI Isolation Mode"
#define kAIIsolationModeSuiteVersion 1003

struct AIIsolationModeSuite {
};
