#pragma once
// "AI UID Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIUIDSuite "AI UID Suite"
#define kAIUIDSuiteVersion 1007

struct AIUIDSuite {
};
