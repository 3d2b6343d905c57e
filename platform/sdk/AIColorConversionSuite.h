#pragma once
// "AI Color Conversion Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIColorConversionSuite "AI Color Conversion Suite"
#define kAIColorConversionSuiteVersion 1009

struct AIColorConversionSuite {
};
