/*
 * Checks the two-way mapping between the BuiltinMenuGroup enumeration and the host's menu-group
 * name strings against a hand-written table. kRows pairs each value with its expected name. The
 * tests first prove that the table has no duplicates and covers the expected values. They then
 * feed each row through __pubMenuGroupToIntMenuGroup (value to name) and
 * __intMenuGroupToPubMenuGroup (name to value), and show that a miss in either direction gives an
 * empty string or UnknownMenuGroup.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/core/vocabulary/MenuGroupConversions.h"

using nuv::core::BuiltinMenuGroup;

namespace {

// One expected pairing: group is the BuiltinMenuGroup value as an int, and name is the exact
// string that the reverse lookup must accept, down to case and spaces.
struct Row {
    int group;
    const char* name;
};

// Every built-in menu group, as the host names it.
const Row kRows[] = {
    {10, "About"},
    {20, "Open Document"},
    {30, "Recent Files"},
    {40, "Close Document"},
    {50, "Device Central"},
    {60, "Save Document"},
    {70, "Save For"},
    {80, "Import"},
    {90, "Place Document"},
    {100, "Export Document"},
    {110, "Document Utilities"},
    {120, "Document Interchange"},
    {130, "Print"},
    {140, "Send Document"},
    {150, "Application Utilities"},
    {160, "Quit"},
    {170, "Edit"},
    {180, "Undo"},
    {190, "Paste Utilities"},
    {200, "Edit Utilities"},
    {210, "Edit Text"},
    {220, "Presets Group"},
    {230, "Select"},
    {240, "SelectExternal"},
    {250, "Same"},
    {260, "SelectObject"},
    {270, "Preferences"},
    {290, "Clipboard"},
    {300, "Repeat"},
    {310, "Arrange Transform"},
    {320, "Arrange Move"},
    {330, "Arrange Group"},
    {340, "Arrange Attributes"},
    {350, "View Mode"},
    {360, "View Adornments"},
    {370, "View"},
    {380, "View Utilities"},
    {390, "View Extension"},
    {400, "View Snap"},
    {410, "Object Attributes"},
    {420, "Object Utilities"},
    {430, "Objects"},
    {440, "Objects Paths"},
    {450, "Objects Paths Popup"},
    {460, "Lock"},
    {470, "Hide"},
    {480, "Guides"},
    {490, "Masks"},
    {500, "Compound Paths"},
    {510, "ArtBoards"},
    {520, "Crop Marks"},
    {530, "Graphs"},
    {540, "Blocks"},
    {550, "Wrap"},
    {560, "Text Path Type"},
    {570, "Type Attributes"},
    {580, "Type Palettes"},
    {590, "Type Layout"},
    {600, "Type Utilities"},
    {610, "Type Plugins1"},
    {620, "Type Plugins2"},
    {630, "Type Asian Options"},
    {640, "Type Size Utilities"},
    {650, "Type Size"},
    {660, "Type Leading Utilities"},
    {670, "Type Leading"},
    {680, "Type Alignment"},
    {690, "Filter Utilities"},
    {700, "Effects"},
    {710, "Help Menu"},
    {720, "Hidden Other Select"},
    {730, "Hidden Other Text"},
    {740, "Hidden Other Object"},
    {750, "Hidden Other Palette"},
    {760, "Hidden Other Misc"},
    {770, "Window Utilities"},
    {780, "Application Container"},
    {790, "Tool Palettes"},
    {800, "Window Libraries"},
    {810, "Adobe Labs Menu Group"},
    {820, "Services Menu Group"},
    {830, "AIPlugin Document Info"},
    {840, "AIPlugin Object Raster"},
    {850, "Arrange Multiple Transform"},
    {860, "More Menus in the Object Path Popout"},
    {870, "AIEdit Colors SubMenu Group"},
    {890, "Adobe Color Harmony Editor Menu Group"},
    {900, "Adobe Color Filters Menu Group"},
    {910, "AIPlugin Document Support"},
    {920, "Adobe Plugin Asset Mgmt"},
    {930, "ScriptsMenuGroup"},
    {940, "WorkspacesMenuGroup"},
    {950, "WorkspacesCustomMenuGroup"},
    {960, "WorkspacesPresetsMenuGroup"},
};

}  // namespace

// Proves the table is sound before the converters are checked against it: 94 entries, with no
// repeated value and no repeated name. The entries must be exactly the multiples of ten from 10 to
// 960 except 280 and 880; that is 96 multiples minus 2 gaps, which gives 94.
TEST(BuiltinMenuGroup, TableHas94DistinctRows)
{
    // ASSERT ends the test at once on a wrong count, since both set-size checks below would then
    // fail for the same cause.
    ASSERT_EQ(94u, sizeof(kRows) / sizeof(kRows[0]));
    std::set<int> groups;
    std::set<std::string> names;
    for (const Row& row : kRows) {
        groups.insert(row.group);
        names.insert(row.name);
    }
    EXPECT_EQ(94u, groups.size());
    EXPECT_EQ(94u, names.size());
    // Expects a value to be present exactly when it is not a gap. For example, v = 280 must be
    // absent and v = 290 present; the streamed v names the failing value.
    for (int v = 10; v <= 960; v += 10)
        EXPECT_EQ(v != 280 && v != 880, groups.count(v) == 1) << v;
}

// Each row must convert both ways, so every string in kRows has to match the converter's spelling
// byte for byte.
TEST(BuiltinMenuGroup, EveryRowConvertsBothWays)
{
    for (const Row& row : kRows) {
        // Tags any failure in this iteration with the row's group value, since the two checks
        // below carry no message of their own.
        SCOPED_TRACE(row.group);
        EXPECT_EQ(row.name, nuv::core::__pubMenuGroupToIntMenuGroup(BuiltinMenuGroup(row.group)));
        EXPECT_EQ(row.group, int(nuv::core::__intMenuGroupToPubMenuGroup(row.name)));
    }
}

// Pins enumerator names to their numbers. UnknownMenuGroup is 0, the reverse lookup's result on a
// miss; 0 has no row, so the forward lookup gives an empty string for it.
TEST(BuiltinMenuGroup, EnumeratorsCarryTheirRowValues)
{
    EXPECT_EQ(0, nuv::core::BuiltinMenuGroup::UnknownMenuGroup);
    EXPECT_EQ(110, nuv::core::BuiltinMenuGroup::DocumentUtilitiesMenuGroup);
    EXPECT_EQ(220, nuv::core::BuiltinMenuGroup::PresetsGroupMenuGroup);
    // The enumerator is called Selection, but its row's host name is "Select"; enumerator names
    // need not match host names.
    EXPECT_EQ(230, nuv::core::BuiltinMenuGroup::SelectionMenuGroup);
    EXPECT_EQ(270, nuv::core::BuiltinMenuGroup::PreferencesMenuGroup);
    EXPECT_EQ(710, nuv::core::BuiltinMenuGroup::HelpMenuGroup);
    EXPECT_EQ(720, nuv::core::BuiltinMenuGroup::HiddenOtherSelectionMenuGroup);
    EXPECT_EQ(810, nuv::core::BuiltinMenuGroup::AdobeLabsMenuGroup);
    EXPECT_EQ(870, nuv::core::BuiltinMenuGroup::AIEditColorsSubMenuGroup);
    EXPECT_EQ(930, nuv::core::BuiltinMenuGroup::ScriptsMenuGroup);
}

// Values with no row give an empty string rather than failing: 0, the gaps 280 and 880, a
// non-multiple of ten, values past either end, and a negative. The four lookups after the loop
// confirm that rows at the low end, middle and high end still resolve.
TEST(BuiltinMenuGroup, ForwardGivesEmptyForValuesWithoutRow)
{
    const int values[] = {0, 280, 880, 15, 970, -10, 1000};
    for (int v : values)
        EXPECT_EQ("", nuv::core::__pubMenuGroupToIntMenuGroup(BuiltinMenuGroup(v))) << v;
    EXPECT_EQ("About", nuv::core::__pubMenuGroupToIntMenuGroup(BuiltinMenuGroup(10)));
    EXPECT_EQ("Document Utilities", nuv::core::__pubMenuGroupToIntMenuGroup(BuiltinMenuGroup(110)));
    EXPECT_EQ("Help Menu", nuv::core::__pubMenuGroupToIntMenuGroup(BuiltinMenuGroup(710)));
    EXPECT_EQ("ScriptsMenuGroup", nuv::core::__pubMenuGroupToIntMenuGroup(BuiltinMenuGroup(930)));
}

// Reverse lookup compares whole strings exactly. The hits include names that share a word, Tool
// Palettes and Type Palettes. The misses are lower case, a trailing space, the empty string, the
// enumerator-style Selection and a lower-cased word, and all of them give UnknownMenuGroup.
TEST(BuiltinMenuGroup, ReverseMatchesOnlyExactNames)
{
    EXPECT_EQ(790, int(nuv::core::__intMenuGroupToPubMenuGroup("Tool Palettes")));
    EXPECT_EQ(580, int(nuv::core::__intMenuGroupToPubMenuGroup("Type Palettes")));
    EXPECT_EQ(310, int(nuv::core::__intMenuGroupToPubMenuGroup("Arrange Transform")));
    EXPECT_EQ(450, int(nuv::core::__intMenuGroupToPubMenuGroup("Objects Paths Popup")));
    EXPECT_EQ(910, int(nuv::core::__intMenuGroupToPubMenuGroup("AIPlugin Document Support")));
    EXPECT_EQ(230, int(nuv::core::__intMenuGroupToPubMenuGroup("Select")));
    for (const char* name : {"select", "Select ", "", "Selection", "Document utilities"})
        EXPECT_EQ(nuv::core::BuiltinMenuGroup::UnknownMenuGroup, nuv::core::__intMenuGroupToPubMenuGroup(name))
            << '"' << name << '"';
}
