#pragma once
// "AI Transform Art Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AITypes.h"
#define kAITransformArtSuite "AI Transform Art Suite"
#define kAITransformArtSuiteVersion 1002

// What TransformArt changes, as bits.
typedef ASInt32 AITransformArtOptions;
enum : AITransformArtOptions {
    kTransformObjects = 0x1,
    kTransformFillGradients = 0x2,
    kTransformFillPatterns = 0x4,
    kTransformStrokePatterns = 0x8,
    kScaleLines = 0x10,
    kTransformLinkedMasks = 0x20,
    kTransformChildren = 0x40,
    kTransformSelectionOnly = 0x80,
    kTransformStrokeGradients = 0x400,
};

struct AITransformArtSuite {
    AIErr (*TransformArt)(AIArtHandle art, AIRealMatrix* matrix, AIReal lineScale, AITransformArtOptions flags);
};
