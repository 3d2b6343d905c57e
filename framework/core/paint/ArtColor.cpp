/*
 * Wraps a heap nuv::plugin::ArtColor behind the public ArtColor, and each copy owns a separate
 * plugin colour. Constructors and factories map public arguments onto the plugin's, rescaling the
 * Lab channels. The as* conversions, channels(), gradient() and pattern() map plugin results back
 * into public types. The Channels structs compare with a relative tolerance rather than exactly,
 * and PatternStyle and GradientStyle each own a heap copy of their pattern or gradient, which is
 * deep-copied on copy and on assignment. A colour whose _impl is null answers Unknown, empty,
 * false or black from its queries.
 */
#include "framework/core/paint/ArtColor.h"

#include <algorithm>
#include <cmath>

#include "framework/Sources/paint/nuvpluginGradient.h"
#include "framework/Sources/paint/nuvpluginPattern.h"
#include "framework/core/paint/Gradient.h"
#include "framework/core/paint/Pattern.h"

namespace nuv {
namespace core {

namespace {

typedef nuv::plugin::ArtColor Impl;

// The tolerance is relative, so it grows with the larger magnitude: 1.0 and 1.0 + 1e-16 are equal,
// 1000 and 1000.001 are not. Two exact zeros are equal, but 0 and 1e-300 are not, because the
// tolerance then shrinks to 1e-300 times the factor.
bool relEqual(double a, double b)
{
    return std::fabs(a - b) <= 2.220446049250313e-15 * std::max(std::fabs(a), std::fabs(b));
}

// Named, pattern and gradient plugin codes keep their own public types here, unlike in channels();
// any code not listed maps to Unknown.
ArtColor::Type publicType(int code)
{
    switch (code) {
    case Impl::GrayType:
        return ArtColor::GrayArtColorType;
    case Impl::RGBType:
        return ArtColor::RGBArtColorType;
    case Impl::CMYKType:
        return ArtColor::CMYKArtColorType;
    case Impl::LabType:
        return ArtColor::LabArtColorType;
    case Impl::HSBType:
        return ArtColor::HSBArtColorType;
    case Impl::NamedRGBType:
        return ArtColor::NamedRGBArtColorType;
    case Impl::NamedCMYKType:
        return ArtColor::NamedCMYKArtColorType;
    case Impl::NamedLabType:
        return ArtColor::NamedLabArtColorType;
    case Impl::PatternType:
        return ArtColor::PatternArtColorType;
    case Impl::GradientType:
        return ArtColor::GradientArtColorType;
    default:
        return ArtColor::UnknownArtColorType;
    }
}

}  // namespace

nuv::plugin::ArtColor* __accessImpl(ArtColor const& color) { return color._impl; }

ArtColor __accessCtor(nuv::plugin::ArtColor const& color) { return ArtColor(color); }

// NamedFlags is an enum, so combining its bits goes through int and back.
ArtColor::NamedFlags operator|(ArtColor::NamedFlags a, ArtColor::NamedFlags b)
{
    return ArtColor::NamedFlags((int)a | (int)b);
}

ArtColor::NamedFlags& operator|=(ArtColor::NamedFlags& a, ArtColor::NamedFlags b)
{
    a = a | b;
    return a;
}

// Channels --------------------------------------------------------------------------------------

ArtColor::Channels::RGB::RGB(double r, double g, double b) : red(r), green(g), blue(b) {}
ArtColor::Channels::RGB::RGB(RGB const& o) : red(o.red), green(o.green), blue(o.blue) {}
ArtColor::Channels::RGB& ArtColor::Channels::RGB::operator=(RGB const& o)
{
    red = o.red, green = o.green, blue = o.blue;
    return *this;
}
ArtColor::Channels::RGB::~RGB() {}
// Compares channel by channel with relEqual, so small rounding differences left by conversions
// still compare equal.
bool ArtColor::Channels::RGB::operator==(RGB const& o) const
{
    return relEqual(red, o.red) && relEqual(green, o.green) && relEqual(blue, o.blue);
}
bool ArtColor::Channels::RGB::operator!=(RGB const& o) const { return !operator==(o); }

ArtColor::Channels::CMYK::CMYK(double c, double m, double y, double k) : cyan(c), magenta(m), yellow(y), black(k) {}
ArtColor::Channels::CMYK::CMYK(CMYK const& o) : cyan(o.cyan), magenta(o.magenta), yellow(o.yellow), black(o.black) {}
ArtColor::Channels::CMYK& ArtColor::Channels::CMYK::operator=(CMYK const& o)
{
    cyan = o.cyan, magenta = o.magenta, yellow = o.yellow, black = o.black;
    return *this;
}
ArtColor::Channels::CMYK::~CMYK() {}
bool ArtColor::Channels::CMYK::operator==(CMYK const& o) const
{
    return relEqual(cyan, o.cyan) && relEqual(magenta, o.magenta) && relEqual(yellow, o.yellow) &&
           relEqual(black, o.black);
}
bool ArtColor::Channels::CMYK::operator!=(CMYK const& o) const { return !operator==(o); }

ArtColor::Channels::Lab::Lab(double l_, double a_, double b_) : l(l_), a(a_), b(b_) {}
ArtColor::Channels::Lab::Lab(Lab const& o) : l(o.l), a(o.a), b(o.b) {}
ArtColor::Channels::Lab& ArtColor::Channels::Lab::operator=(Lab const& o)
{
    l = o.l, a = o.a, b = o.b;
    return *this;
}
ArtColor::Channels::Lab::~Lab() {}
bool ArtColor::Channels::Lab::operator==(Lab const& o) const
{
    return relEqual(l, o.l) && relEqual(a, o.a) && relEqual(b, o.b);
}
bool ArtColor::Channels::Lab::operator!=(Lab const& o) const { return !operator==(o); }

// A default hue is zero radians. Equality compares hues as radians, so angles held in different
// units are compared on one scale.
ArtColor::Channels::HSB::HSB() : hue(0.0, Angle::Radians), saturation(0.0), brightness(0.0) {}
ArtColor::Channels::HSB::HSB(Angle const& h, double s, double b) : hue(h), saturation(s), brightness(b) {}
ArtColor::Channels::HSB::HSB(HSB const& o) : hue(o.hue), saturation(o.saturation), brightness(o.brightness) {}
ArtColor::Channels::HSB& ArtColor::Channels::HSB::operator=(HSB const& o)
{
    hue = o.hue, saturation = o.saturation, brightness = o.brightness;
    return *this;
}
ArtColor::Channels::HSB::~HSB() {}
bool ArtColor::Channels::HSB::operator==(HSB const& o) const
{
    return relEqual(hue.asRadians(), o.hue.asRadians()) && relEqual(saturation, o.saturation) &&
           relEqual(brightness, o.brightness);
}
bool ArtColor::Channels::HSB::operator!=(HSB const& o) const { return !operator==(o); }

// Type starts as Unknown with every channel set at its default; channels() returns it this way for
// a null impl and for a pattern or gradient colour.
ArtColor::Channels::Channels() : type(UnknownArtColorType), gray(0.0), rgb(), cmyk(), lab(), hsb() {}
ArtColor::Channels::~Channels() {}

// Styles ----------------------------------------------------------------------------------------

ArtColor::PatternStyle::PatternStyle()
    : pattern(nullptr), shiftDist(0.0), shiftAngle(), scaleX(0.0), scaleY(0.0), rotate(), reflect(false),
      reflectAngle(), shearAngle(), shearAxis(), transform()
{
}

// Takes its own heap copy of the pattern, which the destructor frees; the default constructor
// leaves pattern null.
ArtColor::PatternStyle::PatternStyle(Pattern const& pattern_, double shiftDist_, Angle const& shiftAngle_,
                                     double scaleX_, double scaleY_, Angle const& rotate_, bool reflect_,
                                     Angle const& reflectAngle_, Angle const& shearAngle_, Angle const& shearAxis_,
                                     TransformMatrix const& transform_)
    : pattern(new Pattern(pattern_)), shiftDist(shiftDist_), shiftAngle(shiftAngle_), scaleX(scaleX_),
      scaleY(scaleY_), rotate(rotate_), reflect(reflect_), reflectAngle(reflectAngle_), shearAngle(shearAngle_),
      shearAxis(shearAxis_), transform(transform_)
{
}

ArtColor::PatternStyle::PatternStyle(PatternStyle const& o)
    : pattern(o.pattern ? new Pattern(*o.pattern) : nullptr), shiftDist(o.shiftDist), shiftAngle(o.shiftAngle),
      scaleX(o.scaleX), scaleY(o.scaleY), rotate(o.rotate), reflect(o.reflect), reflectAngle(o.reflectAngle),
      shearAngle(o.shearAngle), shearAxis(o.shearAxis), transform(o.transform)
{
}

// The self-check is needed because the old pattern is deleted before o.pattern is copied. If o
// were this object, the copy would read freed memory.
ArtColor::PatternStyle& ArtColor::PatternStyle::operator=(PatternStyle const& o)
{
    if (this == &o)
        return *this;
    delete pattern;
    pattern = o.pattern ? new Pattern(*o.pattern) : nullptr;
    shiftDist = o.shiftDist;
    shiftAngle = o.shiftAngle;
    scaleX = o.scaleX;
    scaleY = o.scaleY;
    rotate = o.rotate;
    reflect = o.reflect;
    reflectAngle = o.reflectAngle;
    shearAngle = o.shearAngle;
    shearAxis = o.shearAxis;
    transform = o.transform;
    return *this;
}

ArtColor::PatternStyle::~PatternStyle() { delete pattern; }

ArtColor::GradientStyle::GradientStyle()
    : gradient(nullptr), origin(), angle(), length(0.0), matrix(), hiliteAngle(), hiliteLength(0.0)
{
}

ArtColor::GradientStyle::GradientStyle(Gradient const& gradient_, ArtboardPoint const& origin_, Angle const& angle_,
                                       double length_, TransformMatrix const& matrix_, Angle const& hiliteAngle_,
                                       double hiliteLength_)
    : gradient(new Gradient(gradient_)), origin(origin_), angle(angle_), length(length_), matrix(matrix_),
      hiliteAngle(hiliteAngle_), hiliteLength(hiliteLength_)
{
}

ArtColor::GradientStyle::GradientStyle(GradientStyle const& o)
    : gradient(o.gradient ? new Gradient(*o.gradient) : nullptr), origin(o.origin), angle(o.angle), length(o.length),
      matrix(o.matrix), hiliteAngle(o.hiliteAngle), hiliteLength(o.hiliteLength)
{
}

ArtColor::GradientStyle& ArtColor::GradientStyle::operator=(GradientStyle const& o)
{
    if (this == &o)
        return *this;
    delete gradient;
    gradient = o.gradient ? new Gradient(*o.gradient) : nullptr;
    origin = o.origin;
    angle = o.angle;
    length = o.length;
    matrix = o.matrix;
    hiliteAngle = o.hiliteAngle;
    hiliteLength = o.hiliteLength;
    return *this;
}

ArtColor::GradientStyle::~GradientStyle() { delete gradient; }

// Colour ----------------------------------------------------------------------------------------

ArtColor::ArtColor() : _impl(new Impl(kColorTagNone)) {}
// One argument makes a gray, three make an RGB colour and four a CMYK colour.
ArtColor::ArtColor(double gray) : _impl(new Impl(gray)) {}
ArtColor::ArtColor(double r, double g, double b) : _impl(new Impl(Impl::FromRGB(r, g, b))) {}
ArtColor::ArtColor(double c, double m, double y, double k) : _impl(new Impl(c, m, y, k)) {}
ArtColor::ArtColor(nuv::plugin::ArtColor const& color) : _impl(new Impl(color)) {}
// A null source stays null in the copy rather than becoming a none colour.
ArtColor::ArtColor(ArtColor const& other) : _impl(other._impl ? new Impl(*other._impl) : nullptr) {}

// Rebuilds the style in plugin types: the pattern from its handle, the two scales as one Size, and
// each angle and the transform through __accessImpl. A null pattern stays null.
ArtColor::ArtColor(PatternStyle const& style) : _impl(nullptr)
{
    nuv::plugin::ArtColor::PatternStyle s(
        style.pattern ? new nuv::plugin::Pattern(style.pattern->aiPatternHandle()) : nullptr, style.shiftDist,
        *__accessImpl(style.shiftAngle), nuv::plugin::Size(style.scaleX, style.scaleY), *__accessImpl(style.rotate),
        style.reflect, *__accessImpl(style.reflectAngle), *__accessImpl(style.shearAngle),
        *__accessImpl(style.shearAxis), *__accessImpl(style.transform));
    _impl = new Impl(s);
}

// Rebuilds a gradient style the same way; the gradient comes from its handle, and origin, angles
// and matrix go through __accessImpl.
ArtColor::ArtColor(GradientStyle const& style) : _impl(nullptr)
{
    nuv::plugin::ArtColor::GradientStyle s(
        style.gradient ? new nuv::plugin::Gradient(style.gradient->aiGradientHandle()) : nullptr,
        *__accessImpl(style.origin), *__accessImpl(style.angle), style.length, *__accessImpl(style.matrix),
        *__accessImpl(style.hiliteAngle), style.hiliteLength);
    _impl = new Impl(s);
}

ArtColor::~ArtColor() { delete _impl; }

ArtColor ArtColor::none() { return ArtColor(); }

// Public Lab channels are fractions that the plugin stores scaled: l times 100, a and b times 128.
// So (0.5, -0.25, 0.5) becomes (50, -32, 64), and channels() divides them back.
ArtColor ArtColor::FromLab(double l, double a, double b)
{
    return ArtColor(Impl::FromLab(l * 100.0, a * 128.0, b * 128.0));
}

// The hue is passed through range0To2Pi and handed over in radians.
ArtColor ArtColor::FromHSB(Angle const& hue, double s, double b)
{
    return ArtColor(Impl::FromHSB(hue.range0To2Pi().asRadians(), s, b));
}

ArtColor ArtColor::black() { return ArtColor(Impl::black()); }
ArtColor ArtColor::darkGray() { return ArtColor(Impl::darkGray()); }
ArtColor ArtColor::gray() { return ArtColor(Impl::gray()); }
ArtColor ArtColor::lightGray() { return ArtColor(Impl::lightGray()); }
ArtColor ArtColor::white() { return ArtColor(Impl::white()); }
ArtColor ArtColor::cyan() { return ArtColor(Impl::cyan()); }
ArtColor ArtColor::magenta() { return ArtColor(Impl::magenta()); }
ArtColor ArtColor::yellow() { return ArtColor(Impl::yellow()); }
ArtColor ArtColor::purple() { return ArtColor(Impl::purple()); }
ArtColor ArtColor::blue() { return ArtColor(Impl::blue()); }
ArtColor ArtColor::green() { return ArtColor(Impl::green()); }
ArtColor ArtColor::orange() { return ArtColor(Impl::orange()); }
ArtColor ArtColor::red() { return ArtColor(Impl::red()); }

// A none colour is recognised by its AI colour kind before its plugin type code is looked at.
ArtColor::Type ArtColor::colorType() const
{
    if (!_impl)
        return UnknownArtColorType;
    if (_impl->toAIColor().kind == kColorTagNone)
        return NoneArtColorType;
    return publicType(_impl->colorType());
}

std::string ArtColor::name() const { return _impl ? _impl->name() : ""; }

// Without an impl, each conversion yields black rather than an empty colour.
ArtColor ArtColor::asGray() const { return _impl ? ArtColor(_impl->asGray()) : black(); }
ArtColor ArtColor::asRGB() const { return _impl ? ArtColor(_impl->asRGB()) : black(); }
ArtColor ArtColor::asLab() const { return _impl ? ArtColor(_impl->asLab()) : black(); }
ArtColor ArtColor::asHSB() const { return _impl ? ArtColor(_impl->asHSB()) : black(); }
ArtColor ArtColor::asCMYK() const { return _impl ? ArtColor(_impl->asCMYK()) : black(); }

ArtColor::Channels ArtColor::channels() const
{
    Channels out;
    if (!_impl)
        return out;
    // Named types fold into their base models here; pattern, gradient and any other codes reach
    // the default.
    switch (_impl->colorType()) {
    case Impl::GrayType:
        out.type = GrayArtColorType;
        break;
    case Impl::RGBType:
    case Impl::NamedRGBType:
        out.type = RGBArtColorType;
        break;
    case Impl::CMYKType:
    case Impl::NamedCMYKType:
        out.type = CMYKArtColorType;
        break;
    case Impl::LabType:
    case Impl::NamedLabType:
        out.type = LabArtColorType;
        break;
    case Impl::HSBType:
        out.type = HSBArtColorType;
        break;
    default:
        // Only a none colour goes on. A pattern or gradient colour returns the default Channels,
        // with type Unknown and zero values.
        if (colorType() != NoneArtColorType)
            return out;
        out.type = NoneArtColorType;
        break;
    }
    // Every model is filled, not just the one named by type, each by converting the colour, so a
    // caller can read an RGB colour's CMYK channels too.
    out.gray = _impl->toAIGrayColor().gray;
    AIThreeColorStyle rgb = _impl->toAIThreeColor();
    out.rgb = Channels::RGB(rgb.red, rgb.green, rgb.blue);
    AIFourColorStyle cmyk = _impl->toAIFourColor();
    out.cmyk = Channels::CMYK(cmyk.cyan, cmyk.magenta, cmyk.yellow, cmyk.black);
    AILabColorStyle lab = _impl->toAILabColor();
    // Undoes FromLab's scaling with l / 100 and a, b / 128, so stored (50, -32, 64) reads back as
    // (0.5, -0.25, 0.5).
    out.lab = Channels::Lab(lab.l / 100.0, lab.a * 0.0078125, lab.b * 0.0078125);
    AIHSBColorStyle hsb = _impl->toAIHSBColor();
    out.hsb = Channels::HSB(Angle(hsb.h, Angle::Radians), hsb.s, hsb.b);
    return out;
}

ArtColor::GradientStyle ArtColor::gradient() const
{
    if (!_impl)
        return GradientStyle();
    Impl::GradientStyle s = _impl->gradient();
    if (!s.gradient)
        return GradientStyle();
    // A new plugin copy of the gradient backs the public Gradient. It is deleted here only when
    // the wrapper built on it comes out empty, and is otherwise not deleted here.
    nuv::plugin::Gradient* g = new nuv::plugin::Gradient(*s.gradient);
    Gradient pub = __accessCtor(g);
    if (pub.isEmpty())
        delete g;
    // GradientStyle's constructor allocates its own copy of pub, so the returned style does not
    // depend on this local.
    return GradientStyle(pub, __accessCtor(s.origin), Angle(s.angle), s.length, __accessCtor(s.matrix),
                         Angle(s.hiliteAngle), s.hiliteLength);
}

ArtColor::PatternStyle ArtColor::pattern() const
{
    if (!_impl)
        return PatternStyle();
    Impl::PatternStyle s = _impl->pattern();
    if (!s.pattern)
        return PatternStyle();
    nuv::plugin::Pattern* p = new nuv::plugin::Pattern(*s.pattern);
    Pattern pub = __accessCtor(p);
    if (pub.isEmpty())
        delete p;
    // The plugin's scale width and height become scaleX and scaleY.
    return PatternStyle(pub, s.shiftDist, Angle(s.shiftAngle), s.scale.width, s.scale.height, Angle(s.rotate),
                        s.reflect, Angle(s.reflectAngle), Angle(s.shearAngle), Angle(s.shearAxis),
                        __accessCtor(s.transform));
}

bool ArtColor::makeNamed(std::string const& name, double tint, NamedFlags flags)
{
    if (!_impl)
        return false;
    // Only the unnamed process models can be named. A colour that is already named, or a pattern,
    // gradient or unknown colour, returns false unchanged.
    switch (_impl->colorType()) {
    case Impl::GrayType:
    case Impl::RGBType:
    case Impl::CMYKType:
    case Impl::LabType:
    case Impl::HSBType:
        // Only the two named-flag bits reach the plugin; any other bits in flags are dropped.
        return _impl->makeNamed(name, tint, (short)(flags & (NamedFlagBit1 | NamedFlagBit2)));
    default:
        return false;
    }
}

ArtColor::NamedFlags ArtColor::namedFlags() const
{
    if (!_impl)
        return NoNamedFlags;
    // The same two-bit mask applies on the way out, so other plugin bits never show.
    return NamedFlags(_impl->namedFlags() & (NamedFlagBit1 | NamedFlagBit2));
}

ArtColor& ArtColor::operator=(ArtColor const& other)
{
    // Copies into the existing impl, so both sides need one; otherwise this colour keeps its old
    // value.
    if (this != &other && _impl && other._impl)
        *_impl = *other._impl;
    return *this;
}

bool ArtColor::operator==(ArtColor const& other) const
{
    // A colour without an impl equals nothing, not even another colour without one; otherwise the
    // plugin colours decide.
    if (!_impl || !other._impl)
        return false;
    return *_impl == *other._impl;
}

bool ArtColor::operator!=(ArtColor const& other) const { return !operator==(other); }

}  // namespace core
}  // namespace nuv
