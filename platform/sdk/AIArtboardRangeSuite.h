#pragma once
// "AI Artboard Range Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIArtboardRangeSuite "AI Artboard Range Suite"
#define kAIArtboardRangeSuiteVersion 1002

struct AIArtboardRangeSuite {
};
