#pragma once
// "AI Menu Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIMenuSuite "AI Menu Suite"
#define kAIMenuSuiteVersion 1010

struct AIMenuSuite {
};
