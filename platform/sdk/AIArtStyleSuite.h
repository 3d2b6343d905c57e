#pragma once
// "AI Art Style Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIArtStyleSuite "AI Art Style Suite"
#define kAIArtStyleSuiteVersion 1006

struct AIArtStyleSuite {
};
