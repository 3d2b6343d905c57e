/*
 * Holds an RGB colour with opacity as doubles and converts it to and from host records, Cocoa
 * colours and Core Graphics colours. Host channels are 8 or 16 bit: channelScale picks the full
 * scale, and toChannel clamps and rounds on the way out. Core Graphics colours pass through an
 * NSColor in both directions.
 */
#include "framework/Sources/paint/nuvpluginColor.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "framework/utils/Numeric.h"

namespace nuv {
namespace plugin {

namespace {

// The 16-bit range uses 65535 as full scale; any other range value is treated as 8 bit, 255.
double channelScale(AIRGBColorRange range) { return range == kAIRGBColorRange16Bit ? 65535.0 : 255.0; }

// A component outside 0..1 (or NaN) is clamped first: wrapping to 16 bits would turn 1.00001 into 0.
uint16_t toChannel(double c, double scale)
{
    // For example, 1.2 at 8 bit becomes 1.0 and then 255, and NaN becomes 0.
    c = std::isnan(c) ? 0.0 : std::max(0.0, std::min(c, 1.0));
    return (uint16_t)(nuv::utils::round(c * scale) & 0xFFFF);
}

}  // namespace

Color::Color() : r(0.0), g(0.0), b(0.0), opacity(1.0) {}
Color::Color(double r_, double g_, double b_, double opacity_) : r(r_), g(g_), b(b_), opacity(opacity_) {}
Color::Color(Color const& other) : r(other.r), g(other.g), b(other.b), opacity(other.opacity) {}

// Host channels are divided by full scale, so 255 at 8 bit or 65535 at 16 bit gives 1.0; the
// record carries no opacity.
Color::Color(AIRGBColor const& rgb, AIRGBColorRange range)
    : r(rgb.red / channelScale(range)), g(rgb.green / channelScale(range)), b(rgb.blue / channelScale(range)),
      opacity(1.0)
{
}

Color::Color(AIUIThemeColor const& theme) : r(theme.red), g(theme.green), b(theme.blue), opacity(theme.alpha) {}

Color::Color(NSColor const* color) : r(0.0), g(0.0), b(0.0), opacity(1.0) { operator=(color); }

Color::Color(CGColor* color) : r(0.0), g(0.0), b(0.0), opacity(1.0) { operator=(color); }

Color::~Color() {}

AIRGBColor Color::toAIRGBColor(AIRGBColorRange range) const
{
    double s = channelScale(range);
    return AIRGBColor{toChannel(r, s), toChannel(g, s), toChannel(b, s)};
}

void Color::lighten(double f)
{
    // Each channel is multiplied by 1 + f and bounded through getMin with 1.0; for r 0.4 and f 0.5
    // the raw value is 0.6.
    r = nuv::utils::getMin(r + f * r, 1.0, DBL_MAX);
    g = nuv::utils::getMin(g + f * g, 1.0, DBL_MAX);
    b = nuv::utils::getMin(b + f * b, 1.0, DBL_MAX);
}

void Color::darken(double f)
{
    // Each channel is multiplied by 1 - f and bounded through getMax with 0.0; r 0.4 and f 0.5
    // gives 0.2.
    r = nuv::utils::getMax(r - f * r, 0.0, -DBL_MAX);
    g = nuv::utils::getMax(g - f * g, 0.0, -DBL_MAX);
    b = nuv::utils::getMax(b - f * b, 0.0, -DBL_MAX);
}

AIUIThemeColor Color::toAIUIThemeColor() const
{
    // The brace order puts opacity first, so it must follow the member order of AIUIThemeColor.
    return AIUIThemeColor{(float)opacity, (float)r, (float)g, (float)b};
}

Color& Color::operator=(AIUIThemeColor const& theme)
{
    r = theme.red;
    g = theme.green;
    b = theme.blue;
    opacity = theme.alpha;
    return *this;
}

NSColor* Color::toNSColor() const { return NSColor::colorWithDeviceRed_green_blue_alpha(r, g, b, opacity); }

Color& Color::operator=(NSColor const* color)
{
    // Read as they are; a colour of another model answers its stand-in's device conversion.
    if (color) {
        r = color->redComponent();
        g = color->greenComponent();
        b = color->blueComponent();
        opacity = color->alphaComponent();
    }
    // A null colour leaves every field as it was, so the constructors keep their black, opaque
    // start.
    return *this;
}

CGColor* Color::toCGColor() const
{
    NSColor* ns = toNSColor();
    if (!ns)
        return nullptr;
    NSInteger n = ns->numberOfComponents();
    if (n <= 0)
        return nullptr;
    // The buffer holds as many entries as the colour reports, alpha included, because
    // getComponents fills that many.
    std::vector<CGFloat> components((size_t)n, 0.0);
    ns->getComponents(components.data());
    return CGColorCreate(ns->colorSpace()->CGColorSpace(), components.data());
}

Color& Color::operator=(CGColor* color)
{
    // The space comes from alloc, so it is released once the NSColor holding the components is
    // built.
    NSColorSpace* space = alloc<NSColorSpace>()->initWithCGColorSpace(CGColorGetColorSpace(color));
    NSColor* ns = NSColor::colorWithColorSpace_components_count(space, CGColorGetComponents(color),
                                                                (NSInteger)CGColorGetNumberOfComponents(color));
    if (space)
        space->release();
    return operator=(ns);
}

Color& Color::operator=(Color const& other)
{
    r = other.r;
    g = other.g;
    b = other.b;
    opacity = other.opacity;
    return *this;
}

Color Color::black() { return Color(0.0, 0.0, 0.0, 1.0); }
Color Color::darkGray() { return Color(0.25, 0.25, 0.25, 1.0); }
Color Color::gray() { return Color(0.5, 0.5, 0.5, 1.0); }
Color Color::lightGray() { return Color(0.75, 0.75, 0.75, 1.0); }
Color Color::white() { return Color(1.0, 1.0, 1.0, 1.0); }
Color Color::magenta() { return Color(1.0, 0.0, 1.0, 1.0); }
Color Color::purple() { return Color(0.5, 0.0, 0.5, 1.0); }
Color Color::blue() { return Color(0.0, 0.0, 1.0, 1.0); }
Color Color::cyan() { return Color(0.0, 1.0, 1.0, 1.0); }
Color Color::green() { return Color(0.0, 1.0, 0.0, 1.0); }
Color Color::yellow() { return Color(1.0, 1.0, 0.0, 1.0); }
Color Color::orange() { return Color(1.0, 165.0 / 255.0, 0.0, 1.0); }
Color Color::red() { return Color(1.0, 0.0, 0.0, 1.0); }

}  // namespace plugin
}  // namespace nuv
