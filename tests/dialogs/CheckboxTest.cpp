// The checkbox: state normalisation, a user's click on a mixed box, the shared click callback, the
// box pictures by theme, and copies.
#include <memory>

#include "framework/Sources/controls/nuvpluginButton.h"
#include "framework/Sources/controls/nuvpluginCheckbox.h"
#include "framework/cocoa/x3b1d7e42CocoaCheckbox.h"
#include "framework/cocoa/x3b1d7e42CocoaCheckboxCell.h"
#include "framework/core/controls/Checkbox.h"
#include "framework/core/windows/ModalDialog.h"
#include "platform/appkit/NSButton.h"
#include "platform/appkit/NSWindow.h"
#include "platform/host/UIThemeSuite.h"
#include "tests/dialogs/DialogsFixture.h"

using nuv::core::Checkbox;

namespace {

// Clicks the view, runs one pass of queued events, then moves the clock on so the deferred click
// action fires; a failed ASSERT returns from this helper only.
void press(NSView* view)
{
    ASSERT_NE(nullptr, view);
    ak::click(view);
    ak::runPasses(1);
    ak::advanceClock(0.01);
}

class CheckboxTest : public DialogsTest {};

}  // namespace

TEST_F(CheckboxTest, EveryStateIsNormalised)
{
    // An input of -1 reads back as MixedState and 0 and 1 as off and on; any other value, such as
    // 2 or -7, becomes OffState.
    const std::pair<int32_t, Checkbox::StateType> cases[] = {
        {-1, Checkbox::MixedState}, {0, Checkbox::OffState}, {1, Checkbox::OnState},
        {2, Checkbox::OffState},    {-7, Checkbox::OffState},
    };
    for (auto const& c : cases) {
        Checkbox made(nuv::core::Point(0, 0), "Made", 100.0, Checkbox::StateType(c.first));
        EXPECT_EQ(c.second, made.state()) << c.first;
        // This box starts OnState, so an OffState result can only come from setState overwriting
        // it.
        Checkbox set(nuv::core::Point(0, 0), "Set", 100.0, Checkbox::OnState);
        set.setState(Checkbox::StateType(c.first));
        EXPECT_EQ(c.second, set.state()) << c.first;
    }
    Checkbox box(nuv::core::Point(0, 0), "Box", 100.0, Checkbox::OffState);
    box.setChecked(true);
    EXPECT_EQ(Checkbox::OnState, box.state());
    box.setChecked(false);
    EXPECT_EQ(Checkbox::OffState, box.state());

    // A default-constructed box has no widget behind it: setState is ignored, state() reads
    // OffState and there is no click callback.
    Checkbox empty;
    EXPECT_TRUE(empty.isEmpty());
    empty.setState(Checkbox::OnState);
    EXPECT_EQ(Checkbox::OffState, empty.state());
    EXPECT_EQ(nullptr, empty.clickCallback());
}

TEST_F(CheckboxTest, AClickTurnsAMixedBoxOnAndRunsTheCallbackOnce)
{
    Counts counts;
    Checkbox box(nuv::core::Point(20, 76), "Check for updates every", 165.0, Checkbox::MixedState);
    box.setClickCallback(CountingCallback(&counts));
    nuv::core::ModalDialog dialog("Box", nuv::core::Size(320, 150));
    dialog.addWidget(box);
    // scriptModal queues steps that run while dialog.show() blocks in its modal loop; the final
    // dismiss step is what lets show() return.
    ak::scriptModal({[&] {
                         NSControl* control = ak::findControlByTitle(ak::keyWindow(), "Check for updates every");
                         ASSERT_NE(nullptr, control);
                         press(control);
                     },
                     [&] { dialog.dismiss(); }});
    dialog.show();
    // The user's click turns a mixed box on, not off. The Cocoa button does not allow the mixed
    // state, so later clicks only toggle between on and off.
    EXPECT_EQ(Checkbox::OnState, box.state());
    EXPECT_EQ(1, counts.runs);
    auto* cocoa = dynamic_cast<NSButton*>(box.platformWidget());
    ASSERT_NE(nullptr, cocoa);
    EXPECT_FALSE(cocoa->allowsMixedState());

    // A double click toggles twice and runs the one callback twice.
    ak::scriptModal({[&] {
                         ak::doubleClick(ak::findControlByTitle(ak::keyWindow(), "Check for updates every"));
                         ak::runPasses(2);
                         ak::advanceClock(0.01);
                     },
                     [&] { dialog.dismiss(); }});
    dialog.show();
    // The box starts on, so two toggles leave it on, and runs goes from 1 to 3.
    EXPECT_EQ(Checkbox::OnState, box.state());
    EXPECT_EQ(3, counts.runs);
    dialog.destroy();
}

TEST_F(CheckboxTest, ProgramClicksRunTheCallbackWithoutTogglingAndNotWhenDisabled)
{
    Counts counts;
    Checkbox box(nuv::core::Point(0, 0), "Box", 100.0, Checkbox::OffState);
    box.setClickCallback(CountingCallback(&counts));
    // A program click runs the callback but leaves the state at OffState; once the box is
    // disabled, click() runs nothing.
    box.click();
    EXPECT_EQ(1, counts.runs);
    EXPECT_EQ(Checkbox::OffState, box.state());
    box.setEnabled(false);
    box.click();
    EXPECT_EQ(1, counts.runs);
    // Replacing the callback deletes the old one exactly once (with the handed-in temporary).
    int deleted = counts.deleted;
    box.setClickCallback(CountingCallback(&counts));
    // The +2 counts the old callback held by the box and the temporary handed in; the clone the
    // box now keeps stays alive.
    EXPECT_EQ(deleted + 2, counts.deleted);
}

TEST_F(CheckboxTest, DuplicatesKeepTitleStateAndCallbackButNotTheWindow)
{
    Counts counts;
    Checkbox box(nuv::core::Point(0, 0), "Original", 100.0, Checkbox::MixedState);
    box.setClickCallback(CountingCallback(&counts));
    std::unique_ptr<Checkbox> copy(box.duplicate());
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ("Original", copy->text());
    EXPECT_EQ(Checkbox::MixedState, copy->state());
    // The copy is a separate widget, so == is false and it sits in no window. It shares the
    // callback, since a click on it counts, but not the state: setting the copy on leaves the
    // original mixed.
    EXPECT_FALSE(*copy == box);
    EXPECT_EQ(nullptr, copy->window());
    copy->click();
    EXPECT_EQ(1, counts.runs);
    copy->setState(Checkbox::OnState);
    EXPECT_EQ(Checkbox::MixedState, box.state());
}

TEST_F(CheckboxTest, TheCocoaFrameSitsAboveAndLeftOfThePointAndBoxesFollowTheTheme)
{
    nuv::plugin::Checkbox box(nuv::plugin::Point(20, 76), 165, "Title", nuv::plugin::Checkbox::OnState);
    NSRect f = box.platformWidget()->frame();
    // Built at point (20, 76), the Cocoa frame sits 2 points left and 3 up at (18, 73), with the
    // given width of 165 and a fixed height of 20.
    EXPECT_EQ(18, f.origin.x);
    EXPECT_EQ(73, f.origin.y);
    EXPECT_EQ(165, f.size.width);
    EXPECT_EQ(20, f.size.height);

    struct Case {
        NSControlStateValue state;
        short light, dark;
    } cases[] = {{NSControlStateValueOff, 155, 158}, {NSControlStateValueMixed, 156, 159}, {NSControlStateValueOn, 157, 160}};
    for (Case const& c : cases) {
        EXPECT_EQ(c.light, x3b1d7e42CocoaCheckboxCell::boxImageID(c.state, false));
        EXPECT_EQ(c.dark, x3b1d7e42CocoaCheckboxCell::boxImageID(c.state, true));
    }
    // The window type chooses the font size passed to the button measure: 12 for modal and
    // floating dialogs, 10 for control bars and panels, and 11 for any other type, such as 0.
    const std::pair<nuv::core::WindowType, double> sizes[] = {
        {nuv::core::ModalDialogWindowType, 12}, {nuv::core::FloatingDialogWindowType, 12},
        {nuv::core::ControlBarWindowType, 10},  {nuv::core::PanelWindowType, 10},
        {nuv::core::WindowType(0), 11},
    };
    for (auto const& s : sizes)
        EXPECT_DOUBLE_EQ(nuv::plugin::Button::idealWidth("A longer title", 20, s.second),
                         Checkbox::idealWidth("A longer title", 20, s.first))
            << s.first;
    // A smaller font gives a narrower ideal width for the same title.
    EXPECT_LT(nuv::plugin::Button::idealWidth("A longer title", 20, 10), nuv::plugin::Button::idealWidth("A longer title", 20, 12));
}

namespace {

// The framework picture drawn for the box: the host's pictures 155 to 160 are 12 points wide
// and 12 + (id - 155) high, which tells them apart; -1 when none or several were drawn.
int drawnBoxID(NSView* view)
{
    // display() rebuilds the window's display list, which is then scanned for image items only.
    NSWindow* window = view->window();
    window->display();
    int id = -1, images = 0;
    for (auto const& item : window->displayList()) {
        if (item.kind != nuvappkit::DisplayItem::Image)
            continue;
        ++images;
        EXPECT_EQ(14, item.rect.size.width);
        EXPECT_EQ(14, item.rect.size.height);
        // Every image is drawn into 14 by 14, so only the source height tells the pictures apart:
        // a source 14 high gives 155 + 14 - 12 = 157.
        id = 155 + int(item.fromRect.size.height) - 12;
    }
    // With zero or several images the result is -1, so the caller's comparison fails instead of
    // one image being picked.
    return images == 1 ? id : -1;
}

}  // namespace

TEST_F(CheckboxTest, TheBoxPictureFollowsStateAndThemeAndKeysHandTheFocusOn)
{
    Checkbox box(nuv::core::Point(20, 20), "Box", 100.0, Checkbox::MixedState);
    nuv::core::ModalDialog dialog("Box", nuv::core::Size(200, 100));
    dialog.addWidget(box);
    struct Case {
        Checkbox::StateType state;
        bool dark;
        int id;
    } cases[] = {{Checkbox::OffState, false, 155}, {Checkbox::MixedState, false, 156}, {Checkbox::OnState, false, 157},
                 {Checkbox::OffState, true, 158},  {Checkbox::MixedState, true, 159},  {Checkbox::OnState, true, 160}};
    NSResponder* afterKey = nullptr;
    // All drawing runs inside the modal session, so the box has a shown window to draw into.
    ak::scriptModal({[&] {
                         for (Case const& c : cases) {
                             host::setUIThemeDark(c.dark);
                             box.setState(c.state);
                             EXPECT_EQ(c.id, drawnBoxID(box.platformWidget())) << c.state << " " << c.dark;
                         }
                         // The theme goes back to light before the click, so nothing after this
                         // loop runs in the dark theme.
                         host::setUIThemeDark(false);
                         // A click gives the box the focus; the next key hands it to the superview.
                         press(ak::findControlByTitle(ak::keyWindow(), "Box"));
                         EXPECT_EQ(static_cast<NSResponder*>(box.platformWidget()), ak::firstResponder(ak::keyWindow()));
                         ak::typeKey("x");
                         ak::runPasses(1);
                         afterKey = ak::firstResponder(ak::keyWindow());
                         EXPECT_EQ(static_cast<NSResponder*>(box.platformWidget()->superview()), afterKey);
                         // Once the key has moved the focus on, __cbForKeyEvent is left null.
                         EXPECT_EQ(nullptr, nuv::plugin::__cbForKeyEvent);
                     },
                     [&] { dialog.dismiss(); }});
    dialog.show();
    // afterKey stays null unless the scripted step ran to the end, so this proves the modal script
    // reached it.
    EXPECT_NE(nullptr, afterKey);
    dialog.destroy();
}
