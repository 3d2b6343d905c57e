#pragma once
// "AI Artboard Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIArtboardSuite "AI Artboard Suite"
#define kAIArtboardSuiteVersion 1002

struct AIArtboardSuite {
};
