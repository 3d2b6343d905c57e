#pragma once
// A colour: components in a colour space, alpha last. Reading the components of another model
// answers a device conversion (gray as white, CMYK as (1-c)(1-k) and so on) instead of raising.
#include <vector>

#include "platform/appkit/NSColorSpace.h"
#include "platform/appkit/NSObject.h"

class NSColor : public NSObject {
public:
    // Autoreleased colours.
    static NSColor* colorWithDeviceRed_green_blue_alpha(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha);
    static NSColor* colorWithDeviceWhite_alpha(CGFloat white, CGFloat alpha);
    // Hue, saturation and brightness from 0 to 1, kept as device RGB.
    static NSColor* colorWithDeviceHue_saturation_brightness_alpha(CGFloat hue, CGFloat saturation,
                                                                   CGFloat brightness, CGFloat alpha);
    static NSColor* colorWithDeviceCyan_magenta_yellow_black_alpha(CGFloat cyan, CGFloat magenta, CGFloat yellow,
                                                                   CGFloat black, CGFloat alpha);
    // count must be the space's components plus alpha; otherwise nil.
    static NSColor* colorWithColorSpace_components_count(NSColorSpace* space, const CGFloat* components,
                                                         NSInteger count);
    static NSColor* blackColor();
    static NSColor* whiteColor();
    static NSColor* darkGrayColor();
    static NSColor* grayColor();
    static NSColor* lightGrayColor();
    static NSColor* clearColor();
    // System colours, fixed here as the light appearance draws them.
    static NSColor* controlTextColor();
    static NSColor* disabledControlTextColor();
    static NSColor* textBackgroundColor();
    static NSColor* controlColor();

    // Make the colour the current graphics context's fill and stroke colour (recorded).
    void set() const;
    void setFill() const;
    void setStroke() const;

    NSColorSpace* colorSpace() const;
    NSInteger numberOfComponents() const;
    void getComponents(CGFloat* components) const;

    CGFloat redComponent() const;
    CGFloat greenComponent() const;
    CGFloat blueComponent() const;
    CGFloat whiteComponent() const;
    CGFloat cyanComponent() const;
    CGFloat magentaComponent() const;
    CGFloat yellowComponent() const;
    CGFloat blackComponent() const;
    CGFloat alphaComponent() const;

protected:
    ~NSColor() override;

private:
    static NSColor* make(NSColorSpace* space, std::vector<CGFloat> components);
    CGFloat component(NSInteger i) const;
    void rgb(CGFloat out[3]) const;

    NSColorSpace* _space;
    std::vector<CGFloat> _components;
};
