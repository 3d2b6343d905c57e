#pragma once
// "AI Toolbox Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIToolboxSuite "AI Toolbox Suite"
#define kAIToolboxSuiteVersion 1005

struct AIToolboxSuite {
};
