/*
 * Implements reference-counted colour spaces and colours as plain heap structs with atomic counts.
 * A colour retains its space and releases it when the colour's own count reaches zero. Each colour
 * stores the space's channel values plus a trailing alpha, which CGColorGetAlpha reads from the
 * end.
 */
#include "platform/system/CGColor.h"

#include <atomic>
#include <vector>

struct CGColorSpace {
    std::atomic<long> refs;
    CGColorSpaceModel model;
};

struct CGColor {
    std::atomic<long> refs;
    CGColorSpaceRef space;
    std::vector<CGFloat> components;
};

namespace {

CGColorSpaceRef makeSpace(CGColorSpaceModel model)
{
    CGColorSpace* s = new CGColorSpace;
    s->refs = 1;
    s->model = model;
    return s;
}

}  // namespace

CGColorSpaceRef CGColorSpaceCreateDeviceGray() { return makeSpace(kCGColorSpaceModelMonochrome); }
CGColorSpaceRef CGColorSpaceCreateDeviceRGB() { return makeSpace(kCGColorSpaceModelRGB); }
CGColorSpaceRef CGColorSpaceCreateDeviceCMYK() { return makeSpace(kCGColorSpaceModelCMYK); }

CGColorSpaceRef CGColorSpaceRetain(CGColorSpaceRef space)
{
    if (space)
        ++space->refs;
    return space;
}

void CGColorSpaceRelease(CGColorSpaceRef space)
{
    // Only the release that takes the count to zero deletes. The atomic decrement means two
    // threads cannot both see zero.
    if (space && --space->refs == 0)
        delete space;
}

size_t CGColorSpaceGetNumberOfComponents(CGColorSpaceRef space)
{
    if (!space)
        return 0;
    switch (space->model) {
    case kCGColorSpaceModelMonochrome:
        return 1;
    case kCGColorSpaceModelRGB:
        return 3;
    case kCGColorSpaceModelCMYK:
        return 4;
    // An unknown model gives 0 channels, so a colour in it stores only the alpha value.
    default:
        return 0;
    }
}

CGColorSpaceModel CGColorSpaceGetModel(CGColorSpaceRef space)
{
    return space ? space->model : kCGColorSpaceModelUnknown;
}

CGColorRef CGColorCreate(CGColorSpaceRef space, const CGFloat* components)
{
    if (!space || !components)
        return nullptr;
    // One extra component for alpha: an RGB space gives 3 + 1 = 4 values read from components, so
    // the caller's array must hold that many.
    size_t n = CGColorSpaceGetNumberOfComponents(space) + 1;
    CGColor* c = new CGColor;
    c->refs = 1;
    c->space = CGColorSpaceRetain(space);
    c->components.assign(components, components + n);
    return c;
}

CGColorRef CGColorRetain(CGColorRef color)
{
    if (color)
        ++color->refs;
    return color;
}

void CGColorRelease(CGColorRef color)
{
    if (color && --color->refs == 0) {
        // The space is released first because the colour's pointer to it goes away with delete.
        CGColorSpaceRelease(color->space);
        delete color;
    }
}

CGColorSpaceRef CGColorGetColorSpace(CGColorRef color) { return color ? color->space : nullptr; }
size_t CGColorGetNumberOfComponents(CGColorRef color) { return color ? color->components.size() : 0; }
const CGFloat* CGColorGetComponents(CGColorRef color) { return color ? color->components.data() : nullptr; }
CGFloat CGColorGetAlpha(CGColorRef color)
{
    return color && !color->components.empty() ? color->components.back() : 0.0;
}
