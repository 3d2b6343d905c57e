#pragma once
// "AI Text Frame Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AITypes.h"
#include "platform/sdk/ATETypes.h"
#define kAITextFrameSuite "AI Text Frame Suite"
#define kAITextFrameSuiteVersion 1003

// Point text runs horizontally (0) or vertically (1).
typedef ASInt16 AITextOrientation;
enum : AITextOrientation { kHorizontalTextOrientation = 0, kVerticalTextOrientation = 1 };

struct AITextFrameSuite {
    // entry 0
    AIErr (*NewPointText)(ASInt16 paintOrder, AIArtHandle prep, AITextOrientation orientation, AIRealPoint anchor,
                          AIArtHandle* newTextFrame);
    // entry 14: the text engine's frame of a text frame art, with one count for the caller; an
    // error for art that is no text frame.
    AIErr (*GetATETextFrame)(AIArtHandle textFrame, ATE::TextFrameRef* frame);
    // entry 15: the art of a text-engine frame.
    AIErr (*GetAITextFrame)(ATE::TextFrameRef frame, AIArtHandle* textFrame);
};
