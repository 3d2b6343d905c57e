#pragma once
// "AI Art Style Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIPluginMessages.h"
#include "platform/sdk/AIUnicodeStringSuite.h"
#define kAIArtStyleSuite "AI Art Style Suite"
#define kAIArtStyleSuiteVersion 1006

struct AIArtStyleSuite {
    // The art's style (null when it has none).
    AIErr (*GetArtStyle)(AIArtHandle art, AIArtStyleHandle* style);
    // Applies the style to the art.
    AIErr (*SetArtStyle)(AIArtHandle art, AIArtStyleHandle style);
    // A new host string with the style's name, and whether the style has none.
    AIErr (*GetArtStyleName)(AIArtStyleHandle style, AIUnicodeStringRef* name, ASBoolean* isUnnamed);
    AIErr (*SetArtStyleName)(AIArtStyleHandle style, AIUnicodeStringRef name);
    // Whether the document still has the style.
    ASBoolean (*ValidateArtStyle)(AIArtStyleHandle style);
    // 1 a style of art, 2 a style kept for the document's own use.
    AIErr (*GetArtStyleType)(AIArtStyleHandle style, ASInt16* type);
    // The style's attribute bits, masked.
    AIErr (*GetArtStyleAttributes)(AIArtStyleHandle style, ASUInt32 mask, ASUInt32* attributes);
    // The styles of an open document, in the order it made them.
    AIErr (*CountDocumentArtStyles)(ASInt32* count, AIDocumentHandle document);
    AIErr (*GetNthDocumentArtStyle)(ASInt32 index, AIArtStyleHandle* style, AIDocumentHandle document);
};
