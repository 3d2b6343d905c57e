// The slider: clamping, construction, callbacks from program and from a drag, the knob's place,
// and copies.
#include <limits>
#include <memory>

#include "framework/Sources/controls/nuvpluginSlider.h"
#include "framework/core/controls/Slider.h"
#include "tests/controls/ControlsFixture.h"

using nuv::core::Slider;

namespace {

// Exercises the core Slider and the plugin Slider reached through it: values clamped to 0..1 from
// the constructor and from setValue, the frame against the wider AppKit view, the value-changing
// callback from code and from mouse drags, the click callback slot it shares with double-click,
// the knob and bar drawn for each theme, and duplicates that keep their own callbacks. Each test
// builds its widgets from scratch and adds them to a TestWindow only when drawing or mouse events
// are needed. Tests that add a slider remove it again before the window goes.
class SliderTest : public ControlsTest {};

}  // namespace

TEST_F(SliderTest, ValuesAreClampedAndTheControlIsTwelvePointsWider)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Pairs of input and expected value; inputs above 1 or below 0, infinities included, land on
    // the nearest end.
    const std::pair<double, double> cases[] = {{1.5, 1.0}, {-0.2, 0.0}, {0.3, 0.3}, {1.0, 1.0},
                                               {0.0, 0.0}, {inf, 1.0},   {-inf, 0.0}};
    for (auto const& c : cases) {
        // The core constructor takes the position, then the value, then the width.
        Slider made(nuv::core::Point(0, 0), c.first, 100);
        EXPECT_DOUBLE_EQ(c.second, made.value()) << c.first;
        // Moving to 0.5 first means the next setValue starts from a different value, so the check
        // shows setValue clamps by itself and not only in the constructor.
        made.setValue(0.5);
        made.setValue(c.first);
        EXPECT_DOUBLE_EQ(c.second, made.value()) << c.first;
    }
    Slider slider(nuv::core::Point(10, 20), 0.25, 200);
    EXPECT_DOUBLE_EQ(0.25, slider.value());
    // A NaN leaves the value as it was.
    slider.setValue(std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(0.25, slider.value());
    // The core frame keeps the given width of 200, and the height is 22.
    EXPECT_EQ(nuv::core::Rect(10, 20, 200, 22), slider.frame());
    NSRect cocoa = slider.platformWidget()->frame();
    // The AppKit view is 12 points wider than the core frame, 200 becoming 212.
    EXPECT_TRUE(NSEqualRects(NSMakeRect(10, 20, 212, 22), cocoa));
    EXPECT_EQ(nuv::core::SliderWidgetType, slider.type());

    // A default-constructed slider has nothing behind it, so setValue and valueChanging do
    // nothing, and the value reads as 0 with no callback.
    Slider empty;
    empty.setValue(0.5);
    empty.valueChanging();
    EXPECT_EQ(0.0, empty.value());
    EXPECT_EQ(nullptr, empty.valueChangingCallback());
}

TEST_F(SliderTest, OnlyMovesAndValueChangingRunTheCallbackAndNeverReentrantly)
{
    Counts counts;
    Slider slider(nuv::core::Point(10, 10), 0.5, 200);
    // The callback calls valueChanging itself, so a run that allowed re-entry would count more
    // than once per action.
    slider.setValueChangingCallback(CountingCallback(&counts, [&] { slider.valueChanging(); }));
    // Setting the value from code does not run the callback.
    slider.setValue(0.7);
    EXPECT_EQ(0, counts.runs);
    slider.valueChanging();
    EXPECT_EQ(1, counts.runs);
    // The test owns the widget handed back and compares it with the slider by equality.
    std::unique_ptr<nuv::core::Widget> last(nuv::core::Widget::lastValueChangingWidget());
    ASSERT_NE(nullptr, last);
    EXPECT_TRUE(*last == slider);

    // Press, two drags, release: one action each, the callback's own call refused each time.
    TestWindow window(1);
    window.add(slider);
    NSView* view = slider.platformWidget();
    // Four points give a press, two drags and a release: four actions, taking the count from 1 to
    // 5. The last point, at x 400, lies past the 200-wide bar, so the value clamps to 1.
    ak::dragAlong(window.ns, {window.at(view, NSMakePoint(100, 11)), window.at(view, NSMakePoint(150, 11)),
                              window.at(view, NSMakePoint(180, 11)), window.at(view, NSMakePoint(400, 11))});
    EXPECT_EQ(5, counts.runs);
    EXPECT_DOUBLE_EQ(1.0, slider.value());
    // Two points give a press and a release, two more runs, and x -50 clamps the value to 0.
    ak::dragAlong(window.ns, {window.at(view, NSMakePoint(100, 11)), window.at(view, NSMakePoint(-50, 11))});
    EXPECT_EQ(7, counts.runs);
    EXPECT_DOUBLE_EQ(0.0, slider.value());
    // AppKit never sends the click callback.
    Counts clicks;
    // The plugin-side object is reached through the core handle to set the click callback, which
    // takes a heap pointer made by clone.
    nuv::plugin::Slider* impl = dynamic_cast<nuv::plugin::Slider*>(nuv::core::__accessImpl(slider));
    impl->setClickCallback(CountingCallback(&clicks).clone());
    // A press and release at one spot still runs no click callback.
    ak::dragAlong(window.ns, {window.at(view, NSMakePoint(100, 11)), window.at(view, NSMakePoint(100, 11))});
    EXPECT_EQ(0, clicks.runs);
    // Calling ClickWidget::click directly does run it.
    impl->ClickWidget::click();
    EXPECT_EQ(1, clicks.runs);
    window.remove(slider);
}

TEST_F(SliderTest, ReplacingTheClickCallbackDeletesTheOldOneOnce)
{
    nuv::plugin::Slider slider(nuv::plugin::Point(0, 0), 100, 0.5);
    Counts a, b;
    slider.setClickCallback(new CountingCallback(&a));
    // One slot serves clicks and double-clicks, so both getters return the same pointer.
    EXPECT_EQ(slider.clickCallback(), slider.ClickWidget::doubleClickCallback());
    slider.setClickCallback(new CountingCallback(&b));
    // Replacing the callback deletes the old one exactly once.
    EXPECT_EQ(1, a.deleted);
    slider.ClickWidget::doubleClick();
    EXPECT_EQ(1, b.runs);
    EXPECT_EQ(0, a.runs);
    // A run goes through a copy of the callback, which is deleted after it.
    int runCopies = b.deleted;
    slider.setClickCallback(nullptr);
    EXPECT_EQ(runCopies + 1, b.deleted);
    EXPECT_EQ(nullptr, slider.ClickWidget::doubleClickCallback());
    EXPECT_EQ(nullptr, slider.doubleClickCallback());
    // One handed to the double-click slot is only disposed of.
    slider.setDoubleClickCallback(new CountingCallback(&a));
    EXPECT_EQ(2, a.deleted);
    slider.setClickCallback(new CountingCallback(&a));
}

TEST_F(SliderTest, TheKnobSitsOnTheBarInTheTheme)
{
    struct Case {
        double value;
        bool dark;
        double knobX;
        // Each expected knob x is the value times 191 (the 200-wide bar less the 9-wide knob),
        // rounded: 0.5 gives 95.5 and so 96, and 0.25 gives 47.75 and so 48.
        double knobHeight;  // the host's pictures: 153 is 11 high, 154 is 12
    } cases[] = {{0.5, false, 96, 11}, {0.0, false, 0, 11}, {1.0, true, 191, 12}, {0.25, true, 48, 12}};
    for (Case const& c : cases) {
        // The theme is global host state; it is set before the window is built and reset to light
        // after the loop so later tests draw in the light theme.
        host::setUIThemeDark(c.dark);
        TestWindow window(1);
        Slider slider(nuv::core::Point(10, 10), c.value, 200);
        window.add(slider);
        DisplayList items = itemsOfView(window.draw(), "x3b1d7e42CocoaSlider");
        int images = 0;
        for (DisplayItem const& it : items) {
            if (it.kind == DisplayItem::Image) {
                ++images;
                // The knob is always drawn 9 by 11 at y 3, whatever the source picture's height.
                EXPECT_TRUE(NSEqualRects(NSMakeRect(c.knobX, 3, 9, 11), it.rect)) << c.value;
                EXPECT_EQ(c.knobHeight, it.fromRect.size.height) << c.value;
            }
            if (it.kind == DisplayItem::FillRect) {
                // The bar is a 4-high fill across the full width at y 5, with a red part of 0.14
                // in the dark theme and 0.6 in the light one.
                EXPECT_TRUE(NSEqualRects(NSMakeRect(0, 5, 200, 4), it.rect));
                EXPECT_NEAR(c.dark ? 0.14 : 0.6, it.color.r, 1e-6);
            }
            if (it.kind == DisplayItem::FrameRect) {
                EXPECT_TRUE(sameColor(theme(10, 80), it.color));
            }
        }
        // Exactly one image, the knob, is drawn per slider.
        EXPECT_EQ(1, images) << c.value;
        window.remove(slider);
    }
    host::setUIThemeDark(false);
}

TEST_F(SliderTest, DuplicatesAreIndependent)
{
    Counts changing, clicks;
    Slider slider(nuv::core::Point(0, 0), 0.4, 120);
    slider.setValueChangingCallback(CountingCallback(&changing));
    dynamic_cast<nuv::plugin::Slider*>(nuv::core::__accessImpl(slider))->setClickCallback(CountingCallback(&clicks).clone());
    std::unique_ptr<Slider> copy;
    {
        TestWindow window(2);
        window.add(slider);
        // The duplicate is made while the original is in a window, yet it is not in that window.
        copy.reset(slider.duplicate());
        ASSERT_NE(nullptr, copy);
        // The copy is a distinct widget, not equal to the original.
        EXPECT_FALSE(*copy == slider);
        EXPECT_DOUBLE_EQ(0.4, copy->value());
        EXPECT_EQ(slider.frame(), copy->frame());
        EXPECT_EQ(nullptr, nuv::core::__accessImpl(*copy)->window());
        // Each holds its own callback object.
        EXPECT_NE(slider.valueChangingCallback(), copy->valueChangingCallback());
        copy->setValue(0.9);
        EXPECT_DOUBLE_EQ(0.4, slider.value());
    }
    int deleted = changing.deleted;
    // Assigning an empty slider releases the original's callback, so its deletion count rises.
    slider = Slider();
    EXPECT_GT(changing.deleted, deleted);
    // The copy's callback still runs after the original's is gone.
    copy->valueChanging();
    EXPECT_EQ(1, changing.runs);
    // The copy also carries its own click callback.
    dynamic_cast<nuv::plugin::Slider*>(nuv::core::__accessImpl(*copy))->ClickWidget::click();
    EXPECT_EQ(1, clicks.runs);
}
