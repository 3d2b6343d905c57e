#pragma once
// "AI UID Utils Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIUIDUtilsSuite "AI UID Utils Suite"
#define kAIUIDUtilsSuiteVersion 1008

struct AIUIDUtilsSuite {
};
