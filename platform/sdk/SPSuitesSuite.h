#pragma once
// "SP Suites Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kSPSuitesSuite "SP Suites Suite"
#define kSPSuitesSuiteVersion 2

struct SPSuitesSuite {
};
