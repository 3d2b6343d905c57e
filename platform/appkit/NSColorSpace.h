#pragma once
// A colour space over a Core Graphics colour space, which it retains.
#include "platform/appkit/NSObject.h"
#include "platform/system/CGColor.h"

enum NSColorSpaceModel : NSInteger {
    NSColorSpaceModelUnknown = -1,
    NSColorSpaceModelGray = 0,
    NSColorSpaceModelRGB = 1,
    NSColorSpaceModelCMYK = 2,
};

class NSColorSpace : public NSObject {
public:
    // Autoreleased device spaces.
    static NSColorSpace* deviceGrayColorSpace();
    static NSColorSpace* deviceRGBColorSpace();
    static NSColorSpace* deviceCMYKColorSpace();

    // Null (after releasing itself) for a null space.
    NSColorSpace* initWithCGColorSpace(CGColorSpaceRef space);

    CGColorSpaceRef CGColorSpace() const;
    NSColorSpaceModel colorSpaceModel() const;
    // Components without alpha.
    NSInteger numberOfColorComponents() const;

protected:
    ~NSColorSpace() override;

private:
    static NSColorSpace* deviceSpace(CGColorSpaceRef space);

    CGColorSpaceRef _space;
};
