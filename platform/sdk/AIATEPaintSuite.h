#pragma once
// "AIATE Paint Suite" as the plug-in sees it: the text engine's paints and dash arrays to and from
// the host's colours and reals. Only the entries the framework calls have functions; the others
// keep their places.
#include <cstddef>

#include "platform/sdk/AIColor.h"
#include "platform/sdk/ATEAttributeTypes.h"
#include "platform/sdk/SPTypes.h"

#define kAIATEPaintSuite "AIATE Paint Suite"
#define kAIATEPaintSuiteVersion 1002

// A dash pattern of at most six values, as the host keeps it beside a stroke.
struct AITextDashRecord {
    ASInt16 count;      // values used, at most 6
    ASInt32 reserved;   // written as 0
    float values[6];
};
static_assert(offsetof(AITextDashRecord, count) == 0, "dash record layout");
static_assert(offsetof(AITextDashRecord, reserved) == 4, "dash record layout");
static_assert(offsetof(AITextDashRecord, values) == 8, "dash record layout");
static_assert(sizeof(AITextDashRecord) == 32, "dash record layout");

struct AIATEPaintSuite {
    // entry 0: the colour of a paint; an error for a paint that is no colour.
    AIErr (*GetAIColor)(ATE::ApplicationPaintRef paint, AIColor* color);
    void* unused1;
    void* unused2;
    void* unused3;
    // entry 4: a new paint of the colour, with one count for the caller.
    AIErr (*GetApplicationPaint)(const AIColor* color, ATE::ApplicationPaintRef* paint);
    void* unused5;
    void* unused6;
    // entry 7: a new array of the record's values, with one count for the caller.
    AIErr (*GetArrayRealFromDash)(const AITextDashRecord* record, ATE::ArrayRealRef* array);
};
