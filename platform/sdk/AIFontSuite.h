#pragma once
// "AI Font Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIFontSuite "AI Font Suite"
#define kAIFontSuiteVersion 1005

struct AIFontSuite {
};
