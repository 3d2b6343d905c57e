/*
 * Drives AppKit controls through the automation helpers and checks what they report: button and
 * switch clicks, display lists and snapshots, typing through the field editor, pop-up and combo
 * box choices, and the font metric model. The Controls fixture makes key windows and autoreleased
 * Probe targets named "t" that write to a log the test owns. LoggingField and FieldDelegate append
 * to one shared log, so a test can compare the exact order of the field's own calls and its
 * delegate's.
 */
#include <cstring>

#include "platform/appkit/NSAttributedString.h"
#include "platform/appkit/NSBox.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSComboBox.h"
#include "platform/appkit/NSComboBoxDelegate.h"
#include "platform/appkit/NSData.h"
#include "platform/appkit/NSDictionary.h"
#include "platform/appkit/NSFontManager.h"
#include "platform/appkit/NSImage.h"
#include "platform/appkit/NSMenu.h"
#include "platform/appkit/NSMenuItem.h"
#include "platform/appkit/NSNumber.h"
#include "platform/appkit/NSPopUpButton.h"
#include "platform/appkit/NSTextField.h"
#include "platform/appkit/NSTextView.h"
#include "tests/appkit/WindowFixture.h"

namespace {

class Controls : public WindowFixture {
protected:
    // Making the window key and front lets synthetic clicks and typed keys reach it.
    NSWindow* keyWindowWith(NSRect content)
    {
        NSWindow* w = makeWindow(content);
        w->makeKeyAndOrderFront(nullptr);
        return w;
    }
    // The probe is autoreleased, so the fixture's pool owns it and tests never release it; the log
    // must outlive the test body.
    Probe* target(std::vector<std::string>* log)
    {
        Probe* p = static_cast<Probe*>(alloc<Probe>()->init()->autorelease());
        p->log = log;
        p->name = "t";
        return p;
    }
};

TEST_F(Controls, ClickSendsTheActionOnceOnMouseUpInside)
{
    std::vector<std::string> log;
    NSWindow* w = keyWindowWith(NSMakeRect(0, 0, 200, 100));
    NSButton* ok = add<NSButton>(w->contentView(), NSMakeRect(10, 10, 80, 24));
    ok->setTitle(str("OK"));
    Probe* t = target(&log);
    ok->setTarget(t);
    ok->setAction(SEL("press:"));

    ak::click(ok);
    // The log line joins the target's name, the action and the sender's title, and the action
    // comes from the mouse-up with click count 1.
    EXPECT_EQ((std::vector<std::string>{"t:press OK"}), log);
    EXPECT_EQ(NSEventTypeLeftMouseUp, t->lastEventType);
    EXPECT_EQ(1, t->lastClickCount);

    // Released outside: no action. A double click gives two actions, click counts 1 and 2.
    log.clear();
    // A mouse-down alone sends nothing; the up at (150, 80) falls outside the button's 10..90 by
    // 10..34 frame, so that pair sends no action either.
    ak::mouseDown(w, NSMakePoint(20, 20));
    EXPECT_TRUE(log.empty());
    NSApplication::sharedApplication()->enqueueEvent(
        NSEvent::mouseEventWithType_location_modifierFlags_timestamp_windowNumber_context_eventNumber_clickCount_pressure(
            NSEventTypeLeftMouseDown, NSMakePoint(20, 20), 0, 0, w->windowNumber(), nullptr, 0, 1, 1));
    NSApplication::sharedApplication()->enqueueEvent(
        NSEvent::mouseEventWithType_location_modifierFlags_timestamp_windowNumber_context_eventNumber_clickCount_pressure(
            NSEventTypeLeftMouseUp, NSMakePoint(150, 80), 0, 0, w->windowNumber(), nullptr, 0, 1, 1));
    ak::runPasses(1);
    EXPECT_TRUE(log.empty());
    ak::doubleClick(ok);
    EXPECT_EQ(2u, log.size());
    EXPECT_EQ(2, t->lastClickCount);

    // A disabled button swallows a full click without sending its action.
    ok->setEnabled(false);
    log.clear();
    ak::click(ok);
    EXPECT_TRUE(log.empty());
}

TEST_F(Controls, SwitchTogglesBeforeItsAction)
{
    NSWindow* w = keyWindowWith(NSMakeRect(0, 0, 200, 100));
    NSButton* box = add<NSButton>(w->contentView(), NSMakeRect(10, 10, 120, 18));
    box->setButtonType(NSButtonTypeSwitch);
    // States are 1 on, 0 off and -1 mixed. With mixed allowed, a click cycles on to off, off to
    // mixed and mixed to on. Without it, setting -1 reads back as 1 and a click gives 0, so
    // {false, -1, 0} behaves like {false, 1, 0}.
    struct Case {
        bool allowsMixed;
        NSControlStateValue before, after;
    // A switch that does not allow the mixed state takes a mixed state as on, so a click turns it off.
    } cases[] = {{false, 0, 1}, {false, 1, 0}, {false, -1, 0}, {true, 1, 0}, {true, 0, -1}, {true, -1, 1}};
    std::vector<std::string> log;
    Probe* t = target(&log);
    box->setTarget(t);
    box->setAction(SEL("press:"));
    for (auto const& c : cases) {
        box->setAllowsMixedState(c.allowsMixed);
        box->setState(c.before);
        EXPECT_EQ(c.before < 0 && !c.allowsMixed ? 1 : c.before, box->state());
        ak::click(box);
        EXPECT_EQ(c.after, box->state()) << c.allowsMixed << " " << c.before;
    }
    // Each of the six clicks sends the action once, and the last case leaves the switch on, which
    // the description shows as state=1.
    EXPECT_EQ(6u, log.size());
    EXPECT_NE(std::string::npos, ak::describeWindow(w).find("checkbox \"\" state=1 enabled"));
}

TEST_F(Controls, DrawnWindowRecordsItsViewsBackToFront)
{
    NSWindow* w = keyWindowWith(NSMakeRect(0, 0, 200, 100));
    w->setBackgroundColor(NSColor::colorWithDeviceRed_green_blue_alpha(1, 0, 0, 1));
    NSBox* box = add<NSBox>(w->contentView(), NSMakeRect(0, 0, 200, 100));
    box->setBoxType(NSBoxCustom);
    box->setFillColor(NSColor::whiteColor());
    NSButton* ok = add<NSButton>(w->contentView(), NSMakeRect(10, 10, 80, 24));
    ok->setTitle(str("OK"));
    ak::runPasses(1);
    std::string list = ak::describeDisplayList(w);
    // The window's own red fill comes first, then the empty content view, then the box's white
    // fill: views are recorded back to front, each between view and end-view.
    EXPECT_EQ(0u, list.find("view NSWindow 0 0 200 100\nfill-color 1 0 0 1\nfill-rect 0 0 200 100\nend-view\n"
                            "view NSView 0 0 200 100\nend-view\n"
                            "view NSBox 0 0 200 100\nfill-color 1 1 1 1\nfill-rect 0 0 200 100\n"))
        << list;
    EXPECT_NE(std::string::npos, list.find("view NSButton 10 10 80 24\n"));
    EXPECT_NE(std::string::npos, list.find("string \"OK\""));

    // Nothing dirty: no new list. A changed title redraws only the button.
    ak::runPasses(1);
    // A pass with nothing dirty leaves the last list in place, and after a title change the new
    // list begins with the button, so only that view was redrawn.
    EXPECT_EQ(list, ak::describeDisplayList(w));
    ok->setTitle(str("Go"));
    ak::runPasses(1);
    EXPECT_EQ(0u, ak::describeDisplayList(w).find("view NSButton 10 10 80 24\n"));

    // A snapshot of a view replays as an image; other bytes make no image.
    NSData* pdf = box->dataWithPDFInsideRect(box->bounds());
    NSImage* image = alloc<NSImage>()->initWithData(pdf);
    ASSERT_NE(nullptr, image);
    EXPECT_TRUE(NSEqualSizes(NSMakeSize(200, 100), image->size()));
    ASSERT_TRUE(image->content());
    EXPECT_EQ(nuvappkit::DisplayItem::FillRect, (*image->content())[2].kind);
    image->release();
    // Empty data, a header followed by an unknown item, and bytes in another format each fail to
    // decode into an image, and so does null data.
    for (const char* bad : {"", "NUVDL1 0 0 1 1 1\nitem 99", "\x89PNG\r\n\x1a\n"})
        EXPECT_EQ(nullptr, alloc<NSImage>()->initWithData(NSData::dataWithBytes_length(bad, std::strlen(bad)))) << bad;
    EXPECT_EQ(nullptr, alloc<NSImage>()->initWithData(nullptr));
}

// Logs the field's own editing calls and its delegate's, in order.
class LoggingField : public NSTextField {
public:
    static const char* className() { return "LoggingField"; }
    std::vector<std::string>* log = nullptr;
    // Refusing any replacement equal to "!" means typing "a!b" leaves "ab".
    bool textView_shouldChangeTextInRange_replacementString(NSTextView*, NSRange r, NSString* s) override
    {
        log->push_back(std::string("should-change ") + s->UTF8String() + " at " + std::to_string(r.location));
        return std::string(s->UTF8String()) != "!";
    }
    // The line is logged before the base method runs, which is why "field-end" comes before the
    // delegate's "end".
    void textDidEndEditing(NSNotification* n) override
    {
        log->push_back("field-end");
        NSTextField::textDidEndEditing(n);
    }
};

class FieldDelegate : public NSComboBoxDelegate {
public:
    std::vector<std::string>* log = nullptr;
    bool consumeTab = false;
    void controlTextDidBeginEditing(NSNotification*) override { log->push_back("begin"); }
    void controlTextDidChange(NSNotification* n) override
    {
        log->push_back(std::string("change ") + static_cast<NSControl*>(n->object())->stringValue()->UTF8String());
    }
    void controlTextDidEndEditing(NSNotification*) override { log->push_back("end"); }
    // Returning true claims the command; only insertTab: is claimed, and only while consumeTab is
    // set.
    bool control_textView_doCommandBySelector(NSControl*, NSTextView*, SEL command) override
    {
        log->push_back(std::string("command ") + command.name());
        return consumeTab && command == SEL("insertTab:");
    }
    void comboBoxSelectionDidChange(NSNotification* n) override
    {
        log->push_back(std::string("picked ") + static_cast<NSComboBox*>(n->object())->stringValue()->UTF8String());
    }
};

TEST_F(Controls, FieldEditorTypingOrderAndEndOfEditing)
{
    std::vector<std::string> log;
    NSWindow* w = keyWindowWith(NSMakeRect(0, 0, 300, 100));
    LoggingField* name = add<LoggingField>(w->contentView(), NSMakeRect(10, 60, 200, 22));
    NSTextField* other = add<NSTextField>(w->contentView(), NSMakeRect(10, 20, 200, 22));
    name->log = &log;
    FieldDelegate d;
    d.log = &log;
    name->setDelegate(&d);

    ASSERT_TRUE(ak::typeInto(name, "a!b"));
    NSTextView* editor = w->fieldEditor_forObject(false, nullptr);
    ASSERT_NE(nullptr, editor);
    EXPECT_EQ(editor, w->firstResponder());
    EXPECT_EQ(name, editor->delegateObject());
    EXPECT_STREQ("ab", name->stringValue()->UTF8String());
    // The first edit is vetted before editing begins, so "should-change a" comes before "begin";
    // the refused "!" gets a should-change but no change.
    EXPECT_EQ((std::vector<std::string>{"should-change a at 0", "begin", "change a", "should-change ! at 1",
                                        "should-change b at 1", "change ab"}),
              log);

    log.clear();
    d.consumeTab = true;
    // A consumed tab leaves the editor as first responder. The second tab is not claimed, so it
    // ends editing and the shared editor moves to the other field.
    ak::typeKey("\t");
    EXPECT_EQ(editor, w->firstResponder());
    d.consumeTab = false;
    ak::typeKey("\t");
    EXPECT_EQ((std::vector<std::string>{"command insertTab:", "command insertTab:", "field-end", "end"}), log);
    EXPECT_EQ(other, editor->delegateObject());
    EXPECT_EQ(nullptr, name->currentEditor());

    // Losing first responder ends editing too, keeping the typed text.
    log.clear();
    w->makeFirstResponder(name);  // selects all, as Cocoa does
    // makeFirstResponder selects all of "ab", right arrow puts the caret after "b", and delete
    // backward removes it. That replacement is an empty string at 1, logged with two spaces, and
    // leaves "a".
    ak::typeKey("\xef\x9c\x83");  // right arrow: to the end
    ak::typeKey("\x7f");
    w->makeFirstResponder(nullptr);
    EXPECT_STREQ("a", name->stringValue()->UTF8String());
    EXPECT_EQ((std::vector<std::string>{"command moveRight:", "command deleteBackward:", "should-change  at 1", "begin",
                                        "change a", "field-end", "end"}),
              log);

    // The selection is clamped to the text.
    editor->setString(str("abc"));
    // For "abc" the range (2, 10) is clamped to (2, 1), the only character left after the start.
    editor->setSelectedRange(NSMakeRange(2, 10));
    EXPECT_EQ(2u, editor->selectedRange().location);
    EXPECT_EQ(1u, editor->selectedRange().length);
}

TEST_F(Controls, PopUpAndComboBoxChoices)
{
    std::vector<std::string> log;
    NSWindow* w = keyWindowWith(NSMakeRect(0, 0, 300, 100));
    NSPopUpButton* popUp = alloc<NSPopUpButton>()->initWithFrame_pullsDown(NSMakeRect(10, 10, 120, 22), false);
    w->contentView()->addSubview(popUp);
    popUp->release();
    // Adding a title that already exists moves it to the end: One, Two, One leaves Two at 0 and
    // One at 1. The separator at 2 and "Off" at 3 make four items.
    for (const char* t : {"One", "Two", "One"})
        popUp->addItemWithTitle(str(t));
    popUp->menu()->addItem(NSMenuItem::separatorItem());
    popUp->addItemWithTitle(str("Off"));
    popUp->itemAtIndex(3)->setEnabled(false);
    popUp->setTarget(target(&log));
    popUp->setAction(SEL("press:"));
    EXPECT_EQ(4, popUp->numberOfItems());
    EXPECT_EQ(1, popUp->indexOfItemWithTitle(str("One")));  // re-added at the end
    // Choosing a separator or a disabled item fails and sends no action; only the later choice of
    // "One" shows in the log.
    EXPECT_FALSE(ak::choosePopUpItem(popUp, 2));             // separator
    EXPECT_FALSE(ak::choosePopUpItem(popUp, 3));             // disabled
    EXPECT_TRUE(ak::choosePopUpItemWithTitle(popUp, "One"));
    EXPECT_STREQ("One", popUp->titleOfSelectedItem()->UTF8String());
    EXPECT_EQ((std::vector<std::string>{"t:press One"}), log);

    log.clear();
    NSComboBox* combo = add<NSComboBox>(w->contentView(), NSMakeRect(10, 50, 120, 22));
    FieldDelegate d;
    d.log = &log;
    combo->setDelegate(&d);
    combo->addItemWithObjectValue(str("red"));
    combo->addItemWithObjectValue(NSNumber::numberWithInteger(7));
    // Selecting from code tells the delegate nothing. Picking through the helper does, and the
    // number 7 shows as its string value. Index 5 is past both items, so the pick fails.
    combo->selectItemAtIndex(0);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(ak::pickComboBoxItem(combo, 1));
    EXPECT_EQ((std::vector<std::string>{"picked 7"}), log);
    EXPECT_EQ(1, combo->indexOfSelectedItem());
    EXPECT_FALSE(ak::pickComboBoxItem(combo, 5));
}

TEST_F(Controls, FontsAndTheMetricModel)
{
    // A font name resolves only once it is in the installed list.
    EXPECT_EQ(nullptr, NSFont::fontWithName_size(str("LucidaGrandeUI"), 13));
    NSFont::setInstalledFontNames({"LucidaGrandeUI"});
    ASSERT_NE(nullptr, NSFont::fontWithName_size(str("LucidaGrandeUI"), 13));
    // Asking the shared manager for trait 2 on the system font gives the bold face with the bold
    // trait set.
    NSFont* bold = NSFontManager::sharedFontManager()->convertFont_toHaveTrait(NSFont::systemFontOfSize(12), 2);
    EXPECT_EQ("LucidaGrande-Bold", bold->name());
    EXPECT_EQ((NSFontSymbolicTraits)NSFontBoldTrait, bold->traits());

    NSAttributedString* s = alloc<NSAttributedString>()->initWithString_attributes(
        str("Hello\nWorld!"), NSDictionary::dictionaryWithPairs({{NSFontAttributeName, NSFont::systemFontOfSize(10)}}));
    EXPECT_TRUE(NSEqualSizes(NSMakeSize(30, 28), s->size()));
    s->release();
    // With a width of 20, "abc de" wraps after "abc ", so the widest line, "abc", is 3 times 5 =
    // 15 wide, over two lines of 14.
    EXPECT_TRUE(NSEqualSizes(NSMakeSize(15, 28), NSFont::systemFontOfSize(10)->sizeOfText(
                                                     std::basic_string<unichar>{'a', 'b', 'c', ' ', 'd', 'e'}, 20)));

    NSButton* b = static_cast<NSButton*>(alloc<NSButton>()->initWithFrame(NSZeroRect));
    b->setTitle(str("Cancel"));
    // "Cancel" is 6 characters at 6.5 each, 39, plus 28 of padding, and the height is 17 plus 4.
    // The label "Name:" is 5 times 6.5 = 32.5 plus 4.
    EXPECT_TRUE(NSEqualSizes(NSMakeSize(39 + 28, 17 + 4), b->cell()->cellSizeForBounds(NSMakeRect(0, 0, 500, 500))));
    b->release();
    NSTextField* label = NSTextField::labelWithString(str("Name:"));
    EXPECT_TRUE(NSEqualSizes(NSMakeSize(32.5 + 4, 17), label->frame().size));
}

}  // namespace
