/*
 * Builds colours from a retained colour space and a component vector whose last entry is alpha,
 * and converts them to RGB for drawing. Every factory goes through make, which answers an
 * autoreleased colour, or null when there is no space. The red, green and blue getters, setFill
 * and setStroke all go through rgb, which maps grey and CMYK components to RGB. Setting a colour
 * has an effect only while a current graphics context exists.
 */
#include "platform/appkit/NSColor.h"

#include <algorithm>
#include <cmath>

#include "platform/appkit/NSGraphicsContext.h"

NSColor* NSColor::make(NSColorSpace* space, std::vector<CGFloat> components)
{
    // Without a space the components cannot be interpreted, so the factory answers null.
    if (!space)
        return nullptr;
    NSColor* c = alloc<NSColor>();
    c->_space = static_cast<NSColorSpace*>(space->retain());
    c->_components = std::move(components);
    // Autoreleased: callers that keep the colour must retain it.
    c->autorelease();
    return c;
}

NSColor* NSColor::colorWithDeviceRed_green_blue_alpha(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha)
{
    return make(NSColorSpace::deviceRGBColorSpace(), {red, green, blue, alpha});
}

NSColor* NSColor::colorWithDeviceHue_saturation_brightness_alpha(CGFloat hue, CGFloat saturation,
                                                                 CGFloat brightness, CGFloat alpha)
{
    // Wraps the hue into [0, 1), so 1.25 becomes 0.25 and -0.25 becomes 0.75; saturation and
    // brightness are clamped instead.
    CGFloat h = hue - std::floor(hue);
    CGFloat s = std::min<CGFloat>(1, std::max<CGFloat>(0, saturation));
    CGFloat v = std::min<CGFloat>(1, std::max<CGFloat>(0, brightness));
    CGFloat sector = h * 6;
    // The hue circle is split into six sectors, and f is the position inside one. Example: hue 0.5
    // at full saturation and brightness gives sector 3, f 0, p 0, q 1 and t 0, so row {p, q, v}
    // yields RGB 0, 1, 1.
    int i = int(sector) % 6;
    CGFloat f = sector - std::floor(sector);
    CGFloat p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    CGFloat rgb[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    return make(NSColorSpace::deviceRGBColorSpace(), {rgb[i][0], rgb[i][1], rgb[i][2], alpha});
}

NSColor* NSColor::colorWithDeviceWhite_alpha(CGFloat white, CGFloat alpha)
{
    return make(NSColorSpace::deviceGrayColorSpace(), {white, alpha});
}

NSColor* NSColor::colorWithDeviceCyan_magenta_yellow_black_alpha(CGFloat cyan, CGFloat magenta, CGFloat yellow,
                                                                 CGFloat black, CGFloat alpha)
{
    return make(NSColorSpace::deviceCMYKColorSpace(), {cyan, magenta, yellow, black, alpha});
}

NSColor* NSColor::colorWithColorSpace_components_count(NSColorSpace* space, const CGFloat* components,
                                                       NSInteger count)
{
    // The count must be the space's colour components plus one for alpha, four for an RGB space;
    // any other count answers null.
    if (!space || !components || count != space->numberOfColorComponents() + 1)
        return nullptr;
    return make(space, std::vector<CGFloat>(components, components + count));
}

NSColor* NSColor::blackColor() { return colorWithDeviceWhite_alpha(0.0, 1.0); }
NSColor* NSColor::whiteColor() { return colorWithDeviceWhite_alpha(1.0, 1.0); }
NSColor* NSColor::darkGrayColor() { return colorWithDeviceWhite_alpha(1.0 / 3.0, 1.0); }
NSColor* NSColor::grayColor() { return colorWithDeviceWhite_alpha(0.5, 1.0); }
NSColor* NSColor::lightGrayColor() { return colorWithDeviceWhite_alpha(2.0 / 3.0, 1.0); }
NSColor* NSColor::clearColor() { return colorWithDeviceWhite_alpha(0.0, 0.0); }
// Control text is black at partial alpha rather than a grey.
NSColor* NSColor::controlTextColor() { return colorWithDeviceWhite_alpha(0.0, 0.85); }
NSColor* NSColor::disabledControlTextColor() { return colorWithDeviceWhite_alpha(0.0, 0.25); }
NSColor* NSColor::textBackgroundColor() { return colorWithDeviceWhite_alpha(1.0, 1.0); }
NSColor* NSColor::controlColor() { return colorWithDeviceWhite_alpha(1.0, 1.0); }

void NSColor::set() const
{
    // Sets both the fill and the stroke colour of the current context.
    setFill();
    setStroke();
}

void NSColor::setFill() const
{
    // Does nothing without a current context; components are converted to RGB, so grey and CMYK
    // colours take the same path.
    if (NSGraphicsContext* c = NSGraphicsContext::currentContext())
        c->setFillColor(nuvappkit::Rgba{redComponent(), greenComponent(), blueComponent(), alphaComponent()});
}

void NSColor::setStroke() const
{
    if (NSGraphicsContext* c = NSGraphicsContext::currentContext())
        c->setStrokeColor(nuvappkit::Rgba{redComponent(), greenComponent(), blueComponent(), alphaComponent()});
}

NSColor::~NSColor()
{
    if (_space)
        _space->release();
}

NSColorSpace* NSColor::colorSpace() const { return _space; }
NSInteger NSColor::numberOfComponents() const { return (NSInteger)_components.size(); }

void NSColor::getComponents(CGFloat* components) const
{
    if (!components)
        return;
    // Writes numberOfComponents values, alpha included; the buffer must hold that many.
    for (size_t i = 0; i < _components.size(); ++i)
        components[i] = _components[i];
}

CGFloat NSColor::component(NSInteger i) const
{
    // Out-of-range indexes read as 0 instead of failing, so the conversions below stay in bounds
    // on short vectors.
    return i >= 0 && (size_t)i < _components.size() ? _components[(size_t)i] : 0.0;
}

void NSColor::rgb(CGFloat out[3]) const
{
    // With no space the components are read as RGB.
    switch (_space ? _space->colorSpaceModel() : NSColorSpaceModelUnknown) {
    case NSColorSpaceModelGray:
        out[0] = out[1] = out[2] = component(0);
        break;
    case NSColorSpaceModelCMYK: {
        CGFloat k = component(3);
        for (int i = 0; i < 3; ++i)
            out[i] = (1.0 - component(i)) * (1.0 - k);
        break;
    }
    default:
        for (int i = 0; i < 3; ++i)
            out[i] = component(i);
        break;
    }
}

CGFloat NSColor::redComponent() const
{
    CGFloat c[3];
    rgb(c);
    return c[0];
}

CGFloat NSColor::greenComponent() const
{
    CGFloat c[3];
    rgb(c);
    return c[1];
}

CGFloat NSColor::blueComponent() const
{
    CGFloat c[3];
    rgb(c);
    return c[2];
}

CGFloat NSColor::whiteComponent() const
{
    if (_space && _space->colorSpaceModel() == NSColorSpaceModelGray)
        return component(0);
    CGFloat c[3];
    rgb(c);
    // Non-grey colours get a weighted luminance, so pure red gives 0.3.
    return 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2];
}

CGFloat NSColor::cyanComponent() const
{
    // Non-CMYK colours answer 0 for every ink.
    return _space && _space->colorSpaceModel() == NSColorSpaceModelCMYK ? component(0) : 0.0;
}

CGFloat NSColor::magentaComponent() const
{
    return _space && _space->colorSpaceModel() == NSColorSpaceModelCMYK ? component(1) : 0.0;
}

CGFloat NSColor::yellowComponent() const
{
    return _space && _space->colorSpaceModel() == NSColorSpaceModelCMYK ? component(2) : 0.0;
}

CGFloat NSColor::blackComponent() const
{
    return _space && _space->colorSpaceModel() == NSColorSpaceModelCMYK ? component(3) : 0.0;
}

// Alpha is the last component, and an empty vector counts as opaque.
CGFloat NSColor::alphaComponent() const { return _components.empty() ? 1.0 : _components.back(); }
