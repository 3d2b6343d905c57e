#pragma once
// "SP Interface Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPMessageData.h"
#include "platform/sdk/SPTypes.h"

#define kSPInterfaceSuite "SP Interface Suite"
#define kSPInterfaceSuiteVersion 2

struct SPInterfaceSuite {
    // Delivers (caller, selector, message) to the plug-in; result gets what its entry answered.
    SPErr (*SendMessage)(SPPluginRef plugin, const char* caller, const char* selector, void* message,
                         SPErr* result);
    // Fills and empties the header of a record sent to the plug-in.
    SPErr (*SetupMessageData)(SPPluginRef plugin, SPMessageData* data);
    SPErr (*EmptyMessageData)(SPPluginRef plugin, SPMessageData* data);
};
