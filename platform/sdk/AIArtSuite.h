#pragma once
// "AI Art Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIArtSuite "AI Art Suite"
#define kAIArtSuiteVersion 1016

struct AIArtSuite {
};
