/*
 * Exercises the core Button, Label and TextField widgets, mostly inside modal dialogs driven by
 * the ak event and clock helpers and the host's theme switch. The inDialog helper queues a test's
 * steps, runs them while ModalDialog::show blocks, appends a final dismiss, and checks that the
 * script did not run dry; the steps store what they see in locals that are checked after show
 * returns. The tests cover Cocoa frames and ideal sizes, delayed click delivery, key equivalents,
 * drawing of the default button and of rollover, tooltips, the text-field key monitor and
 * selection, label-to-field links, and how a framework text field detaches its delegate when it is
 * removed.
 */
#include <memory>

#include "framework/Sources/controls/nuvpluginButton.h"
#include "framework/Sources/controls/nuvpluginClickWidget.h"
#include "framework/Sources/controls/nuvpluginTextField.h"
#include "framework/Sources/windows/nuvpluginWindow.h"
#include "framework/cocoa/x3b1d7e42CocoaHelpManager.h"
#include "framework/cocoa/x3b1d7e42CocoaTextField.h"
#include "framework/cocoa/x3b1d7e42CocoaView.h"
#include "framework/core/controls/Button.h"
#include "framework/core/controls/Label.h"
#include "framework/core/controls/TabOrder.h"
#include "framework/core/controls/TextField.h"
#include "framework/core/windows/ModalDialog.h"
#include "platform/appkit/NSArray.h"
#include "platform/appkit/NSButton.h"
#include "platform/appkit/NSControlTextEditingDelegate.h"
#include "platform/appkit/NSFont.h"
#include "platform/appkit/NSPasteboard.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSWindow.h"
#include "platform/host/UIThemeSuite.h"
#include "tests/dialogs/DialogsFixture.h"

using nuv::core::Button;
using nuv::core::Label;
using nuv::core::ModalDialog;
using nuv::core::TextField;

namespace {

// Runs the steps inside a shown dialog, then dismisses it.
void inDialog(ModalDialog& dialog, std::vector<std::function<void()>> steps)
{
    // Dismiss is appended last so show() returns only after the caller's steps have run; the
    // dialog is captured by reference and outlives the call.
    steps.push_back([&dialog] { dialog.dismiss(); });
    ak::scriptModal(steps);
    dialog.show();
    // The test fails if the modal script ran dry; the script is then cleared so no leftover step
    // reaches a later dialog.
    EXPECT_FALSE(ak::modalScriptRanDry());
    ak::clearModalScript();
}

// Queued input goes in, then time moves on for deferred actions.
void settle()
{
    ak::runPasses(1);
    ak::advanceClock(0.01);
}

class ControlsTest : public DialogsTest {};

TEST_F(ControlsTest, ATextButtonSitsInAWiderCocoaFrame)
{
    Button b(nuv::core::Point(10, 20), "Save", 80.0);
    // The widget frame keeps the requested rect with height 21, while the Cocoa frame is 2 points
    // wider on each side: x 10 becomes 8 and width 80 becomes 84.
    EXPECT_EQ(nuv::core::Rect(10, 20, 80, 21), b.frame());
    NSRect cocoa = b.platformWidget()->frame();
    EXPECT_EQ(NSMakeRect(8, 20, 84, 21).origin.x, cocoa.origin.x);
    EXPECT_EQ(84, cocoa.size.width);
    EXPECT_EQ(21, cocoa.size.height);
    // offset moves the Cocoa view too: 8 + 5 = 13.
    b.offset(5, 0);
    EXPECT_EQ(13, b.platformWidget()->frame().origin.x);
    EXPECT_TRUE(b.backgroundRollover());
}

TEST_F(ControlsTest, IdealSizesFollowTheMetricModelAndTheWindowKind)
{
    // A bordered button cell is the title's advance plus 28; the ideal width adds 20.
    double advance12 = NSFont::advanceOfUnits(4, 12);
    // For the 4 characters at 12 points the ideal width is the advance, plus 28 for the bezel,
    // plus 20.
    EXPECT_EQ(advance12 + 28 + 20, nuv::plugin::Button::idealWidth("Save", 20, 12));
    // A modal dialog measures at 12 points, a panel at 10, and an unlisted type such as 5 at 11.
    EXPECT_EQ(nuv::plugin::Button::idealWidth("Save", 20, 12), Button::idealWidth("Save", 20, nuv::core::ModalDialogWindowType));
    EXPECT_EQ(nuv::plugin::Button::idealWidth("Save", 20, 10), Button::idealWidth("Save", 20, nuv::core::PanelWindowType));
    EXPECT_EQ(nuv::plugin::Button::idealWidth("Save", 20, 11), Button::idealWidth("Save", 20, nuv::core::WindowType(5)));
    // The constructor that takes a window type sizes the button to its ideal width for that type.
    Button sized(nuv::core::Point(0, 0), "Save", nuv::core::ModalDialogWindowType);
    EXPECT_EQ(nuv::plugin::Button::idealWidth("Save", 20, 12), sized.frame().size.width);

    // Label widths grow by half a point per character and point of font size.
    double panel = Label::idealWidth("Name:", 16, nuv::core::PanelWindowType);
    double modal = Label::idealWidth("Name:", 16, nuv::core::ModalDialogWindowType);
    double other = Label::idealWidth("Name:", 16, nuv::core::WindowType(0));
    // Only the advance of the 5 characters changes with the font size, so all the other terms
    // cancel in the difference.
    EXPECT_EQ(NSFont::advanceOfUnits(5, 12) - NSFont::advanceOfUnits(5, 10), modal - panel);
    EXPECT_EQ(NSFont::advanceOfUnits(5, 11) - NSFont::advanceOfUnits(5, 10), other - panel);
    Label label(nuv::core::Point(4, 6), "Name:", nuv::core::ModalDialogWindowType);
    // A label built from a window type takes its ideal width and a height of 18.
    EXPECT_EQ(nuv::core::Rect(4, 6, modal, 18), label.frame());
    // Heights: one more line per line break, in the 12-point line height.
    EXPECT_EQ(NSFont::lineHeightOfSize(12) * 2,
              Label::idealHeight("a\nb\nc", 408, nuv::core::ModalDialogWindowType) -
                  Label::idealHeight("a", 408, nuv::core::ModalDialogWindowType));
}

TEST_F(ControlsTest, AButtonClicksOncePerClickAndNeverWhileDisabled)
{
    Counts clicks;
    Button b(nuv::core::Point(10, 10), "Go", 80.0);
    b.setClickCallback(CountingCallback(&clicks));
    ModalDialog dialog("Buttons", nuv::core::Size(200, 60));
    dialog.addWidget(b);
    // The -1 values show that a step never ran.
    int afterOne = -1, afterThree = -1, beforeDelay = -1;
    inDialog(dialog, {[&] {
                          ak::click(b.platformWidget());
                          ak::runPasses(1);
                          beforeDelay = clicks.runs;  // the action waits 0.001 s
                          ak::advanceClock(0.01);
                          afterOne = clicks.runs;
                          for (int i = 0; i < 2; ++i) {
                              ak::click(b.platformWidget());
                              settle();
                          }
                          afterThree = clicks.runs;
                          // After the button is disabled, the program click adds nothing and runs
                          // stays at 3.
                          b.setEnabled(false);
                          b.click();
                      }});
    EXPECT_EQ(0, beforeDelay);
    EXPECT_EQ(1, afterOne);
    EXPECT_EQ(3, afterThree);
    EXPECT_EQ(3, clicks.runs);
    // The caller owns the returned widget, so it is held in a unique_ptr; it compares equal to b
    // because it refers to the same control.
    std::unique_ptr<nuv::core::Widget> last(nuv::core::Widget::lastClickedWidget());
    ASSERT_NE(nullptr, last);
    EXPECT_TRUE(*last == b);
}

TEST_F(ControlsTest, StylesGiveKeyEquivalents)
{
    struct Row {
        Button::StyleType set;
        Button::StyleType read;
        const char* key;
    } rows[] = {{Button::CancelButtonStyle, Button::CancelButtonStyle, "."},
                {Button::DefaultButtonStyle, Button::DefaultButtonStyle, "\r"},
                {Button::StyleType(25), Button::NormalButtonStyle, ""}};
    // One button is reused, so each row also checks that a new style replaces the earlier key
    // equivalent; the unknown style 25 reads back as normal with no key.
    Button b(nuv::core::Point(0, 0), "B", 80.0);
    for (Row r : rows) {
        b.setStyle(r.set);
        EXPECT_EQ(r.read, b.style());
        EXPECT_STREQ(r.key, dynamic_cast<NSButton*>(b.platformWidget())->keyEquivalent()->UTF8String());
    }
    // A default Button has no widget: style 0, empty text, and duplicate() gives null.
    Button empty;
    EXPECT_EQ(Button::StyleType(0), empty.style());
    EXPECT_EQ("", empty.text());
    EXPECT_EQ(nullptr, empty.duplicate());
}

TEST_F(ControlsTest, TheDefaultButtonDrawsADoubleBorder)
{
    Counts scratch1, scratch2;
    // The two ButtonOptions give the dialog two standard buttons, whose titles OK and Cancel are
    // then looked up in the display list.
    ModalDialog dialog("Draw", nuv::core::Size(200, 60), ModalDialog::ButtonOptions(true, CountingCallback(&scratch1), true, ""),
                       ModalDialog::ButtonOptions(true, CountingCallback(&scratch2), true, ""));
    std::string list;
    inDialog(dialog, {[&] {
        NSWindow* w = ak::keyWindow();
        w->display();
        list = ak::describeDisplayList(w);
    }});
    // Both bezels are framed in the border grey; only the default button's outer ring is too.
    const std::string bezel = "stroke-color 0.345098 0.345098 0.345098 1\nframe-rect 2 0 80 21\n";
    const std::string outerRing = "clip R 1 -1 82 23\nfill-color 0.345098 0.345098 0.345098 1\n"
                                  "stroke-color 0.345098 0.345098 0.345098 1\nframe-rect 1 -1 82 23\n";
    // The search restarts one character past each match, so overlapping occurrences are counted
    // too.
    auto count = [&](std::string const& what) {
        size_t n = 0;
        for (size_t at = list.find(what); at != std::string::npos; at = list.find(what, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(2u, count(bezel)) << list;
    EXPECT_EQ(1u, count(outerRing)) << list;
    size_t ok = list.find("string \"OK\""), cancel = list.find("string \"Cancel\"");
    ASSERT_NE(std::string::npos, ok);
    ASSERT_NE(std::string::npos, cancel);
    // The outer ring comes before the OK title in the list, so it is drawn beneath the text.
    EXPECT_LT(list.find(outerRing), ok) << list;
}

TEST_F(ControlsTest, ATooltipShowsAfterTheMouseRestsASecondAndHidesWhenItLeaves)
{
    Button b(nuv::core::Point(10, 10), "Tip", 80.0);
    b.setTooltip("Saves a copy");
    ModalDialog dialog("Tips", nuv::core::Size(200, 60));
    dialog.addWidget(b);
    bool early = true, shown = false, hidden = false;
    inDialog(dialog, {[&] {
        NSWindow* w = b.platformWidget()->window();
        NSPoint inside = ak::centreInWindow(b.platformWidget());
        ak::mouseMoved(w, NSMakePoint(1, 1));
        // The first move starts outside the button, so this one enters it, and the next move stays
        // inside.
        ak::mouseMoved(w, inside);
        ak::mouseMoved(w, NSMakePoint(inside.x + 1, inside.y));
        ak::runPasses(1);
        // After 0.5 s the tip is still hidden; the further 0.6 s makes 1.1 s of rest, past the
        // one-second delay.
        ak::advanceClock(0.5);
        early = x3b1d7e42CocoaHelpManager::shared()->visible();
        ak::advanceClock(0.6);
        shown = x3b1d7e42CocoaHelpManager::shared()->visible();
        // Moving back outside hides the tip after one pass.
        ak::mouseMoved(w, NSMakePoint(1, 1));
        ak::runPasses(1);
        hidden = !x3b1d7e42CocoaHelpManager::shared()->visible();
    }});
    EXPECT_FALSE(early);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(hidden);
}

TEST_F(ControlsTest, TypingRaisesValueChangingWithTheLastCharacterAndReturnEndsEditing)
{
    TextField field(nuv::core::Point(10, 10), "", 120);
    std::vector<std::string> changing, changed;
    Counts scratch2;
    // lastCharTyped is read inside the callback on each keystroke, giving "5" and then "A".
    field.setValueChangingCallback(CountingCallback(&scratch2, [&] { changing.push_back(field.lastCharTyped()); }));
    Counts scratch3;
    field.setValueChangedCallback(CountingCallback(&scratch3, [&] { changed.push_back(field.lastCharTyped()); }));
    ModalDialog dialog("Type", nuv::core::Size(200, 60));
    dialog.addWidget(field);
    std::string afterCallback = "x";
    inDialog(dialog, {[&] {
        ak::typeText("5A");
        ak::runPasses(1);
        // Read after the callbacks have run, lastCharTyped is already empty again.
        afterCallback = field.lastCharTyped();
        ak::typeKey("\r");
        ak::runPasses(1);
    }});
    EXPECT_EQ((std::vector<std::string>{"5", "A"}), changing);
    // Return reaches the changed callback as "\n", not "\r".
    EXPECT_EQ((std::vector<std::string>{"\n"}), changed);
    EXPECT_EQ("", afterCallback);
    EXPECT_EQ("5A", field.text());
}

TEST_F(ControlsTest, CommandAAndCommandVWorkOnTheFieldsSelection)
{
    TextField field(nuv::core::Point(10, 10), "hello", 120);
    ModalDialog dialog("Keys", nuv::core::Size(200, 60));
    dialog.addWidget(field);
    NSPasteboard* board = NSPasteboard::generalPasteboard();
    board->clearContents();
    NSObject* items[] = {NSString::stringWithUTF8String("pasted")};
    board->writeObjects(static_cast<NSArray*>(alloc<NSArray>()->initWithObjects_count(items, 1)->autorelease()));
    // The 9s are placeholders that selectionRange overwrites.
    unsigned start = 9, length = 9;
    bool selected = false;
    inDialog(dialog, {[&] {
        // In "hello", range (1, 2) covers "el"; pasting replaces it, giving "hpastedlo" and a
        // selection of the 6 pasted characters starting at 1.
        field.setSelectionRange(1, 2);
        ak::typeKey("v", NSEventModifierFlagCommand);
        ak::runPasses(1);
        selected = field.selectionRange(start, length);
        // Command-A then selects all 9 characters of the new text.
        ak::typeKey("a", NSEventModifierFlagCommand);
        ak::runPasses(1);
        unsigned s2 = 0, l2 = 0;
        field.selectionRange(s2, l2);
        EXPECT_EQ(0u, s2);
        EXPECT_EQ(9u, l2);
        ak::typeKey("\r");
        ak::runPasses(1);
    }});
    EXPECT_TRUE(selected);
    EXPECT_EQ(1u, start);
    EXPECT_EQ(6u, length);
    EXPECT_EQ("hpastedlo", field.text());
}

TEST_F(ControlsTest, ASelectionPastTheEndSelectsToTheEnd)
{
    TextField field(nuv::core::Point(10, 10), "anna.smith", 120);
    ModalDialog dialog("Name", nuv::core::Size(200, 60));
    dialog.addWidget(field);
    unsigned start = 7, length = 7;
    // Before the field is shown, selectionRange returns false and leaves start at 7.
    EXPECT_FALSE(field.selectionRange(start, length));
    EXPECT_EQ(7u, start);
    bool ok = false;
    inDialog(dialog, {[&] {
        field.focus();
        // A length of 128 runs past the end and is cut to the 10 characters, starting at 0.
        field.setSelectionRange(0, 128);
        ok = field.selectionRange(start, length);
        field.setSelectionRange(20, 5);
    }});
    EXPECT_TRUE(ok);
    EXPECT_EQ(0u, start);
    EXPECT_EQ(10u, length);
}

TEST_F(ControlsTest, TabMovesThroughTheTabOrderAndEndsTheEditing)
{
    TextField a(nuv::core::Point(10, 10), "a", 80), b(nuv::core::Point(10, 40), "b", 80);
    std::vector<std::string> ended;
    Counts scratch4;
    a.setValueChangedCallback(CountingCallback(&scratch4, [&] { ended.push_back(a.lastCharTyped()); }));
    ModalDialog dialog("Tabs", nuv::core::Size(200, 80));
    dialog.addWidget(a);
    dialog.addWidget(b);
    // With the tab order a then b, Tab from a moves the focus to b.
    dialog.tabOrder()->pushBack(a);
    dialog.tabOrder()->pushBack(b);
    bool bFocused = false;
    inDialog(dialog, {[&] {
        a.focus();
        ak::typeKey("\t");
        ak::runPasses(1);
        bFocused = b.hasFocus();
    }});
    EXPECT_TRUE(bFocused);
    // Leaving a by Tab ends its editing, and the changed callback sees "\t" as the last character.
    EXPECT_EQ((std::vector<std::string>{"\t"}), ended);
}

// The key monitor stays after Return, so the next keystroke in the field is still recorded; keys
// typed into another field are that field's; and a field that goes takes the monitor with it.
TEST_F(ControlsTest, TheKeyMonitorNeverRecordsKeysTypedElsewhereAndGoesWithItsField)
{
    auto field = std::make_unique<TextField>(nuv::core::Point(10, 10), "", 80);
    TextField other(nuv::core::Point(10, 40), "", 80);
    std::vector<std::string> changing, otherChanging;
    Counts scratch1, scratch2;
    field->setValueChangingCallback(CountingCallback(&scratch1, [&] { changing.push_back(field->lastCharTyped()); }));
    other.setValueChangingCallback(CountingCallback(&scratch2, [&] { otherChanging.push_back(other.lastCharTyped()); }));
    ModalDialog dialog("Monitor", nuv::core::Size(200, 80));
    dialog.addWidget(*field);
    dialog.addWidget(other);
    std::string recordedElsewhere = "unset", recordedAfterReturn = "unset";
    NSUInteger monitorsWhileEditing = 0, monitorsAfterReturn = 0;
    inDialog(dialog, {[&] {
        // monitorCount gives the number of installed key monitors; one is in place while the field
        // is edited.
        monitorsWhileEditing = ak::monitorCount();
        ak::typeKey("\r");  // ends editing; the monitor stays for the field
        ak::runPasses(1);
        monitorsAfterReturn = ak::monitorCount();
        ak::typeKey("z");  // still the field's: a keystroke after Return is recorded
        ak::runPasses(1);
        // The changing callback records "z", yet lastCharTyped reads empty once the keystroke has
        // been handled.
        recordedAfterReturn = field->lastCharTyped();
        other.focus();
        ak::typeText("k");
        ak::runPasses(1);
        // The "k" typed into other reaches only other's callback and is never recorded for field.
        recordedElsewhere = field->lastCharTyped();
        field->focus();
        ak::typeText("q");
        ak::runPasses(1);
        // The field leaves the dialog before it is destroyed; the later "y" then reaches no
        // callback, and the monitor count drops to 0.
        dialog.removeWidget(*field);
        field.reset();
        ak::typeKey("y");
        ak::runPasses(1);
    }});
    EXPECT_EQ(1u, monitorsWhileEditing);
    EXPECT_EQ(1u, monitorsAfterReturn);
    EXPECT_EQ("", recordedAfterReturn);
    EXPECT_EQ("", recordedElsewhere);
    EXPECT_EQ((std::vector<std::string>{"k"}), otherChanging);
    // Only the keys typed while field had the focus are recorded: "k" and "y" are not.
    EXPECT_EQ((std::vector<std::string>{"z", "q"}), changing);
    EXPECT_EQ(0u, ak::monitorCount());
}

TEST_F(ControlsTest, ALabelClickRunsItsCallbackAndFocusesItsField)
{
    Counts clicks;
    Label label(nuv::core::Point(10, 10), "Name:", 60.0);
    TextField field(nuv::core::Point(80, 10), "", 100);
    label.setClickCallback(CountingCallback(&clicks));
    label.setTextField(field);
    // textField() and label() return caller-owned objects that compare equal to the linked
    // widgets.
    std::unique_ptr<TextField> linked(label.textField());
    ASSERT_NE(nullptr, linked);
    EXPECT_TRUE(*linked == field);
    std::unique_ptr<Label> back(field.label());
    ASSERT_NE(nullptr, back);
    EXPECT_TRUE(*back == label);

    ModalDialog dialog("Link", nuv::core::Size(200, 60));
    dialog.addWidget(label);
    dialog.addWidget(field);
    bool focused = false;
    inDialog(dialog, {[&] {
        // The field is blurred first, so its focus after the click can only come from the label.
        field.blur();
        ak::click(label.platformWidget());
        settle();
        focused = field.hasFocus();
    }});
    EXPECT_EQ(1, clicks.runs);
    EXPECT_TRUE(focused);

    // Linking the field to another label unlinks it from the first.
    Label other(nuv::core::Point(10, 40), "Other:", 60.0);
    other.setTextField(field);
    // The first label's textField() now returns null.
    EXPECT_EQ(nullptr, std::unique_ptr<TextField>(label.textField()).get());
    // Once disabled, a program click on the label runs nothing, and runs stays at 1.
    label.setEnabled(false);
    label.click();
    EXPECT_EQ(1, clicks.runs);
}

TEST_F(ControlsTest, ImageLabelsIgnoreTextAndStyle)
{
    // A label built from a rect and image IDs ignores the text, bold and alignment setters and
    // keeps 150 as its light ID.
    Label image(nuv::core::Rect(0, 0, 30, 30), nuv::core::ImageWithRolloverIDs(150, 0, 151, 0));
    image.setText("x");
    image.setBold(true);
    image.setAlignment(Label::CenterAlignment);
    EXPECT_EQ("", image.text());
    EXPECT_FALSE(image.bold());
    EXPECT_EQ(Label::Alignment(0), image.alignment());
    EXPECT_EQ(150, image.imageIDs().lightID);
    Label text(nuv::core::Point(0, 0), "t", 40.0);
    text.setAlignment(Label::RightAlignment);
    EXPECT_EQ(Label::RightAlignment, text.alignment());
    // A text label, in turn, ignores setImageIDs, so its light ID stays 0, but it takes background
    // rollover.
    text.setImageIDs(nuv::core::ImageWithRolloverIDs(1, 2, 3, 4));
    EXPECT_EQ(0, text.imageIDs().lightID);
    text.setBackgroundRollover(true);
    EXPECT_TRUE(text.backgroundRollover());
}

}  // namespace

namespace {

TEST_F(ControlsTest, TextAndImageLabelsClickOncePerClick)
{
    Counts textClicks, imageClicks;
    Label text(nuv::core::Point(10, 10), "Caption", 60.0);
    Label image(nuv::core::Rect(10, 40, 30, 30), nuv::core::ImageWithRolloverIDs(150, 0, 151, 0));
    text.setClickCallback(CountingCallback(&textClicks));
    image.setClickCallback(CountingCallback(&imageClicks));
    ModalDialog dialog("Labels", nuv::core::Size(200, 80));
    dialog.addWidget(text);
    dialog.addWidget(image);
    inDialog(dialog, {[&] {
        ak::click(text.platformWidget());
        settle();
        // The image label is clicked twice to show that each click counts exactly once, 2 in all.
        ak::click(image.platformWidget());
        settle();
        ak::click(image.platformWidget());
        settle();
    }});
    EXPECT_EQ(1, textClicks.runs);
    EXPECT_EQ(2, imageClicks.runs);
}

}  // namespace

namespace {

// In the dark theme the fill under the mouse is the background lightened by 0.3, else by 0.1.
TEST_F(ControlsTest, AButtonLightensUnderTheMouseUnlessDisabled)
{
    Button b(nuv::core::Point(10, 10), "Over", 80.0);
    ModalDialog dialog("Rollover", nuv::core::Size(200, 60));
    dialog.addWidget(b);
    host::setUIThemeDark(true);
    double background = 0.26;  // the dark panel background of the stand-in's theme
    auto fillOf = [&](NSWindow* w) {
        w->display();
        std::string list = ak::describeDisplayList(w);
        size_t view = list.find("view x3b1d7e42CocoaButton");
        // The first fill after the button's view entry belongs to its bezel; stod reads the number
        // right after the 11-character "fill-color " prefix.
        size_t fill = list.find("fill-color ", view);
        return std::stod(list.substr(fill + 11));
    };
    double idle = 0, over = 0, disabledOver = 0;
    inDialog(dialog, {[&] {
        NSWindow* w = b.platformWidget()->window();
        idle = fillOf(w);
        ak::mouseMoved(w, ak::centreInWindow(b.platformWidget()));
        ak::runPasses(1);
        over = fillOf(w);
        // With the mouse still over it, the disabled button falls back to the idle lightening.
        b.setEnabled(false);
        disabledOver = fillOf(w);
    }});
    // The theme goes back to light so later tests do not start in the dark theme.
    host::setUIThemeDark(false);
    EXPECT_NEAR(background * 1.1, idle, 1e-3);
    EXPECT_NEAR(background * 1.3, over, 1e-3);
    EXPECT_NEAR(background * 1.1, disabledOver, 1e-3);
}

}  // namespace

namespace {

TEST_F(ControlsTest, TheKeyMonitorRecordsModifiersAndTheKeypadEnterAsReturn)
{
    TextField field(nuv::core::Point(10, 10), "", 120);
    // __accessImpl reaches the plugin object behind the core field, whose last modifier keys the
    // core wrapper does not show.
    auto* impl = dynamic_cast<nuv::plugin::TextField*>(nuv::core::__accessImpl(field));
    ASSERT_NE(nullptr, impl);
    std::vector<std::pair<std::string, int>> seen;
    Counts scratch1, scratch2;
    auto note = [&] { seen.push_back({impl->lastCharTyped(), impl->lastModifierKeys()}); };
    field.setValueChangingCallback(CountingCallback(&scratch1, note));
    field.setValueChangedCallback(CountingCallback(&scratch2, note));
    ModalDialog dialog("Keys", nuv::core::Size(200, 60));
    dialog.addWidget(field);
    inDialog(dialog, {[&] {
        ak::typeKey("A", NSEventModifierFlagShift);
        ak::typeKey("b", NSEventModifierFlagOption);
        // This key is recorded as "\n" with no modifiers, the same as Return.
        ak::typeKey("\x03");
        ak::runPasses(1);
    }});
    // Shift is recorded as 1 and Option as 2, each with the character typed.
    EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"A", 1}, {"b", 2}, {"\n", 0}}), seen);
    // Once the keys are handled, both values return to empty and 0.
    EXPECT_EQ("", impl->lastCharTyped());
    EXPECT_EQ(0, impl->lastModifierKeys());
}

}  // namespace

namespace {

// Escape presses the cancel button only in dialogs; Command-period presses it everywhere.
TEST_F(ControlsTest, EscapePressesTheCancelButtonOnlyInDialogs)
{
    struct Row {
        int windowType;
        const char* key;
        NSEventModifierFlags flags;
        int presses;
    } rows[] = {{1, "\x1b", 0, 0}, {1, ".", NSEventModifierFlagCommand, 1}, {4, "\x1b", 0, 1}, {2, "\x1b", 0, 1}};
    for (Row r : rows) {
        Counts presses;
        Button b(nuv::core::Point(10, 10), "Stop", 80.0);
        b.setStyle(Button::CancelButtonStyle);
        b.setClickCallback(CountingCallback(&presses));
        // Each row builds its own titled window with a framework content view, so the plugin
        // Window can be given a window type directly, without a ModalDialog.
        NSWindow* w = alloc<NSWindow>()->initWithContentRect_styleMask_backing_defer(NSMakeRect(0, 0, 200, 60), NSWindowStyleMaskTitled,
                                                                                   NSBackingStoreBuffered, false);
        // The window is not released on close, so the release at the end of the row is the only
        // one.
        w->setReleasedWhenClosed(false);
        auto* content = static_cast<x3b1d7e42CocoaView*>(alloc<x3b1d7e42CocoaView>()->initWithFrame(w->contentView()->frame()));
        w->contentView()->addSubview(content);
        // The superview keeps the content view, so the creating reference is given up once the
        // view is added.
        content->release();
        nuv::plugin::Window window(content);
        window.setWindowType(r.windowType);
        window.addWidget(nuv::core::__accessImpl(b));
        w->makeKeyAndOrderFront(nullptr);
        ak::typeKey(r.key, r.flags);
        // The clock moves on so the deferred button action runs before the count is read.
        ak::advanceClock(0.01);
        EXPECT_EQ(r.presses, presses.runs) << r.windowType << " " << r.key;
        // The widget leaves the plugin Window before the Cocoa window is ordered out and released.
        window.removeWidget(nuv::core::__accessImpl(b));
        w->orderOut(nullptr);
        w->release();
    }
}

}  // namespace

namespace {

// The framework's field view, watched as it leaves its window.
class ProbeTextField : public x3b1d7e42CocoaTextField {
public:
    static const char* className() { return "ProbeTextField"; }
    // gone counts destructions across all instances and is reset before the second part of the
    // test.
    static int gone;
    void viewWillMoveToWindow(NSWindow* window) override
    {
        // A null window means the view is leaving its window; the delegate is recorded at that
        // moment.
        if (!window) {
            leftWindow = true;
            delegateWhileLeaving = delegate();
        }
        x3b1d7e42CocoaTextField::viewWillMoveToWindow(window);
    }
    bool leftWindow = false;
    NSControlTextEditingDelegate* delegateWhileLeaving = nullptr;

protected:
    // The destructor is protected, so an instance goes away only through release.
    ~ProbeTextField() override { ++gone; }
};
int ProbeTextField::gone = 0;

// Counts end-editing notifications, so the test can show that removing the field ends none through
// the delegate.
class EndCounter : public NSControlTextEditingDelegate {
public:
    void controlTextDidEndEditing(NSNotification*) override { ++ends; }
    int ends = 0;
};

ProbeTextField* probeField()
{
    // The caller owns the one reference that alloc and init give.
    return static_cast<ProbeTextField*>(alloc<ProbeTextField>()->initWithFrame(NSMakeRect(10, 10, 100, 22)));
}

}  // namespace

TEST_F(ControlsTest, ATextFieldLeavesItsSuperviewWithItsDelegateOff)
{
    NSWindow* w = alloc<NSWindow>()->initWithContentRect_styleMask_backing_defer(NSMakeRect(0, 0, 300, 200),
                                                                                 NSWindowStyleMaskTitled,
                                                                                 NSBackingStoreBuffered, false);
    EndCounter owner;
    ProbeTextField* field = probeField();
    field->setDelegate(&owner);
    w->contentView()->addSubview(field);
    // Making the field first responder gives it a field editor, which the removal must close.
    ASSERT_TRUE(w->makeFirstResponder(field));
    ASSERT_NE(nullptr, field->currentEditor());

    // Reached through NSView, as AppKit and the widget base call it.
    static_cast<NSView*>(field)->removeFromSuperview();
    EXPECT_TRUE(field->leftWindow);
    // While the field leaves, its delegate is cleared, so owner gets no end-editing call and ends
    // stays 0; afterwards the delegate is set back to owner.
    EXPECT_EQ(nullptr, field->delegateWhileLeaving);
    EXPECT_EQ(static_cast<NSControlTextEditingDelegate*>(&owner), field->delegate());
    EXPECT_EQ(0, owner.ends);
    EXPECT_EQ(nullptr, field->superview());
    EXPECT_EQ(nullptr, field->currentEditor());
    // Gives up the test's own reference; the field is no longer in any superview.
    field->release();

    // When the superview held the last reference, the view goes only after its delegate is back.
    ProbeTextField::gone = 0;
    ProbeTextField* only = probeField();
    only->setDelegate(&owner);
    w->contentView()->addSubview(only);
    // The superview now holds the only reference, so the removal destroys the view, and gone
    // becomes 1.
    only->release();
    only->removeFromSuperview();
    EXPECT_EQ(1, ProbeTextField::gone);
    w->release();
}
