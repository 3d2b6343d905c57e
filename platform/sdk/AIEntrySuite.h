#pragma once
// "AI Entry Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIEntrySuite "AI Entry Suite"
#define kAIEntrySuiteVersion 1006

struct AIEntrySuite {
};
