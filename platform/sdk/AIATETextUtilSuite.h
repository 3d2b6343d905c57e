#pragma once
// "AI ATE Text Util Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIATETextUtilSuite "AI ATE Text Util Suite"
#define kAIATETextUtilSuiteVersion 1003

struct AIATETextUtilSuite {
};
