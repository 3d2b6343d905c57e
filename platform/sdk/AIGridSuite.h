#pragma once
// "AI Grid Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIGridSuite "AI Grid Suite"
#define kAIGridSuiteVersion 1004

struct AIGridSuite {
};
