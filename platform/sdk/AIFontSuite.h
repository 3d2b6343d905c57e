#pragma once
// "AI Font Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIFontSuite "AI Font Suite"
#define kAIFontSuiteVersion 1005

// A host font; the host does not count these keys.
struct __AIFontKey;
typedef __AIFontKey* AIFontKey;

struct AIFontSuite {
    AIErr (*CountFonts)(ASInt32* count);
    AIErr (*IndexFontList)(ASInt32 index, AIFontKey* font);
    // The host's default font for the script given (-2: the user interface's script).
    AIErr (*GetDefaultFont)(ASInt32 script, AIFontKey* font);
    // The font's name as zero-terminated UTF-16, at most maxLen units.
    AIErr (*GetFontName)(AIFontKey font, ASUnicode* name, ASInt32 maxLen);
};
