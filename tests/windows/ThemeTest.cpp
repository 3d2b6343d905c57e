/*
 * Checks the theme colour helpers. uiThemeSetColorTone blends two offsets by a tone factor and
 * writes a grey. The button, box and slider getters fill their colour sets from tables chosen by
 * the host's dark or light setting and a state index. A marker colour shows which fields a call
 * leaves unwritten.
 */
#include "framework/Sources/controls/nuvpluginColorTheme.h"
#include "tests/windows/WindowsFixture.h"

using nuv::plugin::Color;

namespace {

// Each component differs, so untouched can tell a field that was never written from one that a
// call set.
const Color kMarker(0.5, 0.25, 0.125, 0.75);

bool untouched(Color const& c) { return c.r == kMarker.r && c.g == kMarker.g && c.b == kMarker.b && c.opacity == kMarker.opacity; }

}  // namespace

TEST_F(WindowsTest, ToneOffsetsApplyLinearlyBetweenTheirEnds)
{
    Color out = kMarker;
    // With tone 10/39 the offset runs from -92 toward -114: -92 - 22 * 10/39 ≈ -97.64, added in
    // 1/255 steps to 184/255, giving about 86.36/255 ≈ 0.339 on each of r, g and b.
    nuv::plugin::uiThemeSetColorTone(10.0 / 39.0, 184.0f / 255.0f, -92, -114, out);
    EXPECT_NEAR(184.0 / 255 + (-92 - 22 * 10.0 / 39) / 255, out.r, 1e-6);
    EXPECT_EQ(out.r, out.g);
    EXPECT_EQ(out.r, out.b);
    // The opacity keeps the marker's 0.75, so the tone call writes only the grey components.
    EXPECT_EQ(0.75, out.opacity);
    // At tone 1.0 the second offset applies in full: (83 + 30)/255 ≈ 0.443.
    nuv::plugin::uiThemeSetColorTone(1.0, 83.0f / 255.0f, 17, 30, out);
    EXPECT_NEAR((83.0 + 30) / 255, out.r, 1e-6);
}

TEST_F(WindowsTest, ButtonTonesFollowTheTables)
{
    // Dark panels: the host's base grey 0.20 sits at tone 0, so the first offsets apply.
    host::setUIThemeDark(true);
    nuv::plugin::ColorTheme_Button b = {kMarker, kMarker, kMarker, kMarker};
    EXPECT_TRUE(nuv::plugin::uiThemeGetButtonColors(0, 0, b));
    EXPECT_NEAR(0.20, b.base.r, 1e-6);
    EXPECT_NEAR(0.20 - 25 / 255.0, b.line.r, 1e-6);
    EXPECT_NEAR(0.20 + 28 / 255.0, b.accent.r, 1e-6);
    EXPECT_NEAR(0.20 + 17 / 255.0, b.fill.r, 1e-6);
    // State 4 changes only the fill offset checked here, to -3.
    nuv::plugin::uiThemeGetButtonColors(0, 4, b);
    EXPECT_NEAR(0.20 - 3 / 255.0, b.fill.r, 1e-6);
    // Light: 0.94 lies (0.94 * 255 - 174) / 39 along the range.
    host::setUIThemeDark(false);
    // 0.94 * 255 = 239.7, so the tone is (239.7 - 174)/39 ≈ 1.68, and each offset pair below is
    // scaled by it.
    double tone = (0.94 * 255 - 174) / 39;
    EXPECT_FALSE(nuv::plugin::uiThemeGetButtonColors(0, 2, b));
    EXPECT_NEAR(0.94 + (-92 - 22 * tone) / 255, b.line.r, 1e-5);
    EXPECT_NEAR(0.94 + (38 - 4 * tone) / 255, b.accent.r, 1e-5);
    EXPECT_NEAR(0.94 + (55 - 20 * tone) / 255, b.fill.r, 1e-5);
    nuv::plugin::ColorTheme_Button only = {kMarker, kMarker, kMarker, kMarker};
    // State 7 writes only the base colour and leaves the other three as the marker.
    nuv::plugin::uiThemeGetButtonColors(0, 7, only);
    EXPECT_FALSE(untouched(only.base));
    EXPECT_TRUE(untouched(only.line) && untouched(only.accent) && untouched(only.fill));
}

TEST_F(WindowsTest, BoxAndSliderTonesFollowTheTables)
{
    host::setUIThemeDark(true);
    nuv::plugin::ColorTheme_Box box = {kMarker, kMarker, kMarker, kMarker};
    // For boxes, state 7 writes base and themeColor but not line or fill.
    nuv::plugin::uiThemeGetBoxColors(0, 7, box);
    EXPECT_FALSE(untouched(box.base));
    EXPECT_FALSE(untouched(box.themeColor));
    EXPECT_TRUE(untouched(box.line) && untouched(box.fill));
    nuv::plugin::uiThemeGetBoxColors(0, 3, box);
    EXPECT_NEAR(0.20 - 13 / 255.0, box.line.r, 1e-6);
    EXPECT_NEAR(0.20 + 13 / 255.0, box.fill.r, 1e-6);

    nuv::plugin::ColorTheme_Slider s = {kMarker, kMarker, kMarker, kMarker, kMarker};
    // For sliders, state 7 writes none of the five colours.
    nuv::plugin::uiThemeGetSliderColors(0, 7, s);
    for (Color const* c : {&s.color1, &s.color2, &s.color3, &s.color4, &s.color5})
        EXPECT_TRUE(untouched(*c));
    nuv::plugin::uiThemeGetSliderColors(0, 1, s);
    // State 1 makes the fifth colour fully transparent.
    EXPECT_EQ(0, s.color5.opacity);
    EXPECT_NEAR(0.20 - 15 / 255.0, s.color1.r, 1e-6);
    nuv::plugin::uiThemeGetSliderColors(0, 3, s);
    EXPECT_NEAR(0.20 + 24 / 255.0, s.color4.r, 1e-6);
    EXPECT_NEAR(0.20 - 1 / 255.0, s.color5.r, 1e-6);
    // Puts back the light setting that the other theme tests also end with.
    host::setUIThemeDark(false);
}
