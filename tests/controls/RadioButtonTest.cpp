// Radio buttons: frames, the group rule (by program and by the user's clicks), groups and members
// dying in either order, marks and titles in the theme, image radio buttons, and copies.
#include <memory>

#include "framework/Sources/controls/nuvpluginButton.h"
#include "framework/Sources/controls/nuvpluginRadioButton.h"
#include "framework/Sources/controls/nuvpluginRadioButtonGroup.h"
#include "framework/cocoa/x3b1d7e42CocoaHelpManager.h"
#include "framework/cocoa/x3b1d7e42CocoaRadioButtonCell.h"
#include "framework/core/controls/RadioButton.h"
#include "platform/appkit/NSButton.h"
#include "platform/appkit/NSImage.h"
#include "platform/host/FrameworkImages.h"
#include "tests/controls/ControlsFixture.h"

using nuv::core::RadioButton;
using Impl = nuv::plugin::RadioButton;

namespace {

// A four-character resource type built from the letters P, N, G and I, under which the tests
// register PNG pictures with the host.
const int kPNGI = ('P' << 24) | ('N' << 16) | ('G' << 8) | 'I';

class RadioButtonTest : public ControlsTest {
protected:
    // Three text buttons at y 10, 40 and 70 in one group.
    void makeGroup()
    {
        // The three buttons stand at x 10 and y 10, 40 and 70, are 80 wide, start off and join
        // `group`. The unique_ptrs own them; the group does not.
        for (int i = 0; i < 3; ++i) {
            b[i].reset(new Impl(nuv::plugin::Point(10, 10 + 30 * i), 80, "Choice " + std::to_string(i), Impl::OffState));
            group.add(b[i].get());
        }
    }
    // One digit per button in order, e.g. "010" when only the second is on.
    std::string states() const
    {
        std::string s;
        for (auto const& x : b)
            s += std::to_string(x->state());
        return s;
    }
    // The user's click on a member: AppKit toggles, the internal callback runs on the next pass.
    void userClick(int i, NSInteger clickCount = 1)
    {
        ak::click(b[i]->platformWidget(), clickCount);
        // AppKit toggles at once, but the button's internal callback runs only on the next pass,
        // so the state is read after one pass.
        ak::runPasses(1);
    }

    nuv::plugin::RadioButtonGroup group;
    // Declared after `group`, so the buttons are destroyed before the group when the fixture ends.
    std::unique_ptr<Impl> b[3];
};

// The mark picture drawn for the only radio button of a window: the host's pictures 155 to 166
// are 12 points wide and 12 + (id - 155) high; -1 when none or several were drawn.
int drawnMarkID(TestWindow& window)
{
    // Pictures are told apart by their source height, 12 + (id - 155): a height of 18 gives 155 +
    // 18 - 12 = 161. The drawn rectangle is 12 x 13 whatever the picture.
    int id = -1, images = 0;
    for (DisplayItem const& it : itemsOfView(window.draw(), "x3b1d7e42CocoaRadioButton")) {
        if (it.kind != DisplayItem::Image)
            continue;
        ++images;
        EXPECT_EQ(12, it.rect.size.width);
        EXPECT_EQ(13, it.rect.size.height);
        id = 155 + int(it.fromRect.size.height) - 12;
    }
    return images == 1 ? id : -1;
}

}  // namespace

TEST_F(RadioButtonTest, FramesAndConstruction)
{
    RadioButton text(nuv::core::Point(20, 30), "Text", 100.0, RadioButton::OnState);
    // The core frame is the one asked for, with a height of 22, while the platform frame sits 3 to
    // the left and 4 up, at (17, 26).
    EXPECT_TRUE(NSEqualRects(NSMakeRect(17, 26, 100, 22), text.platformWidget()->frame()));
    EXPECT_EQ(nuv::core::Rect(20, 30, 100, 22), text.frame());
    EXPECT_EQ(RadioButton::OnState, text.state());
    EXPECT_EQ("Text", text.text());
    EXPECT_EQ(nuv::core::RadioButtonWidgetType, text.type());

    // The width comes from Button::idealWidth for height 22; the invalid state 7 becomes off; a
    // panel's ideal width is narrower than a modal dialog's.
    RadioButton dialog(nuv::core::Point(0, 0), "A longer title", nuv::core::ModalDialogWindowType, RadioButton::StateType(7));
    EXPECT_DOUBLE_EQ(nuv::plugin::Button::idealWidth("A longer title", 22, 12), dialog.frame().size.width);
    EXPECT_EQ(22, dialog.frame().size.height);
    EXPECT_EQ(RadioButton::OffState, dialog.state());
    EXPECT_LT(RadioButton::idealWidth("A longer title", 22, nuv::core::PanelWindowType),
              RadioButton::idealWidth("A longer title", 22, nuv::core::ModalDialogWindowType));

    host.addResource(kPNGI, 700, "", host::makePNG(20, 20, 100));
    // The image button's platform frame has the same 3 and 4 offset, (7, 6); its text stays empty
    // whatever is set.
    RadioButton image(nuv::core::Rect(10, 10, 24, 24), nuv::core::ImageWithRolloverIDs(700, 0, 0, 0), true, true);
    EXPECT_TRUE(NSEqualRects(NSMakeRect(7, 6, 24, 24), image.platformWidget()->frame()));
    EXPECT_EQ(RadioButton::OnState, image.state());
    EXPECT_TRUE(image.hasBorders());
    EXPECT_EQ("", image.text());
    image.setText("ignored");
    EXPECT_EQ("", image.text());
    EXPECT_FALSE(image.backgroundRollover());
    image.setBackgroundRollover(true);
    image.setImageIDs(nuv::core::ImageWithRolloverIDs(700, 0, 701, 0));
    EXPECT_TRUE(image.backgroundRollover());
    EXPECT_EQ(701, image.imageIDs().darkID);
    auto* cocoa = dynamic_cast<NSButton*>(image.platformWidget());
    ASSERT_NE(nullptr, cocoa);
    EXPECT_TRUE(cocoa->isBordered());
    ASSERT_NE(nullptr, cocoa->image());
    EXPECT_EQ(20, cocoa->image()->size().width);

    // The control is never allowed the mixed state: mixed shows as on.
    text.setState(RadioButton::MixedState);
    EXPECT_EQ(RadioButton::OnState, text.state());
    EXPECT_FALSE(cocoa->allowsMixedState());

    // A default handle ignores setState and click and stays off.
    RadioButton empty;
    empty.setState(RadioButton::OnState);
    empty.click();
    EXPECT_EQ(RadioButton::OffState, empty.state());
    EXPECT_FALSE(empty.hasBorders());
    EXPECT_EQ(nullptr, empty.group());
    EXPECT_EQ(nullptr, empty.clickCallback());
    EXPECT_EQ(nuv::core::ImageWithRolloverIDs(), empty.imageIDs());
    EXPECT_EQ(nullptr, text.group());
}

TEST_F(RadioButtonTest, TheGroupRuleByProgram)
{
    makeGroup();
    struct Step {
        std::string what;
        // When button is -1, `state` is reused as the index of the button made default.
        int button;  // -1: set the default button to `state` (-1 none)
        Impl::StateType state;
        std::string after;
    } steps[] = {
        {"second on", 1, Impl::OnState, "010"},
        {"third on turns the second off", 2, Impl::OnState, "001"},
        {"first off changes nothing", 0, Impl::OffState, "001"},
        {"third off leaves all off", 2, Impl::OffState, "000"},
        {"first is the default", -1, Impl::StateType(0), "000"},
        {"a non-default member off brings the default on", 1, Impl::OffState, "100"},
        {"the default off while none is on leaves all off", 0, Impl::OffState, "000"},
        {"chosen twice stays chosen", 2, Impl::OnState, "001"},
        {"chosen again", 2, Impl::OnState, "001"},
    };
    for (Step const& s : steps) {
        if (s.button < 0)
            group.setDefaultButton(b[s.state].get());
        else
            b[s.button]->setState(s.state);
        EXPECT_EQ(s.after, states()) << s.what;
    }
    EXPECT_EQ(b[0].get(), group.defaultButton());
}

TEST_F(RadioButtonTest, GroupsRefuseStrangersAndForgetTheirDefault)
{
    makeGroup();
    nuv::plugin::RadioButtonGroup other;
    Impl stranger(nuv::plugin::Point(0, 0), 50, "S", false);
    other.add(&stranger);
    // The group refuses a member of another group, a button it already lists, and null, so it
    // keeps 3 buttons.
    group.add(&stranger);  // belongs to another group
    group.add(b[0].get()); // already listed
    group.add(nullptr);
    EXPECT_EQ(3u, group.buttons()->size());
    EXPECT_EQ(&other, stranger.group());
    EXPECT_TRUE(other.hasButton(&stranger));
    EXPECT_FALSE(group.hasButton(&stranger));
    EXPECT_FALSE(group.hasButton(nullptr));

    group.setDefaultButton(b[1].get());
    // The stranger cannot become default, so b1 remains default. Removing b1 clears the default as
    // well as b1's group.
    group.setDefaultButton(&stranger);
    EXPECT_EQ(b[1].get(), group.defaultButton());
    group.remove(&stranger);
    EXPECT_EQ(&other, stranger.group());
    group.remove(b[1].get());
    EXPECT_EQ(nullptr, group.defaultButton());
    EXPECT_EQ(nullptr, b[1]->group());
    EXPECT_EQ(2u, group.buttons()->size());
    group.setDefaultButton(nullptr);
    EXPECT_EQ(nullptr, group.defaultButton());

    // Members and groups die in either order.
    b[0].reset();
    EXPECT_EQ(1u, group.buttons()->size());
    auto* early = new nuv::plugin::RadioButtonGroup;
    Impl member(nuv::plugin::Point(0, 0), 50, "M", true);
    early->add(&member);
    delete early;
    EXPECT_EQ(nullptr, member.group());
    member.setState(Impl::OffState);
}

TEST_F(RadioButtonTest, UsersClicksFollowTheGroupRuleAndRunTheCallbackOnce)
{
    makeGroup();
    TestWindow window(2);
    // This add overload keeps no handle. The buttons are removed by hand at the end so the window
    // does not list them after the body ends.
    for (auto& x : b)
        window.add(x.get());
    Counts counts[3];
    for (int i = 0; i < 3; ++i)
        b[i]->setClickCallback(new CountingCallback(&counts[i]));
    b[0]->setState(Impl::OnState);
    userClick(0);
    EXPECT_EQ("100", states()) << "a click on the chosen member leaves it chosen";
    EXPECT_EQ(1, counts[0].runs);
    userClick(2);
    EXPECT_EQ("001", states());
    EXPECT_EQ(1, counts[2].runs);
    userClick(1);
    userClick(1, 2);
    EXPECT_EQ("010", states()) << "both clicks of a double click act";
    EXPECT_EQ(2, counts[1].runs);
    // Disabled: AppKit does nothing and neither does the button.
    b[2]->setEnabled(false);
    userClick(2);
    EXPECT_EQ("010", states());
    EXPECT_EQ(1, counts[2].runs);

    // An ungrouped button chosen by a click stays chosen at the next click.
    Impl alone(nuv::plugin::Point(150, 10), 80, "Alone", false);
    window.add(&alone);
    for (int i = 0; i < 2; ++i) {
        ak::click(alone.platformWidget());
        ak::runPasses(1);
        EXPECT_EQ(Impl::OnState, alone.state()) << i;
    }
    // `alone` is destroyed before `window`, so it must leave the window's list first.
    window.window->removeWidget(&alone);
    for (auto& x : b)
        window.window->removeWidget(x.get());
}

TEST_F(RadioButtonTest, ReplacingTheCallbackLeavesTheInternalOneAlone)
{
    Counts a, c;
    Impl button(nuv::plugin::Point(0, 0), 80, "B", false);
    // The click and double-click slots of ClickWidget hold the same internal callback object.
    nuv::utils::Callback* internal = button.ClickWidget::clickCallback();
    EXPECT_EQ(internal, button.ClickWidget::doubleClickCallback());
    button.setClickCallback(new CountingCallback(&a));
    button.setClickCallback(new CountingCallback(&c));
    // Replacing the user click callback deletes the previous one.
    EXPECT_EQ(1, a.deleted);
    button.setDoubleClickCallback(new CountingCallback(&a));
    // The double-click callback is refused: the object given is deleted at once and the getter
    // stays null.
    EXPECT_EQ(2, a.deleted);
    EXPECT_EQ(nullptr, button.doubleClickCallback());
    EXPECT_EQ(internal, button.ClickWidget::clickCallback());
    // A double click goes through the internal callback, which runs the user click callback c once
    // and leaves the state off.
    button.ClickWidget::doubleClick();
    EXPECT_EQ(1, c.runs);
    EXPECT_EQ(Impl::OffState, button.state());
}

TEST_F(RadioButtonTest, MarksAndTitlesFollowStateThemeAndWindow)
{
    struct Case {
        Impl::StateType state;
        bool dark;
        int id;
    } cases[] = {{Impl::OffState, false, 161}, {Impl::OnState, false, 163}, {Impl::OffState, true, 164}, {Impl::OnState, true, 166}};
    for (Case const& c : cases) {
        host::setUIThemeDark(c.dark);
        TestWindow window(1);
        RadioButton button(nuv::core::Point(10, 10), "Mark", 80.0, RadioButton::StateType(c.state));
        window.add(button);
        EXPECT_EQ(c.id, drawnMarkID(window)) << c.state << c.dark;
    }
    host::setUIThemeDark(false);
    // Mixed state has its own marks, 162 in light and 165 in dark, read from the cell directly
    // because the control never shows mixed.
    EXPECT_EQ(162, x3b1d7e42CocoaRadioButtonCell::markImageID(NSControlStateValueMixed, false));
    EXPECT_EQ(165, x3b1d7e42CocoaRadioButtonCell::markImageID(NSControlStateValueMixed, true));

    // The enabled flag follows the type, so the panel button (enabled) and the dialog button
    // (disabled) differ in both. The title run must be size 10 with theme(10, 20) for the panel
    // and size 12 with theme(10, 30) for the dialog.
    for (int type : {1, 2}) {
        TestWindow window(type);
        RadioButton button(nuv::core::Point(10, 10), "Titled", 80.0, RadioButton::OffState);
        button.setEnabled(type == 1);
        window.add(button);
        bool found = false;
        for (DisplayItem const& it : itemsOfView(window.draw(), "x3b1d7e42CocoaRadioButton")) {
            if (it.kind != DisplayItem::String)
                continue;
            found = true;
            ASSERT_FALSE(it.runs.empty());
            EXPECT_EQ(type == 2 ? 12 : 10, it.runs[0].size);
            EXPECT_TRUE(sameColor(theme(10, type == 1 ? 20 : 30), it.runs[0].color));
        }
        EXPECT_TRUE(found) << type;
    }
}

TEST_F(RadioButtonTest, ImageRadioButtonsRollOverShadeAndWashOut)
{
    host.addResource(kPNGI, 700, "", host::makePNG(20, 20, 100));
    // The pictures are 20 and 21 pixels wide, so the image width shows which one is up.
    host.addResource(kPNGI, 701, "", host::makePNG(21, 20, 100));
    TestWindow window(1);
    RadioButton button(nuv::core::Rect(50, 50, 24, 24), nuv::core::ImageWithRolloverIDs(700, 701, 0, 0), false, true);
    window.add(button);
    auto* cocoa = dynamic_cast<NSButton*>(button.platformWidget());
    NSPoint inside = window.at(cocoa, NSMakePoint(12, 12));
    // The first move starts the pointer outside the button, so the next move enters it.
    ak::mouseMoved(window.ns, NSMakePoint(5, 5));
    ak::mouseMoved(window.ns, inside);
    EXPECT_EQ(21, cocoa->image()->size().width) << "the rollover picture";
    DisplayList over;
    for (DisplayItem const& it : itemsOfView(window.draw(), "x3b1d7e42CocoaRadioButton"))
        if (it.kind == DisplayItem::FillRect || it.kind == DisplayItem::FrameRect)
            over.push_back(it);
    ASSERT_LE(2u, over.size());
    // On and hovered: the face is the theme background lightened, then darkened.
    nuv::plugin::Color face = nuv::plugin::Illustrator::instance()->uiThemeColor(
        nuv::plugin::Illustrator::PanelThemeWindow, nuv::plugin::Illustrator::BackgroundThemeComponent);
    // Lightened by 0.2 and then darkened by 0.4, in that order.
    face.lighten(0.2);
    face.darken(0.4);
    EXPECT_EQ(DisplayItem::FillRect, over[0].kind);
    EXPECT_TRUE(sameColor(nuvappkit::Rgba{face.r, face.g, face.b, 1}, over[0].color));
    EXPECT_EQ(DisplayItem::FrameRect, over[1].kind) << "hovered buttons are framed";
    ak::mouseMoved(window.ns, NSMakePoint(5, 5));
    EXPECT_EQ(20, cocoa->image()->size().width) << "the normal picture again";

    // The tooltip shows after the mouse rests a second over the button and goes when it leaves.
    button.setTooltip("Pick me");
    EXPECT_EQ("Pick me", button.tooltip());
    EXPECT_EQ(nullptr, cocoa->toolTip()) << "the control's own tooltip is never set";
    ak::mouseMoved(window.ns, inside);
    ak::mouseMoved(window.ns, NSMakePoint(inside.x + 1, inside.y));
    ak::advanceClock(0.5);
    EXPECT_FALSE(x3b1d7e42CocoaHelpManager::shared()->visible());
    // The tooltip is still hidden after 0.5 seconds and shown after 1.1, since the clock is
    // manual.
    ak::advanceClock(0.6);
    EXPECT_TRUE(x3b1d7e42CocoaHelpManager::shared()->visible());
    ak::mouseMoved(window.ns, NSMakePoint(5, 5));
    // The hide is checked only after one pass.
    ak::runPasses(1);
    EXPECT_FALSE(x3b1d7e42CocoaHelpManager::shared()->visible());

    button.setEnabled(false);
    bool washed = false;
    for (DisplayItem const& it : itemsOfView(window.draw(), "x3b1d7e42CocoaRadioButton"))
        if (it.kind == DisplayItem::FillRect && it.operation == 5) {
            washed = true;
            // The wash covers the whole 24 x 24 bounds at half alpha.
            EXPECT_TRUE(NSEqualRects(NSMakeRect(0, 0, 24, 24), it.rect));
            EXPECT_NEAR(0.5, it.color.a, 1e-9);
        }
    EXPECT_TRUE(washed);
    // A larger frame keeps one tracking area, over the new bounds.
    button.setFrame(nuv::core::Rect(50, 50, 40, 40));
    ASSERT_EQ(1u, cocoa->trackingAreaList().size());
}

TEST_F(RadioButtonTest, DuplicatesAreIndependentAndBelongToNoGroup)
{
    makeGroup();
    Counts counts;
    b[1]->setClickCallback(new CountingCallback(&counts));
    b[1]->setState(Impl::OnState);
    std::unique_ptr<Impl> copy(b[1]->clone());
    // A clone joins no group, so making it off leaves the group at "010".
    EXPECT_EQ(nullptr, copy->group());
    EXPECT_EQ(Impl::OnState, copy->state());
    EXPECT_EQ("Choice 1", copy->text());
    EXPECT_NE(b[1]->clickCallback(), copy->clickCallback());
    copy->setState(Impl::OffState);
    EXPECT_EQ("010", states());
    b[1].reset();
    // The clone's callback is its own object and still counts after b[1] and its callback are
    // gone.
    copy->ClickWidget::click();
    EXPECT_EQ(1, counts.runs);

    RadioButton handle(nuv::core::Point(0, 0), "H", 60.0, RadioButton::OnState);
    handle.setClickCallback(CountingCallback(&counts));
    std::unique_ptr<RadioButton> dup(handle.duplicate());
    // The duplicate is a separate widget in no window, and its cloned callback counts into the
    // shared counter.
    EXPECT_FALSE(*dup == handle);
    EXPECT_EQ(RadioButton::OnState, dup->state());
    EXPECT_EQ(nullptr, dup->window());
    dup->click();
    EXPECT_EQ(2, counts.runs);
}
