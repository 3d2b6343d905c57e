#pragma once
// "AI Plugin Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIPluginSuite "AI Plugin Suite"
#define kAIPluginSuiteVersion 1004

typedef ASInt32 AIPluginOptions;

struct AIPluginSuite {
    AIErr (*GetPluginOptions)(SPPluginRef plugin, AIPluginOptions* options);
    AIErr (*SetPluginOptions)(SPPluginRef plugin, AIPluginOptions options);
};
