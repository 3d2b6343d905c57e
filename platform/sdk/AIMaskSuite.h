#pragma once
// "AI Mask Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIMaskSuite "AI Mask Suite"
#define kAIMaskSuiteVersion 1004

struct AIMaskSuite {
};
