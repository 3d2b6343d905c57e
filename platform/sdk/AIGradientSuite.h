#pragma once
// "AI Gradient Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
// Gradients belong to the current document; every function checks its handle and stop index.
#include "platform/sdk/AIColor.h"
#include "platform/sdk/AIUnicodeStringSuite.h"
#include "platform/sdk/SPTypes.h"

#define kAIGradientSuite "AI Gradient Suite"
#define kAIGradientSuiteVersion 1008

enum : ASInt16 {
    kLinearGradient = 0,
    kRadialGradient = 1,
};

// One colour stop of a ramp: midpoint and ramp point in percent, opacity 0..1.
struct AIGradientStop {
    float midPoint;
    float rampPoint;
    AIColor color;
    float opacity;
};

struct AIGradientSuite {
    AIErr (*NewGradient)(AIGradientHandle* gradient);
    AIErr (*DeleteGradient)(AIGradientHandle gradient);
    // The name as a new host string, which the caller gives back with Destroy.
    AIErr (*GetGradientName)(AIGradientHandle gradient, AIUnicodeStringRef* name);
    AIErr (*SetGradientName)(AIGradientHandle gradient, AIUnicodeStringRef name);
    AIErr (*GetGradientType)(AIGradientHandle gradient, ASInt16* type);
    AIErr (*SetGradientType)(AIGradientHandle gradient, ASInt16 type);
    AIErr (*GetGradientStopCount)(AIGradientHandle gradient, ASInt16* count);
    AIErr (*GetNthGradientStop)(AIGradientHandle gradient, ASInt16 n, AIGradientStop* stop);
    AIErr (*SetNthGradientStop)(AIGradientHandle gradient, ASInt16 n, AIGradientStop* stop);
    // Inserts a stop at n (0..count); the host chooses its values and answers them in stop.
    AIErr (*InsertGradientStop)(AIGradientHandle gradient, ASInt16 n, AIGradientStop* stop);
    // Deletes stop n and answers it; a ramp keeps at least two stops.
    AIErr (*DeleteGradientStop)(AIGradientHandle gradient, ASInt16 n, AIGradientStop* stop);
    // The ramp's colour at a percentage 0..100.
    AIErr (*GetGradientColorAtPosition)(AIGradientHandle gradient, float percent, AIColor* color);
    ASBoolean (*ValidateGradient)(AIGradientHandle gradient);
    AIErr (*CountGradients)(ASInt32* count);
    AIErr (*GetNthGradient)(ASInt32 n, AIGradientHandle* gradient);
};
