#pragma once
// "AI Font Suite" as the plug-in sees it. Functions are added as the framework comes to call them;
// each comment gives the function's entry in the host's table.
#include <cstddef>

#include "platform/sdk/ATETypes.h"
#include "platform/sdk/SPTypes.h"

#define kAIFontSuite "AI Font Suite"
#define kAIFontSuiteVersion 1005

// A host font; the host does not count these keys.
struct __AIFontKey;
typedef __AIFontKey* AIFontKey;
// A host typeface (a font family), whose styles are fonts; not counted either.
struct _t_AITypefaceKey;
typedef _t_AITypefaceKey* AITypefaceKey;

// What the host knows of a font. The framework reads the codes at 8, 12, 16 and 28 and the flags
// at 20, 21, 23, 24 and 32 to 35; the other bytes are the host's.
struct AIFontInfo {
    ASInt32 reserved0;
    ASInt32 reserved4;
    ASInt32 encoding;        // 8: 0 standard, 1 custom
    ASInt32 technology;      // 12: 0 outline, 1 scalable, 2 composite
    ASInt32 script;          // 16: the writing-script code
    ASBoolean fromSystem;    // 20
    ASBoolean embeddable;    // 21
    ASBoolean reserved22;    // 22
    ASBoolean multipleMaster;  // 23
    ASBoolean composite;     // 24
    ASBoolean reserved25[3];
    ASInt32 kind;            // 28: 0 text, 1 symbol, 2 decorative, 3 pictorial
    ASBoolean vertical;      // 32
    ASBoolean kerning;       // 33
    ASBoolean ligatures;     // 34
    ASBoolean variable;      // 35
    ASBoolean reserved36[4];
};
static_assert(offsetof(AIFontInfo, encoding) == 8, "host record layout");
static_assert(offsetof(AIFontInfo, technology) == 12, "host record layout");
static_assert(offsetof(AIFontInfo, script) == 16, "host record layout");
static_assert(offsetof(AIFontInfo, fromSystem) == 20, "host record layout");
static_assert(offsetof(AIFontInfo, embeddable) == 21, "host record layout");
static_assert(offsetof(AIFontInfo, multipleMaster) == 23, "host record layout");
static_assert(offsetof(AIFontInfo, composite) == 24, "host record layout");
static_assert(offsetof(AIFontInfo, kind) == 28, "host record layout");
static_assert(offsetof(AIFontInfo, vertical) == 32, "host record layout");
static_assert(offsetof(AIFontInfo, variable) == 35, "host record layout");

struct AIFontSuite {
    AIErr (*CountFonts)(ASInt32* count);
    AIErr (*IndexFontList)(ASInt32 index, AIFontKey* font);
    // entry 4: the number of styles of a typeface.
    AIErr (*CountTypefaceStyles)(AITypefaceKey typeface, ASInt32* count);
    // entry 5: the font of a typeface's style.
    AIErr (*IndexTypefaceStyleList)(AITypefaceKey typeface, ASInt32 index, AIFontKey* font);
    // entry 6: the typeface of a font and the font's style index in it.
    AIErr (*TypefaceAndStyleFromFontKey)(AIFontKey font, AITypefaceKey* typeface, ASInt16* style);
    // entry 13: fills the caller's record.
    AIErr (*GetFontInfo)(AIFontKey font, AIFontInfo* info);
    // entry 17: the host's default font for the script given (-2: the user interface's script).
    AIErr (*GetDefaultFont)(ASInt32 script, AIFontKey* font);
    // entry 23: the typeface's name in the platform encoding, zero-terminated, at most maxLen bytes.
    AIErr (*GetTypefaceName)(AITypefaceKey typeface, char* name, ASInt32 maxLen);
    // entry 26: the text engine's font of a font key, with one count for the caller.
    AIErr (*FontFromFontKey)(AIFontKey font, ATE::FontRef* fontRef);
    // entry 27: the font key of a text-engine font.
    AIErr (*FontKeyFromFont)(ATE::FontRef fontRef, AIFontKey* font);
    // entry 47: the font's name as zero-terminated UTF-16, at most maxLen units.
    AIErr (*GetFontName)(AIFontKey font, ASUnicode* name, ASInt32 maxLen);
    // entry 48: the font's family name, likewise.
    AIErr (*GetFontFamilyName)(AIFontKey font, ASUnicode* name, ASInt32 maxLen);
    // entry 49: the font's style name, likewise.
    AIErr (*GetFontStyleName)(AIFontKey font, ASUnicode* name, ASInt32 maxLen);
};
