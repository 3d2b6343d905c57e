#pragma once
// "AI UID Utils Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIUIDSuite.h"
#define kAIUIDUtilsSuite "AI UID Utils Suite"
#define kAIUIDUtilsSuiteVersion 1008

struct AIUIDUtilsSuite {
    // The art's identifier with one count for the caller; made when create is set and there is none.
    AIErr (*GetArtUID)(AIArtHandle art, ASBoolean create, AIUIDRef* uid);
    AIErr (*GetReferencedArt)(AIUIDREFRef ref, AIArtHandle* art);
};
