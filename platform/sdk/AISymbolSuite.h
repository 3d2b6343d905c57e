#pragma once
// "AI Symbol Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAISymbolSuite "AI Symbol Suite"
#define kAISymbolSuiteVersion 1006

struct AISymbolSuite {
};
