#pragma once
// "AI Layer Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"
#include "platform/sdk/AIPluginMessages.h"

#define kAILayerSuite "AI Layer Suite"
#define kAILayerSuiteVersion 1012

struct AILayerSuite {
    AIErr (*GetCurrentLayer)(AILayerHandle* layer);
};
