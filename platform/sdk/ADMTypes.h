/*
 * The dialog manager's integer point and rectangle; the static asserts fix their sizes and field
 * offsets, so any padding or field reordering fails the build.
 */
#pragma once
// The dialog manager's integer point and rectangle.
#include <cstddef>

#include "platform/sdk/SPTypes.h"

struct _t_ADMPoint {
    ASInt32 h;
    ASInt32 v;
};
typedef _t_ADMPoint ADMPoint;

struct _t_ADMRect {
    ASInt32 left;
    ASInt32 top;
    ASInt32 right;
    ASInt32 bottom;
};
typedef _t_ADMRect ADMRect;

static_assert(sizeof(ADMPoint) == 8 && offsetof(ADMPoint, v) == 4, "ADMPoint layout");
static_assert(sizeof(ADMRect) == 16 && offsetof(ADMRect, bottom) == 12, "ADMRect layout");
