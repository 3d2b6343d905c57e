#pragma once
// "AI Artboard Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/AITypes.h"
#include "platform/sdk/SPTypes.h"

#define kAIArtboardSuite "AI Artboard Suite"
#define kAIArtboardSuiteVersion 1002

// The artboards of the current document, by 0-based index.
struct AIArtboardSuite {
    AIErr (*GetArtboardCount)(ASInt32* count);
    AIErr (*GetArtboardBounds)(ASInt32 index, AIRealRect* bounds);
    // UTF-8, valid until the artboard changes.
    AIErr (*GetArtboardName)(ASInt32 index, const char** name);
    AIErr (*GetArtboardRulerOrigin)(ASInt32 index, AIRealPoint* origin);
    // Fails when the document has no current artboard.
    AIErr (*GetActiveArtboardIndex)(ASInt32* index);
};
