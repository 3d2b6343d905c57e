#pragma once
// "AI Data Filter Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"
#include <cstddef>

#define kAIDataFilterSuite "AI Data Filter Suite"
#define kAIDataFilterSuiteVersion 1007

struct AIDataFilter;

struct AIDataFilterSuite {
    AIErr (*UnlinkDataFilter)(AIDataFilter* filter, AIDataFilter** next);
    AIErr (*ReadDataFilter)(AIDataFilter* filter, char* store, size_t* count);
    AIErr (*SeekDataFilter)(AIDataFilter* filter, ASInt32* position);
    AIErr (*NewResourceDataFilter)(SPPluginRef plugin, ASInt32 type, ASInt32 id, const char* name,
                                   AIDataFilter** filter);
};
