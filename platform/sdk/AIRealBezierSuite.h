#pragma once
// "AI Real Bezier Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
// The framework reaches the functions by position, so the slots it does not call keep their places.
#include "platform/sdk/AITypes.h"
#include "platform/sdk/SPTypes.h"

#define kAIRealBezierSuite "AI Real Bezier Suite"
#define kAIRealBezierSuiteVersion 1003

struct AIRealBezierSuite {
    void (*_unused0)();
    void (*_unused1)();
    void (*_unused2)();
    // The point of the curve at parameter t.
    void (*Evaluate)(AIRealBezier* bezier, AIReal t, AIRealPoint* point);
    void (*_unused4)();
    void (*_unused5)();
    // Splits the curve at t: the part before t into first, the part after it into second.
    void (*Divide)(AIRealBezier* bezier, AIReal t, AIRealBezier* first, AIRealBezier* second);
    void (*_unused7)();
    // The arc length, measured to within the flatness.
    AIReal (*Length)(AIRealBezier* bezier, AIReal flatness);
    void (*_unused9)();
    // Moves the handles so that the curve passes through the point at t; changes the curve in place
    // and answers which handles moved (kAIBezierStartHandleMoved, kAIBezierEndHandleMoved).
    ASInt16 (*AdjustThroughPoint)(AIRealBezier* bezier, AIRealPoint point, AIReal t);
    // The parameter at which the arc length from the start reaches length; total is the whole length.
    void (*TAtLength)(AIRealBezier* bezier, AIReal length, AIReal total, AIReal flatness, AIReal* t);
};

enum : ASInt16 {
    kAIBezierStartHandleMoved = 1,
    kAIBezierEndHandleMoved = 2,
};

static_assert(offsetof(AIRealBezierSuite, Evaluate) == 3 * sizeof(void (*)()), "Evaluate is entry 3");
static_assert(offsetof(AIRealBezierSuite, Divide) == 6 * sizeof(void (*)()), "Divide is entry 6");
static_assert(offsetof(AIRealBezierSuite, Length) == 8 * sizeof(void (*)()), "Length is entry 8");
static_assert(offsetof(AIRealBezierSuite, AdjustThroughPoint) == 10 * sizeof(void (*)()), "adjust is entry 10");
static_assert(offsetof(AIRealBezierSuite, TAtLength) == 11 * sizeof(void (*)()), "TAtLength is entry 11");
