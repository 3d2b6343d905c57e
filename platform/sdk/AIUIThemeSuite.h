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

struct AIUIThemeSuite {
};
