#pragma once
// "AI Panel Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIPanelSuite "AI Panel Suite"
#define kAIPanelSuiteVersion 1001

struct AIPanelSuite {
};
