/*
 * Wraps a host colour as a paint value that may hold gray, CMYK, RGB, a named colour, a pattern, a
 * gradient, or Lab or HSB values the host colour record cannot carry on its own. Lab and HSB
 * colours keep a flag beside a host colour of kind none. Each conversion first reads the stored
 * values as samples in one host colour space, then hands them to the host's conversion suite,
 * except HSB, which is worked out here from RGB and back. Named colours are made through the
 * host's custom colour suite, and their definition is read again on each query instead of being
 * cached. Pattern and gradient styles own the wrapper objects they point to.
 */
#include "framework/Sources/paint/nuvpluginArtColor.h"

#include <cmath>
#include <cstring>

#include "framework/Sources/paint/nuvpluginGradient.h"
#include "framework/Sources/paint/nuvpluginHostString.h"
#include "framework/Sources/paint/nuvpluginPattern.h"
#include "framework/suites/SuiteAccess.h"
#include "framework/utils/Numeric.h"
#include "platform/sdk/AIColorConversionSuite.h"

namespace nuv {
namespace plugin {

namespace {

// The tolerance used by each equality comparison below, applied to each component in turn.
const double kTol = 1e-6;

bool near(double a, double b) { return nuv::utils::equalWithinTol(a, b, kTol); }

// The named colour's definition, read afresh; kind -1 when the host can't give it.
AICustomColor definitionOf(AICustomColorHandle h)
{
    // The definition is zeroed so that a failed read still answers flag 0, which namedFlags passes
    // on as it is.
    AICustomColor def;
    std::memset(&def, 0, sizeof def);
    def.kind = -1;
    AICustomColorSuite* s = acquireSuite<AICustomColorSuite>();
    // A failed call also answers kind -1, whatever the call wrote, so every caller only has to
    // check the kind.
    if (!s || s->GetCustomColor(h, &def) != kNoErr)
        def.kind = -1;
    return def;
}

// Without the suite, out stays as the caller filled it, which is why each caller fills its buffer
// with a fallback first. Whether the colour was in gamut is asked for but then dropped.
void convert(int src, const float* in, int dst, float* out, int option)
{
    AIColorConversionSuite* s = acquireSuite<AIColorConversionSuite>();
    if (!s)
        return;
    AIColorConvertOptions options = {option};
    ASBoolean inGamut = false;
    s->ConvertSampleColor(src, in, dst, out, options, &inGamut);
}

// Mono has 1 component and CMYK has 4. RGB, Lab and any other space count as 3.
int componentsOf(int space) { return space == kAIMonoColorSpace ? 1 : space == kAICMYKColorSpace ? 4 : 3; }

// Host styles carry angles as float degrees, and this turns each one into an Angle.
nuv::geo::Angle degrees(float d) { return nuv::geo::Angle(d, nuv::geo::Angle::Degrees); }

}  // namespace

// Styles ----------------------------------------------------------------------------------------

ArtColor::PatternStyle::PatternStyle()
    : pattern(nullptr), shiftDist(0.0), shiftAngle(), scale(0.0, 0.0), rotate(), reflect(false), reflectAngle(),
      shearAngle(), shearAxis(), transform()
{
}

// The style takes over pattern_ and deletes it when it is destroyed, so the pointer must come from
// new and belong to nobody else.
ArtColor::PatternStyle::PatternStyle(Pattern* pattern_, double shiftDist_, nuv::geo::Angle const& shiftAngle_,
                                     Size const& scale_, nuv::geo::Angle const& rotate_, bool reflect_,
                                     nuv::geo::Angle const& reflectAngle_, nuv::geo::Angle const& shearAngle_,
                                     nuv::geo::Angle const& shearAxis_, TransformMatrix const& transform_)
    : pattern(pattern_), shiftDist(shiftDist_), shiftAngle(shiftAngle_), scale(scale_), rotate(rotate_),
      reflect(reflect_), reflectAngle(reflectAngle_), shearAngle(shearAngle_), shearAxis(shearAxis_),
      transform(transform_)
{
}

// Copies make a Pattern of their own, so each style deletes only its own object.
ArtColor::PatternStyle::PatternStyle(PatternStyle const& other)
    : pattern(other.pattern ? new Pattern(*other.pattern) : nullptr), shiftDist(other.shiftDist),
      shiftAngle(other.shiftAngle), scale(other.scale), rotate(other.rotate), reflect(other.reflect),
      reflectAngle(other.reflectAngle), shearAngle(other.shearAngle), shearAxis(other.shearAxis),
      transform(other.transform)
{
}

ArtColor::PatternStyle& ArtColor::PatternStyle::operator=(PatternStyle const& other)
{
    // The early return matters because the old pattern is deleted before the other one is copied,
    // and self-assignment would otherwise copy a deleted object.
    if (this == &other)
        return *this;
    delete pattern;
    pattern = other.pattern ? new Pattern(*other.pattern) : nullptr;
    shiftDist = other.shiftDist;
    shiftAngle = other.shiftAngle;
    scale = other.scale;
    rotate = other.rotate;
    reflect = other.reflect;
    reflectAngle = other.reflectAngle;
    shearAngle = other.shearAngle;
    shearAxis = other.shearAxis;
    transform = other.transform;
    return *this;
}

ArtColor::PatternStyle::~PatternStyle() { delete pattern; }

ArtColor::GradientStyle::GradientStyle()
    : gradient(nullptr), origin(), angle(), length(0.0), matrix(), hiliteAngle(), hiliteLength(0.0)
{
}

// As with PatternStyle, the style owns gradient_ and deletes it.
ArtColor::GradientStyle::GradientStyle(Gradient* gradient_, ArtboardPoint const& origin_,
                                       nuv::geo::Angle const& angle_, double length_, TransformMatrix const& matrix_,
                                       nuv::geo::Angle const& hiliteAngle_, double hiliteLength_)
    : gradient(gradient_), origin(origin_), angle(angle_), length(length_), matrix(matrix_), hiliteAngle(hiliteAngle_),
      hiliteLength(hiliteLength_)
{
}

ArtColor::GradientStyle::GradientStyle(GradientStyle const& other)
    : gradient(other.gradient ? new Gradient(*other.gradient) : nullptr), origin(other.origin), angle(other.angle),
      length(other.length), matrix(other.matrix), hiliteAngle(other.hiliteAngle), hiliteLength(other.hiliteLength)
{
}

// Guarded against self-assignment for the same reason as PatternStyle's, since the old gradient is
// deleted before the copy.
ArtColor::GradientStyle& ArtColor::GradientStyle::operator=(GradientStyle const& other)
{
    if (this == &other)
        return *this;
    delete gradient;
    gradient = other.gradient ? new Gradient(*other.gradient) : nullptr;
    origin = other.origin;
    angle = other.angle;
    length = other.length;
    matrix = other.matrix;
    hiliteAngle = other.hiliteAngle;
    hiliteLength = other.hiliteLength;
    return *this;
}

ArtColor::GradientStyle::~GradientStyle() { delete gradient; }

// Construction ----------------------------------------------------------------------------------

void ArtColor::__construct()
{
    // Both suites are asked for up front. The colour then starts as no paint with both the Lab and
    // HSB flags clear, and every constructor builds on that.
    acquireSuite<AICustomColorSuite>();
    acquireSuite<AIColorConversionSuite>();
    std::memset(&__AIColor, 0, sizeof __AIColor);
    __AIColor.kind = kColorTagNone;
    __isLab = false;
    __lab = AILabColorStyle{0, 0, 0};
    __isHSB = false;
    __hsb = AIHSBColorStyle{0, 0, 0};
}

// Whatever the tag, this builds no paint, and none() and the From factories start from it.
ArtColor::ArtColor(AIColorTag) { __construct(); }

ArtColor::ArtColor(AIColor const& color)
{
    __construct();
    __AIColor = color;
}

// Gray here holds ink, not lightness: 1.0 is black and 0.0 is white, as black() and white() below
// show.
ArtColor::ArtColor(double gray)
{
    __construct();
    __AIColor.kind = kColorTagGray;
    __AIColor.c.g.gray = (float)gray;
}

ArtColor::ArtColor(double c, double m, double y, double k)
{
    __construct();
    __AIColor.kind = kColorTagFourColor;
    __AIColor.c.f = AIFourColorStyle{(float)c, (float)m, (float)y, (float)k};
}

ArtColor::ArtColor(PatternStyle const& style)
{
    __construct();
    __AIColor.kind = kColorTagPattern;
    AIPatternStyle& p = __AIColor.c.p;
    // Only the host handle is kept, so the style and its Pattern object stay with the caller.
    p.pattern = style.pattern ? static_cast<AIPatternHandle>(style.pattern->patternHandle()) : nullptr;
    p.shiftDist = (float)style.shiftDist;
    p.shiftAngle = (float)style.shiftAngle.asDegrees();
    // Scale goes to the host as a percentage, so a style scale of 1.5 becomes 150. pattern()
    // divides by 100 to reverse it.
    p.scale.h = (float)(style.scale.width * 100.0);
    p.scale.v = (float)(style.scale.height * 100.0);
    p.rotate = (float)style.rotate.asDegrees();
    p.reflect = style.reflect;
    p.reflectAngle = (float)style.reflectAngle.asDegrees();
    p.shearAngle = (float)style.shearAngle.asDegrees();
    p.shearAxis = (float)style.shearAxis.asDegrees();
    p.transform = style.transform.toAIRealMatrix();
}

ArtColor::ArtColor(GradientStyle const& style)
{
    __construct();
    __AIColor.kind = kColorTagGradient;
    AIGradientStyle& g = __AIColor.c.b;
    g.gradient = style.gradient ? static_cast<AIGradientHandle>(style.gradient->gradientHandle()) : nullptr;
    g.gradientOrigin = style.origin.toAIRealPoint();
    g.gradientAngle = (float)style.angle.asDegrees();
    g.gradientLength = (float)style.length;
    g.matrix = style.matrix.toAIRealMatrix();
    g.hiliteAngle = (float)style.hiliteAngle.asDegrees();
    g.hiliteLength = (float)style.hiliteLength;
}

// Copies the flags and the Lab and HSB values along with the host colour, because a Lab or HSB
// colour lives only in those fields.
ArtColor::ArtColor(ArtColor const& other)
{
    __construct();
    __AIColor = other.__AIColor;
    __isLab = other.__isLab;
    __lab = other.__lab;
    __isHSB = other.__isHSB;
    __hsb = other.__hsb;
}

ArtColor& ArtColor::operator=(ArtColor const& other)
{
    __AIColor = other.__AIColor;
    __isLab = other.__isLab;
    __lab = other.__lab;
    __isHSB = other.__isHSB;
    __hsb = other.__hsb;
    return *this;
}

ArtColor::~ArtColor() {}

ArtColor ArtColor::none() { return ArtColor(kColorTagNone); }

ArtColor ArtColor::FromRGB(double r, double g, double b)
{
    ArtColor c(kColorTagNone);
    c.__AIColor.kind = kColorTagThreeColor;
    c.__AIColor.c.rgb = AIThreeColorStyle{(float)r, (float)g, (float)b};
    return c;
}

ArtColor ArtColor::FromLab(double l, double a, double b)
{
    ArtColor c(kColorTagNone);
    c.__isLab = true;
    c.__lab = AILabColorStyle{(float)l, (float)a, (float)b};
    return c;
}

ArtColor ArtColor::FromHSB(double h, double s, double b)
{
    ArtColor c(kColorTagNone);
    c.__isHSB = true;
    c.__hsb = AIHSBColorStyle{(float)h, (float)s, (float)b};
    return c;
}

ArtColor ArtColor::black() { return ArtColor(1.0); }
ArtColor ArtColor::darkGray() { return ArtColor(0.75); }
ArtColor ArtColor::gray() { return ArtColor(0.5); }
ArtColor ArtColor::lightGray() { return ArtColor(0.25); }
ArtColor ArtColor::white() { return ArtColor(0.0); }
ArtColor ArtColor::cyan() { return ArtColor(1.0, 0.0, 0.0, 0.0); }
ArtColor ArtColor::magenta() { return ArtColor(0.0, 1.0, 0.0, 0.0); }
ArtColor ArtColor::yellow() { return ArtColor(0.0, 0.0, 1.0, 0.0); }
ArtColor ArtColor::purple() { return FromRGB(0.5, 0.0, 0.5); }
ArtColor ArtColor::blue() { return FromRGB(0.0, 0.0, 1.0); }
ArtColor ArtColor::green() { return FromRGB(0.0, 1.0, 0.0); }
// Orange uses 165 of 255 for green, which gives about 0.647.
ArtColor ArtColor::orange() { return FromRGB(1.0, 165.0 / 255.0, 0.0); }
ArtColor ArtColor::red() { return FromRGB(1.0, 0.0, 0.0); }

// Kinds and conversions -----------------------------------------------------------------------

int ArtColor::colorType() const
{
    // For host kinds the kind decides the type. Only a colour of kind none looks at the Lab flag
    // and then the HSB flag.
    switch (__AIColor.kind) {
    case kColorTagGray:
        return GrayType;
    case kColorTagFourColor:
        return CMYKType;
    case kColorTagPattern:
        return PatternType;
    case kColorTagGradient:
        return GradientType;
    case kColorTagThreeColor:
        return RGBType;
    case kColorTagCustom:
        // A named colour is sorted by its definition, which is read again on each call. A
        // definition that cannot be read, or is of another kind, counts as CMYK.
        switch (definitionOf(__AIColor.c.c.color).kind) {
        case kCustomThreeColor:
            return NamedRGBType;
        case kCustomLabColor:
            return NamedLabType;
        case kCustomFourColor:
            return NamedCMYKType;
        default:
            return CMYKType;
        }
    default:
        return __isLab ? LabType : __isHSB ? HSBType : NoneType;
    }
}

// Gives the stored values in the host space they belong to, with at most 4 components in v. It
// answers false for none, pattern, gradient, a named colour whose definition cannot be read, and
// an HSB-only colour, so callers deal with HSB before they reach here.
bool ArtColor::__samples(int& space, float v[4]) const
{
    if (__isLab && __AIColor.kind == kColorTagNone) {
        space = kAILabColorSpace;
        v[0] = __lab.l, v[1] = __lab.a, v[2] = __lab.b;
        return true;
    }
    switch (__AIColor.kind) {
    // Gray goes out as process black. Gray 0.3, for example, becomes CMYK 0, 0, 0, 0.3.
    case kColorTagGray:
        space = kAICMYKColorSpace;
        v[0] = v[1] = v[2] = 0.0f;
        v[3] = __AIColor.c.g.gray;
        return true;
    case kColorTagFourColor:
        space = kAICMYKColorSpace;
        v[0] = __AIColor.c.f.cyan, v[1] = __AIColor.c.f.magenta, v[2] = __AIColor.c.f.yellow;
        v[3] = __AIColor.c.f.black;
        return true;
    case kColorTagThreeColor:
        space = kAIRGBColorSpace;
        v[0] = __AIColor.c.rgb.red, v[1] = __AIColor.c.rgb.green, v[2] = __AIColor.c.rgb.blue;
        return true;
    case kColorTagCustom: {
        AICustomColor def = definitionOf(__AIColor.c.c.color);
        if (def.kind == kCustomFourColor) {
            space = kAICMYKColorSpace;
            v[0] = def.c.f.cyan, v[1] = def.c.f.magenta, v[2] = def.c.f.yellow, v[3] = def.c.f.black;
        } else if (def.kind == kCustomThreeColor) {
            space = kAIRGBColorSpace;
            v[0] = def.c.rgb.red, v[1] = def.c.rgb.green, v[2] = def.c.rgb.blue;
        } else if (def.kind == kCustomLabColor) {
            space = kAILabColorSpace;
            v[0] = def.c.lab.l, v[1] = def.c.lab.a, v[2] = def.c.lab.b;
        } else {
            return false;
        }
        return true;
    }
    default:
        return false;
    }
}

bool ArtColor::__convertTo(int space, float* out) const
{
    int from = 0;
    float v[4] = {0, 0, 0, 0};
    if (!__samples(from, v))
        return false;
    bool gray = __AIColor.kind == kColorTagGray;
    if (from == space && !gray) {
        for (int i = 0; i < componentsOf(space); ++i)
            out[i] = v[i];
        return true;
    }
    // A gray colour goes out as process black; its RGB and Lab are asked for without rendering intent.
    int option = gray && (space == kAIRGBColorSpace || space == kAILabColorSpace) ? 1 : 0;
    convert(from, v, space, out, option);
    return true;
}

AIColor ArtColor::toAIColor() const
{
    // The host colour record cannot carry Lab or HSB, so a Lab colour is handed over as CMYK and
    // an HSB colour as RGB.
    if (__isLab && __AIColor.kind == kColorTagNone)
        return asCMYK().toAIColor();
    if (__isHSB && __AIColor.kind == kColorTagNone)
        return asRGB().toAIColor();
    return __AIColor;
}

AIGrayColorStyle ArtColor::toAIGrayColor() const
{
    if (__AIColor.kind == kColorTagGray)
        return __AIColor.c.g;
    if (__isHSB && !__isLab && __AIColor.kind == kColorTagNone)
        return asRGB().toAIGrayColor();
    float lum = 0.0f;
    // When no samples can be had (none, pattern, gradient), the answer is full ink, gray 1.
    if (!__convertTo(kAIMonoColorSpace, &lum))
        return AIGrayColorStyle{1.0f};
    // The conversion answers luminance; gray colours hold ink.
    return AIGrayColorStyle{1.0f - lum};
}

AIThreeColorStyle ArtColor::toAIThreeColor() const
{
    // HSB to RGB is worked out here, with the hue in radians. For h = π/3, s = 1 and v = 1: H =
    // 60° / 60 = 1, so i = 1, C = 1, hMod2 = 1, X = 1 and m = 0. Case 1 then gives r = 1, g = 1
    // and b = 0.
    if (__isHSB && !__isLab && __AIColor.kind == kColorTagNone) {
        double h = __hsb.h, s = __hsb.s, v = __hsb.b;
        // With no saturation the hue plays no part, so each channel takes the brightness.
        if (s <= 0.0)
            return AIThreeColorStyle{(float)v, (float)v, (float)v};
        double H = nuv::geo::Angle(h, nuv::geo::Angle::Radians).range0To2Pi().asDegrees() / 60.0;
        int i = (int)H;
        float C = (float)v * (float)s;
        // This is H modulo 2 worked out from the whole part and the fraction. For H = 2.5, i = 2,
        // hMod2 = 0.5 and X = C · 0.5.
        double hMod2 = (i % 2) + (H - i);
        double X = C * (1.0 - std::fabs(hMod2 - 1.0));
        double m = v - C;
        double r, g, b;
        switch (i) {
        case 0:
            r = C, g = X, b = 0;
            break;
        case 1:
            r = X, g = C, b = 0;
            break;
        case 2:
            r = 0, g = C, b = X;
            break;
        case 3:
            r = 0, g = X, b = C;
            break;
        case 4:
            r = X, g = 0, b = C;
            break;
        // Any i other than 0 to 4 falls to the last sector, between magenta and red.
        default:
            r = C, g = 0, b = X;
            break;
        }
        return AIThreeColorStyle{(float)(r + m), (float)(g + m), (float)(b + m)};
    }
    float out[3] = {0, 0, 0};
    // When the conversion fails, the zeros set above come back as black RGB.
    __convertTo(kAIRGBColorSpace, out);
    return AIThreeColorStyle{out[0], out[1], out[2]};
}

AILabColorStyle ArtColor::toAILabColor() const
{
    if (__isLab && __AIColor.kind == kColorTagNone)
        return __lab;
    // HSB has no samples of its own, so it goes through RGB first.
    if (__isHSB && __AIColor.kind == kColorTagNone)
        return asRGB().toAILabColor();
    float out[3] = {0, 0, 0};
    __convertTo(kAILabColorSpace, out);
    return AILabColorStyle{out[0], out[1], out[2]};
}

// The hue comes back in radians, matching what FromHSB and toAIThreeColor expect.
AIHSBColorStyle ArtColor::toAIHSBColor() const
{
    if (__isHSB && !__isLab && __AIColor.kind == kColorTagNone)
        return __hsb;
    AIThreeColorStyle c = toAIThreeColor();
    double r = c.red, g = c.green, b = c.blue;
    double mx = std::fmax(r, std::fmax(g, b));
    double mn = std::fmin(r, std::fmin(g, b));
    double d = mx - mn;
    AIHSBColorStyle out = {0.0f, 0.0f, (float)mx};
    // For r = 1, g = 0.5 and b = 0: mx = 1 and d = 1, and red is the largest, so H = 0.5. That
    // gives a hue of 30°, which is π/6 in radians, and s = 1. A gray, where d = 0, keeps hue and
    // saturation at 0.
    if (d > 0.0) {
        double H;
        if (r >= mx)
            H = (g - b) / d;
        else if (g >= mx)
            H = (b - r) / d + 2.0;
        else
            H = (r - g) / d + 4.0;
        out.h = (float)nuv::geo::Angle(H * 60.0, nuv::geo::Angle::Degrees).range0To2Pi().asRadians();
        out.s = (float)(d / mx);
    }
    return out;
}

AIFourColorStyle ArtColor::toAIFourColor() const
{
    if (__isHSB && !__isLab && __AIColor.kind == kColorTagNone)
        return asRGB().toAIFourColor();
    // The fallback is full black, 0, 0, 0, 1, both when there are no samples and when the suite is
    // missing.
    float out[4] = {0, 0, 0, 1};
    if (!__convertTo(kAICMYKColorSpace, out))
        return AIFourColorStyle{0, 0, 0, 1};
    return AIFourColorStyle{out[0], out[1], out[2], out[3]};
}

// Gray is ink here, just as toAIGrayColor answers it.
ArtColor ArtColor::asGray() const { return ArtColor((double)toAIGrayColor().gray); }

ArtColor ArtColor::asRGB() const
{
    AIThreeColorStyle c = toAIThreeColor();
    return FromRGB(c.red, c.green, c.blue);
}

ArtColor ArtColor::asLab() const
{
    AILabColorStyle c = toAILabColor();
    return FromLab(c.l, c.a, c.b);
}

ArtColor ArtColor::asHSB() const
{
    AIHSBColorStyle c = toAIHSBColor();
    return FromHSB(c.h, c.s, c.b);
}

ArtColor ArtColor::asCMYK() const
{
    AIFourColorStyle c = toAIFourColor();
    return ArtColor(c.cyan, c.magenta, c.yellow, c.black);
}

// The returned style owns a new Gradient wrapping the host handle and deletes it with the style. A
// colour that is not a gradient answers an empty style.
ArtColor::GradientStyle ArtColor::gradient() const
{
    if (colorType() != GradientType)
        return GradientStyle();
    AIGradientStyle const& g = __AIColor.c.b;
    return GradientStyle(new Gradient((void*)g.gradient), ArtboardPoint(g.gradientOrigin), degrees(g.gradientAngle),
                         g.gradientLength, TransformMatrix(g.matrix), degrees(g.hiliteAngle), g.hiliteLength);
}

// The scale comes back as a fraction again (150 becomes 1.5), and the new Pattern is owned by the
// returned style.
ArtColor::PatternStyle ArtColor::pattern() const
{
    if (colorType() != PatternType)
        return PatternStyle();
    AIPatternStyle const& p = __AIColor.c.p;
    return PatternStyle(new Pattern((void*)p.pattern), p.shiftDist, degrees(p.shiftAngle),
                        Size(p.scale.h / 100.0, p.scale.v / 100.0), degrees(p.rotate), p.reflect != 0,
                        degrees(p.reflectAngle), degrees(p.shearAngle), degrees(p.shearAxis),
                        TransformMatrix(p.transform));
}

// Named colours ---------------------------------------------------------------------------------

std::string ArtColor::name() const
{
    // Only named colours have a name. Any failure, or any other type, answers an empty string.
    int type = colorType();
    if (type != NamedRGBType && type != NamedCMYKType && type != NamedLabType)
        return "";
    AICustomColorSuite* s = acquireSuite<AICustomColorSuite>();
    if (!s)
        return "";
    HostString n;
    if (s->GetCustomColorName(__AIColor.c.c.color, n.out()) != kNoErr)
        return "";
    return n.str();
}

short ArtColor::namedFlags() const
{
    // Answers 0 unless this is a named colour. A definition that cannot be read also gives 0, from
    // the zeroed record in definitionOf.
    if (__AIColor.kind != kColorTagCustom)
        return 0;
    return definitionOf(__AIColor.c.c.color).flag;
}

bool ArtColor::makeNamed(std::string const& name, double tint, short flags)
{
    static const char* const reserved[] = {"All", "None", "Cyan", "Magenta", "Yellow", "Black"};
    // An empty name and the reserved names are turned down before the host is asked.
    if (name.empty())
        return false;
    for (const char* r : reserved)
        if (name == r)
            return false;

    AICustomColor def;
    std::memset(&def, 0, sizeof def);
    def.flag = flags;
    // Lab stays Lab, and HSB and RGB become RGB definitions. Any other kind, such as none,
    // pattern, gradient, or a colour that is already named, is turned down.
    if (__isLab && __AIColor.kind == kColorTagNone) {
        def.kind = kCustomLabColor;
        def.c.lab = toAILabColor();
    } else if (__isHSB && __AIColor.kind == kColorTagNone) {
        def.kind = kCustomThreeColor;
        def.c.rgb = toAIThreeColor();
    } else if (__AIColor.kind == kColorTagThreeColor) {
        def.kind = kCustomThreeColor;
        def.c.rgb = __AIColor.c.rgb;
    } else if (__AIColor.kind == kColorTagGray) {
        // Gray holds ink: its RGB comes from the conversion, so black stays black.
        def.kind = kCustomThreeColor;
        def.c.rgb = toAIThreeColor();
    } else if (__AIColor.kind == kColorTagFourColor) {
        def.kind = kCustomFourColor;
        def.c.f = __AIColor.c.f;
    } else {
        return false;
    }

    AICustomColorSuite* s = acquireSuite<AICustomColorSuite>();
    AICustomColorHandle handle = nullptr;
    if (s) {
        HostString n(name);
        if (s->NewCustomColor(&def, n.ref(), &handle) != kNoErr)
            handle = nullptr;
    }
    // A refused colour (a name in use, no suite) leaves this colour as it was.
    if (!handle)
        return false;
    // Only after success does the colour become a named colour of the given tint, with the Lab and
    // HSB flags cleared so that the custom kind decides its type.
    __isLab = false;
    __isHSB = false;
    __AIColor.kind = kColorTagCustom;
    __AIColor.c.c.color = handle;
    __AIColor.c.c.tint = (float)tint;
    return true;
}

// Cocoa and equality ----------------------------------------------------------------------------

NSColor* ArtColor::toNSColor() const
{
    switch (colorType()) {
    case GrayType:
        // Gray holds ink, so gray 0.25 shows as white 0.75.
        return NSColor::colorWithDeviceWhite_alpha(1.0 - __AIColor.c.g.gray, 1.0);
    case RGBType:
    case LabType:
    case HSBType:
    case NamedRGBType:
    case NamedLabType: {
        // Every type that converts to RGB is shown as device RGB, including Lab, HSB and named
        // Lab.
        AIThreeColorStyle c = toAIThreeColor();
        return NSColor::colorWithDeviceRed_green_blue_alpha(c.red, c.green, c.blue, 1.0);
    }
    case CMYKType:
    case NamedCMYKType: {
        AIFourColorStyle c = toAIFourColor();
        return NSColor::colorWithDeviceCyan_magenta_yellow_black_alpha(c.cyan, c.magenta, c.yellow, c.black, 1.0);
    }
    default:
        // None, pattern and gradient have no single colour, so they show as black.
        return NSColor::blackColor();
    }
}

bool ArtColor::operator==(ArtColor const& other) const
{
    int type = colorType();
    // Types must match first, so an RGB colour never equals a CMYK one even when they look the
    // same.
    if (type != other.colorType())
        return false;
    switch (type) {
    case NoneType:
        // Nothing to tell two colours of no paint apart: none equals none.
        return true;
    case GrayType:
        return near(toAIGrayColor().gray, other.toAIGrayColor().gray);
    case RGBType:
    case NamedRGBType: {
        AIThreeColorStyle a = toAIThreeColor(), b = other.toAIThreeColor();
        // Named colours must also have the same name. An unnamed colour has an empty name, so it
        // never equals a named one of the same values.
        return near(a.red, b.red) && near(a.green, b.green) && near(a.blue, b.blue) && name() == other.name();
    }
    case CMYKType:
    case NamedCMYKType: {
        AIFourColorStyle a = toAIFourColor(), b = other.toAIFourColor();
        return near(a.cyan, b.cyan) && near(a.magenta, b.magenta) && near(a.yellow, b.yellow) &&
               near(a.black, b.black) && name() == other.name();
    }
    case LabType:
    case NamedLabType: {
        AILabColorStyle a = toAILabColor(), b = other.toAILabColor();
        return near(a.l, b.l) && near(a.a, b.a) && near(a.b, b.b) && name() == other.name();
    }
    case HSBType: {
        AIHSBColorStyle a = toAIHSBColor(), b = other.toAIHSBColor();
        // Hue is compared in radians within the same 1e-6 tolerance.
        return near(a.h, b.h) && near(a.s, b.s) && near(a.b, b.b);
    }
    case PatternType:
        // Patterns and gradients compare only their host handles, not their placement or
        // transform.
        return __AIColor.c.p.pattern == other.__AIColor.c.p.pattern;
    case GradientType:
        return __AIColor.c.b.gradient == other.__AIColor.c.b.gradient;
    default:
        return false;
    }
}

bool ArtColor::operator!=(ArtColor const& other) const { return !operator==(other); }

}  // namespace plugin
}  // namespace nuv
