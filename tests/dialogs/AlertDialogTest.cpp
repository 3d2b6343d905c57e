/*
 * Tests the alert dialogs that question and confirm show, driving each modal session with scripted
 * steps. In a step, a test reads the key window, measures the dialog's layout or clicks and types
 * into it. The tests check which Response each answer gives, which of the passed callbacks run,
 * the layout sizes derived from the message height, and that no modal dialog is left over
 * afterwards.
 */
#include <cmath>

#include "framework/Sources/controls/nuvpluginButton.h"
#include "framework/Sources/controls/nuvpluginTextWidget.h"
#include "framework/Sources/windows/nuvpluginModalDialog.h"
#include "framework/core/windows/Alerts.h"
#include "platform/appkit/NSControl.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSWindow.h"
#include "tests/dialogs/DialogsFixture.h"

namespace alerts = nuv::core::alerts;

namespace {

// Long enough to wrap at the text width used below, so the layout depends on the height of several
// lines.
const char* kLock = "The file \"plan.ai\" was opened by anna. Would you like to override the lock?";

// Frames in the content view's top-left coordinates, as the dialog lays them out.
NSRect contentFrame(NSWindow* w, NSControl* c)
{
    // Flips the frame's y against the content height: y' = h - y - height turns a bottom-left
    // origin into a top-left one.
    NSRect f = ak::frameInWindow(c);
    double h = w->contentView()->frame().size.height;
    return NSMakeRect(f.origin.x, h - f.origin.y - f.size.height, f.size.width, f.size.height);
}

class AlertDialogTest : public DialogsTest {
protected:
    // A click, then time for the button's deferred action.
    static void press(NSControl* control)
    {
        // If the button is missing, the assertion ends the helper before it clicks.
        ASSERT_NE(nullptr, control);
        ak::click(control);
        ak::runPasses(1);  // inside a modal session input is only queued
        // Advances the clock a little so that the button's deferred action can fire.
        ak::advanceClock(0.01);
    }
    // Types a key with optional modifiers, then gives it the same queue pass and clock step as a
    // click.
    static void key(std::string const& chars, NSEventModifierFlags flags = 0)
    {
        ak::typeKey(chars, flags);
        ak::runPasses(1);
        ak::advanceClock(0.01);
    }
    // Searches only the key window by title, so the result is null when the key window has no such
    // control.
    static NSControl* button(const char* title) { return ak::findControlByTitle(ak::keyWindow(), title); }
};

TEST_F(AlertDialogTest, TheLockQuestionShowsItsMessageAndThreeButtonsInTheirSlots)
{
    std::string seen;
    NSRect acquire{}, view{}, close{};
    NSSize content{};
    // The first step records the window and the frames of the three buttons; the second step ends
    // the dialog through its middle button.
    ak::scriptModal({[&] {
                         NSWindow* w = ak::keyWindow();
                         seen = ak::describeWindow(w);
                         content = w->contentView()->frame().size;
                         acquire = contentFrame(w, button("Acquire Ownership"));
                         view = contentFrame(w, button("View Only"));
                         close = contentFrame(w, button("Close (Cancel)"));
                     },
                     [&] { press(button("View Only")); }});
    // The middle button answers with CancelButtonResponse, even though its title does not say
    // cancel.
    EXPECT_EQ(alerts::CancelButtonResponse, alerts::question(kLock, "Acquire Ownership", "View Only", "Close (Cancel)"));
    EXPECT_FALSE(ak::modalScriptRanDry());
    EXPECT_NE(std::string::npos, seen.find("window \"Adobe Illustrator\"")) << seen;
    EXPECT_NE(std::string::npos, seen.find(kLock)) << seen;

    // The message is laid out 408 points wide in a 12-point font, and the content height derives
    // from that: message height plus 105.
    double h = nuv::plugin::TextWidget::idealHeight(kLock, 408, 12);
    EXPECT_EQ(496, content.width);
    EXPECT_EQ(h + 105, content.height);
    // Cocoa frames are 2 points wider on each side than the buttons' own frames.
    EXPECT_EQ(476 + 2, NSMaxX(acquire));
    EXPECT_EQ(h + 69, acquire.origin.y);
    // Each button's own left edge minus 10 equals the right edge of its neighbour, so the buttons
    // run from right to left with a 10-point gap.
    EXPECT_EQ(acquire.origin.x + 2 - 10, NSMaxX(view) - 2);
    EXPECT_EQ(view.origin.x + 2 - 10, NSMaxX(close) - 2);
    EXPECT_EQ(acquire.origin.y, close.origin.y);
    // "Acquire Ownership" is longer than 80 points at 12 points and widens to the left.
    EXPECT_GT(acquire.size.width - 4, 80);
    // A button sized by its title alone is its ideal width plus the 2 points on each side.
    EXPECT_EQ(nuv::plugin::Button::idealWidth("View Only", 21, 12) + 4, view.size.width);
    // The dialog is gone once the answer is back.
    EXPECT_TRUE(nuv::plugin::ModalDialog::__modals.empty());
}

// One way of answering: a label for failure messages, the step to run in the modal session and the
// Response it must produce.
struct Answer {
    const char* what;
    std::function<void()> act;
    alerts::Response expected;
};

// Return answers like the first button; Escape and Command-period answer like the second. Exactly
// one callback, the one for the chosen button, must run once. The script is cleared after each
// round so that leftover steps do not carry over.
TEST_F(AlertDialogTest, EachWayOfAnsweringGivesItsResponseAndRunsOneCallbackOnce)
{
    std::vector<Answer> answers = {
        {"click Acquire", [] { press(button("Acquire Ownership")); }, alerts::OkButtonResponse},
        {"Return", [] { key("\r"); }, alerts::OkButtonResponse},
        {"click View Only", [] { press(button("View Only")); }, alerts::CancelButtonResponse},
        {"Escape", [] { key("\x1b"); }, alerts::CancelButtonResponse},
        {"Command-period", [] { key(".", NSEventModifierFlagCommand); }, alerts::CancelButtonResponse},
        {"click Close", [] { press(button("Close (Cancel)")); }, alerts::OtherButtonResponse},
    };
    for (Answer const& a : answers) {
        Counts yes, no, cancel;
        ak::scriptModal({a.act});
        alerts::Response r = alerts::question(kLock, "Acquire Ownership", CountingCallback(&yes), "View Only",
                                              CountingCallback(&no), "Close (Cancel)", CountingCallback(&cancel));
        EXPECT_EQ(a.expected, r) << a.what;
        EXPECT_FALSE(ak::modalScriptRanDry()) << a.what;
        EXPECT_EQ(a.expected == alerts::OkButtonResponse ? 1 : 0, yes.runs) << a.what;
        EXPECT_EQ(a.expected == alerts::CancelButtonResponse ? 1 : 0, no.runs) << a.what;
        EXPECT_EQ(a.expected == alerts::OtherButtonResponse ? 1 : 0, cancel.runs) << a.what;
        EXPECT_TRUE(nuv::plugin::ModalDialog::__modals.empty()) << a.what;
        ak::clearModalScript();
    }
}

TEST_F(AlertDialogTest, ConfirmHasTwoLocalisedButtonsAndNoThird)
{
    std::string seen;
    ak::scriptModal({[&] { seen = ak::describeWindow(ak::keyWindow()); }, [] { key("\r"); }});
    EXPECT_EQ(alerts::OkButtonResponse, alerts::confirm("Replace it?"));
    EXPECT_NE(std::string::npos, seen.find("\"OK\"")) << seen;
    EXPECT_NE(std::string::npos, seen.find("\"Cancel\"")) << seen;
    // Counts each occurrence of "button" in the window description, which must find exactly two.
    size_t buttons = 0;
    for (size_t at = seen.find("button"); at != std::string::npos; at = seen.find("button", at + 1))
        ++buttons;
    EXPECT_EQ(2u, buttons) << seen;
}

// Without the first two buttons, the dialog is 60 points shorter (h + 45 instead of h + 105), and
// its only button sits at a fixed left edge of 406 minus 2.
TEST_F(AlertDialogTest, OnlyAThirdButtonStandsAloneWithoutTheButtonStrip)
{
    NSSize content{};
    NSRect only{};
    ak::scriptModal({[&] {
        NSWindow* w = ak::keyWindow();
        content = w->contentView()->frame().size;
        only = contentFrame(w, button("Later"));
        press(button("Later"));
    }});
    EXPECT_EQ(alerts::OtherButtonResponse, alerts::question("Update?", "", "", "Later"));
    double h = nuv::plugin::TextWidget::idealHeight("Update?", 408, 12);
    EXPECT_EQ(h + 45, content.height);
    EXPECT_EQ(406 - 2, only.origin.x);
    EXPECT_EQ(h + 30, only.origin.y);
}

TEST_F(AlertDialogTest, LineBreaksOfEveryKindMakeTheMessageThreeLinesHigh)
{
    double one = nuv::plugin::TextWidget::idealHeight("a", 408, 12);
    double three = nuv::plugin::TextWidget::idealHeight("a\nb\nc", 408, 12);
    NSSize content{};
    ak::scriptModal({[&] {
        content = ak::keyWindow()->contentView()->frame().size;
        key("\r");
    }});
    // CR LF, lone CR and LF must each count as one break, so the message is the same height as
    // "a\nb\nc". If CR LF counted as two breaks, it would be four lines high.
    alerts::confirm("a\r\nb\rc");
    EXPECT_GT(three, one);
    EXPECT_EQ(three + 105, content.height);
}

// An alert with no button text at all would have no way out; it gets one OK button instead.
TEST_F(AlertDialogTest, AnAlertWithoutAnyButtonTextGetsOneOKButtonAndEnds)
{
    Counts yes;
    std::string seen;
    ak::scriptModal({[&] { seen = ak::describeWindow(ak::keyWindow()); }, [] { press(button("OK")); }});
    // With every title empty, one OK button is shown and pressing it answers OtherButtonResponse.
    // None of the callbacks passed runs, and the test expects six deletions counted across them.
    EXPECT_EQ(alerts::OtherButtonResponse, alerts::question("Nothing to choose", "", CountingCallback(&yes), "",
                                                            CountingCallback(&yes), "", CountingCallback(&yes)));
    EXPECT_FALSE(ak::modalScriptRanDry());
    EXPECT_NE(std::string::npos, seen.find("button \"OK\"")) << seen;
    EXPECT_EQ(0, yes.runs);
    EXPECT_EQ(6, yes.deleted);
    // Return presses it as well.
    ak::scriptModal({[] { key("\r"); }});
    EXPECT_EQ(alerts::OtherButtonResponse, alerts::question("Nothing to choose", "", "", ""));
    EXPECT_FALSE(ak::modalScriptRanDry());
}

// With no script left, the dialog must still end with OtherButtonResponse and leave no modal
// dialog and no visible window behind.
TEST_F(AlertDialogTest, AnAlertNobodyAnswersEndsInsteadOfHanging)
{
    ak::clearModalScript();
    EXPECT_EQ(alerts::OtherButtonResponse, alerts::question(kLock, "Acquire Ownership", "View Only", "Close (Cancel)"));
    EXPECT_TRUE(nuv::plugin::ModalDialog::__modals.empty());
    for (NSWindow* w : ak::windows())
        EXPECT_FALSE(w->isVisible());
}

}  // namespace
