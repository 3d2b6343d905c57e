#pragma once
// "AI Path Style Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIEntryTypes.h"
#include "platform/sdk/AIPathStyle.h"
#include "platform/sdk/SPTypes.h"

#define kAIPathStyleSuite "AI Path Style Suite"
#define kAIPathStyleSuiteVersion 1012

struct AIPathStyleSuite {
    AIErr (*GetPathStyle)(AIArtHandle path, AIPathStyle* style);
    AIErr (*SetPathStyle)(AIArtHandle path, const AIPathStyle* style);
    // The common style of the selected paths; the map marks the fields all of them share.
    // Without a selection: the style new paths get, every field marked.
    AIErr (*GetCurrentPathStyle)(AIPathStyle* style, AIPathStyleMap* map, AIDictionaryRef advStrokeParams);
    // Gives the selected paths the fields the map marks (null: every field).
    AIErr (*SetCurrentPathStyle)(AIPathStyle* style, AIPathStyleMap* map, AIDictionaryRef advStrokeParams);
    // The styles new paths and new text get.
    AIErr (*GetInitialPathStyle)(AIPathStyle* style);
    AIErr (*SetInitialPathStyle)(const AIPathStyle* style);
    AIErr (*GetInitialTextStyle)(AIPathStyle* style);
    AIErr (*SetInitialTextStyle)(const AIPathStyle* style);
};
