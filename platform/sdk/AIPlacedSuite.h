#pragma once
// "AI Placed Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIPlacedSuite "AI Placed Suite"
#define kAIPlacedSuiteVersion 1007

struct AIPlacedSuite {
};
