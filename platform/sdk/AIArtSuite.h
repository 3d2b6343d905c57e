#pragma once
// "AI Art Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/SPTypes.h"

#define kAIArtSuite "AI Art Suite"
#define kAIArtSuiteVersion 1016

struct AIArtSuite {
    // Deletes the art (and what it contains) from its document.
    AIErr (*DisposeArt)(AIArtHandle art);
    // Whether the art still exists; searchAllLayerLists looks beyond the current layer list.
    ASBoolean (*ValidArt)(AIArtHandle art, ASBoolean searchAllLayerLists);
};
