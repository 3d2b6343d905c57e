/*
 * Checks the ArtColor wrapper: its presets, model conversions, equality, naming in the fixture's
 * document, and pattern and gradient styles. Public values are read through the channels() view,
 * and __accessImpl opens the implementation object to read host records and the NSColor form
 * directly. Gray values are ink amounts, so 1.0 is black and the RGB form is 1 minus the ink.
 * Named colours are added to doc(), whose namedColorCount() shows whether a name reached the host.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PaintFixture.h"
#include "framework/core/paint/ArtColor.h"
#include "framework/core/paint/Gradient.h"
#include "framework/core/paint/Pattern.h"

using nuv::core::Angle;
using nuv::core::ArtColor;
namespace plugin = nuv::plugin;

namespace {

const double kPi = 3.141592653589793;

}  // namespace

class ArtColorTest : public PaintFixture {};

// A colour of no paint converts as black: zero RGB, full gray ink, and zero white on screen.
TEST_F(ArtColorTest, NoneAnswersItsDefaults)
{
    ArtColor none;
    EXPECT_EQ(ArtColor::NoneArtColorType, none.colorType());
    EXPECT_EQ("", none.name());
    plugin::ArtColor* impl = nuv::core::__accessImpl(none);
    AIThreeColorStyle rgb = impl->toAIThreeColor();
    EXPECT_EQ(0.0f, rgb.red + rgb.green + rgb.blue);
    EXPECT_EQ(1.0f, impl->toAIGrayColor().gray);
    NSColor* ns = impl->toNSColor();
    EXPECT_EQ(NSColorSpaceModelGray, ns->colorSpace()->colorSpaceModel());
    EXPECT_EQ(0.0, ns->whiteComponent());
}

// A colour of no paint used to differ even from itself.
TEST_F(ArtColorTest, NoneEqualsNone)
{
    ArtColor none;
    EXPECT_TRUE(none == none);
    EXPECT_TRUE(ArtColor() == ArtColor::none());
    EXPECT_FALSE(ArtColor() != ArtColor());
    EXPECT_FALSE(ArtColor() == ArtColor::white());
}

TEST_F(ArtColorTest, PresetsAndTheirTypes)
{
    struct Row {
        ArtColor (*make)();
        ArtColor::Type type;
    } const rows[] = {
        {ArtColor::black, ArtColor::GrayArtColorType},   {ArtColor::white, ArtColor::GrayArtColorType},
        {ArtColor::cyan, ArtColor::CMYKArtColorType},    {ArtColor::yellow, ArtColor::CMYKArtColorType},
        {ArtColor::orange, ArtColor::RGBArtColorType},   {ArtColor::purple, ArtColor::RGBArtColorType},
    };
    for (auto const& row : rows)
        EXPECT_EQ(row.type, row.make().colorType());
    // The gray channel is ink, so black is 1.0 and white is 0.0.
    EXPECT_EQ(1.0, ArtColor::black().channels().gray);
    EXPECT_EQ(0.0, ArtColor::white().channels().gray);
    // Ink 1.0 is black on screen.
    EXPECT_EQ(0.0, nuv::core::__accessImpl(ArtColor::black())->toNSColor()->whiteComponent());
    EXPECT_EQ(1.0, nuv::core::__accessImpl(ArtColor::white())->toNSColor()->whiteComponent());
}

TEST_F(ArtColorTest, HSBToAndFromRGB)
{
    struct Row {
        double hueDeg, s, v;
        float r, g, b;
    } const rows[] = {
        {0, 1, 1, 1, 0, 0},           {120, 1, 1, 0, 1, 0},       {240, 1, 1, 0, 0, 1},
        {60, 1, 1, 1, 1, 0},          {300, 1, 0.5, 0.5, 0, 0.5}, {77, 0, 0.5, 0.5, 0.5, 0.5},
        {-120, 1, 1, 0, 0, 1},
    };
    // Hue wraps: -120 degrees gives the same blue as 240, and zero saturation gives gray at the
    // brightness, so 77 degrees at 0.5 is (0.5, 0.5, 0.5).
    for (auto const& row : rows) {
        SCOPED_TRACE(row.hueDeg);
        ArtColor hsb = ArtColor::FromHSB(Angle(row.hueDeg, Angle::Degrees), row.s, row.v);
        EXPECT_EQ(ArtColor::HSBArtColorType, hsb.colorType());
        ArtColor::Channels ch = hsb.channels();
        EXPECT_NEAR(row.r, ch.rgb.red, 1e-6);
        EXPECT_NEAR(row.g, ch.rgb.green, 1e-6);
        EXPECT_NEAR(row.b, ch.rgb.blue, 1e-6);
    }
    ArtColor::Channels red = ArtColor(1.0, 0.0, 0.0).channels();
    EXPECT_NEAR(0.0, red.hsb.hue.asRadians(), 1e-9);
    EXPECT_EQ(1.0, red.hsb.saturation);
    EXPECT_EQ(1.0, red.hsb.brightness);
    ArtColor::Channels blue = ArtColor(0.0, 0.0, 1.0).channels();
    // Blue's hue comes back in radians as 240 degrees, that is 4π/3.
    EXPECT_NEAR(4 * kPi / 3, blue.hsb.hue.asRadians(), 1e-6);
    // Black has no defined hue; it answers zero for hue, saturation and brightness.
    ArtColor::Channels black = ArtColor(0.0, 0.0, 0.0).channels();
    EXPECT_EQ(0.0, black.hsb.hue.asRadians());
    EXPECT_EQ(0.0, black.hsb.saturation);
    EXPECT_EQ(0.0, black.hsb.brightness);
}

TEST_F(ArtColorTest, ModelConversionsThroughTheHost)
{
    // Gray is ink: 0.25 gray is 75 % white on screen, and process black 0.25.
    ArtColor::Channels gray = ArtColor(0.25).channels();
    EXPECT_EQ(ArtColor::GrayArtColorType, gray.type);
    EXPECT_NEAR(0.75, gray.rgb.red, 1e-6);
    EXPECT_NEAR(0.25, gray.cmyk.black, 1e-6);
    EXPECT_NEAR(0.0, gray.cmyk.cyan, 1e-6);

    // Process cyan 0 with full magenta and yellow shows as pure red on screen.
    ArtColor::Channels cmyk = ArtColor(0.0, 1.0, 1.0, 0.0).channels();
    EXPECT_EQ(ArtColor::CMYKArtColorType, cmyk.type);
    EXPECT_NEAR(1.0, cmyk.rgb.red, 1e-6);
    EXPECT_NEAR(0.0, cmyk.rgb.green, 1e-6);

    ArtColor::Channels rgb = ArtColor(1.0, 1.0, 1.0).channels();
    EXPECT_NEAR(0.0, rgb.gray, 1e-6);
    EXPECT_NEAR(0.0, rgb.cmyk.black, 1e-6);
    // Lab channels are in unit ranges, so white has L 1.0 and a 0.
    EXPECT_NEAR(1.0, rgb.lab.l, 1e-4);
    EXPECT_NEAR(0.0, rgb.lab.a, 1e-4);

    ArtColor red = ArtColor(1.0, 0.0, 0.0).asCMYK();
    EXPECT_EQ(ArtColor::CMYKArtColorType, red.colorType());
    // Red turned to CMYK equals the process colour (0, 1, 1, 0) checked above.
    EXPECT_EQ(ArtColor(0.0, 1.0, 1.0, 0.0), red);
    // RGB white turned to gray is ink 0.
    EXPECT_EQ(ArtColor(0.0), ArtColor(1.0, 1.0, 1.0).asGray());
    EXPECT_EQ(ArtColor::LabArtColorType, ArtColor(0.5, 0.5, 0.5).asLab().colorType());
    EXPECT_EQ(ArtColor::HSBArtColorType, ArtColor(0.5, 0.5, 0.5).asHSB().colorType());
    EXPECT_EQ(ArtColor(1.0, 0.0, 0.0), ArtColor::FromHSB(Angle(0.0, Angle::Radians), 1.0, 1.0).asRGB());
}

TEST_F(ArtColorTest, LabChannelsScaleToUnitRanges)
{
    // Stored L is scaled by 100 and a and b by 128: 0.5 gives 50, 0.25 gives 32 and -0.5 gives
    // -64, and channels() divides them back.
    ArtColor lab = ArtColor::FromLab(0.5, 0.25, -0.5);
    plugin::ArtColor* impl = nuv::core::__accessImpl(lab);
    EXPECT_TRUE(impl->__isLab);
    EXPECT_EQ(50.0f, impl->__lab.l);
    EXPECT_EQ(32.0f, impl->__lab.a);
    EXPECT_EQ(-64.0f, impl->__lab.b);
    ArtColor::Channels ch = lab.channels();
    EXPECT_EQ(ArtColor::LabArtColorType, ch.type);
    EXPECT_EQ(ArtColor::Channels::Lab(0.5, 0.25, -0.5), ch.lab);
    // The host record has no Lab kind: it goes out as process colour.
    EXPECT_EQ(kColorTagFourColor, impl->toAIColor().kind);
}

TEST_F(ArtColorTest, EqualityWithinAMillionth)
{
    // Channels equal within 1e-6: 5e-7 apart is equal, 2e-6 apart is not.
    EXPECT_EQ(ArtColor(0.5, 0.5, 0.5), ArtColor(0.5, 0.5, 0.5 + 5e-7));
    EXPECT_NE(ArtColor(0.5, 0.5, 0.5), ArtColor(0.5, 0.5, 0.5 + 2e-6));
    EXPECT_EQ(ArtColor(0.3), ArtColor(0.3 + 5e-7));
    EXPECT_NE(ArtColor(0.3), ArtColor(0.3 + 2e-6));
    EXPECT_NE(ArtColor(0.0, 0.0, 0.0, 1.0), ArtColor(1.0));  // same ink, another model
}

TEST_F(ArtColorTest, NamedColoursAreMadeNamedAndReadBack)
{
    ArtColor c(0.2, 0.4, 0.6);
    // Naming turns the RGB colour into a named RGB one, while channels() still reports the plain
    // RGB model and values; the document gains one named colour.
    EXPECT_TRUE(c.makeNamed("Sea", 0.5, ArtColor::NamedFlagBit1 | ArtColor::NamedFlagBit2));
    EXPECT_EQ(ArtColor::NamedRGBArtColorType, c.colorType());
    EXPECT_EQ("Sea", c.name());
    EXPECT_EQ(ArtColor::NamedFlagBit1 | ArtColor::NamedFlagBit2, c.namedFlags());
    ArtColor::Channels ch = c.channels();
    EXPECT_EQ(ArtColor::RGBArtColorType, ch.type);
    EXPECT_NEAR(0.4, ch.rgb.green, 1e-6);
    EXPECT_EQ(1u, doc().namedColorCount());

    // A named colour can't be named again; copies keep the name.
    EXPECT_FALSE(c.makeNamed("Again", 1.0, ArtColor::NoNamedFlags));
    ArtColor copy(c);
    EXPECT_EQ("Sea", copy.name());
    EXPECT_EQ(c, copy);
    EXPECT_NE(c, ArtColor(0.2, 0.4, 0.6));  // same values, no name

    // Process colours name as named CMYK.
    ArtColor process(0.1, 0.2, 0.3, 0.4);
    EXPECT_TRUE(process.makeNamed("Ink", 1.0, ArtColor::NoNamedFlags));
    EXPECT_EQ(ArtColor::NamedCMYKArtColorType, process.colorType());
    EXPECT_NEAR(0.4, process.channels().cmyk.black, 1e-6);

    // Lab colours name as named Lab.
    ArtColor lab = ArtColor::FromLab(0.5, 0.1, 0.1);
    EXPECT_TRUE(lab.makeNamed("Clay", 1.0, ArtColor::NoNamedFlags));
    EXPECT_EQ(ArtColor::NamedLabArtColorType, lab.colorType());
    EXPECT_EQ("Clay", lab.name());
}

// Naming that does not happen (a reserved or empty name, a name the host refuses) answers false and
// leaves the colour as it was.
TEST_F(ArtColorTest, ReservedNamesLeaveTheColourAlone)
{
    ArtColor c(0.2, 0.4, 0.6);
    // The reserved name "Black" and the empty name both fail, leave the type RGB and add nothing
    // to the document.
    EXPECT_FALSE(c.makeNamed("Black", 1.0, ArtColor::NoNamedFlags));
    EXPECT_EQ(ArtColor::RGBArtColorType, c.colorType());
    EXPECT_FALSE(c.makeNamed("", 1.0, ArtColor::NoNamedFlags));
    EXPECT_EQ(ArtColor::RGBArtColorType, c.colorType());
    EXPECT_EQ(0u, doc().namedColorCount());
    ArtColor none;
    // A colour of no paint cannot be named.
    EXPECT_FALSE(none.makeNamed("Nothing", 1.0, ArtColor::NoNamedFlags));
}

TEST_F(ArtColorTest, ANameTheHostRefusesAnswersFalse)
{
    ArtColor first(0.2, 0.4, 0.6);
    ASSERT_TRUE(first.makeNamed("Sea", 1.0, ArtColor::NoNamedFlags));
    ArtColor second(0.9, 0.1, 0.1);
    // The host refuses a second "Sea"; the second colour stays unnamed RGB with its own values,
    // and the document still holds one named colour.
    EXPECT_FALSE(second.makeNamed("Sea", 1.0, ArtColor::NoNamedFlags));
    EXPECT_EQ(ArtColor::RGBArtColorType, second.colorType());
    EXPECT_NEAR(0.9, second.channels().rgb.red, 1e-6);
    EXPECT_EQ(1u, doc().namedColorCount());
}

// The gray value is ink; copied straight into an RGB definition it turned black into white.
TEST_F(ArtColorTest, NamingGrayKeepsItsShade)
{
    struct Row {
        double ink;
        const char* name;
        double rgb;
    } const rows[] = {{1.0, "Jet", 0.0}, {0.0, "Snow", 1.0}, {0.25, "Mist", 0.75}};
    for (auto const& row : rows) {
        SCOPED_TRACE(row.name);
        ArtColor c(row.ink);
        EXPECT_TRUE(c.makeNamed(row.name, 1.0, ArtColor::NoNamedFlags));
        EXPECT_EQ(ArtColor::NamedRGBArtColorType, c.colorType());
        ArtColor::Channels ch = c.channels();
        EXPECT_NEAR(row.rgb, ch.rgb.red, 1e-6);
        EXPECT_NEAR(row.rgb, ch.rgb.blue, 1e-6);
        EXPECT_NEAR(row.ink, ch.gray, 1e-5);
    }
}

TEST_F(ArtColorTest, PatternAndGradientStylesRoundTrip)
{
    nuv::core::Pattern p = nuv::core::Pattern::create();
    ASSERT_FALSE(p.isEmpty());
    // Arguments include the shift distance 3.0, the shift angle 90 degrees, scale 0.5 by 2.0 and
    // reflect true.
    ArtColor::PatternStyle ps(p, 3.0, Angle(90.0, Angle::Degrees), 0.5, 2.0, Angle(), true, Angle(), Angle(),
                              Angle(), nuv::core::TransformMatrix());
    ArtColor pc(ps);
    EXPECT_EQ(ArtColor::PatternArtColorType, pc.colorType());
    AIColor host = nuv::core::__accessImpl(pc)->toAIColor();
    // The host scale is a percentage: 0.5 becomes 50 and 2.0 becomes 200.
    EXPECT_EQ(50.0f, host.c.p.scale.h);
    EXPECT_EQ(200.0f, host.c.p.scale.v);
    ArtColor::PatternStyle back = pc.pattern();
    ASSERT_NE(nullptr, back.pattern);
    EXPECT_EQ(p, *back.pattern);
    EXPECT_DOUBLE_EQ(0.5, back.scaleX);
    EXPECT_DOUBLE_EQ(2.0, back.scaleY);
    EXPECT_NEAR(kPi / 2, back.shiftAngle.asRadians(), 1e-6);
    EXPECT_TRUE(back.reflect);
    // A pattern has no channel values, so channels() answers the default type.
    EXPECT_EQ(ArtColor::Channels().type, pc.channels().type);

    nuv::core::Gradient g = nuv::core::Gradient::create();
    ArtColor::GradientStyle gs(g, nuv::core::ArtboardPoint(10, 20), Angle(), 5.0, nuv::core::TransformMatrix(),
                               Angle(), 0.0);
    ArtColor gc(gs);
    AIColor gh = nuv::core::__accessImpl(gc)->toAIColor();
    // The host origin keeps h and negates v: (10, 20) becomes (10, -20), and gradient() turns it
    // back.
    EXPECT_EQ(10.0f, gh.c.b.gradientOrigin.h);
    EXPECT_EQ(-20.0f, gh.c.b.gradientOrigin.v);
    ArtColor::GradientStyle gback = gc.gradient();
    ASSERT_NE(nullptr, gback.gradient);
    EXPECT_EQ(g, *gback.gradient);
    EXPECT_EQ(nuv::core::ArtboardPoint(10, 20), gback.origin);

    // Equal by handle alone; other kinds give default styles.
    ArtColor::PatternStyle other(ps);
    other.shiftDist = 9.0;
    // Equality compares only the pattern handle, so a changed shift distance still compares equal.
    EXPECT_EQ(pc, ArtColor(other));
    // Asking a colour of another kind for a pattern or gradient gives a default style: a null
    // handle and an identity matrix.
    EXPECT_EQ(nullptr, ArtColor(1.0, 0.0, 0.0).pattern().pattern);
    EXPECT_EQ(nullptr, pc.gradient().gradient);
    EXPECT_TRUE(pc.gradient().matrix.isIdentity());

    // No pattern gives a null host handle, which comes back as an empty pattern.
    ArtColor empty{ArtColor::PatternStyle()};
    EXPECT_EQ(nullptr, nuv::core::__accessImpl(empty)->toAIColor().c.p.pattern);
    ArtColor::PatternStyle emptyBack = empty.pattern();
    ASSERT_NE(nullptr, emptyBack.pattern);
    EXPECT_TRUE(emptyBack.pattern->isEmpty());
    // Both resources were made by the test, so it disposes of them.
    EXPECT_TRUE(p.dispose());
    EXPECT_TRUE(g.dispose());
}

TEST_F(ArtColorTest, ImplementationStyleCopiesOwnTheirPattern)
{
    void* handle = doc().newResource(host::HostDocument::PatternResource, "Dots");
    plugin::ArtColor::PatternStyle* source = new plugin::ArtColor::PatternStyle;
    source->pattern = new plugin::Pattern(handle);
    // The copy must keep a readable pattern after source is deleted: same handle and name.
    plugin::ArtColor::PatternStyle copy(*source);
    delete source;
    ASSERT_NE(nullptr, copy.pattern);
    EXPECT_EQ(handle, copy.pattern->patternHandle());
    EXPECT_EQ("Dots", copy.pattern->name());
}
