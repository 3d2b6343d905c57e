// The pop-up menu: geometry, items by position, the blank entry, font menus, copies, choices by
// the user and the key monitor.
#include <memory>

#include "framework/Sources/controls/nuvpluginPopupMenu.h"
#include "framework/Sources/lists/nuvpluginEntryData.h"
#include "framework/Sources/text/nuvpluginFont.h"
#include "framework/cocoa/x3b1d7e42CocoaPopupMenu.h"
#include "framework/core/controls/PopupMenu.h"
#include "framework/core/dispatch/Illustrator.h"
#include "framework/core/text/Font.h"
#include "framework/core/windows/ModalDialog.h"
#include "platform/appkit/NSMenu.h"
#include "platform/appkit/NSMenuItem.h"
#include "platform/appkit/NSPopUpButton.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSWindow.h"
#include "platform/host/AppContextSuite.h"
#include "platform/host/FontSuite.h"
#include "tests/dialogs/DialogsFixture.h"
#include "tests/lists/PlainWindow.h"

using nuv::core::ListEntry;
using nuv::core::ModalDialog;
using nuv::core::Point;
using nuv::core::PopupMenu;

namespace {

class PopupMenuTest : public DialogsTest {};

// dynamic_cast on a pointer yields null when the platform widget is not an NSPopUpButton, so
// callers get null rather than a bad cast.
NSPopUpButton* control(PopupMenu const& m) { return dynamic_cast<NSPopUpButton*>(m.platformWidget()); }

// Separator items are written as "---" so a test can compare a menu's whole shape against one
// vector of strings.
std::vector<std::string> titles(NSPopUpButton* b)
{
    std::vector<std::string> out;
    for (NSInteger i = 0; i < b->numberOfItems(); ++i) {
        NSMenuItem* item = b->itemAtIndex(i);
        out.push_back(item->isSeparatorItem() ? "---" : item->title()->UTF8String());
    }
    return out;
}

// The fourth argument is the enabled flag: A is enabled, the separator sits between, and B is
// disabled, as the isEnabled checks below show.
std::vector<ListEntry> abc()
{
    return {ListEntry("a", "A", nullptr, true), ListEntry("s", ListEntry::separatorValue, nullptr, true),
            ListEntry("b", "B", nullptr, false)};
}

TEST_F(PopupMenuTest, FrameItemsAndSelectionByPosition)
{
    PopupMenu m(Point(10, 20), 100, abc(), "a");
    EXPECT_EQ(nuv::core::PopupMenuWidgetType, m.type());
    // The public frame is (10, 20, 100, 21), while the platform frame checked next is x 8, y 21,
    // width 105, height 21, so the control is offset and widened from the framework frame.
    EXPECT_EQ(nuv::core::Rect(10, 20, 100, 21), m.frame());
    NSRect r = m.platformWidget()->frame();
    EXPECT_EQ(NSMakeRect(8, 21, 105, 21).origin.x, r.origin.x);
    EXPECT_EQ(21, r.origin.y);
    EXPECT_EQ(105, r.size.width);
    EXPECT_EQ(21, r.size.height);

    EXPECT_EQ((std::vector<std::string>{"A", "---", "B"}), titles(control(m)));
    EXPECT_FALSE(control(m)->itemAtIndex(2)->isEnabled());
    // With autoenabling off, AppKit leaves each item's enabled flag as set from its entry instead
    // of recomputing it.
    EXPECT_FALSE(control(m)->menu()->autoenablesItems());
    EXPECT_EQ("a", m.currentID());
    // Selection by position reaches the disabled B at index 2; index 3 is past the end, so it
    // fails.
    EXPECT_TRUE(m.setCurrentIndex(2));
    EXPECT_EQ("b", m.currentID());
    EXPECT_EQ("B", m.currentValue());
    EXPECT_FALSE(m.setCurrentIndex(3));
    // An unknown value fails and leaves the choice at B.
    EXPECT_FALSE(m.setCurrentValue("zzz"));
    EXPECT_EQ("B", m.currentValue());
    EXPECT_TRUE(m.setCurrentValue("A"));
    EXPECT_EQ(0, m.currentIndex());
    // update() keeps B disabled and the current entry at "a".
    m.update();
    EXPECT_FALSE(control(m)->itemAtIndex(2)->isEnabled());
    EXPECT_EQ("a", m.currentID());

    // An entry without data is in neither list, so positions agree.
    PopupMenu withEmpty(Point(0, 0), 50, {ListEntry(), ListEntry("x", "X", nullptr, true)}, 0);
    // The constructor's index 0 therefore selects x, not the dropped empty entry.
    EXPECT_EQ(1u, withEmpty.entries()->size());
    // currentEntry returns an object the test then owns, so it is held in a unique_ptr.
    std::unique_ptr<ListEntry> current(withEmpty.currentEntry());
    ASSERT_NE(nullptr, current);
    EXPECT_EQ("x", current->entryID());

    // A default-constructed menu has no entries list at all, so pushes fail and duplicate yields
    // null.
    PopupMenu empty;
    EXPECT_EQ(-1, empty.currentIndex());
    EXPECT_EQ(nullptr, empty.entries());
    EXPECT_EQ(nullptr, empty.currentEntry());
    EXPECT_FALSE(empty.pushEntry(ListEntry("a", "A", nullptr, true)));
    EXPECT_EQ(nullptr, empty.duplicate());
}

TEST_F(PopupMenuTest, EqualValuesKeepAnItemEachAndAChoiceSelectsItsOwnEntry)
{
    Counts counts;
    PopupMenu m(Point(0, 0), 100,
                {ListEntry("first", "Same", nullptr, true), ListEntry("off", "Other", nullptr, false),
                 ListEntry("second", "Same", nullptr, false), ListEntry("last", "Last", nullptr, true)},
                0);
    std::string chosen;
    size_t contexts = 0;
    // The callback records the current ID and how many host contexts are open while it runs.
    m.setValueChangedCallback(CountingCallback(&counts, [&] {
        chosen = m.currentID();
        contexts = host::openContexts();
    }));
    // Each "Same" value keeps its own item; items 1 and 2 are disabled by their entry flags.
    EXPECT_EQ((std::vector<std::string>{"Same", "Other", "Same", "Last"}), titles(control(m)));
    EXPECT_FALSE(control(m)->itemAtIndex(1)->isEnabled());
    EXPECT_FALSE(control(m)->itemAtIndex(2)->isEnabled());
    EXPECT_TRUE(control(m)->itemAtIndex(3)->isEnabled());

    ASSERT_TRUE(m.pushEntry(ListEntry("third", "Same", nullptr, true)));
    // Item 4 is the pushed third entry; choosing it must select third, not first, though both read
    // "Same".
    EXPECT_TRUE(ak::choosePopUpItem(control(m), 4));
    EXPECT_EQ(1, counts.runs);
    EXPECT_EQ("third", chosen);
    // A context is open during the callback, and none remain once the choice returns.
    EXPECT_GE(contexts, 1u);
    EXPECT_EQ(0u, host::openContexts());
    std::unique_ptr<ListEntry> current(m.currentEntry());
    ASSERT_NE(nullptr, current);
    EXPECT_EQ("third", current->entryID());
    // A disabled item cannot be chosen.
    EXPECT_FALSE(ak::choosePopUpItem(control(m), 2));
    EXPECT_EQ(1, counts.runs);
}

TEST_F(PopupMenuTest, TheBlankEntryComesAndGoesWithoutReachingThePublicList)
{
    PopupMenu m(Point(0, 0), 100, {ListEntry("a", "A", nullptr, true), ListEntry("b", "B", nullptr, true)}, 1);
    // The blank item is appended after A and B at index 2, with an empty value and no public entry
    // behind it.
    EXPECT_TRUE(m.selectUnknownEntry());
    EXPECT_EQ(3, control(m)->numberOfItems());
    EXPECT_EQ(2, m.currentIndex());
    EXPECT_EQ("", m.currentValue());
    EXPECT_EQ(nullptr, m.currentEntry());
    void* data = &m;
    EXPECT_FALSE(m.currentUserData(data));
    // A second select is accepted and adds no further item.
    EXPECT_TRUE(m.selectUnknownEntry());
    EXPECT_EQ(3, control(m)->numberOfItems());
    // entries() still counts only a and b.
    EXPECT_EQ(2u, m.entries()->size());

    // The public pop and remove act on the public entries.
    ListEntry popped;
    // popEntry takes b, the last public entry, not the blank one after it.
    EXPECT_TRUE(m.popEntry(popped));
    EXPECT_EQ("b", popped.entryID());
    EXPECT_FALSE(m.hasEntry("b"));
    // hasEntry does see the blank entry by its ID, yet inserting relative to that ID is refused.
    EXPECT_TRUE(m.hasEntry(nuv::plugin::PopupMenu::blankEntryID));
    EXPECT_TRUE(m.pushEntry(popped));
    EXPECT_FALSE(m.insertEntry(nuv::plugin::PopupMenu::blankEntryID, ListEntry("c", "C", nullptr, true)));

    // Deselecting drops the blank item and falls back to index 0; a repeat also succeeds.
    EXPECT_TRUE(m.deselectUnknownEntry());
    EXPECT_EQ((std::vector<std::string>{"A", "B"}), titles(control(m)));
    EXPECT_EQ(0, m.currentIndex());
    EXPECT_TRUE(m.deselectUnknownEntry());
    EXPECT_EQ(0, m.currentIndex());

    m.selectUnknownEntry();
    // update() removes a shown blank item, after which the menu no longer reports its ID.
    m.update();
    EXPECT_EQ(2, control(m)->numberOfItems());
    EXPECT_FALSE(m.hasEntry(nuv::plugin::PopupMenu::blankEntryID));
    // Shown while the last handle goes: the menu's own entry goes with it.
    EXPECT_TRUE(m.selectUnknownEntry());
}

// The check that a pushed ID is new follows IDs changed through a handle and entries taken out of
// the list behind the push's back.
TEST_F(PopupMenuTest, PushRefusesExactlyTheIDsShownNow)
{
    PopupMenu m(Point(0, 0), 100);
    ListEntry a("a", "A", nullptr, true);
    ASSERT_TRUE(m.pushEntry(a));
    ASSERT_TRUE(m.pushEntry(ListEntry("b", "B", nullptr, true)));
    // Renaming the caller's copy renames the menu's record too, so "z" is now taken and "a" is
    // free again.
    a.setEntryID("z");
    EXPECT_FALSE(m.pushEntry(ListEntry("z", "Z", nullptr, true)));
    EXPECT_TRUE(m.pushEntry(ListEntry("a", "A2", nullptr, true)));
    ListEntry popped;
    // The pop takes the most recently pushed "a" (A2), freeing "a" once more, while "b" is still
    // shown, so B2 is refused.
    ASSERT_TRUE(m.popEntry(popped));
    EXPECT_EQ("a", popped.entryID());
    EXPECT_TRUE(m.pushEntry(ListEntry("a", "A3", nullptr, true)));
    EXPECT_FALSE(m.pushEntry(ListEntry("b", "B2", nullptr, true)));
    // The renamed record keeps its title A, since only its ID changed.
    EXPECT_EQ((std::vector<std::string>{"A", "B", "A3"}), titles(control(m)));
}

TEST_F(PopupMenuTest, EntryOperationsKeepBothListsInStep)
{
    PopupMenu m(Point(0, 0), 100);
    // A menu with no entries reports index -1.
    EXPECT_EQ(-1, m.currentIndex());
    EXPECT_TRUE(m.pushEntry(ListEntry("a", "A", nullptr, true)));
    EXPECT_FALSE(m.pushEntry(ListEntry("a", "again", nullptr, true)));
    // An entry with no data is refused.
    EXPECT_FALSE(m.pushEntry(ListEntry()));
    EXPECT_TRUE(m.pushEntry(ListEntry("c", "C", nullptr, true)));
    // insertEntry places b after a, so it lands between A and C at index 1.
    EXPECT_TRUE(m.insertEntry("a", ListEntry("b", "B", nullptr, true)));
    // An unknown anchor or an ID already shown is refused.
    EXPECT_FALSE(m.insertEntry("zz", ListEntry("d", "D", nullptr, true)));
    EXPECT_FALSE(m.insertEntry("a", ListEntry("c", "C2", nullptr, true)));
    EXPECT_EQ((std::vector<std::string>{"A", "B", "C"}), titles(control(m)));
    ASSERT_EQ(3u, m.entries()->size());
    EXPECT_EQ("b", (*m.entries())[1]->entryID());

    ListEntry removed;
    EXPECT_TRUE(m.removeEntry("b", removed));
    EXPECT_EQ("B", removed.value());
    // b is gone, so a second removal fails.
    EXPECT_FALSE(m.removeEntry("b", removed));
    // A value set through a handle shows after update().
    removed = *(*m.entries())[0];
    removed.setValue("Alpha");
    m.update();
    EXPECT_EQ((std::vector<std::string>{"Alpha", "C"}), titles(control(m)));
    // setEntries replaces every item; clearEntries leaves an empty but non-null list.
    m.setEntries({ListEntry("x", "X", nullptr, true)});
    EXPECT_EQ((std::vector<std::string>{"X"}), titles(control(m)));
    m.clearEntries();
    EXPECT_EQ(0, control(m)->numberOfItems());
    EXPECT_TRUE(m.entries()->empty());
}

TEST_F(PopupMenuTest, APushAddsOneItemAndKeepsTheItemsAndTheChoice)
{
    PopupMenu m(Point(0, 0), 100, {ListEntry("a", "A", nullptr, true), ListEntry("b", "B", nullptr, true)}, 1);
    // The first item's pointer is kept to show the push appends one item rather than rebuilding
    // them all.
    NSMenuItem* first = control(m)->itemAtIndex(0);
    ASSERT_TRUE(m.pushEntry(ListEntry("c", "C", nullptr, false)));
    EXPECT_EQ(first, control(m)->itemAtIndex(0));
    EXPECT_EQ((std::vector<std::string>{"A", "B", "C"}), titles(control(m)));
    EXPECT_FALSE(control(m)->itemAtIndex(2)->isEnabled());
    EXPECT_EQ(1, m.currentIndex());
    EXPECT_EQ("b", m.currentID());
}

TEST_F(PopupMenuTest, PopAndRemoveTakeTheirOwnRecordWhenIDsRepeat)
{
    // Repeated IDs come only through setEntries; each handle below is the record's last but the menu's.
    PopupMenu m(Point(0, 0), 100);
    m.setEntries({ListEntry("a", "first", nullptr, true), ListEntry("b", "B", nullptr, true),
                  ListEntry("a", "second", nullptr, true)});
    ListEntry out;
    // The pop takes the last record, "second", although its ID "a" matches the first.
    ASSERT_TRUE(m.popEntry(out));
    EXPECT_EQ("second", out.value());
    out = ListEntry();
    EXPECT_EQ((std::vector<std::string>{"first", "B"}), titles(control(m)));
    m.pushEntry(ListEntry("c", "C", nullptr, true));
    m.update();  // reads every record the menu holds
    EXPECT_EQ((std::vector<std::string>{"first", "B", "C"}), titles(control(m)));

    // With the blank entry last, a pop still takes the last public entry.
    m.setEntries({ListEntry("a", "A1", nullptr, true), ListEntry("a", "A2", nullptr, true)});
    // The blank item goes after A1 and A2, so the last item is not a public entry.
    EXPECT_TRUE(m.selectUnknownEntry());
    ASSERT_TRUE(m.popEntry(out));
    EXPECT_EQ("A2", out.value());
    // A1 and the blank item remain after the pop.
    EXPECT_EQ((std::vector<std::string>{"A1", ""}), titles(control(m)));
    EXPECT_TRUE(m.deselectUnknownEntry());
    // With the blank item gone, removing "a" takes A1 and empties the menu.
    ASSERT_TRUE(m.removeEntry("a", out));
    EXPECT_EQ("A1", out.value());
    EXPECT_EQ(0, control(m)->numberOfItems());
}

TEST_F(PopupMenuTest, AssigningOverTheLastHandleReleasesItsEntriesOnce)
{
    ListEntry kept("k", "K", nullptr, true);
    PopupMenu source(Point(0, 0), 100, {ListEntry("a", "A", nullptr, true)}, 0);
    {
        PopupMenu target(Point(0, 0), 100, {kept, ListEntry("t", "T", nullptr, true)}, 0);
        // Self-assignment must leave both entries in place.
        target = target;
        EXPECT_EQ(2u, target.entries()->size());
        // target was the last handle: its copies and its menu go, the records the caller holds stay.
        target = source;
        // After assignment the handles compare equal and target shows source's single entry a.
        EXPECT_EQ(source, target);
        ASSERT_EQ(1u, target.entries()->size());
        EXPECT_EQ("a", target.currentID());
    }
    // The caller's kept record is still readable after target's scope ends.
    EXPECT_EQ("K", kept.value());
    EXPECT_EQ(1u, source.entries()->size());
}

TEST_F(PopupMenuTest, AChoiceMadeBeforeJoiningAWindowSurvivesIt)
{
    PlainWindow dialog(2);
    PopupMenu m(Point(10, 10), 100, {ListEntry("a", "A", nullptr, true), ListEntry("b", "B", nullptr, true)}, 0);
    // The choice is made while the menu is in no window; adding it must not reset index 1.
    ASSERT_TRUE(m.setCurrentIndex(1));
    dialog.add(m);
    EXPECT_EQ(1, m.currentIndex());
    EXPECT_EQ(dialog.ns, m.platformWidget()->window());

    // A theme change leaves the choice alone.
    ak::choosePopUpItem(control(m), 0);
    // _adjustBrightness is reached through the plugin implementation behind the public handle.
    nuv::plugin::PopupMenu* impl = dynamic_cast<nuv::plugin::PopupMenu*>(__accessImpl(m));
    impl->_adjustBrightness();
    EXPECT_EQ(0, m.currentIndex());

    // The duplicate starts outside any window with both items and keeps index 0 once added.
    std::unique_ptr<PopupMenu> copy(m.duplicate());
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(nullptr, copy->window());
    EXPECT_EQ(2, control(*copy)->numberOfItems());
    dialog.add(*copy);
    EXPECT_EQ(0, copy->currentIndex());
    // m and copy are destroyed before dialog, which was declared first, so both are removed here
    // while their handles exist.
    dialog.remove(*copy);
    dialog.remove(m);
}

TEST_F(PopupMenuTest, TheKeyMonitorHandsTheFocusOnAndGoesWithItsMenu)
{
    PlainWindow dialog(2);
    NSWindow* w = dialog.ns;
    // The monitor count before the menu exists is the baseline for each check below.
    NSUInteger before = ak::monitorCount();
    {
        PopupMenu m(Point(10, 10), 100, {ListEntry("a", "A", nullptr, true)}, 0);
        dialog.add(m);
        dialog.makeKey();
        // Becoming first responder installs one key monitor.
        ASSERT_TRUE(w->makeFirstResponder(m.platformWidget()));
        EXPECT_TRUE(m.hasFocus());
        EXPECT_EQ(before + 1, ak::monitorCount());
        // A typed key hands first responder to the control's superview, drops the focus and
        // removes the monitor.
        ak::typeKey("x");
        EXPECT_EQ(m.platformWidget()->superview(), w->firstResponder());
        EXPECT_FALSE(m.hasFocus());
        EXPECT_EQ(before, ak::monitorCount());

        // Taken out of the window with the focus, and gone with the last handle.
        w->makeFirstResponder(m.platformWidget());
        EXPECT_EQ(before + 1, ak::monitorCount());
        dialog.remove(m);
    }
    // Once the handle's scope ends, the count is back to baseline and both the plugin's and the
    // Cocoa class's key-monitor pointers are null.
    EXPECT_EQ(before, ak::monitorCount());
    EXPECT_EQ(nullptr, nuv::plugin::__pmForKeyEvent);
    EXPECT_EQ(nullptr, x3b1d7e42CocoaPopupMenu::__keyMonitor());
}

TEST_F(PopupMenuTest, AFlyoutMenuIsHiddenAndStartsAtItsFirstEntry)
{
    // An empty list gives a menu with no items, no valid index 0 and an empty current ID.
    std::unique_ptr<nuv::plugin::PopupMenu> none(nuv::plugin::PopupMenu::FlyoutMenu({}));
    EXPECT_EQ(0, dynamic_cast<NSPopUpButton*>(none->platformWidget())->numberOfItems());
    EXPECT_FALSE(none->setCurrentIndex(0));
    EXPECT_EQ("", none->currentID());

    nuv::plugin::EntriesWidget::EntryList list;
    // The entries carry null user data of type void*.
    list.push_back(new nuv::plugin::EntryData<void*>("a", "A", nullptr));
    list.push_back(new nuv::plugin::EntryData<void*>("b", "B", nullptr));
    std::unique_ptr<nuv::plugin::PopupMenu> flyout(nuv::plugin::PopupMenu::FlyoutMenu(list));
    // The flyout's width is 0, the width of Rect(0, 0, 0, 21).
    EXPECT_EQ(nuv::plugin::Rect(0, 0, 0, 21).size.width, flyout->frame().size.width);
    // Unlike an empty menu, a filled flyout starts at index 0.
    EXPECT_EQ(0, flyout->currentIndex());
    EXPECT_TRUE(flyout->setCurrentIndex(1));
    EXPECT_EQ("b", flyout->currentID());
    EXPECT_EQ("B", flyout->currentValue());
    EXPECT_FALSE(flyout->setCurrentIndex(2));
    Counts counts;
    // valueChanged() runs the callback directly, without any user choice.
    flyout->setValueChangedCallback(CountingCallback(&counts).clone());
    flyout->valueChanged();
    EXPECT_EQ(1, counts.runs);
}

class FontMenuTest : public PopupMenuTest {
protected:
    void SetUp() override
    {
        PopupMenuTest::SetUp();
        // Beta is installed twice, so the font menus below list three names.
        host::setInstalledFonts({"Beta", "Alpha", "Beta", "Gamma"}, 1);
    }
};

// Collects entry IDs in order from the plugin-level list; entries() must be non-null here.
std::vector<std::string> ids(nuv::plugin::PopupMenu const& m)
{
    std::vector<std::string> out;
    for (nuv::plugin::BaseEntryData* e : *m.entries())
        out.push_back(e->entryID());
    return out;
}

TEST_F(FontMenuTest, EachNameOnceWithTheInitialFontCurrent)
{
    typedef std::unique_ptr<nuv::plugin::PopupMenu> Menu;
    struct Case {
        const char* name;
        int index;
    } cases[] = {{"gAmMa", 2}, {"Beta", 0}, {"No Such Font", 1}};
    for (auto const& c : cases) {
        Menu m(nuv::plugin::PopupMenu::FontMenu(nuv::plugin::Point(0, 0), 100, std::string(c.name)));
        // The repeated Beta is dropped and first-seen order kept: Beta, Alpha, Gamma.
        EXPECT_EQ((std::vector<std::string>{"Beta", "Alpha", "Gamma"}), ids(*m)) << c.name;
        EXPECT_EQ(c.index, m->currentIndex()) << c.name;
    }
    // A null Font pointer also selects index 1.
    Menu byDefault(nuv::plugin::PopupMenu::FontMenu(nuv::plugin::Point(0, 0), 100, (nuv::plugin::Font*)nullptr));
    EXPECT_EQ(1, byDefault->currentIndex());

    // fontWithName finds GAMMA despite case, and the entry ID is the listed spelling Gamma.
    std::unique_ptr<nuv::core::Font> gamma = nuv::core::Illustrator::instance()->fontWithName("GAMMA");
    ASSERT_NE(nullptr, gamma);
    PopupMenu pub = PopupMenu::FontMenu(Point(0, 0), 100, *gamma);
    ASSERT_EQ(3u, pub.entries()->size());
    EXPECT_EQ("Gamma", pub.currentID());
    void* data = nullptr;
    // The current entry's user data is a core Font named Gamma.
    ASSERT_TRUE(pub.currentUserData(data));
    EXPECT_EQ("Gamma", static_cast<nuv::core::Font*>(data)->name());
    // The fonts a font menu made go once the menu and their entries have (LeakSanitizer checks).
    pub.setEntries({});
    EXPECT_TRUE(pub.entries()->empty());

    // A font that is no longer listed selects nothing explicitly.
    host::setInstalledFonts({"Delta"}, 0);
    // Gamma is no longer installed, so the stored index is -1 and the stored ID empty.
    PopupMenu stale = PopupMenu::FontMenu(Point(0, 0), 100, *gamma);
    nuv::plugin::PopupMenu* impl = dynamic_cast<nuv::plugin::PopupMenu*>(__accessImpl(stale));
    EXPECT_EQ(-1, impl->__storedIndex());
    EXPECT_EQ("", impl->__storedID());
}

TEST_F(FontMenuTest, CopiesOfAFontMenuOutliveTheOriginal)
{
    std::unique_ptr<nuv::plugin::PopupMenu> copy;
    std::unique_ptr<PopupMenu> duplicate;
    {
        std::unique_ptr<nuv::plugin::PopupMenu> m(
            nuv::plugin::PopupMenu::FontMenu(nuv::plugin::Point(0, 0), 100, std::string("Alpha")));
        // clone() copies the plugin menu and duplicate() the public one; both outlive m, pub and
        // alpha when the block ends.
        copy.reset(m->clone());
        std::unique_ptr<nuv::core::Font> alpha = nuv::core::Illustrator::instance()->fontWithName("Alpha");
        PopupMenu pub = PopupMenu::FontMenu(Point(0, 0), 100, *alpha);
        duplicate.reset(pub.duplicate());
    }
    // Alpha is still current at index 1 in the copy.
    EXPECT_EQ(1, copy->currentIndex());
    for (nuv::plugin::BaseEntryData* e : *copy->entries()) {
        // Each copied entry must still carry a Font* whose name equals its ID, so reading it
        // checks that the fonts outlived the original.
        auto* typed = dynamic_cast<nuv::plugin::EntryData<nuv::plugin::Font*>*>(e);
        ASSERT_NE(nullptr, typed);
        EXPECT_EQ(e->entryID(), typed->userData()->name());
    }
    // The public duplicate holds all three entries, each with user data that is a core Font named
    // as its ID.
    ASSERT_EQ(3u, duplicate->entries()->size());
    for (ListEntry* e : *duplicate->entries())
        EXPECT_EQ(e->entryID(), static_cast<nuv::core::Font*>(e->userData())->name());
}

}  // namespace
