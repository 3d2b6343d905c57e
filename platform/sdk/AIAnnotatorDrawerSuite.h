#pragma once
// "AI Annotator Drawer Suite" as the plug-in sees it. Functions are added as the framework comes to call them;
// the framework reaches them by their place in the suite, so unused places are kept.
#include "platform/sdk/AIColor.h"
#include "platform/sdk/AIFontSuite.h"
#include "platform/sdk/AITypes.h"
#include "platform/sdk/SPTypes.h"

#define kAIAnnotatorDrawerSuite "AI Annotator Drawer Suite"
#define kAIAnnotatorDrawerSuiteVersion 1004

// The drawing context of one annotation pass.
struct AIAnnotatorDrawer;

struct AIAnnotatorDrawerSuite {
    void (*SetColor)(AIAnnotatorDrawer* drawer, const AIRGBColor& color);   // 1
    void (*reserved2)();
    AIErr (*SetLineWidth)(AIAnnotatorDrawer* drawer, AIReal width);         // 3
    void (*reserved4)();
    void (*reserved5)();
    void (*reserved6)();
    void (*reserved7)();
    void (*reserved8)();
    void (*reserved9)();
    void (*reserved10)();
    void (*reserved11)();
    void (*reserved12)();
    void (*reserved13)();
    void (*reserved14)();
    void (*reserved15)();
    void (*reserved16)();
    void (*SetFontSize)(AIAnnotatorDrawer* drawer, AIReal size);            // 17
    void (*reserved18)();
    void (*reserved19)();
    void (*SetFont)(AIAnnotatorDrawer* drawer, AIFontKey font);             // 20
    void (*reserved21)();
    void (*reserved22)();
    void (*reserved23)();
    void (*reserved24)();
    void (*reserved25)();
    void (*reserved26)();
    void (*reserved27)();
    void (*reserved28)();
    void (*reserved29)();
    void (*reserved30)();
    void (*reserved31)();
    void (*reserved32)();
    void (*reserved33)();
    void (*reserved34)();
    void (*SetOpacity)(AIAnnotatorDrawer* drawer, AIReal opacity);          // 35
};
