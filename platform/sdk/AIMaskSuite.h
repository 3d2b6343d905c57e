#pragma once
// "AI Mask Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/SPTypes.h"

#define kAIMaskSuite "AI Mask Suite"
#define kAIMaskSuiteVersion 1004

// A counted reference to an art's opacity mask.
struct _t_AIMask;
typedef _t_AIMask* AIMaskRef;

struct AIMaskSuite {
    // Answer the count left.
    ASInt32 (*AddRef)(AIMaskRef mask);
    ASInt32 (*Release)(AIMaskRef mask);
    // The art's mask with one count for the caller; null when the art has none.
    AIErr (*GetMask)(AIArtHandle object, AIMaskRef* mask);
    AIErr (*CreateMask)(AIArtHandle object);
    AIErr (*DeleteMask)(AIArtHandle object);
    ASBoolean (*GetLinked)(AIMaskRef mask);
    AIErr (*SetLinked)(AIMaskRef mask, ASBoolean linked);
    ASBoolean (*GetDisabled)(AIMaskRef mask);
    AIErr (*SetDisabled)(AIMaskRef mask, ASBoolean disabled);
    ASBoolean (*GetInverted)(AIMaskRef mask);
    AIErr (*SetInverted)(AIMaskRef mask, ASBoolean inverted);
    // Gives destination a copy of source's mask.
    AIErr (*Copy)(const AIArtHandle source, AIArtHandle destination);
    // The group art that draws the mask.
    AIArtHandle (*GetArt)(AIMaskRef mask);
    ASBoolean (*GetClipping)(AIMaskRef mask);
    AIErr (*SetClipping)(AIMaskRef mask, ASBoolean clipping);
};
