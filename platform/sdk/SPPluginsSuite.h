#pragma once
// "SP Plug-ins Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kSPPluginsSuite "SP Plug-ins Suite"
#define kSPPluginsSuiteVersion 5

// The plug-in file as the platform names it: a full path.
struct SPPlatformFileReference {
    char path[1024];
};

struct SPPluginsSuite {
    // The name's characters stay the host's; null when the plug-in has none.
    SPErr (*GetPluginName)(SPPluginRef plugin, const char** name);
    SPErr (*SetPluginName)(SPPluginRef plugin, const char* name);
    SPErr (*GetPluginFileSpecification)(SPPluginRef plugin, SPPlatformFileReference* file);
};
