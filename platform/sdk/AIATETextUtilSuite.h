#pragma once
// "AI ATE Text Util Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/AIFontSuite.h"
#include "platform/sdk/SPTypes.h"

#define kAIATETextUtilSuite "AI ATE Text Util Suite"
#define kAIATETextUtilSuiteVersion 1003

struct AIATETextUtilSuite {
    // The font new text gets (a key of "AI Font Suite").
    AIErr (*GetCurrentFont)(AIFontKey* font);
    AIErr (*SetCurrentFont)(AIFontKey font);
};
