#pragma once
// "AI File Format Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIFileFormatSuite "AI File Format Suite"
#define kAIFileFormatSuiteVersion 1012

struct AIFileFormatSuite {
};
