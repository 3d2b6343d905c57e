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

// Selection of one seg point: none, all of it, its in handle, its out handle, both handles.
typedef ASInt16 AIPathSegementSelectionState;
enum : AIPathSegementSelectionState {
    kSegmentNotSelected = 0,
    kSegmentPointSelected = 1,
    kSegmentInSelected = 2,
    kSegmentOutSelected = 3,
    kSegmentInAndOutSelected = 4,
};

struct AIPathSuite {
    AIErr (*GetPathSegmentCount)(AIArtHandle path, ASInt16* count);
    AIErr (*SetPathSegmentCount)(AIArtHandle path, ASInt16 count);
    // A range that runs past the last seg point answers an error and fills nothing.
    AIErr (*GetPathSegments)(AIArtHandle path, ASInt16 first, ASInt16 count, AIPathSegment* segments);
    AIErr (*SetPathSegments)(AIArtHandle path, ASInt16 first, ASInt16 count, const AIPathSegment* segments);
    // New seg points land before index (0 to the count).
    AIErr (*InsertPathSegments)(AIArtHandle path, ASInt16 index, ASInt16 count, const AIPathSegment* segments);
    AIErr (*DeletePathSegments)(AIArtHandle path, ASInt16 first, ASInt16 count);
    AIErr (*GetPathClosed)(AIArtHandle path, ASBoolean* closed);
    AIErr (*SetPathClosed)(AIArtHandle path, ASBoolean closed);
    AIErr (*GetPathGuide)(AIArtHandle path, ASBoolean* guide);
    void (*_unused10)();
    AIErr (*GetPathSegmentSelected)(AIArtHandle path, ASInt16 index, AIPathSegementSelectionState* state);
    AIErr (*SetPathSegmentSelected)(AIArtHandle path, ASInt16 index, AIPathSegementSelectionState state);
    AIErr (*ReversePathSegments)(AIArtHandle path);
    // Signed area: positive when the path runs counter-clockwise (y up).
    AIErr (*GetPathArea)(AIArtHandle path, AIReal* area);
    AIErr (*GetPathLength)(AIArtHandle path, AIReal* length, AIReal flatness);
    void (*_unused16)();
    AIErr (*PathHasLength)(AIArtHandle path, ASBoolean* hasLength);
    void (*_unused18)();
    AIErr (*GetPathAllSegmentsSelected)(AIArtHandle path, ASBoolean* selected);
};

static_assert(offsetof(AIPathSuite, GetPathSegments) == 2 * sizeof(void (*)()), "GetPathSegments is function 3");
static_assert(offsetof(AIPathSuite, DeletePathSegments) == 5 * sizeof(void (*)()), "DeletePathSegments is function 6");
static_assert(offsetof(AIPathSuite, GetPathClosed) == 6 * sizeof(void (*)()), "GetPathClosed is function 7");
static_assert(offsetof(AIPathSuite, GetPathSegmentSelected) == 10 * sizeof(void (*)()),
              "GetPathSegmentSelected is function 11");
static_assert(offsetof(AIPathSuite, GetPathArea) == 13 * sizeof(void (*)()), "GetPathArea is function 14");
static_assert(offsetof(AIPathSuite, GetPathLength) == 14 * sizeof(void (*)()), "GetPathLength is function 15");
static_assert(offsetof(AIPathSuite, PathHasLength) == 16 * sizeof(void (*)()), "PathHasLength is function 17");
static_assert(offsetof(AIPathSuite, GetPathAllSegmentsSelected) == 18 * sizeof(void (*)()),
              "all segments selected is function 19");
