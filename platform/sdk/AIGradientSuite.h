#pragma once
// "AI Gradient Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIGradientSuite "AI Gradient Suite"
#define kAIGradientSuiteVersion 1008

struct AIGradientSuite {
};
