#pragma once
// "AI Custom Color Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include <cstddef>
#include <cstdint>

#include "platform/sdk/AIColor.h"
#include "platform/sdk/AIUnicodeStringSuite.h"
#include "platform/sdk/SPTypes.h"

#define kAICustomColorSuite "AI Custom Color Suite"
#define kAICustomColorSuiteVersion 1007

typedef int32_t AICustomColorTag;
enum : AICustomColorTag {
    kCustomFourColor = 0,
    kCustomThreeColor = 1,
    kCustomLabColor = 2,
};

union AICustomColorUnion {
    AIFourColorStyle f;
    AIThreeColorStyle rgb;
    AILabColorStyle lab;
};

typedef int16_t AICustomColorFlags;

// The definition of a named colour.
struct AICustomColor {
    AICustomColorTag kind;
    AICustomColorUnion c;
    AICustomColorFlags flag;
};

static_assert(offsetof(AICustomColor, c) == 4 && offsetof(AICustomColor, flag) == 20, "AICustomColor layout");

struct AICustomColorSuite {
    // A new named colour in the current document. Names are unique there; empty names are refused.
    AIErr (*NewCustomColor)(AICustomColor* color, AIUnicodeStringRef name, AICustomColorHandle* customColor);
    AIErr (*GetCustomColor)(AICustomColorHandle customColor, AICustomColor* color);
    // The name as a new host string, which the caller gives back with the Unicode string suite's Destroy.
    AIErr (*GetCustomColorName)(AICustomColorHandle customColor, AIUnicodeStringRef* name);
};
