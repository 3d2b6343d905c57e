/*
 * Plain records of a path's fill and stroke paint, with a parallel set of map records nested the
 * same way. The map records hold an ASBoolean for each style field, and each one marks whether the
 * field of the same name carries a known value.
 */
#pragma once
// The host's path style, and the map that says which of its fields are known.
#include <cstdint>

#include "platform/sdk/AIColor.h"
#include "platform/sdk/SPTypes.h"

typedef int32_t AILineCap;
enum : AILineCap {
    kLineCapButt = 0,
    kLineCapRound = 1,
    kLineCapProjecting = 2,
};

typedef int32_t AILineJoin;
enum : AILineJoin {
    kLineJoinMiter = 0,
    kLineJoinRound = 1,
    kLineJoinBevel = 2,
};

// Sets the size of both the dash values and their map flags, so the two arrays line up index for
// index.
enum { kDashValueCount = 6 };

struct AIDashStyle {
    int16_t length;  // how many of `array` are in use
    float offset;
    float array[kDashValueCount];
};

struct AIFillStyle {
    AIColor color;
    ASBoolean overprint;
};

struct AIStrokeStyle {
    AIColor color;
    ASBoolean overprint;
    float width;
    AIDashStyle dash;
    AILineCap cap;
    AILineJoin join;
    float miterLimit;
};

struct AIPathStyle {
    ASBoolean fillPaint;
    AIFillStyle fill;
    ASBoolean strokePaint;
    AIStrokeStyle stroke;
    ASBoolean clip;
    ASBoolean lockClip;
    ASBoolean evenodd;
    float resolution;
};

// Mirrors AIDashStyle field by field; array[i] flags dash value i.
struct AIDashStyleMap {
    ASBoolean length;
    ASBoolean offset;
    ASBoolean array[kDashValueCount];
};

struct AIFillStyleMap {
    AIColorMap color;
    ASBoolean overprint;
};

struct AIStrokeStyleMap {
    AIColorMap color;
    ASBoolean overprint;
    ASBoolean width;
    AIDashStyleMap dash;
    ASBoolean cap;
    ASBoolean join;
    ASBoolean miterLimit;
};

// Each field flags the AIPathStyle field of the same name.
struct AIPathStyleMap {
    ASBoolean fillPaint;
    AIFillStyleMap fill;
    ASBoolean strokePaint;
    AIStrokeStyleMap stroke;
    ASBoolean clip;
    ASBoolean lockClip;
    ASBoolean evenodd;
    ASBoolean resolution;
};
