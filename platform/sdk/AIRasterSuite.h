#pragma once
// "AI Raster Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIRasterSuite "AI Raster Suite"
#define kAIRasterSuiteVersion 1009

struct AIRasterSuite {
};
