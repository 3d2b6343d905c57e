#pragma once
// "AI Document View Suite" as the plug-in sees it: the views of the current document. Artwork
// points are the host's (y up, single precision); view points are whole pixels of the window
// (y down). The framework reaches some functions by their place in the suite, so places stay.
#include "platform/sdk/AIPluginMessages.h"
#include "platform/sdk/AITypes.h"
#include "platform/sdk/SPTypes.h"

#define kAIDocumentViewSuite "AI Document View Suite"
#define kAIDocumentViewSuiteVersion 1011

// 0 no screen mode, 1 ordinary windows, 2 full screen with the menu bar, 3 without it.
typedef ASInt16 AIScreenMode;

struct AIDocumentViewSuite {
    // The visible area in the host's artwork coordinates.
    AIErr (*GetDocumentViewBounds)(AIDocumentViewHandle view, AIRealRect* bounds);           // 1
    // Whole pixels of the view for a point of the artwork.
    AIErr (*ArtworkPointToViewPoint)(AIDocumentViewHandle view, const AIRealPoint* artwork, AIPoint* point);
    AIErr (*ViewPointToArtworkPoint)(AIDocumentViewHandle view, const AIPoint* point, AIRealPoint* artwork);
    AIErr (*GetDocumentViewCenter)(AIDocumentViewHandle view, AIRealPoint* center);          // 4
    AIErr (*GetDocumentViewZoom)(AIDocumentViewHandle view, AIReal* zoom);                   // 5
    // The zoom changes about the view's centre.
    AIErr (*SetDocumentViewZoom)(AIDocumentViewHandle view, AIReal zoom);                    // 6
    AIErr (*SetDocumentViewCenter)(AIDocumentViewHandle view, const AIRealPoint* center);    // 7
    // The views of the current document; the first is its current view.
    AIErr (*CountDocumentViews)(ASInt32* count);                                             // 8
    AIErr (*GetNthDocumentView)(ASInt32 n, AIDocumentViewHandle* view);                      // 9
    AIErr (*GetScreenMode)(AIDocumentViewHandle view, AIScreenMode* mode);                   // 10
    AIErr (*SetScreenMode)(AIDocumentViewHandle view, AIScreenMode mode);                    // 11
    // Whether the view shows the grid and snaps to it, both at once.
    AIErr (*SetGridOptions)(AIDocumentViewHandle view, ASBoolean show, ASBoolean snap);      // 12
};
