// A plain (non-field-editor) text view's delegate messages, paste and out-of-range selections;
// an NSMenu keeps items of equal titles.
#include "platform/appkit/NSArray.h"
#include "platform/appkit/NSMenu.h"
#include "platform/appkit/NSMenuItem.h"
#include "platform/appkit/NSPasteboard.h"
#include "platform/appkit/NSTextView.h"
#include "platform/appkit/NSTextViewDelegate.h"
#include "tests/appkit/WindowFixture.h"

namespace {

// Keeps each delegate message as one string so the exact order can be compared. A should-change
// entry holds the range location and the replacement text, empty when the replacement is null, and
// it answers true so no edit is refused.
struct Log : NSTextViewDelegate {
    std::vector<std::string> lines;
    bool textView_shouldChangeTextInRange_replacementString(NSTextView*, NSRange r, NSString* s) override
    {
        lines.push_back("should " + std::to_string(r.location) + " " + (s ? s->UTF8String() : ""));
        return true;
    }
    void textDidChange(NSNotification*) override { lines.push_back("change"); }
    void textDidEndEditing(NSNotification*) override { lines.push_back("end"); }
};

class PlainTextView : public WindowFixture {};

TEST_F(PlainTextView, AsksBeforeTellsAfterAndEndsOnEveryResign)
{
    NSWindow* w = makeWindow(NSMakeRect(0, 0, 200, 100));
    NSTextView* view = add<NSTextView>(w->contentView(), NSMakeRect(0, 0, 200, 100));
    Log log;
    view->setDelegate(&log);
    w->makeKeyAndOrderFront(nullptr);
    w->makeFirstResponder(view);
    // Resigning with no edit in between still sends textDidEndEditing, so "end" is the only entry.
    w->makeFirstResponder(nullptr);
    EXPECT_EQ((std::vector<std::string>{"end"}), log.lines);

    log.lines.clear();
    NSPasteboard::generalPasteboard()->clearContents();
    NSPasteboard::generalPasteboard()->writeObjects(NSArray::arrayWithObject(str("xy")));
    w->makeFirstResponder(view);
    ak::typeKey("a");
    // As the expected log shows, this key inserts a newline at location 1 and the next one deletes
    // it with an empty replacement. The text is back to "a" before the paste appends "xy".
    ak::typeKey("\x03");
    ak::typeKey("\x7f");
    ak::typeKey("v", NSEventModifierFlagCommand);
    w->makeFirstResponder(nullptr);
    EXPECT_EQ((std::vector<std::string>{"should 0 a", "change", "should 1 \n", "change", "should 1 ", "change",
                                        "should 1 xy", "change", "end"}),
              log.lines);
    EXPECT_STREQ("axy", view->string()->UTF8String());

    NSTextView::resetOutOfRangeSelections();
    view->setSelectedRange(NSMakeRange(1, 2));
    EXPECT_EQ(0u, NSTextView::outOfRangeSelections());
    view->setSelectedRange(NSMakeRange(2, 2));
    view->setSelectedRange(NSMakeRange(4, 0));
    // On "axy" (length 3), the range 1..3 above ended exactly at the end and was not counted. Here
    // 2+2=4 and a location of 4 both pass the end, so the count is 2, and the selection lands at
    // location 3.
    EXPECT_EQ(2u, NSTextView::outOfRangeSelections());
    EXPECT_EQ(3u, view->selectedRange().location);
    view->setDelegate(nullptr);
}

// Both items titled "Same" are kept, and a title lookup returns the first of them. The release
// balances the alloc/init.
TEST_F(PlainTextView, AMenuKeepsItemsOfEqualTitles)
{
    NSMenu* menu = static_cast<NSMenu*>(alloc<NSMenu>()->init());
    menu->addItemWithTitle_action_keyEquivalent(str("Same"), SEL(), nullptr);
    menu->addItemWithTitle_action_keyEquivalent(str("Same"), SEL(), nullptr);
    EXPECT_EQ(2, menu->numberOfItems());
    EXPECT_EQ(0, menu->indexOfItemWithTitle(str("Same")));
    menu->release();
}

}  // namespace
