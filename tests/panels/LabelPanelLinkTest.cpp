/*
 * Tests how a label linked to a panel shows that panel's controls as copies in a borderless
 * pop-up. LabelLink builds on PopupTest. The fixture's source panel holds one button. A separate
 * shown host panel, the opener, holds the label, which is linked to the source panel's
 * implementation. An Elsewhere object takes key status so that an open pop-up hides itself. Each
 * test drives clicks and the manual clock, then checks the pop-up's visibility, placement, hide
 * time and lifetime as links change or the label and panels go away. TearDown undoes SetUp in
 * reverse and restores the screen frames.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Sources/controls/nuvpluginButton.h"
#include "framework/Sources/controls/nuvpluginLabel.h"
#include "framework/Sources/controls/nuvpluginTextField.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/cocoa/x3b1d7e42CocoaBorderlessPanel.h"
#include "framework/cocoa/x3b1d7e42CocoaTextLabel.h"
#include "framework/core/controls/Label.h"
#include "platform/appkit/NSAttributedString.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSNumber.h"
#include "platform/appkit/NSScreen.h"
#include "platform/appkit/NSWindow.h"
#include "platform/system/SystemClock.h"
#include "tests/panels/Elsewhere.h"
#include "tests/panels/PopupFixture.h"

using nuv::plugin::BorderlessPanel;
using nuv::plugin::Point;
using nuv::plugin::Rect;
using nuv::plugin::Size;
namespace np = nuv::plugin;
using paneltest::Elsewhere;

// A label in a shown host panel ("Opener"), linked to the fixture's panel.
class LabelLink : public PopupTest {
protected:
    void SetUp() override
    {
        PopupTest::SetUp();
        // This is the only control in the source panel, so a pop-up built from it holds exactly
        // one copy, as the first test checks.
        add(new np::Button(Point(10, 10), 60, "Go", nullptr));
        opener.reset(new nuv::core::Panel("Opener", nuv::core::Size(120, 60), false, false, nuv::core::ImageIDs()));
        opener->show();
        openerImpl = nuv::core::__accessImpl(*opener);
        // The label is a raw pointer owned by this fixture, not by controls. dropLabel removes and
        // deletes it.
        label = new np::Label(Point(20, 10), 60, "More");
        openerImpl->addWidget(label);
        label->setLinkedPanel(impl);
        // A separate window that can take key status. Its takeKey() makes an open pop-up lose key
        // and hide.
        other.reset(new Elsewhere);
    }

    void TearDown() override
    {
        // Steps run in reverse of SetUp. Elsewhere and the label go before the opener is
        // destroyed, and the opener goes before the base destroys the source panel and checks that
        // no pop-up is left.
        other.reset();
        dropLabel();
        opener->destroy();
        opener.reset();
        // Restores a single 1920×1080 screen, because ThePopupStaysWithinTheSpanOfAllScreens
        // replaces the screen frames.
        NSScreen::setScreenFrames({NSMakeRect(0, 0, 1920, 1080)});
        PopupTest::TearDown();
    }

    void dropLabel()
    {
        // The null check lets a test drop the label early and TearDown call this again harmlessly.
        if (!label)
            return;
        openerImpl->removeWidget(label);
        delete label;
        label = nullptr;
    }

    // The host window the label's view sits in. Tests move its origin to place the pop-up in
    // screen coordinates.
    NSWindow* openerWindow() const { return label->platformWidget()->window(); }

    std::unique_ptr<nuv::core::Panel> opener;
    np::Panel* openerImpl = nullptr;
    np::Label* label = nullptr;
    std::unique_ptr<Elsewhere> other;
};

TEST_F(LabelLink, AClickOpensTheFilledPopupUnderTheLabelAndTheNextClickHidesIt)
{
    // Clicks toggle. The first click opens a key pop-up of impl under the label. The second hides
    // it. A later click shows the same pop-up object again rather than building a new one.
    openerWindow()->setFrameOrigin(NSMakePoint(300, 400));
    label->click();
    BorderlessPanel* popup = label->popup();
    ASSERT_NE(nullptr, popup);
    EXPECT_TRUE(popup->visible());
    EXPECT_TRUE(popup->platformBorderlessPanel()->isKeyWindow());
    EXPECT_EQ(impl, popup->sourcePanel());
    EXPECT_EQ(1u, popup->copies().size());
    EXPECT_EQ(206.0, popup->size().width);
    EXPECT_EQ(126.0, popup->size().height);
    // The top-left corner sits at the label's left edge, half the label's height below its bottom.
    NSRect inWindow = label->platformWidget()->convertRect_toView(label->platformWidget()->bounds(), nullptr);
    EXPECT_NEAR(300 + inWindow.origin.x, popup->origin().x, 1e-9);
    EXPECT_NEAR(400 + inWindow.origin.y - 9, popup->origin().y, 1e-9);
    // A top-level pop-up has no parent to hide along with it. In the nested test, dismissLater is
    // the outer pop-up.
    EXPECT_EQ(nullptr, popup->dismissLater());

    label->click();
    EXPECT_FALSE(popup->visible());
    // Moves well past the interval after a hide in which a click is ignored, so this click reopens
    // the pop-up.
    ak::advanceClock(0.5);
    label->click();
    EXPECT_TRUE(popup->visible());
    EXPECT_EQ(popup, label->popup());
}

TEST_F(LabelLink, AClickWithinAFifthOfASecondOfThePopupHidingItselfLeavesItHidden)
{
    label->click();
    BorderlessPanel* popup = label->popup();
    ASSERT_NE(nullptr, popup);
    // Losing key to another window hides the pop-up and stamps its hide time.
    other->takeKey();
    ASSERT_FALSE(popup->visible());
    double hidden = popup->timeHidden();
    // The manual clock holds still, so the hide time equals the current wall clock exactly.
    EXPECT_EQ(nuvsystem::wallClockNow(), hidden);
    // At 0.15 s after the hide the click is ignored. At 0.21 s it reopens the pop-up.
    ak::advanceClock(0.15);
    label->click();
    EXPECT_FALSE(popup->visible());
    // Past the fifth of a second (the wall clock's seconds since 1970 do not add up exactly).
    ak::advanceClock(0.06);
    label->click();
    EXPECT_TRUE(popup->visible());
    EXPECT_EQ(popup, label->popup());
}

TEST_F(LabelLink, ThePopupStaysWithinTheSpanOfAllScreens)
{
    struct Case {
        const char* where;
        NSRect second;
        CGFloat windowX;
        CGFloat expectedX;
    };
    // The main screen spans 0 to 1000. In the first case the span ends at 1000 + 800 = 1800, so
    // the 206-wide pop-up is pulled to 1800 − 206 − 10 = 1584. In the second case the span starts
    // at −800, so x becomes −790.
    std::vector<Case> cases = {
        {"past the right end of a screen on the right", NSMakeRect(1000, 0, 800, 600), 1700, 1800 - 206 - 10},
        {"left of a screen on the left", NSMakeRect(-800, 0, 800, 600), -900, -800 + 10},
        {"inside the span", NSMakeRect(-800, 0, 800, 600), -700, 0},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.where);
        NSScreen::setScreenFrames({NSMakeRect(0, 0, 1000, 800), c.second});
        openerWindow()->setFrameOrigin(NSMakePoint(c.windowX, 300));
        label->click();
        BorderlessPanel* popup = label->popup();
        ASSERT_NE(nullptr, popup);
        NSRect inWindow = label->platformWidget()->convertRect_toView(label->platformWidget()->bounds(), nullptr);
        // An expectedX of 0 marks an unclamped case. The pop-up keeps its natural x: the window x
        // (−700) plus the label's x in the window.
        CGFloat expected = c.expectedX != 0 ? c.expectedX : c.windowX + inWindow.origin.x;
        EXPECT_NEAR(expected, popup->origin().x, 1e-9);
        // Hides the pop-up and waits half a second so the next case's click opens it instead of
        // being ignored after the recent hide.
        popup->hide();
        ak::advanceClock(0.5);
    }
}

TEST_F(LabelLink, ALabelInAPopupOpensASecondOneThatHidesBothWithOneTime)
{
    nuv::core::Panel inner("Inner", nuv::core::Size(80, 40), false, false, nuv::core::ImageIDs());
    // nested is added to the source panel and linked to inner. Its copy in the outer pop-up must
    // carry the same link.
    np::Label* nested = add(new np::Label(Point(10, 40), 60, "Deeper"));
    nested->setLinkedPanel(nuv::core::__accessImpl(inner));
    label->click();
    BorderlessPanel* outer = label->popup();
    ASSERT_NE(nullptr, outer);
    np::Label* copy = copyAs<np::Label>(*outer, nested);
    ASSERT_NE(nullptr, copy);
    ASSERT_EQ(nuv::core::__accessImpl(inner), copy->linkedPanel());

    // The copy opens a pop-up of its own; the panel's label does nothing.
    copy->click();
    EXPECT_EQ(nullptr, nested->popup());
    BorderlessPanel* second = copy->popup();
    ASSERT_NE(nullptr, second);
    // Two pop-ups now exist: outer and second.
    EXPECT_EQ(2u, BorderlessPanel::__borderlessPanels.size());
    EXPECT_TRUE(second->platformBorderlessPanel()->isKeyWindow());
    EXPECT_TRUE(outer->visible());
    // outer is not held open and is second's dismissLater, so hiding second hides outer too.
    EXPECT_FALSE(outer->keepOpen());
    EXPECT_EQ(outer, second->dismissLater());

    ak::advanceClock(0.3);
    other->takeKey();
    EXPECT_FALSE(second->visible());
    EXPECT_FALSE(outer->visible());
    // Both pop-ups hide in one step and share one hide time. second then drops its dismissLater.
    EXPECT_EQ(second->timeHidden(), outer->timeHidden());
    EXPECT_EQ(nullptr, second->dismissLater());
    // Both links are cleared before inner is destroyed, so no label still points at its
    // implementation.
    nested->setLinkedPanel(nullptr);
    label->setLinkedPanel(nullptr);
    inner.destroy();
}

TEST_F(LabelLink, LinkChangesKeepThePopupForTheSamePanelAndHideAndDeleteItOtherwise)
{
    // windowsBefore and the local pool check that the pop-up's window is really released once the
    // pool drains.
    std::size_t windowsBefore = NSWindow::allWindows().size();
    NSAutoreleasePool* local = NSAutoreleasePool::push();
    label->click();
    BorderlessPanel* popup = label->popup();
    ASSERT_NE(nullptr, popup);
    np::Widget* copy = popup->copies().begin()->first;
    // Relinking the same panel keeps the same pop-up, the same copy and its visibility.
    label->setLinkedPanel(impl);
    EXPECT_EQ(popup, label->popup());
    EXPECT_EQ(copy, popup->copies().begin()->first);
    EXPECT_TRUE(popup->visible());

    // A text field link drops the panel; the pop-up is ordered out before it goes.
    np::TextField* field = add(new np::TextField(Point(0, 0), 60, ""));
    label->setLinkedTextField(field);
    EXPECT_EQ(nullptr, label->linkedPanel());
    EXPECT_EQ(nullptr, label->popup());
    EXPECT_TRUE(BorderlessPanel::__borderlessPanels.empty());
    local->drain();
    EXPECT_EQ(windowsBefore, NSWindow::allWindows().size());
    // No borderless pop-up window is left ordered on screen.
    for (NSWindow* w : NSWindow::orderedWindows())
        EXPECT_EQ(nullptr, dynamic_cast<x3b1d7e42CocoaBorderlessPanel*>(w));
    // With no panel linked, a click builds no pop-up.
    label->click();
    EXPECT_TRUE(BorderlessPanel::__borderlessPanels.empty());

    // Relinking a panel, then another: the next click builds a new pop-up.
    label->setLinkedPanel(impl);
    // Linking a panel clears the text field link on both sides.
    EXPECT_EQ(nullptr, label->linkedTextField());
    EXPECT_EQ(nullptr, field->linkedLabel());
    label->click();
    ASSERT_NE(nullptr, label->popup());
    // Linking a different panel throws away the old pop-up. A new one is built only by the next
    // click.
    label->setLinkedPanel(openerImpl);
    EXPECT_EQ(nullptr, label->popup());
    EXPECT_TRUE(BorderlessPanel::__borderlessPanels.empty());
}

TEST_F(LabelLink, DestroyingTheLabelDeletesItsPopupButNotAfterPreShutdownDeletedIt)
{
    std::size_t windowsBefore = NSWindow::allWindows().size();
    NSAutoreleasePool* local = NSAutoreleasePool::push();
    label->click();
    ASSERT_TRUE(label->popup() && label->popup()->visible());
    // Deleting the label deletes its open pop-up. After the pool drains, the window count is back
    // to before.
    dropLabel();
    EXPECT_TRUE(BorderlessPanel::__borderlessPanels.empty());
    local->drain();
    EXPECT_EQ(windowsBefore, NSWindow::allWindows().size());

    label = new np::Label(Point(20, 10), 60, "Again");
    openerImpl->addWidget(label);
    label->setLinkedPanel(impl);
    label->click();
    ASSERT_NE(nullptr, label->popup());
    // The shutdown notification deletes every pop-up, including the label's, while the label still
    // exists.
    host.notify(kAIApplicationShutdownNotifier);
    EXPECT_TRUE(BorderlessPanel::__borderlessPanels.empty());
    EXPECT_EQ(nullptr, label->popup());
    // A pop-up made later at the same address is not the label's.
    BorderlessPanel later(Point(0, 0), Size(10, 10));
    EXPECT_EQ(nullptr, label->popup());
    // Deleting the label leaves the unrelated pop-up alone, so exactly one remains. later goes out
    // of scope before TearDown checks that the list is empty.
    dropLabel();
    EXPECT_EQ(1u, BorderlessPanel::__borderlessPanels.size());
}

TEST_F(LabelLink, ALabelLinkedToAPanelIsUnderlinedInTheLinkColour)
{
    auto* view = dynamic_cast<x3b1d7e42CocoaTextLabel*>(label->platformWidget());
    ASSERT_NE(nullptr, view);
    auto underline = [&]() -> NSObject* {
        // Redraws first, so the attributed string reflects the current link before its attributes
        // are read.
        view->display();
        return view->attributedStringValue()->attribute_atIndex_effectiveRange(NSUnderlineStyleAttributeName, 0, nullptr);
    };
    NSNumber* style = dynamic_cast<NSNumber*>(underline());
    ASSERT_NE(nullptr, style);
    EXPECT_EQ(1, style->integerValue());
    // The expected colour is whatever theme colour the framework returns for this component. Only
    // r, g and b are compared.
    nuv::plugin::Color link = nuv::plugin::Illustrator::instance()->uiThemeColor(
        nuv::plugin::Illustrator::PanelThemeWindow, nuv::plugin::Illustrator::ThemeComponentType(70));
    NSColor* colour = dynamic_cast<NSColor*>(
        view->attributedStringValue()->attribute_atIndex_effectiveRange(NSForegroundColorAttributeName, 0, nullptr));
    ASSERT_NE(nullptr, colour);
    EXPECT_NEAR(link.r, colour->redComponent(), 1e-6);
    EXPECT_NEAR(link.g, colour->greenComponent(), 1e-6);
    EXPECT_NEAR(link.b, colour->blueComponent(), 1e-6);
    // Unlinking removes the underline attribute at index 0.
    label->setLinkedPanel(nullptr);
    EXPECT_EQ(nullptr, underline());

    // Through the public handle.
    nuv::core::Label handle(nuv::core::Point(0, 0), "Public", 60.0);
    EXPECT_EQ(nullptr, handle.linkedPanel());
    // The handle links by a core Panel. linkedPanel() returns a new heap handle, which the test
    // owns through unique_ptr.
    handle.setLinkedPanel(*panel);
    std::unique_ptr<nuv::core::Panel> linked(handle.linkedPanel());
    ASSERT_NE(nullptr, linked);
    EXPECT_EQ(impl, nuv::core::__accessImpl(*linked));
    handle.removeLinkedPanel();
    EXPECT_EQ(nullptr, handle.linkedPanel());
}

TEST_F(LabelLink, TheLinkEmptiesWhenItsPanelGoesAndALaterClickRunsOnlyTheClickCallback)
{
    struct Probe {
        int runs = 0;
        std::function<void()> also;
        void run()
        {
            ++runs;
            if (also)
                also();
        }
    };
    // The first pass destroys the linked panel before the click. The second destroys it from
    // inside the click callback. Either way the link becomes null, the callback runs once per
    // click, and no pop-up shows.
    for (bool fromTheCallback : {false, true}) {
        SCOPED_TRACE(fromTheCallback ? "destroyed by the click callback" : "destroyed before the click");
        std::unique_ptr<nuv::core::Panel> doomed(
            new nuv::core::Panel("Doomed", nuv::core::Size(100, 60), false, false, nuv::core::ImageIDs()));
        label->setLinkedPanel(nuv::core::__accessImpl(*doomed));
        // Its pop-up was open once.
        label->click();
        ASSERT_NE(nullptr, label->popup());
        // Hides the pop-up and waits, so the later clicks are not ignored as coming right after a
        // hide.
        label->popup()->hide();
        ak::advanceClock(0.5);
        Probe probe;
        auto destroy = [&] {
            if (!doomed)
                return;
            doomed->destroy();
            doomed.reset();
        };
        if (fromTheCallback)
            probe.also = destroy;
        else
            destroy();
        // In the second pass, the callback destroys the panel during this click, after the label
        // has begun handling it.
        label->setClickCallback(new nuv::utils::__Callback<Probe>(&probe, &Probe::run));
        label->click();
        EXPECT_EQ(1, probe.runs);
        EXPECT_EQ(nullptr, label->linkedPanel());
        EXPECT_TRUE(!label->popup() || !label->popup()->visible());
        label->click();
        EXPECT_EQ(2, probe.runs);
        EXPECT_TRUE(!label->popup() || !label->popup()->visible());
        // Clears the callback because probe is local to this pass.
        label->setClickCallback(nullptr);
    }
}
