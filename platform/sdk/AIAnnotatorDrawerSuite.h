#pragma once
// "AI Annotator Drawer Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/AITypes.h"
#include "platform/sdk/SPTypes.h"

#define kAIAnnotatorDrawerSuite "AI Annotator Drawer Suite"
#define kAIAnnotatorDrawerSuiteVersion 1004

// The drawing context of one annotation pass.
struct AIAnnotatorDrawer;

struct AIAnnotatorDrawerSuite {
    // The first two slots are drawing functions the framework does not call yet.
    void (*reserved0)();
    void (*reserved1)();
    AIErr (*SetLineWidth)(AIAnnotatorDrawer* drawer, AIReal width);
};
