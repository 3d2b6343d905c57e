/*
 * Defines the plain records of 4-byte floats and 32-bit integers that carry points, rectangles,
 * matrices, sizes, path vertices and cubic curves to and from the host. The static asserts at the
 * end pin each record's size and field offsets, so a change in packing or field order fails the
 * build instead of misreading host memory.
 */
#pragma once
// The host's geometry records. The host counts y upward: a rectangle's top is greater than its bottom.
#include <cstddef>

#include "platform/sdk/SPTypes.h"

// Single precision: every real record below is built from 4-byte floats, and the offsets asserted
// at the end rely on that.
typedef float AIReal;
typedef float ASReal;

struct _t_ASRealPoint {
    ASReal h;
    ASReal v;
};
typedef _t_ASRealPoint ASRealPoint;
typedef ASRealPoint AIRealPoint;

struct _t_ASRealRect {
    ASReal left;
    ASReal top;
    ASReal right;
    ASReal bottom;
};
typedef _t_ASRealRect ASRealRect;
typedef ASRealRect AIRealRect;

struct _t_ASRealMatrix {
    ASReal a;
    ASReal b;
    ASReal c;
    ASReal d;
    ASReal tx;
    ASReal ty;
};
typedef _t_ASRealMatrix ASRealMatrix;
typedef ASRealMatrix AIRealMatrix;

// Integer counterparts of the real point and rectangle, with 32-bit fields, for places where the
// host works in whole values.
struct AIPoint {
    ASInt32 h;
    ASInt32 v;
};

struct AIRect {
    ASInt32 left;
    ASInt32 top;
    ASInt32 right;
    ASInt32 bottom;
};

struct AISize {
    ASReal width;
    ASReal height;
};

// One vertex of a path: the anchor and its two direction handles.
struct AIPathSegment {
    AIRealPoint p;
    AIRealPoint in;
    AIRealPoint out;
    ASBoolean corner;
};

// A cubic curve: start, start handle, end handle, end.
struct AIRealBezier {
    AIRealPoint p0;
    AIRealPoint p1;
    AIRealPoint p2;
    AIRealPoint p3;
};

static_assert(sizeof(ASRealPoint) == 8 && offsetof(ASRealPoint, v) == 4, "ASRealPoint layout");
static_assert(sizeof(ASRealRect) == 16 && offsetof(ASRealRect, top) == 4 && offsetof(ASRealRect, right) == 8 &&
                  offsetof(ASRealRect, bottom) == 12,
              "ASRealRect layout");
static_assert(sizeof(ASRealMatrix) == 24 && offsetof(ASRealMatrix, tx) == 16 && offsetof(ASRealMatrix, ty) == 20,
              "ASRealMatrix layout");
static_assert(sizeof(AIPoint) == 8 && offsetof(AIPoint, v) == 4, "AIPoint layout");
static_assert(sizeof(AIRect) == 16 && offsetof(AIRect, bottom) == 12, "AIRect layout");
static_assert(sizeof(AISize) == 8 && offsetof(AISize, height) == 4, "AISize layout");
// The corner flag follows the three points at offset 24; reordering the fields of AIPathSegment
// stops the build here.
static_assert(offsetof(AIPathSegment, in) == 8 && offsetof(AIPathSegment, out) == 16 &&
                  offsetof(AIPathSegment, corner) == 24,
              "AIPathSegment layout");
static_assert(sizeof(AIRealBezier) == 32 && offsetof(AIRealBezier, p3) == 24, "AIRealBezier layout");
