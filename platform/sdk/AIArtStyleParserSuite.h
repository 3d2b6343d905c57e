#pragma once
// "AI Art Style Parser Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIArtStyleParserSuite "AI Art Style Parser Suite"
#define kAIArtStyleParserSuiteVersion 1007

struct AIArtStyleParserSuite {
};
