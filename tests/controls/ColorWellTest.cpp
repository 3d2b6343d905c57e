// The colour well: what the host's picker is offered and what the well keeps of the answer, which
// answers run the callback, the picker flag, the key window while the picker is up, colours set by
// the program, the swatch, and copies.
#include <memory>

#include "framework/Sources/controls/nuvpluginColorWell.h"
#include "framework/core/controls/ColorWell.h"
#include "framework/core/paint/Gradient.h"
#include "platform/appkit/NSButton.h"
#include "platform/host/ColorPicker.h"
#include "tests/controls/ControlsFixture.h"

using nuv::core::ArtColor;
using nuv::core::ColorWell;
using Impl = nuv::plugin::ColorWell;

namespace {

// Each test gets a document on the host and an empty picker log, so the log size checked later
// counts only this test's picker calls. The handler is removed before the base teardown quits the
// plug-in, because the handlers these tests install capture locals of a test body that has already
// ended.
class ColorWellTest : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        host.createDocument("Wells");
        host::clearColorPickerLog();
    }
    void TearDown() override
    {
        host::setColorPickerHandler(nullptr);
        ControlsTest::TearDown();
    }
};

// The dynamic_cast yields null unless the handle's implementation is a nuv::plugin::ColorWell, so
// callers that dereference the result depend on the handle having been built as a colour well.
Impl* impl(ColorWell const& w) { return dynamic_cast<Impl*>(nuv::core::__accessImpl(w)); }

// Value-initialising the record zeroes every field before the kind tag and the three channels are
// set, so a handler can hand it back as the picker's answer.
AIColor rgb(float r, float g, float b)
{
    AIColor c = {};
    c.kind = kColorTagThreeColor;
    c.c.rgb = AIThreeColorStyle{r, g, b};
    return c;
}

}  // namespace

TEST_F(ColorWellTest, WhatTheWellKeepsOfThePickersAnswer)
{
    // A CMYK colour made named, so that its record is a spot colour; the table expects the well to
    // keep it as CMYK equal to spot.asCMYK().
    ArtColor spot(0.1, 0.2, 0.3, 0.4);
    ASSERT_TRUE(spot.makeNamed("Spot", 1.0, ArtColor::NoNamedFlags));
    AIColor spotRecord = nuv::core::__accessImpl(spot)->toAIColor();
    AIColor none = {};
    none.kind = kColorTagNone;
    AIColor pattern = nuv::core::__accessImpl(ArtColor{ArtColor::PatternStyle()})->toAIColor();
    // Each case gives the picker's answer, whether the user confirmed it, the colour type the well
    // should then hold and how many times the value-changed callback should run. For the gray
    // limit, 0.5004 - 0.5 = 0.0004 is about 0.10/255, inside 0.11/255 (about 0.00043), so that
    // answer stays gray; 0.501 - 0.5 = 0.001 is about 0.26/255, so that answer becomes RGB.
    struct Case {
        std::string what;
        bool confirm;
        AIColor answer;
        ArtColor::Type kept;
        int callbacks;
    } cases[] = {
        {"equal channels", true, rgb(0.5f, 0.5f, 0.5f), ArtColor::GrayArtColorType, 1},
        {"within 0.11/255", true, rgb(0.5f, 0.5f, 0.5004f), ArtColor::GrayArtColorType, 1},
        {"beyond it", true, rgb(0.5f, 0.5f, 0.501f), ArtColor::RGBArtColorType, 1},
        {"a spot colour", true, spotRecord, ArtColor::CMYKArtColorType, 1},
        {"cancelled", false, rgb(0.9f, 0.1f, 0.1f), ArtColor::GrayArtColorType, 0},
        {"none is not stored", true, none, ArtColor::GrayArtColorType, 0},
        {"a pattern is not stored", true, pattern, ArtColor::GrayArtColorType, 0},
    };
    // Each case gets a fresh well at gray 0.3 and its own counter, so no case sees a colour or
    // count left by the one before it; the handler captures c by reference and answers for the
    // current case.
    for (Case const& c : cases) {
        ColorWell well(nuv::core::Rect(0, 0, 30, 20), ArtColor(0.3));
        Counts counts;
        well.setValueChangedCallback(CountingCallback(&counts));
        host::setColorPickerHandler([&](AIColor const& offered, AIColor& chosen) {
            EXPECT_EQ(kColorTagThreeColor, offered.kind) << "a gray well is offered RGB";
            chosen = c.answer;
            return c.confirm;
        });
        impl(well)->__showPickerCallback();
        EXPECT_EQ(c.kept, well.currentColor().colorType()) << c.what;
        EXPECT_EQ(c.callbacks, counts.runs) << c.what;
        if (c.kept == ArtColor::CMYKArtColorType) {
            EXPECT_EQ(spot.asCMYK(), well.currentColor()) << c.what;
        }
        // Cancelled, none and pattern answers must leave the well at exactly its starting gray
        // 0.3.
        if (c.callbacks == 0) {
            EXPECT_EQ(ArtColor(0.3), well.currentColor()) << c.what;
        }
    }
    // Seven cases give seven log entries, so the picker is logged once per call, including
    // cancelled answers and answers the well throws away.
    ASSERT_EQ(7u, host::colorPickerLog().size());
}

TEST_F(ColorWellTest, AClickOpensThePickerOverTheKeyWindowAndGivesItBack)
{
    TestWindow window(2);
    ColorWell well(nuv::core::Rect(20, 20, 30, 20), ArtColor(0.1, 0.2, 0.3));
    Counts counts;
    well.setValueChangedCallback(CountingCallback(&counts));
    window.add(well);
    // Both flags start at the opposite of the expected values, so the checks after the click pass
    // only if the handler actually ran.
    bool keyDuring = true, showingDuring = false;
    host::setColorPickerHandler([&](AIColor const& offered, AIColor& chosen) {
        // The well's colour (0.1, 0.2, 0.3) is offered as RGB with its channels in order, so green
        // carries 0.2.
        EXPECT_NEAR(0.2, offered.c.rgb.green, 1e-6);
        keyDuring = window.ns->isKeyWindow();
        showingDuring = Impl::colorPickerShowing() && host::colorPickerShowing();
        chosen = rgb(1, 0, 0);
        return true;
    });
    EXPECT_FALSE(Impl::colorPickerShowing());
    // This click goes through AppKit, unlike the direct __showPickerCallback calls in the other
    // tests.
    ak::click(well.platformWidget());
    EXPECT_FALSE(keyDuring) << "the plug-in window resigns key while the picker is up";
    EXPECT_TRUE(showingDuring);
    EXPECT_FALSE(Impl::colorPickerShowing());
    EXPECT_TRUE(window.ns->isKeyWindow());
    EXPECT_EQ(ArtColor(1, 0, 0), well.currentColor());
    EXPECT_EQ(1, counts.runs);
    EXPECT_TRUE(well.hasFocus());
    // lastValueChangedWidget returns a new handle that the caller owns, hence the unique_ptr. It
    // compares equal to the well, whereas a duplicate compares unequal in the copy test.
    std::unique_ptr<nuv::core::Widget> last(nuv::core::Widget::lastValueChangedWidget());
    ASSERT_NE(nullptr, last);
    EXPECT_TRUE(*last == well);
}

TEST_F(ColorWellTest, TheFlagIsRestoredAfterANestedPickerAndNothingRunsWithoutTheSuite)
{
    ColorWell outer(nuv::core::Rect(0, 0, 10, 10), ArtColor(0.5));
    ColorWell inner(nuv::core::Rect(0, 0, 10, 10), ArtColor(0.5));
    std::vector<bool> seen;
    // The depth guard lets only the first handler call open the inner picker, so the recursion
    // stops after one level.
    int depth = 0;
    host::setColorPickerHandler([&](AIColor const&, AIColor&) {
        seen.push_back(Impl::colorPickerShowing());
        if (depth++ == 0) {
            impl(inner)->__showPickerCallback();
            seen.push_back(Impl::colorPickerShowing());
        }
        return false;
    });
    impl(outer)->__showPickerCallback();
    // The three entries are: the outer picker open, the inner picker open, and the flag after the
    // inner picker returned. The last one shows that closing the inner picker restores the flag to
    // set rather than clearing it.
    std::vector<bool> expected = {true, true, true};
    EXPECT_EQ(expected, seen);
    EXPECT_FALSE(Impl::colorPickerShowing());

}

TEST_F(ColorWellTest, NothingRunsWhenTheHostRefusesTheSuite)
{
    // With the paint style suite refused, the well must not reach the picker at all: there is no
    // handler call, no flag, no callback and no change of colour.
    host.refuseSuite("AI Paint Style Suite");
    ColorWell well(nuv::core::Rect(0, 0, 10, 10), ArtColor(0.5));
    Counts counts;
    well.setValueChangedCallback(CountingCallback(&counts));
    bool asked = false;
    host::setColorPickerHandler([&](AIColor const&, AIColor&) { return asked = true; });
    impl(well)->__showPickerCallback();
    EXPECT_FALSE(asked);
    EXPECT_EQ(0, counts.runs);
    EXPECT_FALSE(Impl::colorPickerShowing());
    EXPECT_EQ(ArtColor(0.5), well.currentColor());
    host.refuseSuite("AI Paint Style Suite", false);
}

TEST_F(ColorWellTest, ColoursSetByTheProgram)
{
    ColorWell well(nuv::core::Rect(0, 0, 10, 10), ArtColor(0.2, 0.3, 0.4));
    Counts counts;
    well.setValueChangedCallback(CountingCallback(&counts));
    // A pattern set by the program is ignored, and the well keeps (0.2, 0.3, 0.4).
    well.setCurrentColor(ArtColor{ArtColor::PatternStyle()});
    EXPECT_EQ(ArtColor(0.2, 0.3, 0.4), well.currentColor());
    nuv::core::Gradient g = nuv::core::Gradient::create();
    ArtColor start;
    ASSERT_TRUE(g.colorAtPosition(0, start));
    well.setCurrentColor(ArtColor(ArtColor::GradientStyle(g, nuv::core::ArtboardPoint(0, 0), nuv::core::Angle(), 1.0,
                                                          nuv::core::TransformMatrix(), nuv::core::Angle(), 0.0)));
    // A gradient is stored as the gradient's own colour at position 0, read before it was set.
    EXPECT_EQ(start, well.currentColor());
    well.setCurrentColor(ArtColor(0.1, 0.2, 0.3, 0.4));
    EXPECT_EQ(ArtColor::CMYKArtColorType, well.currentColor().colorType());
    // A default ArtColor is None, and unlike a picker answer of none it is stored.
    well.setCurrentColor(ArtColor());
    EXPECT_EQ(ArtColor::NoneArtColorType, well.currentColor().colorType());
    EXPECT_EQ(0, counts.runs);
    // Colours set by the program never run the callback; only an explicit valueChanged does.
    well.valueChanged();
    EXPECT_EQ(1, counts.runs);
    EXPECT_TRUE(g.dispose());

    // A default-constructed well answers black, takes a colour without failing and has no
    // callback.
    ColorWell empty;
    EXPECT_EQ(ArtColor::black(), empty.currentColor());
    empty.setCurrentColor(ArtColor(0.5));
    EXPECT_EQ(nullptr, empty.valueChangedCallback());
}

TEST_F(ColorWellTest, TheSwatch)
{
    TestWindow window(1);
    ColorWell well(nuv::core::Rect(20, 20, 30, 20), ArtColor());
    window.add(well);
    // The well's colour is None here, and the swatch is then six shapes: a white fill, three
    // strokes in (1, 0, 17/255), a black frame, and a frame one point outside the 30 x 20 well on
    // each side, giving (-1, -1, 32, 22).
    DisplayList items = itemsOfView(window.draw(), "x3b1d7e42CocoaColorWell");
    std::vector<DisplayItem> shapes;
    for (DisplayItem const& it : items)
        if (it.kind == DisplayItem::FillRect || it.kind == DisplayItem::FrameRect || it.kind == DisplayItem::StrokePath)
            shapes.push_back(it);
    ASSERT_EQ(6u, shapes.size());
    EXPECT_TRUE(sameColor(nuvappkit::Rgba{1, 1, 1, 1}, shapes[0].color));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(DisplayItem::StrokePath, shapes[i].kind);
        EXPECT_TRUE(sameColor(nuvappkit::Rgba{1, 0, 17.0 / 255, 1}, shapes[i].color));
    }
    // The first stroke starts at x 30, the well's right edge, and its next element lies at y 20,
    // the well's height.
    EXPECT_EQ(30, shapes[1].path[0].rect.origin.x);
    EXPECT_EQ(20, shapes[1].path[1].rect.origin.y);
    EXPECT_EQ(DisplayItem::FrameRect, shapes[4].kind);
    EXPECT_TRUE(sameColor(nuvappkit::Rgba{0, 0, 0, 1}, shapes[4].color));
    EXPECT_TRUE(NSEqualRects(NSMakeRect(-1, -1, 32, 22), shapes[5].rect));
    EXPECT_TRUE(sameColor(theme(10, 10), shapes[5].color));

    well.setCurrentColor(ArtColor(1, 0, 0));
    well.setEnabled(false);
    window.ns->makeFirstResponder(well.platformWidget());
    bool washed = false, focused = false, filled = false;
    // The well is now red, disabled and first responder. The wash is the fill drawn with operation
    // 5 at half alpha. Every other fill overwrites `filled`, so the last such fill must be red.
    // The outer frame at (-1, -1, 32, 22) switches to theme(10, 70) because the well is first
    // responder, even though it is disabled.
    for (DisplayItem const& it : itemsOfView(window.draw(), "x3b1d7e42CocoaColorWell")) {
        if (it.kind == DisplayItem::FillRect && it.operation == 5) {
            washed = true;
            EXPECT_NEAR(0.5, it.color.a, 1e-9);
        } else if (it.kind == DisplayItem::FillRect) {
            filled = sameColor(nuvappkit::Rgba{1, 0, 0, 1}, it.color);
        }
        if (it.kind == DisplayItem::FrameRect && NSEqualRects(NSMakeRect(-1, -1, 32, 22), it.rect))
            focused = sameColor(theme(10, 70), it.color);
    }
    EXPECT_TRUE(filled);
    EXPECT_TRUE(washed);
    EXPECT_TRUE(focused);
}

TEST_F(ColorWellTest, DuplicatesAreIndependent)
{
    Counts counts;
    ColorWell well(nuv::core::Rect(5, 6, 30, 20), ArtColor(0.1, 0.2, 0.3));
    well.setValueChangedCallback(CountingCallback(&counts));
    // duplicate returns a new handle that the caller owns, with a separate widget behind it, so it
    // compares unequal and sits in no window.
    std::unique_ptr<ColorWell> copy(well.duplicate());
    ASSERT_NE(nullptr, copy);
    EXPECT_FALSE(*copy == well);
    EXPECT_EQ(well.currentColor(), copy->currentColor());
    EXPECT_EQ(well.frame(), copy->frame());
    EXPECT_EQ(nullptr, copy->window());
    // The copy holds its own clone of the callback object, not the same pointer.
    EXPECT_NE(well.valueChangedCallback(), copy->valueChangedCallback());
    copy->setCurrentColor(ArtColor(0.9));
    EXPECT_EQ(ArtColor(0.1, 0.2, 0.3), well.currentColor());
    // After the original is replaced by an empty well, the copy's cloned callback still counts
    // into the same Counts, so it does not depend on the original's callback.
    well = ColorWell();
    copy->valueChanged();
    EXPECT_EQ(1, counts.runs);
}
