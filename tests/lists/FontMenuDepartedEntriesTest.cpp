// A font menu's entries that left it are the plug-in's and keep naming their fonts: popped, removed,
// kept while the menu's own handle was given another entry, pushed into another pop-up menu, given
// back through setEntries, copied by the implementation, or kept while the menu goes. A font the
// plug-in takes from the menu and stores in a tree, column or tree-column entry is named alike by
// that record, its copies and the views given it. After each step every font still named is read
// (the sanitizers watch it); when the last record goes its font goes too (LeakSanitizer checks).
#include <functional>
#include <memory>
#include <ostream>
#include <tuple>
#include <set>
#include <string>
#include <vector>

#include "framework/Sources/controls/nuvpluginPopupMenu.h"
#include "framework/Sources/lists/nuvpluginColumnEntryData.h"
#include "framework/Sources/lists/nuvpluginEntryData.h"
#include "framework/Sources/lists/nuvpluginTreeColumnEntryData.h"
#include "framework/Sources/lists/nuvpluginTreeEntryData.h"
#include "framework/core/controls/PopupMenu.h"
#include "framework/core/dispatch/Illustrator.h"
#include "framework/core/lists/ColumnView.h"
#include "framework/core/lists/HierarchicalColumnView.h"
#include "framework/core/lists/HierarchicalView.h"
#include "framework/core/text/Font.h"
#include "platform/host/FontSuite.h"
#include "tests/dialogs/DialogsFixture.h"

namespace nc = nuv::core;

namespace {

struct World {
    std::unique_ptr<nc::PopupMenu> fonts;
    // A second menu that receives an entry in the pushed-into-another-menu step.
    nc::PopupMenu other{nc::Point(0, 30), 100};
    // Entries the plug-in keeps, each naming its font.
    std::vector<nc::ListEntry> kept;
    // Entries the plug-in gave other user data.
    std::vector<nc::ListEntry> repurposed;
    // A clone of the font menu's implementation object, read while the menu itself may be gone.
    std::unique_ptr<nuv::plugin::PopupMenu> implCopy;
};

typedef std::function<void(World&)> Step;

struct Case {
    const char* name;
    std::vector<Step> steps;
};

// gtest prints a case by its name in failure output.
void PrintTo(Case const& c, std::ostream* os) { *os << c.name; }

// Reading the name dereferences the font, so the sanitizers report a font that was freed too
// early; null reads as "(no font)".
std::string fontName(void* data) { return data ? static_cast<nc::Font*>(data)->name() : "(no font)"; }

// The menu can hold entries whose ID is not a font, such as "mine" after a slot is reassigned.
// Those are skipped.
bool isFontName(std::string const& id)
{
    std::vector<std::string> names = host::installedFontNames();
    return std::set<std::string>(names.begin(), names.end()).count(id) > 0;
}

// Every record still naming a font reads it.
void readFonts(World& w)
{
    for (nc::ListEntry const& e : w.kept)
        EXPECT_EQ(e.entryID(), fontName(e.userData()));
    // The menu may already be deleted.
    if (w.fonts) {
        for (nc::ListEntry* e : *w.fonts->entries()) {
            if (isFontName(e->entryID())) {
                EXPECT_EQ(e->entryID(), fontName(e->userData()));
            }
        }
    }
    void* data = nullptr;
    // other is read only when it has a current entry.
    if (w.other.currentUserData(data)) {
        EXPECT_EQ(w.other.currentID(), fontName(data));
    }
    // Implementation records are read as EntryData<void*> to reach their data.
    if (w.implCopy) {
        for (nuv::plugin::BaseEntryData* r : *w.implCopy->entries())
            EXPECT_EQ(r->entryID(), fontName(static_cast<nuv::plugin::EntryData<void*>*>(r)->userData()));
    }
}

Step popped(bool keep)
{
    // A kept entry is stored. Otherwise it is pushed into other and made current there, so
    // readFonts reads it through other.
    return [keep](World& w) {
        nc::ListEntry out;
        ASSERT_TRUE(w.fonts->popEntry(out));
        if (keep)
            w.kept.push_back(out);
        else
            ASSERT_TRUE(w.other.pushEntry(out) && w.other.setCurrentID(out.entryID()));
    };
}

void removed(World& w)
{
    nc::ListEntry out;
    ASSERT_TRUE(w.fonts->removeEntry("Beta", out));
    w.kept.push_back(out);
}

// Assigning through the slot's handle rebinds only that handle. The copy in kept keeps the first
// font's record while the menu shows "mine".
void keptThenSlotReassigned(World& w)
{
    nc::ListEntry* slot = (*w.fonts->entries())[0];
    w.kept.push_back(*slot);
    *slot = nc::ListEntry("mine", "Mine", nullptr, true);
}

void keptAll(World& w)
{
    for (nc::ListEntry* e : *w.fonts->entries())
        w.kept.push_back(*e);
}

// Copies of the menu's own handles are set back. The menu must still hold three entries, and
// "Gamma" must still give its font.
void givenBack(World& w)
{
    std::vector<nc::ListEntry> own;
    for (nc::ListEntry* e : *w.fonts->entries())
        own.push_back(*e);
    w.fonts->setEntries(own);
    ASSERT_EQ(3u, w.fonts->entries()->size());
    EXPECT_TRUE(w.fonts->setCurrentID("Gamma"));
    void* data = nullptr;
    ASSERT_TRUE(w.fonts->currentUserData(data));
    EXPECT_EQ("Gamma", fontName(data));
}

void implCopied(World& w) { w.implCopy.reset(dynamic_cast<nuv::plugin::PopupMenu*>(__accessImpl(*w.fonts))->clone()); }

void updated(World& w) { w.fonts->update(); }

void menuDeleted(World& w) { w.fonts.reset(); }

// An address that is not a font. Checks skip it, because fontName would misread it.
int mine = 0;

// Replacing the data takes the font off each kept entry. The handles move to repurposed, so
// readFonts stops reading them, and they live until the World goes.
void repurposed(World& w)
{
    for (nc::ListEntry& e : w.kept) {
        e.setUserData(&mine);
        w.repurposed.push_back(e);
    }
    w.kept.clear();
}

class FontMenuDepartedEntries : public DialogsTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        // Three installed fonts give the font menu its three entries.
        host::setInstalledFonts({"Alpha", "Beta", "Gamma"}, 0);
    }
};

TEST_P(FontMenuDepartedEntries, KeepTheirFontsUntilTheLastRecordGoes)
{
    {
        // The World is scoped so every record and font is gone before the test ends.
        World w;
        std::unique_ptr<nc::Font> alpha = nc::Illustrator::instance()->fontWithName("Alpha");
        ASSERT_NE(nullptr, alpha);
        w.fonts.reset(new nc::PopupMenu(nc::PopupMenu::FontMenu(nc::Point(0, 0), 100, *alpha)));
        ASSERT_EQ(3u, w.fonts->entries()->size());
        // After each step every font still named is read.
        for (Step const& step : GetParam().steps) {
            step(w);
            readFonts(w);
        }
    }
    // The fonts went with their last records; LeakSanitizer reports any left.
}

INSTANTIATE_TEST_SUITE_P(
    Doors, FontMenuDepartedEntries,
    ::testing::Values(Case{"Popped", {popped(true), menuDeleted, repurposed}},
                      Case{"Removed", {removed, menuDeleted}},
                      Case{"KeptHandleSlotReassigned", {keptThenSlotReassigned, updated, menuDeleted}},
                      Case{"KeptHandleSlotReassignedMenuGoneBeforeUpdate", {keptThenSlotReassigned, menuDeleted}},
                      Case{"PushedIntoAnotherMenu", {popped(false), menuDeleted}},
                      Case{"OwnEntriesGivenBack", {givenBack, updated, menuDeleted}},
                      Case{"CopiedByTheImplementation", {implCopied, menuDeleted}},
                      Case{"MenuDeletedWhileEntriesKept", {keptAll, menuDeleted, repurposed}}),
    [](::testing::TestParamInfo<Case> const& info) { return std::string(info.param.name); });

// The plug-in's entry of one kind naming a font it took from the menu, a copy of its record and a
// view given the entry; each reads the font while it lives.
class Keeper {
public:
    virtual ~Keeper() {}
    virtual void make(void* data) = 0;
    virtual void setData(void* data) = 0;
    virtual void dropEntry() = 0;
    virtual void copyRecord() = 0;
    virtual void giveToView() = 0;
    virtual void dropView() = 0;
    // The data each of them names now: the entry's, the copy's, the view's.
    virtual std::vector<void*> named() const = 0;
};

// Column records keep the plug-in's own data in the first column and the font in the second.
void* dataOf(void* data) { return data; }
// Column data keeps the font in its second column; any other shape gives null.
void* dataOf(std::vector<void*> const& data) { return data.size() == 2 ? data[1] : nullptr; }
void storeIn(void*& slot, void* data) { slot = data; }
// Replaces the whole vector: the plug-in's marker first, the font second.
void storeIn(std::vector<void*>& slot, void* data) { slot = {&mine, data}; }

// One overload per entry kind lets the template pick the matching view.
nc::HierarchicalView* viewOf(std::vector<nc::TreeEntry> const& e)
{
    return new nc::HierarchicalView(nc::Rect(0, 0, 200, 100), e, std::vector<int>{0});
}
nc::ColumnView* viewOf(std::vector<nc::ColumnEntry> const& e)
{
    return new nc::ColumnView(nc::Rect(0, 0, 200, 100), 2, e, 0);
}
nc::HierarchicalColumnView* viewOf(std::vector<nc::TreeColumnEntry> const& e)
{
    return new nc::HierarchicalColumnView(nc::Rect(0, 0, 200, 100), 2, e, std::vector<int>{0});
}

// The null pointer argument only selects the overload, since C++ cannot overload on return type
// alone.
nc::TreeEntry entryNaming(nc::TreeEntry*, void* data)
{
    return nc::TreeEntry("Beta", nc::EntryValue("Beta"), data, true, false);
}
nc::ColumnEntry entryNaming(nc::ColumnEntry*, void* data)
{
    std::vector<void*> d;
    storeIn(d, data);
    return nc::ColumnEntry("Beta", {nc::EntryValue("Beta"), nc::EntryValue("Beta")}, d, true);
}
nc::TreeColumnEntry entryNaming(nc::TreeColumnEntry*, void* data)
{
    std::vector<void*> d;
    storeIn(d, data);
    return nc::TreeColumnEntry("Beta", {nc::EntryValue("Beta"), nc::EntryValue("Beta")}, d, true, false);
}

template <class Entry, class Record, class View>
class KeeperOf : public Keeper {
public:
    void make(void* data) override { entry.reset(new Entry(entryNaming(static_cast<Entry*>(nullptr), data))); }
    // d takes the entry's own data type, single or per-column, so one body serves every kind.
    void setData(void* data) override
    {
        auto d = entry->userData();
        storeIn(d, data);
        entry->setUserData(d);
    }
    void dropEntry() override { entry.reset(); }
    // Clones the record behind the entry's handle.
    void copyRecord() override { copy.reset(dynamic_cast<Record*>(__accessImpl(*entry)->clone())); }
    // The view gets a one-element vector with a copy of the entry's handle.
    void giveToView() override { view.reset(viewOf({*entry})); }
    void dropView() override { view.reset(); }
    // Lists the entry's, copy's and view's font in that order, leaving out any that are gone.
    std::vector<void*> named() const override
    {
        std::vector<void*> out;
        if (entry)
            out.push_back(dataOf(entry->userData()));
        if (copy)
            out.push_back(dataOf(copy->userData()));
        if (view) {
            auto const* shown = view->entries();
            EXPECT_TRUE(shown && shown->size() == 1);
            if (shown && !shown->empty())
                out.push_back(dataOf(shown->front()->userData()));
        }
        return out;
    }

private:
    std::unique_ptr<Entry> entry;
    std::unique_ptr<Record> copy;
    std::unique_ptr<View> view;
};

typedef KeeperOf<nc::TreeEntry, nuv::plugin::TreeEntryData<void*>, nc::HierarchicalView> TreeKeeper;
typedef KeeperOf<nc::ColumnEntry, nuv::plugin::ColumnEntryData, nc::ColumnView> ColumnKeeper;
typedef KeeperOf<nc::TreeColumnEntry, nuv::plugin::TreeColumnEntryData, nc::HierarchicalColumnView>
    TreeColumnKeeper;

struct RecordKind {
    const char* name;
    std::function<Keeper*()> keeper;
};

struct Holding {
    std::unique_ptr<nc::PopupMenu> fonts;
    std::unique_ptr<Keeper> keeper;
};

typedef std::function<void(Holding&)> HoldingStep;

struct Door {
    const char* name;
    std::vector<HoldingStep> steps;
};

void* takenFont(Holding& h)
{
    void* data = nullptr;
    // Selects "Beta" in the menu and reads the font it names.
    EXPECT_TRUE(h.fonts->setCurrentID("Beta") && h.fonts->currentUserData(data));
    return data;
}

void taken(Holding& h) { h.keeper->make(takenFont(h)); }
void takenThroughSetUserData(Holding& h)
{
    // The entry first names the marker and is then given the font through its setter.
    h.keeper->make(&mine);
    h.keeper->setData(takenFont(h));
}
void sameFontSetAgain(Holding& h)
{
    void* data = nullptr;
    // Takes the last font named. After the menu goes, it is held only by the entry, and setting it
    // again must not free it.
    for (void* named : h.keeper->named())
        data = named;
    h.keeper->setData(data);
}
// Replacing the data drops the entry's font. With no other record naming it, the font must go.
void replaced(Holding& h) { h.keeper->setData(&mine); }
void menuGone(Holding& h) { h.fonts.reset(); }
void entryDropped(Holding& h) { h.keeper->dropEntry(); }
void recordCopied(Holding& h) { h.keeper->copyRecord(); }
void givenToView(Holding& h) { h.keeper->giveToView(); }
void viewDeleted(Holding& h) { h.keeper->dropView(); }

void PrintTo(RecordKind const& k, std::ostream* os) { *os << k.name; }
void PrintTo(Door const& d, std::ostream* os) { *os << d.name; }

class FontInEntryRecords : public DialogsTest, public ::testing::WithParamInterface<std::tuple<RecordKind, Door>> {
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        host::setInstalledFonts({"Alpha", "Beta", "Gamma"}, 0);
    }
};

TEST_P(FontInEntryRecords, LivesWhileAnyRecordNamesIt)
{
    {
        Holding h;
        h.keeper.reset(std::get<0>(GetParam()).keeper());
        std::unique_ptr<nc::Font> alpha = nc::Illustrator::instance()->fontWithName("Alpha");
        ASSERT_NE(nullptr, alpha);
        h.fonts.reset(new nc::PopupMenu(nc::PopupMenu::FontMenu(nc::Point(0, 0), 100, *alpha)));
        for (HoldingStep const& step : std::get<1>(GetParam()).steps) {
            step(h);
            for (void* data : h.keeper->named()) {
                // The marker is skipped; every other value named must still read as "Beta".
                if (data != &mine) {
                    EXPECT_EQ("Beta", fontName(data));
                }
            }
        }
    }
    // The font went with its last record; LeakSanitizer reports it otherwise.
}

// Every record kind is paired with every door: 3 × 6 = 18 cases.
INSTANTIATE_TEST_SUITE_P(
    KindsAndDoors, FontInEntryRecords,
    ::testing::Combine(
        ::testing::Values(RecordKind{"Tree", [] { return new TreeKeeper; }},
                          RecordKind{"Column", [] { return new ColumnKeeper; }},
                          RecordKind{"TreeColumn", [] { return new TreeColumnKeeper; }}),
        ::testing::Values(Door{"MenuGoneWhileEntryKept", {taken, menuGone, entryDropped}},
                          Door{"NamedThroughSetUserData", {takenThroughSetUserData, menuGone, sameFontSetAgain}},
                          Door{"UserDataReplacedAfterMenuGone", {taken, menuGone, replaced}},
                          Door{"RecordCopiedThenEntryDropped", {taken, recordCopied, entryDropped, menuGone}},
                          Door{"OnlyTheViewKeepsIt", {taken, givenToView, entryDropped, menuGone, viewDeleted}},
                          Door{"ViewDeletedWhileEntryKept", {taken, givenToView, menuGone, viewDeleted}})),
    [](::testing::TestParamInfo<std::tuple<RecordKind, Door>> const& info) {
        // The case name joins the kind and the door, for example "TreeMenuGoneWhileEntryKept".
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

}  // namespace
