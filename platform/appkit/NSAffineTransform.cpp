/*
 * Keeps the six matrix entries in _t and folds each scale or translation in ahead of the existing
 * transform.
 */
#include "platform/appkit/NSAffineTransform.h"

NSAffineTransform* NSAffineTransform::transform()
{
    return static_cast<NSAffineTransform*>(alloc<NSAffineTransform>()->init()->autorelease());
}

NSObject* NSAffineTransform::init()
{
    if (!NSObject::init())
        return nullptr;
    _t = NSAffineTransformStruct{1, 0, 0, 1, 0, 0};
    return this;
}

void NSAffineTransform::scaleBy(CGFloat scale) { scaleXBy_yBy(scale, scale); }

void NSAffineTransform::scaleXBy_yBy(CGFloat sx, CGFloat sy)
{
    // Prepended, as Cocoa applies the new scale before the existing transform.
    _t.m11 *= sx;
    _t.m12 *= sx;
    _t.m21 *= sy;
    _t.m22 *= sy;
}

void NSAffineTransform::translateXBy_yBy(CGFloat dx, CGFloat dy)
{
    // Translation is prepended too, so it moves in the scaled space. After scaleBy(2), translating
    // by (3, 4) sets tX 6 and tY 8, and point (1, 1) then maps to (8, 10).
    _t.tX += _t.m11 * dx + _t.m21 * dy;
    _t.tY += _t.m12 * dx + _t.m22 * dy;
}

NSPoint NSAffineTransform::transformPoint(NSPoint p) const
{
    return NSMakePoint(_t.m11 * p.x + _t.m21 * p.y + _t.tX, _t.m12 * p.x + _t.m22 * p.y + _t.tY);
}

NSSize NSAffineTransform::transformSize(NSSize s) const
{
    // Sizes take no translation.
    return NSMakeSize(_t.m11 * s.width + _t.m21 * s.height, _t.m12 * s.width + _t.m22 * s.height);
}
