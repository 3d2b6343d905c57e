#pragma once
// "AI UID Utils Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIUIDSuite.h"
#include "platform/sdk/AIUnicodeStringSuite.h"
#define kAIUIDUtilsSuite "AI UID Utils Suite"
#define kAIUIDUtilsSuiteVersion 1008

struct AIUIDUtilsSuite {
    // The art's identifier with one count for the caller; made when create is set and there is none.
    AIErr (*GetArtUID)(AIArtHandle art, ASBoolean create, AIUIDRef* uid);
    AIErr (*GetReferencedArt)(AIUIDREFRef ref, AIArtHandle* art);
    // Names the art's identifier (made when it has none); a name another art's identifier has is
    // refused.
    AIErr (*SetArtUIDName)(AIArtHandle art, AIUnicodeStringRef name);
    // A name no identifier of the document has, made from base; a new host string for the caller.
    // The current name of art (null: none) does not count as taken: art may keep its own name.
    AIErr (*MakeUniqueNameFromBase)(AIArtHandle art, AIUnicodeStringRef base, AIUnicodeStringRef* name);
};
