/*
 * Unit tests for the colour value type and its plugin subclass. They cover the preset factories
 * and the default, conversion to and from the host's integer RGB records, lightening and darkening
 * in place, tolerant equality, and copying by value. They also cover round trips through the host
 * theme record and through Cocoa and Core Graphics colours. Each test builds colours directly and
 * checks their four double components r, g, b and opacity.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/Sources/paint/nuvpluginColor.h"
#include "framework/core/paint/Color.h"
#include "platform/appkit/NSAutoreleasePool.h"

using nuv::core::Color;
namespace plugin = nuv::plugin;

namespace {

// Checks all four components with gtest's four-ulp double comparison, so small rounding errors
// from arithmetic still pass where an exact check would fail.
void expectColor(Color const& c, double r, double g, double b, double opacity)
{
    EXPECT_DOUBLE_EQ(r, c.r);
    EXPECT_DOUBLE_EQ(g, c.g);
    EXPECT_DOUBLE_EQ(b, c.b);
    EXPECT_DOUBLE_EQ(opacity, c.opacity);
}

}  // namespace

TEST(ColorTest, PresetsAreOpaqueWithTheirComponents)
{
    // Each row pairs a preset factory with the exact channels it must give, and the row's name
    // goes to SCOPED_TRACE so a failure names its preset.
    struct Row {
        const char* name;
        Color (*make)();
        double r, g, b;
    } const rows[] = {
        {"black", Color::black, 0, 0, 0},          {"darkGray", Color::darkGray, 0.25, 0.25, 0.25},
        {"gray", Color::gray, 0.5, 0.5, 0.5},      {"lightGray", Color::lightGray, 0.75, 0.75, 0.75},
        {"white", Color::white, 1, 1, 1},          {"magenta", Color::magenta, 1, 0, 1},
        {"purple", Color::purple, 0.5, 0, 0.5},    {"blue", Color::blue, 0, 0, 1},
        {"cyan", Color::cyan, 0, 1, 1},            {"green", Color::green, 0, 1, 0},
        {"yellow", Color::yellow, 1, 1, 0},        {"orange", Color::orange, 1, 0.6470588235294118, 0},
        {"red", Color::red, 1, 0, 0},
    };
    for (auto const& row : rows) {
        SCOPED_TRACE(row.name);
        Color c = row.make();
        // The comparison is exact, so presets must hold these literal values. The orange green is
        // 165 of 255, which is why the 8-bit writes below give 165.
        EXPECT_EQ(row.r, c.r);
        EXPECT_EQ(row.g, c.g);
        EXPECT_EQ(row.b, c.b);
        EXPECT_EQ(1.0, c.opacity);
    }
    // A default-constructed colour is opaque black.
    expectColor(Color(), 0, 0, 0, 1);
}

TEST(ColorTest, HostRGBRecordsBySpan)
{
    // In the 16-bit span each channel is divided by 65535, so 65535 reads as 1.0 and 32768 as just
    // over one half.
    plugin::Color wide(AIRGBColor{65535, 0, 32768}, kAIRGBColorRange16Bit);
    EXPECT_DOUBLE_EQ(1.0, wide.r);
    EXPECT_DOUBLE_EQ(0.0, wide.g);
    EXPECT_DOUBLE_EQ(32768.0 / 65535.0, wide.b);
    EXPECT_DOUBLE_EQ(1.0, wide.opacity);
    // Any other span is 0..255, so this record reads above 1 and is kept as it is.
    plugin::Color narrow(AIRGBColor{65535, 0, 32768}, kAIRGBColorRange8Bit);
    // 65535 divided by 255 gives 257 here.
    EXPECT_DOUBLE_EQ(65535.0 / 255.0, narrow.r);

    // Orange is written back out. Its green 0.6470588235294118 times 65535 gives 42405 in the
    // 16-bit span and 165 in the 8-bit one. The span 0 row shows that an unlisted span is also
    // written as 0..255.
    struct Row {
        AIRGBColorRange range;
        uint16_t r, g, b;
    } const rows[] = {{kAIRGBColorRange16Bit, 65535, 42405, 0}, {kAIRGBColorRange8Bit, 255, 165, 0}, {0, 255, 165, 0}};
    for (auto const& row : rows) {
        AIRGBColor out = plugin::Color::orange().toAIRGBColor(row.range);
        EXPECT_EQ(row.r, out.red);
        EXPECT_EQ(row.g, out.green);
        EXPECT_EQ(row.b, out.blue);
    }
}

TEST(ColorTest, LightenAndDarkenScaleEachChannel)
{
    // Every row starts from (0.75, 0.25, 0, 0.5). Lighten by 0.5 multiplies by 1.5: 1.125 is held
    // to 1.0 and 0.25 becomes 0.375. Darken by 0.5 multiplies by 0.5, giving 0.375 and 0.125.
    // Darken by 2 gives -0.75, which is held to 0. Lighten by -2 gives 0.75 times -1, which is
    // -0.75 with no floor. Opacity stays 0.5 in every row.
    struct Row {
        bool lighten;
        double f, r, g, b;
    } const rows[] = {
        {true, 0.5, 1.0, 0.375, 0.0},
        {false, 0.5, 0.375, 0.125, 0.0},
        {false, 2.0, 0.0, 0.0, 0.0},
        {true, -2.0, -0.75, -0.25, 0.0},
    };
    for (auto const& row : rows) {
        SCOPED_TRACE(row.f);
        Color c(0.75, 0.25, 0.0, 0.5);
        if (row.lighten)
            c.lighten(row.f);
        else
            c.darken(row.f);
        expectColor(c, row.r, row.g, row.b, 0.5);
    }
}

TEST(ColorTest, EqualityIsRelativeToTenEpsilons)
{
    EXPECT_EQ(Color(0, 0, 0, 1), Color(0, 0, 0, 1));
    // 1.000000000000002 is about nine double epsilons from 1 and counts as equal.
    // 1.000000000000003 is more than ten away and does not.
    EXPECT_EQ(Color(1.0, 0, 0, 1), Color(1.000000000000002, 0, 0, 1));
    EXPECT_NE(Color(1.0, 0, 0, 1), Color(1.000000000000003, 0, 0, 1));
    // Next to zero the relative tolerance shrinks to nothing, so even 1e-300 differs from 0.
    EXPECT_NE(Color(0, 0, 0, 1), Color(1e-300, 0, 0, 1));
    // Opacity takes part in equality like the three channels.
    EXPECT_NE(Color(0, 0, 0, 1), Color(0, 0, 0, 0.5));
}

TEST(ColorTest, AssignmentCopiesTheValueOnly)
{
    Color source(0.5, 0.25, 0.0, 1.0);
    Color target;
    target = source;
    // Changing the target after assignment leaves the source alone. 0.5 and 0.25 lightened by 0.5
    // become 0.75 and 0.375.
    target.lighten(0.5);
    expectColor(source, 0.5, 0.25, 0.0, 1.0);
    expectColor(target, 0.75, 0.375, 0.0, 1.0);
    Color copy(source);
    // darken(1.0) zeroes the copy's channels while the source keeps its own.
    copy.darken(1.0);
    expectColor(source, 0.5, 0.25, 0.0, 1.0);
}

TEST(ColorTest, ThemeCocoaAndCoreGraphicsRoundTrips)
{
    // The Cocoa colour made below needs a pushed autorelease pool, which is drained at the end.
    NSAutoreleasePool* pool = NSAutoreleasePool::push();
    plugin::Color c(0.25, 0.5, 0.75, 0.5);

    AIUIThemeColor theme = c.toAIUIThemeColor();
    // The theme record holds floats. 0.5 and 0.25 are exact in float, so plain equality holds.
    EXPECT_EQ(0.5f, theme.alpha);
    EXPECT_EQ(0.25f, theme.red);
    plugin::Color fromTheme(theme);
    EXPECT_DOUBLE_EQ(0.75, fromTheme.b);

    NSColor* ns = c.toNSColor();
    ASSERT_NE(nullptr, ns);
    plugin::Color fromNS(ns);
    EXPECT_DOUBLE_EQ(0.5, fromNS.g);
    EXPECT_DOUBLE_EQ(0.5, fromNS.opacity);

    CGColorRef cg = c.toCGColor();
    ASSERT_NE(nullptr, cg);
    // An RGB colour has four components: three channels plus alpha.
    EXPECT_EQ(4u, CGColorGetNumberOfComponents(cg));
    plugin::Color fromCG(cg);
    EXPECT_DOUBLE_EQ(0.25, fromCG.r);
    EXPECT_DOUBLE_EQ(0.75, fromCG.b);
    EXPECT_DOUBLE_EQ(0.5, fromCG.opacity);
    CGColorRelease(cg);

    // A gray Core Graphics colour is read through its device conversion.
    CGColorSpaceRef graySpace = CGColorSpaceCreateDeviceGray();
    // Gray 0.5 with alpha 1.0 reads back with each RGB channel at 0.5.
    const CGFloat grayComponents[] = {0.5, 1.0};
    CGColorRef gray = CGColorCreate(graySpace, grayComponents);
    plugin::Color fromGray(gray);
    EXPECT_DOUBLE_EQ(0.5, fromGray.r);
    EXPECT_DOUBLE_EQ(0.5, fromGray.b);
    CGColorRelease(gray);
    CGColorSpaceRelease(graySpace);

    // No colour at all leaves the default.
    plugin::Color none(static_cast<CGColorRef>(nullptr));
    EXPECT_DOUBLE_EQ(1.0, none.opacity);
    EXPECT_DOUBLE_EQ(0.0, none.r);
    pool->drain();
}
