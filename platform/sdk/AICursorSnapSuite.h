#pragma once
// "AI Cursor Snap Suite" as the plug-in sees it. Functions are added as the framework comes to call them;
// the framework reaches some by their place in the suite, so unused places are kept.
#include "platform/sdk/AIPluginMessages.h"
#include "platform/sdk/AITypes.h"
#include "platform/sdk/SPTypes.h"

#define kAICursorSnapSuite "AI Cursor Snap Suite"
#define kAICursorSnapSuiteVersion 1004

struct AICursorSnapSuite {
    // Non-zero when the host's snapping applies in the view.
    ASBoolean (*SnapsInView)(AIDocumentViewHandle view);                                   // 1
    void (*reserved2)();
    void (*reserved3)();
    void (*reserved4)();
    // Snaps the cursor at *start to the targets the request names ("A", "F", "G", "L", "P", "M",
    // and " v i o"); the snapped point goes to *result.
    AIErr (*Track)(AIDocumentViewHandle view, const AIRealPoint* start, const AIEvent* event, const char* request,
                   AIRealPoint* result);                                                   // 5
};
