#pragma once
// "AI Data Filter Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIDataFilterSuite "AI Data Filter Suite"
#define kAIDataFilterSuiteVersion 1007

struct AIDataFilterSuite {
};
