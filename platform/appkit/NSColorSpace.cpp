/*
 * Wraps Core Graphics colour spaces as objects that retain them. Each device-space factory creates
 * a CG space and passes it to deviceSpace, which wraps and autoreleases it. The model and
 * component queries read the wrapped CG space directly.
 */
#include "platform/appkit/NSColorSpace.h"

NSColorSpace* NSColorSpace::deviceSpace(CGColorSpaceRef space)
{
    NSColorSpace* s = alloc<NSColorSpace>()->initWithCGColorSpace(space);
    // The wrapper took its own retain in initWithCGColorSpace, so the Create reference is dropped
    // here; this also happens when init failed and s is nil.
    CGColorSpaceRelease(space);
    if (s)
        s->autorelease();
    return s;
}

NSColorSpace* NSColorSpace::deviceGrayColorSpace() { return deviceSpace(CGColorSpaceCreateDeviceGray()); }
NSColorSpace* NSColorSpace::deviceRGBColorSpace() { return deviceSpace(CGColorSpaceCreateDeviceRGB()); }
NSColorSpace* NSColorSpace::deviceCMYKColorSpace() { return deviceSpace(CGColorSpaceCreateDeviceCMYK()); }

NSColorSpace* NSColorSpace::initWithCGColorSpace(CGColorSpaceRef space)
{
    // Releasing self undoes the alloc, so a caller that gets nil back has nothing left to free.
    if (!space) {
        release();
        return nullptr;
    }
    _space = CGColorSpaceRetain(space);
    return this;
}

NSColorSpace::~NSColorSpace() { CGColorSpaceRelease(_space); }

CGColorSpaceRef NSColorSpace::CGColorSpace() const { return _space; }

NSColorSpaceModel NSColorSpace::colorSpaceModel() const
{
    switch (CGColorSpaceGetModel(_space)) {
    case kCGColorSpaceModelMonochrome:
        return NSColorSpaceModelGray;
    case kCGColorSpaceModelRGB:
        return NSColorSpaceModelRGB;
    case kCGColorSpaceModelCMYK:
        return NSColorSpaceModelCMYK;
    // Any CG model other than monochrome, RGB or CMYK maps to Unknown.
    default:
        return NSColorSpaceModelUnknown;
    }
}

NSInteger NSColorSpace::numberOfColorComponents() const { return (NSInteger)CGColorSpaceGetNumberOfComponents(_space); }
