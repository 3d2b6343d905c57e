#pragma once
// "SP Blocks Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kSPBlocksSuite "SP Blocks Suite"
#define kSPBlocksSuiteVersion 2

struct SPBlocksSuite {
};
