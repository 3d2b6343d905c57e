#pragma once
// A 2-D affine transform: x' = m11 x + m21 y + tX, y' = m12 x + m22 y + tY.
#include "platform/appkit/NSGeometry.h"
#include "platform/appkit/NSObject.h"

struct NSAffineTransformStruct {
    CGFloat m11, m12, m21, m22;
    CGFloat tX, tY;
};

class NSAffineTransform : public NSObject {
public:
    static const char* className() { return "NSAffineTransform"; }
    // Autoreleased identity transform.
    static NSAffineTransform* transform();

    NSObject* init() override;
    NSAffineTransformStruct transformStruct() const { return _t; }
    void setTransformStruct(NSAffineTransformStruct t) { _t = t; }
    void scaleBy(CGFloat scale);
    void scaleXBy_yBy(CGFloat sx, CGFloat sy);
    void translateXBy_yBy(CGFloat dx, CGFloat dy);
    NSPoint transformPoint(NSPoint p) const;
    NSSize transformSize(NSSize s) const;

private:
    NSAffineTransformStruct _t;
};
