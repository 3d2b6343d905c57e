#pragma once
// "AI Path Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
// The framework reaches the functions by position (counted from 1), so the slots it does not call
// yet keep their places.
#include <cstddef>

#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AITypes.h"
#include "platform/sdk/SPTypes.h"

#define kAIPathSuite "AI Path Suite"
#define kAIPathSuiteVersion 1010

struct AIPathSuite {
    AIErr (*GetPathSegmentCount)(AIArtHandle path, ASInt16* count);
    void (*_unused2)();
    AIErr (*GetPathSegments)(AIArtHandle path, ASInt16 first, ASInt16 count, AIPathSegment* segments);
    void (*_unused4)();
    void (*_unused5)();
    void (*_unused6)();
    AIErr (*GetPathClosed)(AIArtHandle path, ASBoolean* closed);
    void (*_unused8)();
    AIErr (*GetPathGuide)(AIArtHandle path, ASBoolean* guide);
    void (*_unused10)();
    void (*_unused11)();
    void (*_unused12)();
    void (*_unused13)();
    // Signed area: positive when the path runs counter-clockwise (y up).
    AIErr (*GetPathArea)(AIArtHandle path, AIReal* area);
    AIErr (*GetPathLength)(AIArtHandle path, AIReal* length, AIReal flatness);
};

static_assert(offsetof(AIPathSuite, GetPathSegments) == 2 * sizeof(void (*)()), "GetPathSegments is function 3");
static_assert(offsetof(AIPathSuite, GetPathClosed) == 6 * sizeof(void (*)()), "GetPathClosed is function 7");
static_assert(offsetof(AIPathSuite, GetPathArea) == 13 * sizeof(void (*)()), "GetPathArea is function 14");
static_assert(offsetof(AIPathSuite, GetPathLength) == 14 * sizeof(void (*)()), "GetPathLength is function 15");
