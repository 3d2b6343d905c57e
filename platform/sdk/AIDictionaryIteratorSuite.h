#pragma once
// "AI Dictionary Iterator Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIDictionaryIteratorSuite "AI Dictionary Iterator Suite"
#define kAIDictionaryIteratorSuiteVersion 1002

struct AIDictionaryIteratorSuite {
};
