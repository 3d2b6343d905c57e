#pragma once
// Core Graphics' colours and colour spaces: reference-counted records. A colour keeps its space's
// components followed by alpha. Create and Retain give the caller a reference; Release gives it back.
#include <cstddef>

#include "platform/appkit/CGGeometry.h"

struct CGColorSpace;
typedef CGColorSpace* CGColorSpaceRef;
struct CGColor;
typedef CGColor* CGColorRef;

typedef int CGColorSpaceModel;
enum : CGColorSpaceModel {
    kCGColorSpaceModelUnknown = -1,
    kCGColorSpaceModelMonochrome = 0,
    kCGColorSpaceModelRGB = 1,
    kCGColorSpaceModelCMYK = 2,
};

CGColorSpaceRef CGColorSpaceCreateDeviceGray();
CGColorSpaceRef CGColorSpaceCreateDeviceRGB();
CGColorSpaceRef CGColorSpaceCreateDeviceCMYK();
CGColorSpaceRef CGColorSpaceRetain(CGColorSpaceRef space);
void CGColorSpaceRelease(CGColorSpaceRef space);
// Colour components without alpha; 0 for a null space.
size_t CGColorSpaceGetNumberOfComponents(CGColorSpaceRef space);
CGColorSpaceModel CGColorSpaceGetModel(CGColorSpaceRef space);

// components holds the space's components and alpha. Null for a null space or null components.
CGColorRef CGColorCreate(CGColorSpaceRef space, const CGFloat* components);
CGColorRef CGColorRetain(CGColorRef color);
void CGColorRelease(CGColorRef color);
// The colour's space, not retained for the caller.
CGColorSpaceRef CGColorGetColorSpace(CGColorRef color);
// Components with alpha; 0 for a null colour.
size_t CGColorGetNumberOfComponents(CGColorRef color);
// The colour's own components, valid while the colour lives; null for a null colour.
const CGFloat* CGColorGetComponents(CGColorRef color);
CGFloat CGColorGetAlpha(CGColorRef color);
