#pragma once
// "AI Art Style Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"
#include "platform/sdk/AIArtTypes.h"
#define kAIArtStyleSuite "AI Art Style Suite"
#define kAIArtStyleSuiteVersion 1006

struct AIArtStyleSuite {
    // The art's style (null when it has none).
    AIErr (*GetArtStyle)(AIArtHandle art, AIArtStyleHandle* style);
    // Applies the style to the art.
    AIErr (*SetArtStyle)(AIArtHandle art, AIArtStyleHandle style);
};
