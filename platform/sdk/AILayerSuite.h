#pragma once
// "AI Layer Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"
#include "platform/sdk/AIPluginMessages.h"

#define kAILayerSuite "AI Layer Suite"
#define kAILayerSuiteVersion 1012

struct AILayerSuite {
    AIErr (*GetCurrentLayer)(AILayerHandle* layer);
    AIErr (*CountLayers)(ASInt32* count);
    AIErr (*GetNthLayer)(ASInt32 index, AILayerHandle* layer);
    AIErr (*GetLayerEditable)(AILayerHandle layer, ASBoolean* editable);
    AIErr (*GetLayerVisible)(AILayerHandle layer, ASBoolean* visible);
    // A new layer placed by paint order relative to prep (null with above all or below all).
    AIErr (*InsertLayer)(AILayerHandle prep, ASInt16 paintOrder, AILayerHandle* layer);
};
