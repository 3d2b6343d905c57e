#pragma once
// "AI User Interface Theme Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIUIThemeSuite "AI User Interface Theme Suite"
#define kAIUIThemeSuiteVersion 1001

// A colour of the host's interface theme.
struct AIUIThemeColor {
    float alpha;
    float red;
    float green;
    float blue;
};

// 1: panels and windows; 0: dialogs.
typedef ASInt32 AIUIThemeSelector;

struct AIUIThemeSuite {
    // Non-zero while the interface is dark.
    ASBoolean (*IsUIThemeDark)();
    // The colour of a theme index for the kind of window; an error for an unknown index.
    AIErr (*GetUIThemeColor)(AIUIThemeSelector selector, ASInt32 index, AIUIThemeColor* color);
};
