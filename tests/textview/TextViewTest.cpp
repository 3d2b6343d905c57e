// The text view: what each kind of change records, callbacks, the focus timer, read-only and
// disabled states, alignment, fonts by window, the selection, copies and the label link.
#include <memory>

#include "framework/Sources/controls/nuvpluginFonts.h"
#include "framework/Sources/controls/nuvpluginTextView.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/cocoa/__x3b1d7e42CocoaTextView.h"
#include "framework/core/controls/Label.h"
#include "framework/core/controls/TextField.h"
#include "framework/core/controls/TextView.h"
#include "platform/appkit/NSArray.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSFont.h"
#include "platform/appkit/NSPasteboard.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSTimer.h"
#include "tests/dialogs/DialogsFixture.h"
#include "tests/lists/PlainWindow.h"

using nuv::core::Label;
using nuv::core::Point;
using nuv::core::Rect;
using nuv::core::TextView;
using nuv::plugin::Illustrator;

namespace {

// Fixture for the text view tests, built on the dialogs fixture.
class TextViewTest : public DialogsTest {
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        // The out-of-range selection count on NSTextView is reset so each test starts from zero.
        // TheSelectionIsClampedToTheText expects it to stay at zero.
        NSTextView::resetOutOfRangeSelections();
    }
};

// Reaches the Cocoa view behind a core TextView by casting its implementation to the plugin
// TextView. Gives null when the implementation is of another kind, which the tests that
// dereference the result never expect.
__x3b1d7e42CocoaTextView* inner(TextView const& t)
{
    auto* v = dynamic_cast<nuv::plugin::TextView*>(__accessImpl(t));
    return v ? v->__innerView() : nullptr;
}

// The colour of the focus frame drawn just outside the text view in the window's last display.
nuvappkit::Rgba focusFrameColour(NSWindow* w)
{
    // -1 in every channel means no matching frame was found. fill follows the latest fill colour,
    // which a later frame rect is drawn with.
    nuvappkit::Rgba fill = {-1, -1, -1, -1}, found = {-1, -1, -1, -1};
    std::vector<std::string> views;
    for (nuvappkit::DisplayItem const& item : w->displayList()) {
        // The walk keeps a stack of open view names. EndView pops only when a view is open, so an
        // unbalanced list cannot underflow.
        if (item.kind == nuvappkit::DisplayItem::BeginView)
            views.push_back(item.name);
        else if (item.kind == nuvappkit::DisplayItem::EndView && !views.empty())
            views.pop_back();
        else if (item.kind == nuvappkit::DisplayItem::FillColor)
            fill = item.color;
        else if (item.kind == nuvappkit::DisplayItem::FrameRect && !views.empty() &&
                 views.back() == "x3b1d7e42CocoaTextView" && item.rect.origin.x == -1)
            found = fill;
    }
    // When several frames match, the last one wins.
    return found;
}

// Compares only red, green and blue with the panel-window theme colour for a raw component number,
// ignoring alpha.
bool isComponent(nuvappkit::Rgba c, int component)
{
    NSColor* theme = Illustrator::instance()
                         ->uiThemeColor(Illustrator::PanelThemeWindow, Illustrator::ThemeComponentType(component))
                         .toNSColor();
    return c.r == theme->redComponent() && c.g == theme->greenComponent() && c.b == theme->blueComponent();
}

// Each case acts once on the focused view and must run the value-changing callback exactly once.
// Inside the callback, lastCharTyped holds what was inserted: empty for a deletion, the whole
// string for a paste. Afterwards it is empty again. The text builds up across the cases.
TEST_F(TextViewTest, EachKindOfChangeRecordsWhatItInserted)
{
    PlainWindow w(2);
    TextView t(Rect(10, 10, 200, 80), "", true);
    w.add(t);
    w.makeKey();
    Counts changing;
    std::string during;
    // The lambda runs inside the callback, so it captures lastCharTyped while that is still set.
    t.setValueChangingCallback(CountingCallback(&changing, [&] { during = t.lastCharTyped(); }));
    // The pasteboard holds just "abc", so the paste case inserts a known string.
    NSPasteboard::generalPasteboard()->clearContents();
    NSPasteboard::generalPasteboard()->writeObjects(NSArray::arrayWithObject(NSString::stringWithUTF8String("abc")));

    struct Case {
        const char* name;
        std::function<void()> act;
        const char* recorded;
        const char* text;
    } cases[] = {
        {"a", [] { ak::typeKey("a"); }, "a", "a"},
        {"Return", [] { ak::typeKey("\r"); }, "\n", "a\n"},
        {"keypad Enter", [] { ak::typeKey("\x03"); }, "\n", "a\n\n"},
        {"Delete", [] { ak::typeKey("\x7f"); }, "", "a\n"},
        {"paste", [] { ak::typeKey("v", NSEventModifierFlagCommand); }, "abc", "a\nabc"},
    };
    t.focus();
    ASSERT_TRUE(t.hasFocus());
    for (auto const& c : cases) {
        int before = changing.runs;
        // "unset" shows up as the recorded value when a case's callback never ran.
        during = "unset";
        c.act();
        EXPECT_EQ(before + 1, changing.runs) << c.name;
        EXPECT_EQ(c.recorded, during) << c.name;
        EXPECT_EQ("", t.lastCharTyped()) << c.name;
        EXPECT_EQ(c.text, t.text()) << c.name;
    }
    // setText replaces the text without running the value-changing callback, so the count stays at
    // the five runs from the cases.
    t.setText("x");
    EXPECT_EQ("x", t.text());
    EXPECT_EQ(5, changing.runs);
    w.remove(t);
}

// Another window takes key status. At 0.02 s the view still has focus, and by 0.06 s in total it
// has lost it. Losing focus runs the value-changed callback once, redraws the frame in the
// unfocused colour and leaves the inner view without a focus timer.
TEST_F(TextViewTest, TheFocusLeavesWithinATwentiethOfASecondOfTheWindowLosingKey)
{
    PlainWindow w(2);
    PlainWindow other(2, NSMakeRect(500, 100, 100, 100));
    TextView t(Rect(10, 10, 200, 80), "text", true);
    Counts changed;
    std::string at;
    t.setValueChangedCallback(CountingCallback(&changed));
    w.add(t);
    w.makeKey();
    t.focus();
    // display() rebuilds the display list that focusFrameColour reads.
    w.ns->display();
    EXPECT_TRUE(isComponent(focusFrameColour(w.ns), 70));
    // A disabled view draws its frame in the same component as an unfocused one, as the check at
    // the end shows.
    t.setEnabled(false);
    w.ns->display();
    EXPECT_TRUE(isComponent(focusFrameColour(w.ns), 10));
    t.setEnabled(true);

    other.makeKey();
    ak::advanceClock(0.02);
    EXPECT_TRUE(t.hasFocus());
    ak::advanceClock(0.04);
    EXPECT_FALSE(t.hasFocus());
    EXPECT_EQ(1, changed.runs);
    w.ns->display();
    EXPECT_TRUE(isComponent(focusFrameColour(w.ns), 10));
    EXPECT_EQ(nullptr, inner(t)->__focusTimerObject());
    w.remove(t);
}

// The view leaves its window in one of two ways. It is either removed from the window, or only its
// widget is taken out of the window's widget list and it is then destroyed at the end of the
// block. Either way the focus timer must end up invalid. The extra retain keeps the timer object
// alive long enough to be queried.
TEST_F(TextViewTest, TheFocusTimerGoesWhenTheViewLeavesItsWindowOrIsDestroyed)
{
    PlainWindow w(2);
    for (bool destroy : {false, true}) {
        NSTimer* timer = nullptr;
        {
            TextView t(Rect(10, 10, 200, 80), "", true);
            w.add(t);
            w.makeKey();
            t.focus();
            timer = inner(t)->__focusTimerObject();
            ASSERT_NE(nullptr, timer);
            timer->retain();
            if (!destroy)
                w.remove(t);
            else
                w.window->widgetList()->remove(__accessImpl(t));
            // Removing the view from the window invalidates the timer at once. Taking it only out
            // of the widget list leaves the timer valid until the TextView is destroyed.
            EXPECT_EQ(destroy, timer->isValid()) << destroy;
        }
        // A valid repeating timer would keep the inner view for good.
        EXPECT_FALSE(timer->isValid()) << destroy;
        // Balances the retain above.
        timer->release();
        ak::advanceClock(0.1);
    }
}

// A view created not editable ignores typing. Disabling it also makes the inner view unselectable,
// and enabling it again restores selectable but not editable. A default-constructed TextView is
// not editable either.
TEST_F(TextViewTest, ReadOnlyStaysReadOnlyAndDisabledCannotBeSelected)
{
    PlainWindow w(2);
    TextView t(Rect(10, 10, 200, 80), "fixed", false);
    w.add(t);
    w.makeKey();
    t.focus();
    ak::typeKey("a");
    EXPECT_EQ("fixed", t.text());
    t.setEnabled(false);
    EXPECT_FALSE(inner(t)->isSelectable());
    EXPECT_FALSE(t.enabled());
    t.setEnabled(true);
    EXPECT_FALSE(inner(t)->isEditable());
    EXPECT_TRUE(inner(t)->isSelectable());
    ak::typeKey("a");
    EXPECT_EQ("fixed", t.text());
    EXPECT_FALSE(t.editable() || TextView().editable());
    w.remove(t);
}

// 10, 20 and 30 round-trip as left, center and right. 40 has no mapping and falls back to left.
TEST_F(TextViewTest, AlignmentMapsToAppKit)
{
    TextView t(Rect(0, 0, 100, 50), "", true);
    struct Case {
        int set;
        int get;
        NSTextAlignment cocoa;
    } cases[] = {{10, 10, NSTextAlignmentLeft},
                 {20, 20, NSTextAlignmentCenter},
                 {30, 30, NSTextAlignmentRight},
                 {40, 10, NSTextAlignmentLeft}};
    for (auto const& c : cases) {
        t.setAlignment(TextView::Alignment(c.set));
        EXPECT_EQ(c.get, t.alignment()) << c.set;
        EXPECT_EQ(c.cocoa, inner(t)->alignment()) << c.set;
    }
    // Setting the plugin-level value 4 directly gives the natural AppKit alignment, which the core
    // getter reports as 0.
    dynamic_cast<nuv::plugin::TextView*>(__accessImpl(t))->setAlignment(nuv::plugin::TextWidget::AlignmentType(4));
    EXPECT_EQ(NSTextAlignmentNatural, inner(t)->alignment());
    EXPECT_EQ(0, t.alignment());
}

// Bold and italic set before the view joins a window leave it on the panel plain font. When the
// view joins, the window type picks the font family and the flags pick the face. In the table,
// types 2 and 4 give modal fonts and 1, 3 and -1 give panel fonts. Type 0 gives panel plain even
// with both flags set.
TEST_F(TextViewTest, FontsFollowTheWindowWithBoldAndItalicAppliedOnJoining)
{
    namespace f = nuv::plugin;
    struct Case {
        int windowType;
        bool bold, italic;
        NSFont* (*font)();
    } cases[] = {
        {2, true, false, f::modalBoldFontMac},  {4, false, true, f::modalItalicFontMac},
        {2, true, true, f::modalBoldItalicFontMac}, {4, false, false, f::modalPlainFontMac},
        {1, true, false, f::panelBoldFontMac},  {3, false, true, f::panelItalicFontMac},
        {-1, true, true, f::panelBoldItalicFontMac}, {0, true, true, f::panelPlainFontMac},
    };
    for (auto const& c : cases) {
        // Each case builds a fresh window and view, so no font carries over between cases.
        PlainWindow w(c.windowType);
        TextView t(Rect(0, 0, 100, 50), "", true);
        t.setBold(c.bold);
        t.setItalic(c.italic);
        // Out of a window only the flags change.
        EXPECT_EQ(f::panelPlainFontMac()->pointSize(), inner(t)->font()->pointSize());
        EXPECT_STREQ(f::panelPlainFontMac()->fontName()->UTF8String(), inner(t)->font()->fontName()->UTF8String());
        w.add(t);
        NSFont* expected = c.font();
        EXPECT_STREQ(expected->fontName()->UTF8String(), inner(t)->font()->fontName()->UTF8String()) << c.windowType;
        EXPECT_EQ(expected->pointSize(), inner(t)->font()->pointSize()) << c.windowType;
        w.remove(t);
    }
}

TEST_F(TextViewTest, TheSelectionIsClampedToTheText)
{
    PlainWindow w(2);
    TextView t(Rect(0, 0, 100, 50), "hello", true);
    w.add(t);
    w.makeKey();
    unsigned int location = 9, length = 9;
    // Before any selection is set, selectionRange reports false and its outputs are not relied on.
    EXPECT_FALSE(t.selectionRange(location, length));
    struct Case {
        unsigned int location, length, gotLocation, gotLength;
    } cases[] = {{2, 3, 2, 3}, {3, 100, 3, 2}, {10, 1, 5, 0}, {0, 0, 0, 0}};
    for (auto const& c : cases) {
        t.setSelectionRange(c.location, c.length);
        ASSERT_TRUE(t.selectionRange(location, length));
        EXPECT_EQ(c.gotLocation, location) << c.location << "," << c.length;
        EXPECT_EQ(c.gotLength, length) << c.location << "," << c.length;
    }
    // The clamping happens before NSTextView is asked, so its out-of-range count stays at zero.
    EXPECT_EQ(0u, NSTextView::outOfRangeSelections());
    w.remove(t);
}

// duplicate keeps the text, the editable flag and the frame, but resets bold and alignment. The
// copy is a distinct widget that still runs the original's value-changing callback.
TEST_F(TextViewTest, ACopyIsPlainAndLeftAligned)
{
    TextView t(Rect(5, 5, 120, 60), "keep", false);
    t.setBold(true);
    t.setAlignment(TextView::CenterAlignment);
    Counts changing;
    t.setValueChangingCallback(CountingCallback(&changing));
    std::unique_ptr<TextView> copy(t.duplicate());
    ASSERT_NE(nullptr, copy);
    EXPECT_FALSE(copy == nullptr || *copy == t);
    EXPECT_EQ("keep", copy->text());
    EXPECT_FALSE(copy->editable());
    EXPECT_FALSE(copy->bold());
    EXPECT_EQ(TextView::LeftAlignment, copy->alignment());
    EXPECT_EQ(t.frame(), copy->frame());
    copy->valueChanging();
    EXPECT_EQ(1, changing.runs);

    // A default-constructed view gives false, 0, empty or null from every query, and duplicate
    // returns null.
    TextView empty;
    unsigned int a = 0, b = 0;
    EXPECT_FALSE(empty.bold() || empty.italic() || empty.selectionRange(a, b));
    EXPECT_EQ(0, empty.alignment());
    EXPECT_EQ("", empty.lastCharTyped());
    EXPECT_EQ(nullptr, empty.label());
    EXPECT_EQ(nullptr, empty.duplicate());
}

// Linking label first to t makes clicking the label focus t. Relinking t to second clears first's
// link. Linking second to a text field drops its text-view link both ways, and linking it back to
// t drops the field link.
TEST_F(TextViewTest, ALinkedLabelFocusesItAndRelinkingClearsTheOldLinks)
{
    PlainWindow w(2);
    TextView t(Rect(10, 60, 200, 80), "", true);
    Label first(Point(10, 10), "First", 80.0), second(Point(10, 30), "Second", 80.0);
    nuv::core::TextField field(Point(100, 10), "", 80.0);
    for (nuv::core::Widget* x : std::vector<nuv::core::Widget*>{&t, &first, &second, &field})
        w.add(*x);
    w.makeKey();

    first.setTextView(t);
    // label() returns a new Label owned by the caller, so it goes in a unique_ptr.
    std::unique_ptr<Label> linked(t.label());
    ASSERT_NE(nullptr, linked);
    EXPECT_TRUE(*linked == first);
    first.click();
    EXPECT_TRUE(t.hasFocus());
    // Focus is cleared so the later click on first starts from an unfocused view.
    w.ns->makeFirstResponder(nullptr);

    t.setLabel(second);
    EXPECT_EQ(nullptr, first.textView());
    std::unique_ptr<TextView> view(second.textView());
    ASSERT_NE(nullptr, view);
    EXPECT_TRUE(*view == t);
    first.click();
    EXPECT_FALSE(t.hasFocus());

    second.setTextField(field);
    EXPECT_EQ(nullptr, t.label());
    EXPECT_EQ(nullptr, second.textView());
    second.setTextView(t);
    EXPECT_EQ(nullptr, second.textField());
    std::unique_ptr<Label> back(field.label());
    EXPECT_EQ(nullptr, back);
    t.removeLabel();
    EXPECT_EQ(nullptr, second.textView());
    for (nuv::core::Widget* x : std::vector<nuv::core::Widget*>{&t, &first, &second, &field})
        w.remove(*x);
}

}  // namespace
