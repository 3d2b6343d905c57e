/*
 * Tests nuv::core::ModalDialog on the dialog fixture. Each show() runs a modal session that the
 * steps given to ak::scriptModal drive one after another, so checks inside a step see the dialog
 * while it is up and dismiss() ends the session; with no script the session ends by itself. The
 * tests cover OK and Cancel layout, the chosen button, a dismiss that must not touch another
 * session, widgets and sizes changed while shown, initial focus, copies sharing one dialog, the
 * real clock and theme changes.
 */
#include <memory>

#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/windows/nuvpluginModalDialog.h"
#include "framework/core/controls/Button.h"
#include "framework/core/controls/Label.h"
#include "framework/core/controls/TextField.h"
#include "framework/core/windows/Alerts.h"
#include "framework/core/windows/ModalDialog.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSControl.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSTextField.h"
#include "platform/appkit/NSWindow.h"
#include "platform/host/UIThemeSuite.h"
#include "tests/dialogs/DialogsFixture.h"

using nuv::core::ModalDialog;

namespace {

// A click, then time for the button's deferred action (inside a modal session input is queued).
void press(NSView* view)
{
    ASSERT_NE(nullptr, view);
    ak::click(view);
    // One run-loop pass delivers the queued click; the clock then moves on so the deferred action
    // fires.
    ak::runPasses(1);
    ak::advanceClock(0.01);
}

// Options for a shown button: dismiss false keeps the dialog up after a press, and counts, when
// given, has its runs raised by the button's callback.
ModalDialog::ButtonOptions shown(Counts* counts = nullptr, bool dismiss = true, std::string const& text = "")
{
    ModalDialog::ButtonOptions o;
    o.shown = true;
    o.dismiss = dismiss;
    o.text = text;
    if (counts)
        o.setCallback(CountingCallback(counts));
    return o;
}

class ModalDialogTest : public DialogsTest {};

TEST_F(ModalDialogTest, ButtonsStandInTheStripUnderTheContent)
{
    ModalDialog both("Both", nuv::core::Size(300, 100), shown(), shown());
    std::unique_ptr<nuv::core::Button> ok(both.okButton()), cancel(both.cancelButton());
    // Worked: content 300 wide puts OK at x 200, 20 from the right edge, and Cancel 10 further
    // left at 110; both sit at y 124, inside a 60-high strip under the 100-high content.
    EXPECT_EQ(nuv::core::Rect(200, 124, 80, 21), ok->frame());
    EXPECT_EQ(nuv::core::Rect(110, 124, 80, 21), cancel->frame());
    EXPECT_EQ("OK", ok->text());
    EXPECT_EQ("Cancel", cancel->text());
    EXPECT_EQ(nuv::core::Button::DefaultButtonStyle, ok->style());
    EXPECT_EQ(nuv::core::Button::CancelButtonStyle, cancel->style());
    EXPECT_EQ(nuv::core::Size(300, 100), both.size());

    // A default ButtonOptions leaves OK out; the lone Cancel then takes OK's place at x 200.
    ModalDialog lone("Lone", nuv::core::Size(300, 100), ModalDialog::ButtonOptions(), shown(nullptr, true, "Stop"));
    std::unique_ptr<nuv::core::Button> none(lone.okButton()), stop(lone.cancelButton());
    EXPECT_TRUE(none->isEmpty());
    EXPECT_EQ(nuv::core::Rect(200, 124, 80, 21), stop->frame());
    EXPECT_EQ("Stop", stop->text());

    NSSize content{};
    ak::scriptModal({[&] {
        content = ak::keyWindow()->contentView()->frame().size;
        EXPECT_EQ(nuv::core::Size(300, 100), both.size());
        both.dismiss();
    }});
    both.show();
    EXPECT_EQ(300, content.width);
    // The window's content is 160 high, the 100 of content plus the button strip, while size()
    // still reports the content alone.
    EXPECT_EQ(160, content.height);
}

TEST_F(ModalDialogTest, ShowReturnsOnceDismissedAndTellsTheButtonChosen)
{
    Counts okRuns, cancelRuns;
    // OK does not dismiss, so after its press the second step still finds the dialog visible and
    // dismisses it itself.
    ModalDialog dialog("Name", nuv::core::Size(240, 136), shown(&okRuns, false), shown(&cancelRuns));
    EXPECT_FALSE(dialog.visible());
    bool visibleInside = false;
    ak::scriptModal({[&] { press(ak::findControlByTitle(ak::keyWindow(), "OK")); },
                     [&] {
                         visibleInside = dialog.visible();
                         dialog.dismiss();
                     }});
    dialog.show();
    EXPECT_FALSE(ak::modalScriptRanDry());
    EXPECT_TRUE(visibleInside);
    EXPECT_FALSE(dialog.visible());
    EXPECT_EQ(1, okRuns.runs);
    // chosenButton is 1 for OK, 2 for Cancel and 0 when the session ended with no button chosen.
    EXPECT_EQ(1, dialog.chosenButton());

    // Escape chooses Cancel, which dismisses, so a single step ends this session.
    ak::scriptModal({[&] { ak::typeKey("\x1b"); ak::runPasses(1); ak::advanceClock(0.01); }});
    dialog.show();
    EXPECT_EQ(2, dialog.chosenButton());
    EXPECT_EQ(1, cancelRuns.runs);
    EXPECT_EQ(1, okRuns.runs);
}

TEST_F(ModalDialogTest, WithNobodyToAnswerShowEndsAndLeavesNothingShown)
{
    ModalDialog dialog("Alone", nuv::core::Size(200, 80), shown(), shown());
    nuv::core::Label label(nuv::core::Point(10, 10), "Hello", 100.0);
    dialog.addWidget(label);
    // With no script queued nobody answers, so show returns without any button chosen.
    dialog.show();
    EXPECT_FALSE(dialog.visible());
    EXPECT_EQ(0, dialog.chosenButton());
    for (NSWindow* w : ak::windows())
        EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(nullptr, label.platformWidget()->window());
}

// Dismissing a dialog that is not shown must not end somebody else's modal session: an alert
// that is up would otherwise answer as if its Cancel had been pressed.
TEST_F(ModalDialogTest, DismissingADialogThatIsNotShownLeavesAnotherSessionRunning)
{
    ModalDialog idle("Idle", nuv::core::Size(200, 80));
    ak::scriptModal({[&] { idle.dismiss(); },
                     [&] { press(ak::findControlByTitle(ak::keyWindow(), "Acquire Ownership")); }});
    // The first step's dismiss must leave the alert up, so the second step's press reaches it and
    // both steps run.
    EXPECT_EQ(nuv::core::alerts::OkButtonResponse,
              nuv::core::alerts::question("Locked.", "Acquire Ownership", "View Only", "Close (Cancel)"));
    EXPECT_EQ(2u, ak::modalStepsRun());
}

TEST_F(ModalDialogTest, ControlsAddedOrRemovedWhileShownShowAtOnce)
{
    ModalDialog dialog("Live", nuv::core::Size(200, 80), shown(), ModalDialog::ButtonOptions());
    nuv::core::Label early(nuv::core::Point(10, 10), "Early", 60.0);
    nuv::core::Label late(nuv::core::Point(10, 40), "Late", 60.0);
    dialog.addWidget(early);
    std::string during, afterRemove;
    ak::scriptModal({[&] {
        // Widgets added and removed inside the session appear in, or vanish from, the window's
        // description at once, and the removal still holds at the next show.
        dialog.addWidget(late);
        during = ak::describeWindow(ak::keyWindow());
        dialog.removeWidget(early);
        afterRemove = ak::describeWindow(ak::keyWindow());
        dialog.dismiss();
    }});
    dialog.show();
    EXPECT_NE(std::string::npos, during.find("\"Late\"")) << during;
    EXPECT_NE(std::string::npos, during.find("\"Early\"")) << during;
    EXPECT_EQ(std::string::npos, afterRemove.find("\"Early\"")) << afterRemove;
    std::string again;
    ak::scriptModal({[&] {
        again = ak::describeWindow(ak::keyWindow());
        dialog.dismiss();
    }});
    dialog.show();
    EXPECT_EQ(std::string::npos, again.find("\"Early\"")) << again;
    EXPECT_NE(std::string::npos, again.find("\"Late\"")) << again;
}

TEST_F(ModalDialogTest, GrowingWhileShownKeepsTheCentreAndMovesTheButtons)
{
    ModalDialog dialog("Grow", nuv::core::Size(300, 100), shown(), shown());
    std::unique_ptr<nuv::core::Button> ok(dialog.okButton());
    NSRect before{}, after{};
    nuv::core::Rect okAfter;
    nuv::core::Size sizeAfter;
    ak::scriptModal({[&] {
        NSWindow* w = ak::keyWindow();
        before = w->frame();
        dialog.setSize(nuv::core::Size(340, 100));
        after = w->frame();
        okAfter = ok->frame();
        sizeAfter = dialog.size();
        dialog.dismiss();
    }});
    dialog.show();
    // Worked: going from width 300 to 340 widens the window frame by 40 and moves its origin 20
    // left, keeping the centre; OK moves from x 200 to 240, still 20 from the right edge.
    EXPECT_EQ(before.origin.x - 20, after.origin.x);
    EXPECT_EQ(before.size.width + 40, after.size.width);
    EXPECT_EQ(nuv::core::Rect(240, 124, 80, 21), okAfter);
    EXPECT_EQ(nuv::core::Size(340, 100), sizeAfter);
}

TEST_F(ModalDialogTest, ShowFocusesTheFirstEnabledTextField)
{
    ModalDialog dialog("Fields", nuv::core::Size(300, 100));
    nuv::core::TextField first(nuv::core::Point(10, 10), "one", 100), second(nuv::core::Point(10, 40), "two", 100);
    // The disabled first field is passed over, so focus goes to the second.
    first.setEnabled(false);
    dialog.addWidget(first);
    dialog.addWidget(second);
    bool firstFocused = true, secondFocused = false;
    ak::scriptModal({[&] {
        firstFocused = first.hasFocus();
        secondFocused = second.hasFocus();
        dialog.dismiss();
    }});
    dialog.show();
    EXPECT_FALSE(firstFocused);
    EXPECT_TRUE(secondFocused);
}

TEST_F(ModalDialogTest, CopiesShareOneDialogAndDestroyEmptiesThemAll)
{
    // __modals holds one entry for each distinct dialog: a copy adds none, destroy() removes it
    // and empties every copy, and a dialog going out of scope removes its own.
    size_t before = nuv::plugin::ModalDialog::__modals.size();
    {
        ModalDialog a("Shared", nuv::core::Size(100, 50));
        ModalDialog b(a);
        EXPECT_TRUE(a == b);
        EXPECT_EQ(before + 1, nuv::plugin::ModalDialog::__modals.size());
        b.setTitle("Renamed");
        EXPECT_EQ("Renamed", a.title());
        b.destroy();
        EXPECT_TRUE(a.isEmpty());
        EXPECT_TRUE(b.isEmpty());
        EXPECT_EQ("", a.title());
        EXPECT_EQ(before, nuv::plugin::ModalDialog::__modals.size());
        a.show();  // nothing
        a.dismiss();
    }
    {
        ModalDialog last("Last", nuv::core::Size(100, 50));
    }
    EXPECT_EQ(before, nuv::plugin::ModalDialog::__modals.size());
}

}  // namespace

namespace {

// With the real clock (hostsim), a button's deferred action is waited for before the person is
// asked again, so one answer is enough.
TEST_F(ModalDialogTest, WithTheRealClockOneClickIsEnough)
{
    // The real clock is switched off again right after show, before any check, so the rest of the
    // test and the fixture run on manual time.
    host.useRealClock(true);
    ModalDialog dialog("Real", nuv::core::Size(200, 60), shown(), shown());
    ak::scriptModal({[&] { ak::click(ak::findControlByTitle(ak::keyWindow(), "OK")); }});
    dialog.show();
    host.useRealClock(false);
    EXPECT_FALSE(ak::modalScriptRanDry());
    EXPECT_EQ(1u, ak::modalStepsRun());
    EXPECT_EQ(1, dialog.chosenButton());
}

}  // namespace

namespace {

TEST_F(ModalDialogTest, AThemeChangeReachesTheControlsOfAShownDialog)
{
    ModalDialog dialog("Theme", nuv::core::Size(200, 60));
    nuv::core::Label label(nuv::core::Point(10, 10), "Caption", 80.0);
    dialog.addWidget(label);
    double light = -1, dark = -1;
    ak::scriptModal({[&] {
        auto* view = dynamic_cast<NSTextField*>(label.platformWidget());
        light = view->textColor()->redComponent();
        host::setUIThemeDark(true);
        // adjustBrightness carries the new theme to the shown label: its text colour's red
        // component goes from 0 in light to about 0.835 in dark, and the light theme is put back
        // before dismissing so later tests start from it.
        nuv::plugin::BasePlugin::instance()->adjustBrightness();
        dark = view->textColor()->redComponent();
        host::setUIThemeDark(false);
        dialog.dismiss();
    }});
    dialog.show();
    EXPECT_NEAR(0.0, light, 1e-6);
    EXPECT_NEAR(0.835, dark, 1e-3);
}

}  // namespace
