#pragma once
// The interface colour on the implementation side: RGB and opacity, 0..1 by convention (unchecked),
// with the conversions to and from the host's, Cocoa's and Core Graphics' colour records.
#include "platform/sdk/AIColor.h"
#include "platform/sdk/AIUIThemeSuite.h"
#include "platform/appkit/NSColor.h"
#include "platform/system/CGColor.h"

namespace nuv {
namespace plugin {

class Color {
public:
    Color();
    Color(double r, double g, double b, double opacity);
    Color(Color const& other);
    Color(AIRGBColor const& rgb, AIRGBColorRange range);
    explicit Color(AIUIThemeColor const& theme);
    explicit Color(NSColor const* color);
    explicit Color(CGColor* color);
    virtual ~Color();

    virtual AIRGBColor toAIRGBColor(AIRGBColorRange range) const;
    virtual void lighten(double f);
    virtual void darken(double f);
    virtual AIUIThemeColor toAIUIThemeColor() const;
    virtual Color& operator=(AIUIThemeColor const& theme);
    // Autoreleased.
    virtual NSColor* toNSColor() const;
    virtual Color& operator=(NSColor const* color);
    // The caller releases the answer; null when the colour has no components.
    virtual CGColor* toCGColor() const;
    virtual Color& operator=(CGColor* color);
    virtual Color& operator=(Color const& other);

    static Color black();
    static Color darkGray();
    static Color gray();
    static Color lightGray();
    static Color white();
    static Color magenta();
    static Color purple();
    static Color blue();
    static Color cyan();
    static Color green();
    static Color yellow();
    static Color orange();
    static Color red();

    double r;
    double g;
    double b;
    double opacity;
};

}  // namespace plugin
}  // namespace nuv
