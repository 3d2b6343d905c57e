#pragma once
// "SP Access Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kSPAccessSuite "SP Access Suite"
#define kSPAccessSuiteVersion 3

struct SPAccess;
typedef SPAccess* SPAccessRef;

struct SPAccessSuite {
    SPErr (*AcquirePlugin)(SPPluginRef plugin, SPAccessRef* access);
    SPErr (*ReleasePlugin)(SPAccessRef access);
};
