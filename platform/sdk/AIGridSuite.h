#pragma once
// "AI Grid Suite" as the plug-in sees it: the current document's grid settings and, per view,
// whether the grid shows and whether art snaps to it.
#include "platform/sdk/AIColor.h"
#include "platform/sdk/AIPluginMessages.h"
#include "platform/sdk/AITypes.h"
#include "platform/sdk/SPTypes.h"

#define kAIGridSuite "AI Grid Suite"
#define kAIGridSuiteVersion 1004

// 0 lines (a graph), 1 dots.
enum : ASInt32 { kAIGridStyleGraph = 0, kAIGridStyleDotted = 1 };

struct AIGridSpacing {
    AIReal spacing;  // between grid lines, in document units
    ASInt32 count;   // subdivisions between grid lines
};

struct AIGridSettings {
    ASBoolean behindArt;
    ASInt32 style;
    AIGridSpacing spacing;
    AIRGBColor darkColor;   // 16-bit components
    AIRGBColor lightColor;
};

struct AIGridSuite {
    AIErr (*GetGridSettings)(AIGridSettings* settings);
    AIErr (*SetGridSettings)(const AIGridSettings* settings);
    // False for a view that is not open.
    ASBoolean (*IsShowingGrid)(AIDocumentViewHandle view);
    ASBoolean (*IsSnappingToGrid)(AIDocumentViewHandle view);
};
