/*
 * Tests the core flyout menu and its link to a core panel. Entries become the host's numbered menu
 * items, and a choice reported by the host updates the current entry and runs the selection
 * callback. Marks set before or after attaching reach the host's items, copies of a flyout share
 * one entry list, and the menu is let go whether the flyout or the panel goes first. The helpers
 * build entries whose value defaults to their id, host items numbered from 1, and the list of a
 * flyout's entry ids.
 */
#include <memory>

#include "framework/Sources/controls/nuvpluginPopupMenu.h"
#include "framework/Sources/lists/nuvpluginBaseEntryData.h"
#include "framework/Sources/windows/nuvpluginPanel.h"
#include "framework/core/windows/Flyout.h"
#include "framework/core/windows/Panel.h"
#include "tests/panels/PanelsFixture.h"

using nuv::core::Flyout;
using nuv::core::ImageIDs;
using nuv::core::ListEntry;
using nuv::core::Panel;
using nuv::core::Size;
using paneltest::Counts;
using paneltest::CountingCallback;

namespace {

ListEntry entry(std::string const& id, std::string const& value = "", bool enabled = true)
{
    // An empty value falls back to the id, so entry("a") shows as "a".
    return ListEntry(id, value.empty() ? id : value, nullptr, enabled);
}

Panel makePanel() { return Panel("Swatches", Size(240, 200), false, false, ImageIDs()); }

typedef std::vector<host::FlyoutMenuItem> Items;

// The item fields here are, in order, id, text, separator, enabled and marked.
host::FlyoutMenuItem item(ASUInt32 id, std::string const& text, bool marked = false, bool enabled = true)
{
    return host::FlyoutMenuItem{id, text, false, enabled, marked};
}

host::FlyoutMenuItem separator(ASUInt32 id) { return host::FlyoutMenuItem{id, "", true, true, false}; }

std::vector<std::string> ids(Flyout const& f)
{
    std::vector<std::string> out;
    for (ListEntry* e : *f.entries())
        out.push_back(e->entryID());
    return out;
}

}  // namespace

TEST_F(PanelsTest, AFlyoutBecomesTheHostsItemsAndReportsTheUsersChoice)
{
    Panel p = makePanel();
    Flyout f({entry("a", "Alpha"), entry("sep", ListEntry::separatorValue), entry("c", "Gamma"),
              entry("d", "Delta", false)});
    Counts chosen;
    // The callback checks that the current entry is already updated when it runs.
    f.setSelectionMadeCallback(CountingCallback(&chosen, [&] { EXPECT_EQ("c", f.currentID()); }));
    EXPECT_EQ(0, f.currentIndex());
    p.setFlyoutMenu(f);
    EXPECT_EQ(&p, f.panel());
    ASSERT_NE(nullptr, p.flyoutMenu());

    AIPanelRef hp = p.platformPanel();
    // Host items are numbered from 1 in entry order; the separator entry becomes a separator item,
    // and the disabled entry becomes an item that is not enabled.
    EXPECT_EQ((Items{item(1, "Alpha"), separator(2), item(3, "Gamma"), item(4, "Delta", false, false)}),
              host.flyoutItems(hp));
    // Item 3 maps to entry index 2, Gamma.
    ASSERT_TRUE(host.chooseFlyoutItem(hp, 3));
    EXPECT_EQ(2, f.currentIndex());
    EXPECT_EQ("Gamma", f.currentValue());
    // The test deletes the entry that currentEntry hands back, hence the unique_ptr.
    std::unique_ptr<ListEntry> current(f.currentEntry());
    ASSERT_TRUE(current);
    EXPECT_EQ("c", current->entryID());
    EXPECT_EQ(1, chosen.runs);
    EXPECT_EQ(1u, chosen.openContexts.at(0));
    // Separators and disabled items cannot be chosen.
    EXPECT_FALSE(host.chooseFlyoutItem(hp, 2));
    EXPECT_FALSE(host.chooseFlyoutItem(hp, 4));
    EXPECT_EQ(1, chosen.runs);
    EXPECT_EQ(2, f.currentIndex());
    // Calling selectionMade directly runs the callback as a host choice does.
    f.selectionMade();
    EXPECT_EQ(2, chosen.runs);
}

TEST_F(PanelsTest, MarksAskedBeforeAttachingAreHandedOver)
{
    // Each step marks one entry by index or by id and gives the return value expected.
    struct Step {
        bool byIndex;
        std::string id;
        int index;
        bool state;
        bool answer;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<bool> before;  // entryChecked(a, sep, b, c) before attaching
        std::vector<bool> marks;   // the host's marks of items 1..4 after
    } cases[] = {
        {"b marked", {{false, "b", 0, true, true}}, {false, false, true, false}, {false, false, true, false}},
        {"b marked, then not", {{false, "b", 0, true, true}, {false, "b", 0, false, true}},
         {false, false, false, false}, {false, false, false, false}},
        {"past the end", {{true, "", 5, true, false}}, {false, false, false, false}, {false, false, false, false}},
        {"below 0", {{true, "", -1, true, false}}, {false, false, false, false}, {false, false, false, false}},
        // Positions count the separator: 2 is b.
        {"by position", {{true, "", 2, true, true}, {true, "", 3, true, true}}, {false, false, true, true},
         {false, false, true, true}},
        {"the separator takes none", {{true, "", 1, true, true}}, {false, true, false, false},
         {false, false, false, false}},
    };
    // A fresh panel and flyout for each case keep marks from carrying over between cases.
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Panel p = makePanel();
        Flyout f({entry("a"), entry("sep", "-"), entry("b"), entry("c")});
        for (Step const& s : c.steps)
            EXPECT_EQ(s.answer, s.byIndex ? f.checkEntry(s.index, s.state) : f.checkEntry(s.id, s.state));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(c.before[i], f.entryChecked(i)) << i;
        EXPECT_EQ(c.before[2], f.entryChecked("b"));
        // Attaching hands over the recorded marks; in the separator case the mark answered true
        // and read back true before, but the host's item 2 and entryChecked(1) are both false
        // after.
        p.setFlyoutMenu(f);
        Items items = host.flyoutItems(p.platformPanel());
        ASSERT_EQ(4u, items.size());
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(c.marks[i], items[i].marked) << i;
            EXPECT_EQ(c.marks[i], f.entryChecked(i)) << i;
        }
    }
}

TEST_F(PanelsTest, MarksStayWithTheirEntriesThroughUpdates)
{
    Panel p = makePanel();
    Flyout f({entry("a"), entry("b"), entry("c")});
    p.setFlyoutMenu(f);
    AIPanelRef hp = p.platformPanel();
    // A mark set after attaching goes straight to the host's item.
    EXPECT_TRUE(f.checkEntry("c", true));
    f.update();
    EXPECT_TRUE(f.entryChecked("c"));

    // Entries added, inserted and removed since the host's menu was built: no item stays behind
    // and the mark does not move to another entry.
    EXPECT_TRUE(f.insertEntry("a", entry("x")));
    EXPECT_TRUE(f.pushEntry(entry("y")));
    f.update();
    // insertEntry put x after a, so items are renumbered 1 to 5 and c's mark moves with c to item
    // 4.
    EXPECT_EQ((Items{item(1, "a"), item(2, "x"), item(3, "b"), item(4, "c", true), item(5, "y")}), host.flyoutItems(hp));
    ListEntry gone;
    EXPECT_TRUE(f.removeEntry("a", gone));
    EXPECT_EQ("a", gone.entryID());
    EXPECT_TRUE(f.popEntry(gone));
    EXPECT_EQ("y", gone.entryID());
    // p.update refreshes the flyout too: with a removed and y popped, c is item 3 and index 2,
    // still marked.
    p.update();
    EXPECT_EQ((Items{item(1, "x"), item(2, "b"), item(3, "c", true)}), host.flyoutItems(hp));
    EXPECT_TRUE(f.entryChecked(2));
    // The new list keeps c's mark as c moves to item 1.
    f.setEntries({entry("c"), entry("n")});
    f.update();
    EXPECT_EQ((Items{item(1, "c", true), item(2, "n")}), host.flyoutItems(hp));
    f.clearEntries();
    f.update();
    EXPECT_TRUE(host.flyoutItems(hp).empty());
    EXPECT_TRUE(f.entries()->empty());
}

TEST_F(PanelsTest, EntriesAreEditedAlikeInBothListsAndCopiesShareThem)
{
    Flyout f({entry("a"), entry("b")});
    // insertEntry places the new entry after the named one, giving a, x, b.
    EXPECT_TRUE(f.insertEntry("a", entry("x")));
    EXPECT_EQ((std::vector<std::string>{"a", "x", "b"}), ids(f));
    // The flyout's entries and its __menu's entries change together.
    EXPECT_EQ(3u, f.__menu()->entries()->size());
    EXPECT_EQ("x", (*f.__menu()->entries())[1]->entryID());
    // Inserts and pushes are refused for an id already present, an unknown anchor or an empty
    // entry, and the list stays as it was.
    EXPECT_FALSE(f.insertEntry("a", entry("b")));
    EXPECT_FALSE(f.insertEntry("zz", entry("q")));
    EXPECT_FALSE(f.pushEntry(entry("a")));
    EXPECT_FALSE(f.pushEntry(ListEntry()));
    EXPECT_EQ((std::vector<std::string>{"a", "x", "b"}), ids(f));

    // A copy shares the entry list: its push shows in f, and deleting the copy does not take z
    // away.
    std::unique_ptr<Flyout> copy(new Flyout(f));
    EXPECT_TRUE(copy->pushEntry(entry("z")));
    EXPECT_EQ((std::vector<std::string>{"a", "x", "b", "z"}), ids(f));
    copy.reset();
    EXPECT_TRUE(f.hasEntry("z"));

    // A flyout with no entries has no current entry, index -1, an empty id, no user data and no
    // panel.
    Flyout empty;
    EXPECT_EQ(nullptr, empty.currentEntry());
    EXPECT_EQ(-1, empty.currentIndex());
    EXPECT_EQ("", empty.currentID());
    void* data = nullptr;
    EXPECT_FALSE(empty.currentUserData(data));
    EXPECT_EQ(nullptr, empty.panel());
    // Assigning the empty flyout replaces f's entries.
    f = empty;
    EXPECT_TRUE(f.entries()->empty());
}

TEST_F(PanelsTest, TheShowingCallbackIsKeptOnlyOnceAttached)
{
    Panel p = makePanel();
    Flyout f({entry("a")});
    Counts showing;
    // Set before attaching, the callback is dropped: it reads back null, and opening the menu does
    // not run it.
    f.setShowingCallback(CountingCallback(&showing));
    EXPECT_EQ(nullptr, f.showingCallback());
    p.setFlyoutMenu(f);
    EXPECT_TRUE(host.openFlyoutMenu(p.platformPanel()));
    EXPECT_EQ(0, showing.runs);
    // Set after attaching, it is kept and runs at each opening.
    f.setShowingCallback(CountingCallback(&showing));
    EXPECT_NE(nullptr, f.showingCallback());
    host.openFlyoutMenu(p.platformPanel());
    host.openFlyoutMenu(p.platformPanel());
    EXPECT_EQ(2, showing.runs);
    EXPECT_EQ(1u, showing.openContexts.at(1));
    // A selection callback set after attaching reaches the panel too.
    Counts chosen;
    f.setSelectionMadeCallback(CountingCallback(&chosen));
    host.chooseFlyoutItem(p.platformPanel(), 1);
    EXPECT_EQ(1, chosen.runs);
}

TEST_F(PanelsTest, AnotherFlyoutMenuReplacesTheHostsMenuAndDestroysTheOldOne)
{
    Panel p = makePanel();
    Flyout first({entry("a")});
    p.setFlyoutMenu(first);
    // The host's menu built for the first flyout.
    AIPanelFlyoutMenuRef made = p.platformPanel()->flyout;
    // Attaching another flyout destroys that menu, so the host holds just one.
    p.setFlyoutMenu(Flyout({entry("b")}));
    EXPECT_FALSE(host::isFlyoutMenu(made));
    EXPECT_EQ(1u, host::flyoutMenus().size());
    EXPECT_EQ((Items{item(1, "b")}), host.flyoutItems(p.platformPanel()));
    // The first flyout no longer has a panel that shows it.
    EXPECT_FALSE(first.checkEntry("a", true));
    // update on the detached flyout leaves the host's items as they are.
    first.update();
    EXPECT_EQ((Items{item(1, "b")}), host.flyoutItems(p.platformPanel()));
}

TEST_F(PanelsTest, TheMenuGoesOnceWhicheverOfFlyoutAndPanelGoesFirst)
{
    // The flyout's handles first: the panel's own copy is the last, and it goes when another
    // flyout takes its place; the panel works with the menu until then.
    {
        Panel p = makePanel();
        Counts chosen;
        {
            Flyout f({entry("a", "Alpha"), entry("b", "Beta")});
            f.setSelectionMadeCallback(CountingCallback(&chosen));
            p.setFlyoutMenu(f);
        }
        // __accessImpl reaches the plug-in panel behind the handle, which still holds the menu
        // after f has gone.
        nuv::plugin::Panel* impl = nuv::core::__accessImpl(p);
        ASSERT_NE(nullptr, impl->flyoutMenu());
        // Item 2 still reaches the menu and runs f's callback although f has gone.
        EXPECT_TRUE(host.chooseFlyoutItem(p.platformPanel(), 2));
        EXPECT_EQ(1, impl->flyoutMenu()->currentIndex());
        EXPECT_EQ(1, chosen.runs);
        p.update();
        EXPECT_EQ((Items{item(1, "Alpha"), item(2, "Beta")}), host.flyoutItems(p.platformPanel()));
        // Two replacements in a row leave only the last menu's items.
        p.setFlyoutMenu(Flyout({entry("c", "Gamma")}));
        p.setFlyoutMenu(Flyout({entry("d", "Delta")}));
        EXPECT_EQ((Items{item(1, "Delta")}), host.flyoutItems(p.platformPanel()));
        // A panel of the implementation's own lets go of a menu whose handles went.
        nuv::plugin::Panel own("Own", nuv::plugin::Size(100, 100), false, false, nuv::plugin::PanelImageIDs());
        {
            Flyout g({entry("e")});
            // The plug-in panel takes the flyout's menu directly, with no core handle.
            own.setFlyoutMenu(g.__menu());
        }
        // After g has gone, updateFlyoutMenu still gives the host e's item.
        own.updateFlyoutMenu();
        EXPECT_EQ((Items{item(1, "e")}), host.flyoutItems(own.platformPanel()));
    }
    // The panel first: the flyout keeps its entries and answers as unattached-to-anything.
    {
        Flyout f({entry("a"), entry("b")});
        {
            Panel p = makePanel();
            p.setFlyoutMenu(f);
            EXPECT_TRUE(f.checkEntry("b", true));
        }
        // With the panel gone, the flyout refuses marks, reads no mark and has no showing
        // callback, while update does nothing harmful and its entries stay editable.
        EXPECT_EQ(nullptr, f.panel());
        EXPECT_FALSE(f.checkEntry("b", true));
        EXPECT_FALSE(f.entryChecked("b"));
        EXPECT_EQ(nullptr, f.showingCallback());
        f.update();
        EXPECT_TRUE(f.pushEntry(entry("c")));
        EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), ids(f));
    }
}

TEST_F(PanelsTest, AFlyoutReachesItsPanelOnlyWhileTheAttachingHandleLives)
{
    Flyout f({entry("a")});
    std::unique_ptr<Panel> attaching(new Panel(makePanel()));
    // other is a second handle to the same panel.
    Panel other(*attaching);
    attaching->setFlyoutMenu(f);
    EXPECT_EQ(attaching.get(), f.panel());
    // panel() reports only the attaching handle, so dropping that handle gives null, although
    // marks still reach the host through the panel.
    attaching.reset();
    // The handle is gone but the panel is not: the flyout still marks through the panel.
    EXPECT_EQ(nullptr, f.panel());
    EXPECT_TRUE(f.checkEntry("a", true));
    EXPECT_TRUE(host.flyoutItems(other.platformPanel()).at(0).marked);
    other.destroy();
    // Once the panel is destroyed, marking is refused and no mark reads back.
    EXPECT_FALSE(f.checkEntry("a", false));
    EXPECT_FALSE(f.entryChecked(0));
}
