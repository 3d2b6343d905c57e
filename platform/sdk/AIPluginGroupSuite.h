#pragma once
// "AI Plugin Group Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/SPTypes.h"

#define kAIPluginGroupSuite "AI Plugin Group Suite"
#define kAIPluginGroupSuiteVersion 1005

struct _t_AIPluginGroupOpaque;
typedef _t_AIPluginGroupOpaque* AIPluginGroupHandle;

struct AIAddPluginGroupData {
    ASInt32 major;
    ASInt32 minor;
    const char* desc;
};

struct AIPluginGroupSuite {
    AIErr (*AddAIPluginGroup)(SPPluginRef self, const char* name, AIAddPluginGroupData* data, ASInt32 options,
                              AIPluginGroupHandle* group);
    // Makes art a plug-in group of the group.
    AIErr (*UseAIPluginGroup)(AIArtHandle art, AIPluginGroupHandle group);
    // The art the user edits inside a plug-in group.
    AIErr (*GetPluginArtEditArt)(AIArtHandle art, AIArtHandle* editArt);
};
