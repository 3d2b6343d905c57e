#pragma once
// "SP Interface Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kSPInterfaceSuite "SP Interface Suite"
#define kSPInterfaceSuiteVersion 2

struct SPInterfaceSuite {
};
