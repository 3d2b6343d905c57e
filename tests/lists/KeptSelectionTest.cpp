// The current entry of every entries control: it stays current while other entries come and go,
// and a selection call that is refused changes nothing.
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Sources/lists/nuvpluginColumnEntryData.h"
#include "framework/Sources/lists/nuvpluginColumnView.h"
#include "framework/core/controls/ComboBox.h"
#include "framework/core/controls/PopupMenu.h"
#include "framework/core/lists/ColumnView.h"
#include "framework/core/lists/HierarchicalColumnView.h"
#include "framework/core/lists/HierarchicalView.h"
#include "framework/core/lists/ListView.h"
#include "platform/appkit/OutlineAutomation.h"
#include "tests/lists/ListFixture.h"
#include "tests/lists/PlainWindow.h"

using nuv::core::EntryValue;
using nuv::core::ListEntry;
using nuv::core::Point;
using nuv::core::Rect;

namespace {


// Each control under test is built with this many entries, id0 to id4, so kCount is also the first
// index past the end.
const int kCount = 5;
// id3 starts current at index 3, and each change's expected index is counted from here.
const int kCurrent = 3;

// One control under test, built with entries of the given IDs (the value of each is "V", its ID,
// "#" and its position) and one of them current.
class Subject {
public:
    virtual ~Subject() {}
    // Returns whether the control accepted the index; a refused index leaves the current entry as
    // it was.
    virtual bool select(int index) = 0;
    virtual void clear() = 0;
    // The implementation control, to put in a window.
    virtual nuv::plugin::Widget* impl() const = 0;
    // Returns whether exactly one entry was appended; the pushed entry's value is "V" and its ID,
    // without the "#position" suffix that built entries carry.
    virtual bool push(std::string const& id) = 0;
    virtual bool pop() = 0;
    virtual bool insertAfter(std::string const& afterID, std::string const& id) = 0;
    virtual bool remove(std::string const& id) = 0;
    virtual int currentIndex() const = 0;
    virtual std::string currentID() const = 0;
    // The row its outline view shows selected, or the index for a control without one.
    virtual int shownIndex() const = 0;
};

// The pop-up menu, combo box and list view: the same public entry operations.
template <typename Control>
class PublicSubject : public Subject {
public:
    // olv: the list view's outline view, null for the others.
    PublicSubject(Control* control, __x3b1d7e42CocoaOutlineView* olv) : _c(control), _olv(olv) {}
    // Forwards to the control's own setCurrentIndex, so its result is the control's acceptance or
    // refusal.
    bool select(int index) override { return _c->setCurrentIndex(index); }
    // This is not part of Subject, so it is reached only by casting a subject to
    // PublicSubject<ListView>.
    bool selectValue(std::string const& value) { return _c->setCurrentValue(value); }
    void clear() override { _c->clearEntries(); }
    nuv::plugin::Widget* impl() const override { return __accessImpl(*_c); }
    // Pushed and inserted entries carry no user data and are enabled, the same as the built
    // entries.
    bool push(std::string const& id) override { return _c->pushEntry(ListEntry(id, "V" + id, nullptr, true)); }
    bool pop() override
    {
        // The popped entry is discarded; only whether something was popped is reported.
        ListEntry gone;
        return _c->popEntry(gone);
    }
    bool insertAfter(std::string const& after, std::string const& id) override
    {
        return _c->insertEntry(after, ListEntry(id, "V" + id, nullptr, true));
    }
    bool remove(std::string const& id) override
    {
        ListEntry gone;
        return _c->removeEntry(id, gone);
    }
    int currentIndex() const override { return _c->currentIndex(); }
    std::string currentID() const override { return _c->currentID(); }
    // Without an outline view this falls back to currentIndex, so for the pop-up menu and combo
    // box the shown-index check just repeats the current-index one.
    int shownIndex() const override { return _olv ? int(_olv->selectedRow()) : _c->currentIndex(); }

private:
    // The subject owns the control, and it goes with the subject.
    std::unique_ptr<Control> _c;
    // The outline view is only observed here, never deleted.
    __x3b1d7e42CocoaOutlineView* _olv;
};

// The column view, whose entry operations are its implementation's.
class ColumnSubject : public Subject {
public:
    // The records are built with record(), so their values have no "#position" suffix.
    ColumnSubject(std::vector<std::string> const& ids, int current)
    {
        nuv::plugin::ColumnView::EntryList records;
        for (std::string const& id : ids)
            records.push_back(record(id));
        // The view is 200 by 100 with two columns and starts with the entry at `current` selected.
        _v.reset(new nuv::plugin::ColumnView(nuv::plugin::Rect(0, 0, 200, 100), uint16_t(2), records, current));
    }
    bool select(int index) override { return _v->setCurrentIndex(index); }
    void clear() override { _v->clearEntries(true); }
    nuv::plugin::Widget* impl() const override { return _v.get(); }
    // pushEntry's own result is not used; success is judged by the entry count growing by exactly
    // one.
    bool push(std::string const& id) override
    {
        size_t before = _v->entries()->size();
        _v->pushEntry(record(id));
        return _v->entries()->size() == before + 1;
    }
    bool pop() override
    {
        // The popped record is taken into a unique_ptr so it is deleted here; a null result means
        // nothing was popped.
        std::unique_ptr<nuv::plugin::BaseColumnEntryData> gone(_v->popEntry());
        return gone != nullptr;
    }
    bool insertAfter(std::string const& after, std::string const& id) override
    {
        return _v->insertEntry(record(id), after);
    }
    bool remove(std::string const& id) override
    {
        // As with pop, the removed record is deleted on return, and null means no entry had that
        // ID.
        std::unique_ptr<nuv::plugin::BaseColumnEntryData> gone(_v->removeEntry(id));
        return gone != nullptr;
    }
    int currentIndex() const override { return _v->currentIndex(); }
    std::string currentID() const override { return _v->currentID(); }
    // It reads the row the Cocoa outline view really selects, not the view's own notion of the
    // current index.
    int shownIndex() const override
    {
        auto* scroll = dynamic_cast<__x3b1d7e42CocoaOutlineScrollView*>(_v->platformWidget());
        // -2 is answered when no outline scroll view is found; it matches no expectation,
        // including -1 for no selection, so a missing view fails the check.
        return scroll ? int(scroll->outlineView()->selectedRow()) : -2;
    }

private:
    // Each record gets two column values, "V" plus its ID and "x".
    static nuv::plugin::ColumnEntryData* record(std::string const& id)
    {
        return new nuv::plugin::ColumnEntryData(id, {"V" + id, "x"}, {}, true, {});
    }
    std::unique_ptr<nuv::plugin::ColumnView> _v;
};

std::vector<std::string> fiveIDs()
{
    std::vector<std::string> out;
    for (int i = 0; i < kCount; ++i)
        out.push_back("id" + std::to_string(i));
    return out;
}

// The position is out.size() before the push, so {"a","b","a"} gives "Va#0", "Vb#1" and "Va#2",
// and entries sharing an ID still differ in value.
std::vector<ListEntry> entriesOf(std::vector<std::string> const& ids)
{
    std::vector<ListEntry> out;
    for (std::string const& id : ids)
        out.push_back(ListEntry(id, "V" + id + "#" + std::to_string(out.size()), nullptr, true));
    return out;
}

std::vector<ListEntry> fiveEntries() { return entriesOf(fiveIDs()); }

class KeptSelectionTest : public ListTest {
protected:
    // The outline view is handed to the subject so that shownIndex reads the selected row instead
    // of repeating currentIndex.
    static PublicSubject<nuv::core::ListView>* listSubject(std::vector<std::string> const& ids, int current)
    {
        auto* list = new nuv::core::ListView(Rect(0, 0, 200, 100), entriesOf(ids), current);
        return new PublicSubject<nuv::core::ListView>(list, outlineOf(*list));
    }
};

TEST_F(KeptSelectionTest, OtherEntriesComingAndGoingKeepTheCurrentOne)
{
    // Worked example: removing id1 from id0..id4 moves id3 from 3 to 2, and inserting after id2
    // puts "new" at 3 and pushes id3 to 4.
    struct Change {
        const char* name;
        std::function<bool(Subject&)> act;
        int index;  // of id3 afterwards
    } changes[] = {
        {"remove the entry before", [](Subject& s) { return s.remove("id1"); }, 2},
        {"remove the first entry", [](Subject& s) { return s.remove("id0"); }, 2},
        {"remove the entry after", [](Subject& s) { return s.remove("id4"); }, 3},
        {"insert after the first", [](Subject& s) { return s.insertAfter("id0", "new"); }, 4},
        {"insert just before", [](Subject& s) { return s.insertAfter("id2", "new"); }, 4},
        {"insert just after", [](Subject& s) { return s.insertAfter("id3", "new"); }, 3},
        {"insert at the end", [](Subject& s) { return s.insertAfter("id4", "new"); }, 3},
        {"push", [](Subject& s) { return s.push("new"); }, 3},
        {"pop", [](Subject& s) { return s.pop(); }, 3},
    };
    // Each factory call builds a fresh control, so every change starts from the same five entries
    // with id3 current.
    std::vector<std::pair<const char*, std::function<Subject*()>>> controls = {
        {"pop-up menu",
         [] {
             return new PublicSubject<nuv::core::PopupMenu>(
                 new nuv::core::PopupMenu(Point(0, 0), 100, fiveEntries(), kCurrent), nullptr);
         }},
        {"combo box",
         [] {
             return new PublicSubject<nuv::core::ComboBox>(
                 new nuv::core::ComboBox(Point(0, 0), 100, fiveEntries(), kCurrent), nullptr);
         }},
        {"list view", [] { return listSubject(fiveIDs(), kCurrent); }},
        {"column view", [] { return new ColumnSubject(fiveIDs(), kCurrent); }},
    };
    for (auto const& control : controls) {
        for (Change const& c : changes) {
            // A new subject for each change, so changes never pile up on one control.
            std::unique_ptr<Subject> s(control.second());
            // The precondition that id3 is current is asserted before anything is changed.
            ASSERT_EQ("id3", s->currentID()) << control.first;
            ASSERT_TRUE(c.act(*s)) << control.first << ": " << c.name;
            EXPECT_EQ("id3", s->currentID()) << control.first << ": " << c.name;
            EXPECT_EQ(c.index, s->currentIndex()) << control.first << ": " << c.name;
            EXPECT_EQ(c.index, s->shownIndex()) << control.first << ": " << c.name;
        }
        // The current entry itself going: a pop-up menu shows its first entry, the others none.
        std::unique_ptr<Subject> s(control.second());
        // Removing the current entry itself is checked apart from the table, because the expected
        // outcome differs by control.
        ASSERT_TRUE(s->remove("id3")) << control.first;
        bool popup = std::string(control.first) == "pop-up menu";
        EXPECT_EQ(popup ? "id0" : "", s->currentID()) << control.first;
        // For the pop-up menu shownIndex is its currentIndex, so 0 here means its first entry
        // became current.
        EXPECT_EQ(popup ? 0 : -1, s->shownIndex()) << control.first;
    }
}

// What the list and column views answer as current is the row they show selected, after a click, a
// removal or a clear, and with an ID that two entries carry.
TEST_F(KeptSelectionTest, TheCurrentEntryIsTheRowTheViewSelects)
{
    // listOnly marks steps that need selectValue, which only the list view's subject has.
    struct Step {
        const char* name;
        std::vector<std::string> ids;
        int current;
        std::function<bool(Subject&, NSTableView*)> act;
        int index;  // afterwards
        std::string id;
        bool listOnly;
    } steps[] = {
        {"a click, then the clicked entry removed", {"a", "b", "c"}, 1,
         [](Subject& s, NSTableView* t) { return ak::clickRow(t, 0) && s.remove("a"); }, -1, "", false},
        {"a click, then an entry before it removed", {"a", "b", "c"}, 0,
         [](Subject& s, NSTableView* t) { return ak::clickRow(t, 2) && s.remove("a"); }, 1, "c", false},
        {"cleared", fiveIDs(), kCurrent, [](Subject& s, NSTableView*) { s.clear(); return true; }, -1, "", false},
        {"a repeated ID's entry chosen by index once the entry between went", {"a", "b", "a"}, -1,
         [](Subject& s, NSTableView*) { return s.remove("b") && s.select(1); }, 1, "a", false},
        {"the same, chosen by value", {"a", "b", "a"}, -1,
         [](Subject& s, NSTableView*) {
             // This static_cast holds only because listOnly keeps this step away from the column
             // view, whose subject is a ColumnSubject.
             return s.remove("b") && static_cast<PublicSubject<nuv::core::ListView>&>(s).selectValue("Va#2");
         },
         1, "a", true},
        {"an entry put in before the current one of a repeated ID", {"a", "a"}, 1,
         [](Subject& s, NSTableView*) { return s.insertAfter("a", "c"); }, 2, "a", false},
    };
    std::vector<std::pair<const char*, std::function<Subject*(std::vector<std::string> const&, int)>>> views = {
        {"list view", [](std::vector<std::string> const& ids, int current) { return listSubject(ids, current); }},
        {"column view",
         [](std::vector<std::string> const& ids, int current) { return new ColumnSubject(ids, current); }},
    };
    for (auto const& view : views) {
        for (Step const& step : steps) {
            // Steps marked listOnly are skipped for every view but the list view.
            if (step.listOnly && std::string(view.first) != "list view")
                continue;
            std::unique_ptr<Subject> s(view.second(step.ids, step.current));
            // The view goes into a key window so that the clicks in the steps reach its outline
            // view.
            PlainWindow pw(1);
            pw.window->addWidget(s->impl());
            pw.makeKey();
            auto* scroll = dynamic_cast<__x3b1d7e42CocoaOutlineScrollView*>(s->impl()->platformWidget());
            // Asserted so that every step receives a non-null table to click in.
            ASSERT_NE(nullptr, scroll);
            // Worked example for the second step: with a, b, c and a current, a click on row 2
            // selects c, and removing a moves c to index 1.
            EXPECT_TRUE(step.act(*s, scroll->outlineView())) << view.first << ": " << step.name;
            EXPECT_EQ(step.index, s->shownIndex()) << view.first << ": " << step.name;
            EXPECT_EQ(step.index, s->currentIndex()) << view.first << ": " << step.name;
            EXPECT_EQ(step.id, s->currentID()) << view.first << ": " << step.name;
        }
    }
}

// After each refused call the control still shows and answers id3 at index 3.
template <typename Control>
void expectRefusalsChangeNothing(Control& c, __x3b1d7e42CocoaOutlineView* olv,
                                 std::function<bool(std::string const&)> byValue, const char* name)
{
    struct Call {
        const char* what;
        std::function<bool()> call;
    } calls[] = {
        {"index -1", [&] { return c.setCurrentIndex(-1); }},
        {"index past the end", [&] { return c.setCurrentIndex(kCount); }},
        {"index INT_MAX", [&] { return c.setCurrentIndex(INT_MAX); }},
        {"index INT_MIN", [&] { return c.setCurrentIndex(INT_MIN); }},
        {"unknown ID", [&] { return c.setCurrentID("nobody"); }},
        {"empty ID", [&] { return c.setCurrentID(""); }},
        {"unknown value", [&] { return byValue("no such value"); }},
        // The pop-up menu shows an entry of this value as a separator, which cannot be chosen.
        {"a separator's value", [&] { return byValue("-"); }},
    };
    for (Call const& call : calls) {
        // When byValue is null (combo box, column view), calls are skipped by the text "value" in
        // their name, so any new call that needs byValue must keep that word in its name.
        if (!byValue && std::string(call.what).find("value") != std::string::npos)
            continue;
        EXPECT_FALSE(call.call()) << name << ": " << call.what;
        EXPECT_EQ(kCurrent, c.currentIndex()) << name << ": " << call.what;
        EXPECT_EQ("id3", c.currentID()) << name << ": " << call.what;
        // Only the list and column views pass an outline view; for the others the row check is
        // skipped.
        if (olv) {
            EXPECT_EQ(kCurrent, olv->selectedRow()) << name << ": " << call.what;
        }
    }
}

// id1 holds the collapsed child "kid", whose row was never shown: a path to it is refused too.
template <typename Tree>
void expectTreeRefusalsChangeNothing(Tree& t, __x3b1d7e42CocoaOutlineView* olv, const char* name)
{
    // The row count is taken before any call, so a refused path that expanded id1 to show "kid"
    // would change it.
    NSInteger rows = olv ? olv->numberOfRows() : 0;
    auto unchanged = [&](std::string const& what) {
        EXPECT_EQ(std::vector<int>{kCurrent}, t.currentIndexPath()) << name << ": " << what;
        if (olv) {
            EXPECT_EQ(kCurrent, olv->selectedRow()) << name << ": " << what;
            EXPECT_EQ(rows, olv->numberOfRows()) << name << ": " << what;
        }
    };
    // {0, 0} asks for a child of an entry with none, and {1, 0} is kid's own index path under id1,
    // refused because that row was never shown.
    std::vector<std::vector<int>> paths = {{}, {-1}, {kCount}, {INT_MAX}, {0, 0}, {kCurrent, 1}, {1, 0}};
    for (auto const& p : paths) {
        EXPECT_FALSE(t.setCurrentIndexPath(p)) << name << ": " << p.size();
        unchanged("index path");
    }
    // {"id1", "kid"} names the collapsed child by IDs; {"id3", "kid"} puts kid under the wrong
    // parent.
    std::vector<std::vector<std::string>> ids = {{}, {"nobody"}, {"id3", "kid"}, {"id1", "kid"}};
    for (auto const& p : ids) {
        EXPECT_FALSE(t.setCurrentIDPath(p)) << name;
        unchanged("ID path of " + std::to_string(p.size()));
    }
}

TEST_F(KeptSelectionTest, ARefusedSelectionCallChangesNothingInAnyEntriesControl)
{
    std::vector<ListEntry> withSeparator = fiveEntries();
    // The last entry keeps the ID id4, so id3 is still the current entry at index 3.
    withSeparator.back() = ListEntry("id4", "-", nullptr, true);
    nuv::core::PopupMenu popup(Point(0, 0), 100, withSeparator, kCurrent);
    expectRefusalsChangeNothing(popup, nullptr, [&](std::string const& v) { return popup.setCurrentValue(v); },
                                "pop-up menu");
    nuv::core::ComboBox combo(Point(0, 0), 100, fiveEntries(), kCurrent);
    // Any text is a combo box's value, so only indexes and IDs can be refused.
    expectRefusalsChangeNothing(combo, nullptr, nullptr, "combo box");
    nuv::core::ListView list(Rect(0, 0, 200, 100), fiveEntries(), kCurrent);
    expectRefusalsChangeNothing(list, outlineOf(list), [&](std::string const& v) { return list.setCurrentValue(v); },
                                "list view");

    // Every row carries the same values "V" and "W", so rows differ only by ID and no value call
    // is tried.
    std::vector<nuv::core::ColumnEntry> rows;
    for (int i = 0; i < kCount; ++i)
        rows.push_back(nuv::core::ColumnEntry("id" + std::to_string(i), {EntryValue("V"), EntryValue("W")}, {}, true));
    nuv::core::ColumnView columns(Rect(0, 0, 200, 100), uint16_t(2), rows, kCurrent);
    expectRefusalsChangeNothing(columns, outlineOf(columns), nullptr, "column view");

    std::vector<nuv::core::TreeEntry> tree;
    for (int i = 0; i < kCount; ++i)
        tree.push_back(nuv::core::TreeEntry("id" + std::to_string(i), EntryValue("V" + std::to_string(i)), nullptr,
                                            true, false));
    // kid is the only child in the tree, under id1, and it starts collapsed.
    tree[1].pushChild(nuv::core::TreeEntry("kid", EntryValue("Vkid"), nullptr, true, false));
    nuv::core::HierarchicalView hier(Rect(0, 0, 200, 100), tree, std::vector<int>{kCurrent});
    expectTreeRefusalsChangeNothing(hier, outlineOf(hier), "hierarchical view");
    // {"V1", "Vkid"} is the value path to kid, refused like its index and ID paths.
    for (std::vector<std::string> const& values : {std::vector<std::string>{"no such value"}, {"V1", "Vkid"}}) {
        EXPECT_FALSE(hier.setCurrentValuePath(values)) << values.size();
        EXPECT_EQ(std::vector<int>{kCurrent}, hier.currentIndexPath()) << values.size();
    }

    std::vector<nuv::core::TreeColumnEntry> treeRows;
    for (int i = 0; i < kCount; ++i)
        treeRows.push_back(
            nuv::core::TreeColumnEntry("id" + std::to_string(i), {EntryValue("V"), EntryValue("W")}, {}, true, false));
    // As in the flat tree, id1 holds the one child, "kid".
    treeRows[1].pushChild(nuv::core::TreeColumnEntry("kid", {EntryValue("K"), EntryValue("L")}, {}, true, false));
    nuv::core::HierarchicalColumnView hierColumns(Rect(0, 0, 200, 100), uint16_t(2), treeRows, std::vector<int>{kCurrent});
    expectTreeRefusalsChangeNothing(hierColumns, outlineOf(hierColumns), "hierarchical column view");
}

}  // namespace
