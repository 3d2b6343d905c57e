#pragma once
// "AI UID Pool Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIUIDPoolSuite "AI UID Pool Suite"
#define kAIUIDPoolSuiteVersion 1005

struct AIUIDPoolSuite {
};
