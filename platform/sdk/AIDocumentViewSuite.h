#pragma once
// "AI Document View Suite" as the plug-in sees it. Functions are added as the framework comes to call them;
// the framework reaches some by their place in the suite, so unused places are kept.
#include "platform/sdk/AIPluginMessages.h"
#include "platform/sdk/AITypes.h"
#include "platform/sdk/SPTypes.h"

#define kAIDocumentViewSuite "AI Document View Suite"
#define kAIDocumentViewSuiteVersion 1011

struct AIDocumentViewSuite {
    // The visible area in the host's artwork coordinates.
    AIErr (*GetDocumentViewBounds)(AIDocumentViewHandle view, AIRealRect* bounds);
    // Whole pixels of the view for a point of the artwork.
    AIErr (*ArtworkPointToViewPoint)(AIDocumentViewHandle view, const AIRealPoint* artwork, AIPoint* point);
    void (*reserved3)();
    void (*reserved4)();
    AIErr (*GetDocumentViewZoom)(AIDocumentViewHandle view, AIReal* zoom);    // 5
    void (*reserved6)();
    void (*reserved7)();
    // The views of the current document; the first is its current view.
    AIErr (*CountDocumentViews)(ASInt32* count);                              // 8
    AIErr (*GetNthDocumentView)(ASInt32 n, AIDocumentViewHandle* view);       // 9
};
