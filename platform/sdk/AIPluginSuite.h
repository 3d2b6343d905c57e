#pragma once
// "AI Plugin Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIPluginSuite "AI Plugin Suite"
#define kAIPluginSuiteVersion 1004

struct AIPluginSuite {
};
