#pragma once
// "AI Text Frame Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AITypes.h"
#define kAITextFrameSuite "AI Text Frame Suite"
#define kAITextFrameSuiteVersion 1003

// Point text runs horizontally (0) or vertically (1).
typedef ASInt16 AITextOrientation;
enum : AITextOrientation { kHorizontalTextOrientation = 0, kVerticalTextOrientation = 1 };

struct AITextFrameSuite {
    AIErr (*NewPointText)(ASInt16 paintOrder, AIArtHandle prep, AITextOrientation orientation, AIRealPoint anchor,
                          AIArtHandle* newTextFrame);
};
