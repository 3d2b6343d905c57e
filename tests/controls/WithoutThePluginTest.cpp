// Once the plug-in object is gone, no control of this family draws anything.
#include <functional>
#include <memory>

#include "framework/core/controls/Box.h"
#include "framework/core/controls/ColorWell.h"
#include "framework/core/controls/CustomWidget.h"
#include "framework/core/controls/Divider.h"
#include "framework/core/controls/RadioButton.h"
#include "framework/core/controls/Slider.h"
#include "framework/core/controls/Stepper.h"
#include "tests/controls/ControlsFixture.h"

TEST_F(ControlsTest, NothingIsDrawnWithoutThePluginObject)
{
    // counts.runs is checked after each display pass to see how many times the custom control's
    // callback has run.
    Counts counts;
    // Declared before window, so window is destroyed first and never outlives the controls it was
    // given by reference.
    std::vector<std::unique_ptr<nuv::core::Widget>> widgets;
    widgets.emplace_back(new nuv::core::Box(nuv::core::Rect(0, 0, 50, 50), "Box"));
    widgets.emplace_back(new nuv::core::Divider(nuv::core::Point(0, 0), 50, nuv::core::Divider::VerticalDirection));
    widgets.emplace_back(new nuv::core::RadioButton(nuv::core::Point(0, 0), "Radio", 60.0, nuv::core::RadioButton::OnState));
    widgets.emplace_back(new nuv::core::Slider(nuv::core::Point(0, 0), 0.5, 100));
    widgets.emplace_back(new nuv::core::Stepper(nuv::core::Point(0, 0)));
    widgets.emplace_back(new nuv::core::ColorWell(nuv::core::Rect(0, 0, 20, 20), nuv::core::ArtColor()));
    // Kept as a raw pointer only so its callback can be set before the vector below takes
    // ownership.
    auto* custom = new nuv::core::CustomWidget(nuv::core::Rect(0, 0, 20, 20));
    custom->setDrawCallback(CountingCallback(&counts));
    widgets.emplace_back(custom);
    TestWindow window(1);
    for (auto const& w : widgets)
        window.add(*w);
    // The items each control's view draws in a display pass of the window.
    auto drawn = [&] {
        std::vector<size_t> sizes;
        DisplayList list = window.draw();
        for (auto const& w : widgets) {
            size_t n = 0;
            // Items are picked by the class name of each control's platform widget. The BeginView
            // and EndView markers are not counted, so a view that draws nothing gives 0.
            for (DisplayItem const& it : itemsOfView(list, w->platformWidget()->classNameOfInstance()))
                n += it.kind != DisplayItem::BeginView && it.kind != DisplayItem::EndView;
            sizes.push_back(n);
        }
        return sizes;
    };
    // In the first pass each control must draw at least one item, and the custom callback has run
    // exactly once.
    std::vector<size_t> before = drawn();
    for (size_t i = 0; i < widgets.size(); ++i)
        EXPECT_LT(0u, before[i]) << widgets[i]->type();
    EXPECT_EQ(1, counts.runs);
    // host belongs to the fixture. After quit, every view must count 0 and counts.runs must stay
    // at 1, so the callback is not run in the second pass.
    host.quit();
    for (size_t n : drawn())
        EXPECT_EQ(0u, n);
    EXPECT_EQ(1, counts.runs);
}
