// A font menu's entries that left it are the plug-in's and keep naming their fonts: popped, removed,
// kept while the menu's own handle was given another entry, pushed into another pop-up menu, given
// back through setEntries, copied by the implementation, or kept while the menu goes. After each
// step every font still named is read (the sanitizers watch it); when the last record goes its font
// goes too (LeakSanitizer checks).
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "framework/Sources/controls/nuvpluginPopupMenu.h"
#include "framework/Sources/lists/nuvpluginEntryData.h"
#include "framework/core/controls/PopupMenu.h"
#include "framework/core/dispatch/Illustrator.h"
#include "framework/core/text/Font.h"
#include "platform/host/FontSuite.h"
#include "tests/dialogs/DialogsFixture.h"

namespace nc = nuv::core;

namespace {

struct World {
    std::unique_ptr<nc::PopupMenu> fonts;
    nc::PopupMenu other{nc::Point(0, 30), 100};
    // Entries the plug-in keeps, each naming its font.
    std::vector<nc::ListEntry> kept;
    // Entries the plug-in gave other user data.
    std::vector<nc::ListEntry> repurposed;
    std::unique_ptr<nuv::plugin::PopupMenu> implCopy;
};

typedef std::function<void(World&)> Step;

struct Case {
    const char* name;
    std::vector<Step> steps;
};

void PrintTo(Case const& c, std::ostream* os) { *os << c.name; }

std::string fontName(void* data) { return data ? static_cast<nc::Font*>(data)->name() : "(no font)"; }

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
    if (w.fonts) {
        for (nc::ListEntry* e : *w.fonts->entries()) {
            if (isFontName(e->entryID())) {
                EXPECT_EQ(e->entryID(), fontName(e->userData()));
            }
        }
    }
    void* data = nullptr;
    if (w.other.currentUserData(data)) {
        EXPECT_EQ(w.other.currentID(), fontName(data));
    }
    if (w.implCopy) {
        for (nuv::plugin::BaseEntryData* r : *w.implCopy->entries())
            EXPECT_EQ(r->entryID(), fontName(static_cast<nuv::plugin::EntryData<void*>*>(r)->userData()));
    }
}

Step popped(bool keep)
{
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

int mine = 0;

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
        host::setInstalledFonts({"Alpha", "Beta", "Gamma"}, 0);
    }
};

TEST_P(FontMenuDepartedEntries, KeepTheirFontsUntilTheLastRecordGoes)
{
    {
        World w;
        std::unique_ptr<nc::Font> alpha = nc::Illustrator::instance()->fontWithName("Alpha");
        ASSERT_NE(nullptr, alpha);
        w.fonts.reset(new nc::PopupMenu(nc::PopupMenu::FontMenu(nc::Point(0, 0), 100, *alpha)));
        ASSERT_EQ(3u, w.fonts->entries()->size());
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

}  // namespace
