#pragma once
// "AI Tool Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIToolSuite "AI Tool Suite"
#define kAIToolSuiteVersion 1012

struct AIToolSuite {
};
