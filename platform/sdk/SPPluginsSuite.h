#pragma once
// "SP Plug-ins Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kSPPluginsSuite "SP Plug-ins Suite"
#define kSPPluginsSuiteVersion 5

// The plug-in file as the platform names it: a full path.
struct SPPlatformFileReference {
    char path[1024];
};

struct SPPluginList;
typedef SPPluginList* SPPluginListRef;
struct SPPluginListIterator;
typedef SPPluginListIterator* SPPluginListIteratorRef;

struct SPPluginsSuite {
    // The name's characters stay the host's; null when the plug-in has none.
    SPErr (*GetPluginName)(SPPluginRef plugin, const char** name);
    SPErr (*SetPluginName)(SPPluginRef plugin, const char* name);
    SPErr (*GetPluginFileSpecification)(SPPluginRef plugin, SPPlatformFileReference* file);
    // A null list walks every plug-in the host has loaded.
    SPErr (*NewPluginListIterator)(SPPluginListRef list, SPPluginListIteratorRef* iter);
    // No further plug-in: null with no error.
    SPErr (*NextPlugin)(SPPluginListIteratorRef iter, SPPluginRef* plugin);
    SPErr (*DeletePluginListIterator)(SPPluginListIteratorRef iter);
    SPErr (*GetPluginStarted)(SPPluginRef plugin, ASInt32* started);
    SPErr (*GetPluginBroken)(SPPluginRef plugin, ASInt32* broken);
};
