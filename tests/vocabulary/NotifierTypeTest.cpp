/*
 * Checks the two-way mapping between NotifierType values and the host's notifier name strings.
 * kRows lists every value that has a host name, mostly in steps of ten, plus four in-between
 * values for paste commands. After the first test proves that shape, each row is run through
 * __pubNotifierTypeToIntNotifierType (value to name) and __intNotifierTypeToPubNotifierType (name
 * to value). Other tests pin enumerator numbers and show that values without a row, including the
 * four artboard enumerators, give an empty name. The reverse lookup accepts only the exact
 * spelling and otherwise gives UnknownNotifierType.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/core/vocabulary/NotifierTypeConversions.h"

using nuv::core::NotifierType;

namespace {

// One expected notifier: type is the NotifierType value as an int, and name is the host string it
// must convert to and from.
struct Row {
    int type;
    // Spelled exactly as the converters hold it, including the irregular names checked in
    // OddlySpelledNames. A single differing character makes both directions fail for that row.
    const char* name;
};

// Every host notifier with a type, as the host spells it.
const Row kRows[] = {
    {10, "AI Art Selection Changed Notifier"},
    {20, "AI Art Custom Color Changed Notifier"},
    {30, "AI Art Properties Changed Notifier"},
    {40, "AI Art Style Focus Changed Notifier"},
    {50, "AI Edit Transparency Notifier"},
    {60, "AI Art Gradient Changed Notifier"},
    {70, "AI Art Pattern Changed Notifier"},
    {80, "AI Art Symbol Set Changed Notifier"},
    {90, "AI Art Symbol Set Detailed Change Notifier"},
    {100, "AI Art Symbol List Changed Notifier"},
    {110, "AI Art Symbol Double Clicked Notifier"},
    {120, "AI Isolation Mode Changed Notifier"},
    {130, "AI Before Isolation Mode Changed Notifier"},
    {140, "AI Current Layer Notifier"},
    {150, "AI Layer Deletion Notifier"},
    {160, "AI Layer Set Notifier"},
    {170, "AI Layer Options Notifier"},
    {180, "AI Edit Layer List Changed Notifier"},
    {190, "AI Document Changed Notifier"},
    {200, "AI Document About To Close Notifier"},
    {210, "AI Document Closed Notifier"},
    {220, "AI Document Opened Notifier"},
    {230, "AI Document New Notifier"},
    {240, "AI Document Color Model Changed Notifier"},
    {250, "AI Document Profiles Changed Notifier"},
    {260, "AI Document Spot Color Mode Changed Notifier"},
    {270, "AI Document Ruler Unit Changed Notifier"},
    {280, "AI Document Write Preprocess Notifier"},
    {290, "AI Document Write Postprocess Notifier"},
    {300, "AI Document Crop Area Modified Notifier"},
    {310, "AI Document Ruler Origin Changed Notifier"},
    {320, "AI Document Bleed Value Changed Notifier"},
    {340, "AI ATE Document Resource Changed Notifier"},
    {350, "AI File Format Document Opened Notifier"},
    {360, "AI File Format Link Update Notifier"},
    {370, "AI Document View Changed Notifier"},
    {380, "AI Document View Invalid Rect Changed Notifier"},
    {390, "AI Document View Style Changed Notifier"},
    {400, "AI Document View Style Active View Changed Notifier"},
    {410, "AI Document View Plate State Changed Notifier"},
    {430, "AI Current Font Changed Notifier"},
    {440, "AI Current Font Size Changed Notifier"},
    {450, "AI Font List Changed Notifier"},
    {460, "AI Begin Import CompFont Notifier"},
    {470, "AI End Import CompFont Notifier"},
    {480, "AI Tool Selected Notifier"},
    {490, "AI Tool Deselected Notifier"},
    {500, "AI Tool Clear State Notifier"},
    {510, "AI Tool Title Changed Notifier"},
    {520, "AI Tool Tooltip Changed Notifier"},
    {530, "AI Tool Help ID Changed Notifier"},
    {540, "AI Tool Changed Notifier"},
    {550, "AI Tool Window Changed Notifier"},
    {560, "AI Tool Suspend Notifier"},
    {570, "AI Tool Resume Notifier"},
    {580, "AI Tablet Pointer Type Changed Notifier"},
    {590, "AI Tool Modifiers Changed Notifier"},
    {600, "AI Tool Suspended by Spacebar Notifier"},
    {610, "AI Tool Resumed by Spacebar Notifier"},
    {620, "AI Tool Suspended by Cmd Key Notifier"},
    {630, "AI Tool Resumed by Cmd Key Notifier"},
    {640, "AI User Tool Changed Notifier"},
    {650, "AI Eyedropper Drag Notifier"},
    {660, "AI Drawing Mode Changed Notifier"},
    {670, "AI Current Coordinate System Changed Notifier"},
    {680, "AI Perspective Parameters Changed Notifier"},
    {690, "AI Perspective Grid Visibility Changed Notifier"},
    {700, "AI Update PathStyle Notifier"},
    {710, "AI Paint Style Fill Stroke Changed Notifier"},
    {720, "AI Paint Style Gradient Stop Changed Notifier"},
    {730, "AI Named Style List Changed Notifier"},
    {740, "AI Begin Import Styles Notifier"},
    {750, "AI End Import Styles Notifier"},
    {760, "AI Color Calibration Changed Notifier"},
    {770, "AI Replace Color Notifier"},
    {780, "AI Swatch Library Changed Notifier"},
    {790, "AI Tag Changed Notifier"},
    {800, "AI XML Name Changed Notifier"},
    {810, "AI All Plug-ins Started Notifier"},
    {820, "AI All Plug-ins Stopping Notifier"},
    {830, "AI CSXS PlugPlug Setup Complete"},
    {840, "AI Launch Project Bridge Notifier"},
    {850, "AI Current Language Changed Notifier"},
    {860, "AI Menu Changed Notifier"},
    {870, "AI Preference Changed Notifier"},
    {880, "AI UI Brightness Changed Notifier"},
    {890, "AI Metadata Sync Notifier"},
    {900, "AI Action Manager PlayActionEvent Done Notifier"},
    {910, "AI Alignment Key Art Changed Notifier"},
    {920, "AI Object Set Changed Notifier"},
    {930, "AI Slicing Changed"},
    {940, "AI SVG Filter Changed Notifier"},
    {950, "AI SVG Filter Added Notifier"},
    {960, "AI Vectorize Update Notifier"},
    {1000, "AI Command Notifier: Before About Illustrator"},
    {1010, "AI Command Notifier: After About Illustrator"},
    {1020, "AI Command Notifier: Before New"},
    {1030, "AI Command Notifier: After New"},
    {1040, "AI Command Notifier: Before Open"},
    {1050, "AI Command Notifier: After Open"},
    {1060, "AI Command Notifier: Before Save"},
    {1070, "AI Command Notifier: After Save"},
    {1080, "AI Command Notifier: Before Save As"},
    {1090, "AI Command Notifier: After Save As"},
    {1100, "AI Command Notifier: Before Save A Copy As"},
    {1110, "AI Command Notifier: After Save A Copy As"},
    {1120, "AI Command Notifier: Before Revert To Saved"},
    {1130, "AI Command Notifier: After Revert To Saved"},
    {1140, "AI Command Notifier: Before Close"},
    {1150, "AI Command Notifier: After Close"},
    {1160, "AI Command Notifier: Before Quit"},
    {1170, "AI Command Notifier: After Quit"},
    {1180, "AI Command Notifier: Before Page Setup"},
    {1190, "AI Command Notifier: After Page Setup"},
    {1200, "AI Command Notifier: Before Export"},
    {1210, "AI Command Notifier: After Export"},
    {1220, "AI Command Notifier: Before Print"},
    {1230, "AI Command Notifier: After Print"},
    {1240, "AI Command Notifier: Before Preferences"},
    {1250, "AI Command Notifier: After Preferences"},
    {1260, "AI Command Notifier: Before Grid Preferences"},
    {1270, "AI Command Notifier: After Grid Preferences"},
    {1280, "AI Command Notifier: Before Hyphenation Preferences"},
    {1290, "AI Command Notifier: After Hyphenation Preferences"},
    {1300, "AI Command Notifier: Before Plugins Folder Preferences"},
    {1310, "AI Command Notifier: After Plugins Folder Preferences"},
    {1320, "AI Command Notifier: Before Color Matching Preferences"},
    {1330, "AI Command Notifier: After Color Matching Preferences"},
    {1340, "AI Command Notifier: Before Separation Setup"},
    {1350, "AI Command Notifier: After Separation Setup"},
    {1360, "AI Command Notifier: Before Undo"},
    {1370, "AI Command Notifier: After Undo"},
    {1380, "AI Command Notifier: Before Redo"},
    {1390, "AI Command Notifier: After Redo"},
    {1400, "AI Command Notifier: Before Cut"},
    {1410, "AI Command Notifier: After Cut"},
    {1420, "AI Command Notifier: Before Copy"},
    {1430, "AI Command Notifier: After Copy"},
    {1440, "AI Command Notifier: Before Paste"},
    {1450, "AI Command Notifier: After Paste"},
    {1460, "AI Command Notifier: Before Paste in Front"},
    {1470, "AI Command Notifier: After Paste in Front"},
    {1480, "AI Command Notifier: Before Paste in Back"},
    {1490, "AI Command Notifier: After Paste in Back"},
    {1493, "AI Command Notifier: Before Paste in Place"},
    {1494, "AI Command Notifier: After Paste in Place"},
    {1497, "AI Command Notifier: Before Paste in All Artboards"},
    {1498, "AI Command Notifier: After Paste in All Artboards"},
    {1500, "AI Command Notifier: Before Cut Picture"},
    {1510, "AI Command Notifier: After Cut Picture"},
    {1520, "AI Command Notifier: Before Copy Picture"},
    {1530, "AI Command Notifier: After Copy Picture"},
    {1540, "AI Command Notifier: After Alt/Option Drag Copy"},
    {1550, "AI Command Notifier: Before Select All"},
    {1560, "AI Command Notifier: After Select All"},
    {1570, "AI Command Notifier: Before Deselect All"},
    {1580, "AI Command Notifier: After Deselect All"},
    {1590, "AI Command Notifier: Before Clear"},
    {1600, "AI Command Notifier: After Clear"},
    {1610, "AI Command Notifier: Before Select Window"},
    {1620, "AI Command Notifier: After Select Window"},
    {1630, "AI Command Notifier: Before Selecte File 1"},
    {1640, "AI Command Notifier: After Selecte File 1"},
    {1650, "AI Command Notifier: Before Selecte File 2"},
    {1660, "AI Command Notifier: After Selecte File 2"},
    {1670, "AI Command Notifier: Before Selecte File 3"},
    {1680, "AI Command Notifier: After Selecte File 3"},
    {1690, "AI Command Notifier: Before Selecte File 4"},
    {1700, "AI Command Notifier: After Selecte File 4"},
    {1710, "AI Command Notifier: Before Move Objects"},
    {1720, "AI Command Notifier: After Move Objects"},
    {1730, "AI Command Notifier: Before Transform Again"},
    {1740, "AI Command Notifier: After Transform Again"},
    {1750, "AI Command Notifier: Before Transform - Rotate"},
    {1760, "AI Command Notifier: After Transform - Rotate"},
    {1770, "AI Command Notifier: Before Transform - Reflect"},
    {1780, "AI Command Notifier: After Transform - Reflect"},
    {1790, "AI Command Notifier: Before Transform - Scale"},
    {1800, "AI Command Notifier: After Transform - Scale"},
    {1810, "AI Command Notifier: Before Transform - Shear"},
    {1820, "AI Command Notifier: After Transform - Shear"},
    {1830, "AI Command Notifier: Before Send to Front"},
    {1840, "AI Command Notifier: After Send to Front"},
    {1850, "AI Command Notifier: Before Send Forward"},
    {1860, "AI Command Notifier: After Send Forward"},
    {1870, "AI Command Notifier: Before Send Backward"},
    {1880, "AI Command Notifier: After Send Backward"},
    {1890, "AI Command Notifier: Before Send to Back"},
    {1900, "AI Command Notifier: After Send to Back"},
    {1910, "AI Command Notifier: Before Group"},
    {1920, "AI Command Notifier: After Group"},
    {1930, "AI Command Notifier: Before Ungroup"},
    {1940, "AI Command Notifier: After Ungroup"},
    {1950, "AI Command Notifier: Before Lock"},
    {1960, "AI Command Notifier: After Lock"},
    {1970, "AI Command Notifier: Before Unlock All"},
    {1980, "AI Command Notifier: After Unlock All"},
    {1990, "AI Command Notifier: Before Hide"},
    {2000, "AI Command Notifier: After Hide"},
    {2010, "AI Command Notifier: Before Unhide All"},
    {2020, "AI Command Notifier: After Unhide All"},
    {2030, "AI Command Notifier: Before Add Anchor Points2"},
    {2040, "AI Command Notifier: After Add Anchor Points2"},
    {2050, "AI Command Notifier: Before Remove Anchor Points menu"},
    {2060, "AI Command Notifier: After Remove Anchor Points menu"},
    {2070, "AI Command Notifier: Before Type Outlines"},
    {2080, "AI Command Notifier: After Type Outlines"},
    {2090, "AI Command Notifier: Before Join"},
    {2100, "AI Command Notifier: After Join"},
    {2110, "AI Command Notifier: Before Average"},
    {2120, "AI Command Notifier: After Average"},
    {2130, "AI Command Notifier: Before Make Text Wrap"},
    {2140, "AI Command Notifier: After Make Text Wrap"},
    {2150, "AI Command Notifier: Before Release Text Wrap"},
    {2160, "AI Command Notifier: After Release Text Wrap"},
    {2170, "AI Command Notifier: Before Make Mask"},
    {2180, "AI Command Notifier: After Make Mask"},
    {2190, "AI Command Notifier: Before Release Mask"},
    {2200, "AI Command Notifier: After Release Mask"},
    {2210, "AI Command Notifier: Before Make Compound Path"},
    {2220, "AI Command Notifier: After Make Compound Path"},
    {2230, "AI Command Notifier: Before Release Compound Path"},
    {2240, "AI Command Notifier: After Release Compound Path"},
    {2250, "AI Command Notifier: Before Make Crop Marks"},
    {2260, "AI Command Notifier: After Make Crop Marks"},
    {2270, "AI Command Notifier: Before Release Crop Marks"},
    {2280, "AI Command Notifier: After Release Crop Marks"},
    {2290, "AI Command Notifier: Before Text Font"},
    {2300, "AI Command Notifier: After Text Font"},
    {2310, "AI Command Notifier: Before Text Size"},
    {2320, "AI Command Notifier: After Text Size"},
    {2330, "AI Command Notifier: Before Line Spacing"},
    {2340, "AI Command Notifier: After Line Spacing"},
    {2350, "AI Command Notifier: Before Text Alignment"},
    {2360, "AI Command Notifier: After Text Alignment"},
    {2370, "AI Command Notifier: Before Tracking/Kerning"},
    {2380, "AI Command Notifier: After Tracking/Kerning"},
    {2390, "AI Command Notifier: Before Word Spacing"},
    {2400, "AI Command Notifier: After Word Spacing"},
    {2410, "AI Command Notifier: Before Discretionary Hyphen"},
    {2420, "AI Command Notifier: After Discretionary Hyphen"},
    {2430, "AI Command Notifier: Before Link Text"},
    {2440, "AI Command Notifier: After Link Text"},
    {2450, "AI Command Notifier: Before Unlink Text"},
    {2460, "AI Command Notifier: After Unlink Text"},
    {2470, "AI Command Notifier: Before Text Orientation"},
    {2480, "AI Command Notifier: After Text Orientation"},
    {2490, "AI Command Notifier: Before Glyph Substitution Options"},
    {2500, "AI Command Notifier: After Glyph Substitution Options"},
    {2510, "AI Command Notifier: Before Set Graph Style"},
    {2520, "AI Command Notifier: After Set Graph Style"},
    {2530, "AI Command Notifier: Before Edit Graph Data"},
    {2540, "AI Command Notifier: After Edit Graph Data"},
    {2550, "AI Command Notifier: Before Define Graph Design"},
    {2560, "AI Command Notifier: After Define Graph Design"},
    {2570, "AI Command Notifier: Before Set Bar Design"},
    {2580, "AI Command Notifier: After Set Bar Design"},
    {2590, "AI Command Notifier: Before Set Icon Design"},
    {2600, "AI Command Notifier: After Set Icon Design"},
    {2610, "AI Command Notifier: Before Show/Hide Rulers"},
    {2620, "AI Command Notifier: After Show/Hide Rulers"},
    {2630, "AI Command Notifier: Before Show/Hide Guides"},
    {2640, "AI Command Notifier: After Show/Hide Guides"},
    {2650, "AI Command Notifier: Before Lock/Unlock Guides"},
    {2660, "AI Command Notifier: After Lock/Unlock Guides"},
    {2670, "AI Command Notifier: Before Make Guides"},
    {2680, "AI Command Notifier: After Make Guides"},
    {2690, "AI Command Notifier: Before Release Guides"},
    {2700, "AI Command Notifier: After Release Guides"},
    {2710, "AI Command Notifier: Before Show/Hide Grid"},
    {2720, "AI Command Notifier: After Show/Hide Grid"},
    {2730, "AI Command Notifier: Before Enable/Disable Grid Snap"},
    {2740, "AI Command Notifier: After Enable/Disable Grid Snap"},
    {2750, "AI Command Notifier: Before New View Snap"},
    {2760, "AI Command Notifier: After New View Snap"},
    {2770, "AI Command Notifier: Before Edit View Snap"},
    {2780, "AI Command Notifier: After Edit View Snap"},
    {2790, "AI Command Notifier: Before Artwork Mode"},
    {2800, "AI Command Notifier: After Artwork Mode"},
    {2810, "AI Command Notifier: Before Preview Mode"},
    {2820, "AI Command Notifier: After Preview Mode"},
    {2830, "AI Command Notifier: Before Fit Headline"},
    {2840, "AI Command Notifier: After Fit Headline"},
    {2850, "AI Command Notifier: Before Show/Hide Edges"},
    {2860, "AI Command Notifier: After Show/Hide Edges"},
    {2870, "AI Command Notifier: Before Show/Hide Page Tiling"},
    {2880, "AI Command Notifier: After Show/Hide Page Tiling"},
    {2890, "AI Command Notifier: Before Show/Hide Template"},
    {2900, "AI Command Notifier: After Show/Hide Template"},
    {2910, "AI Command Notifier: Before Zoom In"},
    {2920, "AI Command Notifier: After Zoom In"},
    {2930, "AI Command Notifier: Before Zoom Out"},
    {2940, "AI Command Notifier: After Zoom Out"},
    {2950, "AI Command Notifier: Before Reduce To Fit"},
    {2960, "AI Command Notifier: After Reduce To Fit"},
    {2970, "AI Command Notifier: Before Actual Size"},
    {2980, "AI Command Notifier: After Actual Size"},
    {2990, "AI Command Notifier: Before New View"},
    {3000, "AI Command Notifier: After New View"},
    {3010, "AI Command Notifier: Before Arrange Windows - Cascade"},
    {3020, "AI Command Notifier: After Arrange Windows - Cascade"},
    {3030, "AI Command Notifier: Before Arrange Windows - Vertical"},
    {3040, "AI Command Notifier: After Arrange Windows - Vertical"},
    {3050, "AI Command Notifier: Before Arrange Windows - Horizontal"},
    {3060, "AI Command Notifier: After Arrange Windows - Horizontal"},
    {3070, "AI Command Notifier: Before Arrange Icons"},
    {3080, "AI Command Notifier: After Arrange Icons"},
    {3090, "AI Command Notifier: Before Set Note"},
    {3100, "AI Command Notifier: After Set Note"},
    {3110, "AI Command Notifier: Before New Multiple Master Instance"},
    {3120, "AI Command Notifier: After New Multiple Master Instance"},
    {3130, "AI Command Notifier: Before Show/Hide Artboard Rulers"},
    {3140, "AI Command Notifier: After Show/Hide Artboard Rulers"},
    {3150, "AI Command Notifier: Before Expand3"},
    {3160, "AI Command Notifier: After Expand3"},
    {3170, "AI Command Notifier: Before Rasterize 8 menu item"},
    {3180, "AI Command Notifier: After Rasterize 8 menu item"},
};

}  // namespace

// Proves the table is sound before it is used to judge the converters: 317 entries, with no
// repeated value and no repeated name. The count follows from the layout. There are 318 multiples
// of ten from 10 to 3180; removing the five gaps 330, 420, 970, 980 and 990 leaves 313, and adding
// 1493, 1494, 1497 and 1498 gives 317.
TEST(NotifierType, TableHas317DistinctRows)
{
    // ASSERT ends the test on a wrong count, since every size check below would then fail for the
    // same cause.
    ASSERT_EQ(317u, sizeof(kRows) / sizeof(kRows[0]));
    std::set<int> types;
    std::set<std::string> names;
    for (const Row& row : kRows) {
        types.insert(row.type);
        names.insert(row.name);
    }
    EXPECT_EQ(317u, types.size());
    EXPECT_EQ(317u, names.size());

    // Every multiple of ten from 10 to 3180 except 330, 420 and 970..990, plus 1493/1494/1497/1498.
    for (int v = 10; v <= 3180; v += 10) {
        // A value is expected exactly when it is not a gap. For example, v = 980 lies strictly
        // between 960 and 1000, so it must be absent, while 960 and 1000 themselves must be
        // present.
        bool expected = v != 330 && v != 420 && !(v > 960 && v < 1000);
        EXPECT_EQ(expected, types.count(v) == 1) << v;
    }
    // The four in-between values are checked separately because the loop steps over them. Together
    // with the distinct count of 317, this leaves no room for any other value in the table.
    for (int v : {1493, 1494, 1497, 1498})
        EXPECT_EQ(1u, types.count(v)) << v;
}

// Each row must survive the trip both ways, so the table and the converters must agree on every
// value and every character of every name.
TEST(NotifierType, EveryRowConvertsBothWays)
{
    for (const Row& row : kRows) {
        // Labels failures with the row's type, since both checks below print only the two values
        // they compare.
        SCOPED_TRACE(row.type);
        EXPECT_EQ(row.name, nuv::core::__pubNotifierTypeToIntNotifierType(NotifierType(row.type)));
        // int() turns the returned enumerator into a plain number, so it compares with the row's
        // int field and prints as a number on failure.
        EXPECT_EQ(row.type, int(nuv::core::__intNotifierTypeToPubNotifierType(row.name)));
    }
}

// Pins enumerator names to numbers. The picks include names without the usual trailing Notifier
// (830 and 930), the in-between paste values 1493 and 1498, and a command that has only an After
// row (1540). They also include host strings with punctuation, a slash at 1540 and a dash at 1750.
TEST(NotifierType, EnumeratorsCarryTheirRowValues)
{
    // UnknownNotifierType is 0, the reverse lookup's result on a miss; 0 has no row, so the
    // forward lookup gives an empty string for it.
    EXPECT_EQ(0, nuv::core::NotifierType::UnknownNotifierType);
    EXPECT_EQ(10, nuv::core::NotifierType::ArtSelectionChangedNotifierType);
    EXPECT_EQ(220, nuv::core::NotifierType::DocumentOpenedNotifierType);
    EXPECT_EQ(600, nuv::core::NotifierType::ToolSuspendedBySpacebarNotifierType);
    EXPECT_EQ(810, nuv::core::NotifierType::AllPlugInsStartedNotifierType);
    // The 830 host name lacks the trailing Notifier, yet its enumerator still ends in NotifierType
    // like the others.
    EXPECT_EQ(830, nuv::core::NotifierType::CSXSPlugPlugSetupCompleteNotifierType);
    EXPECT_EQ(930, nuv::core::NotifierType::SlicingChangedNotifierType);
    EXPECT_EQ(1090, nuv::core::NotifierType::CommandAfterSaveAsNotifierType);
    // 1493 and 1498 break the step of ten; the enumerators for Paste in Place and Paste in All
    // Artboards sit between the 1490 and 1500 rows.
    EXPECT_EQ(1493, nuv::core::NotifierType::CommandBeforePasteInPlaceNotifierType);
    EXPECT_EQ(1498, nuv::core::NotifierType::CommandAfterPasteInAllArtboardsNotifierType);
    EXPECT_EQ(1540, nuv::core::NotifierType::CommandAfterAltOptionDragCopyNotifierType);
    EXPECT_EQ(1750, nuv::core::NotifierType::CommandBeforeTransformRotateNotifierType);
    EXPECT_EQ(3170, nuv::core::NotifierType::CommandBeforeRasterize8MenuItemNotifierType);
}

// The four artboard enumerators sit at 184 to 187, between table rows 180 and 190. None of them
// appears in kRows, and the forward lookup gives an empty name for each.
TEST(NotifierType, ArtboardEventsHaveNoHostName)
{
    EXPECT_EQ(184, nuv::core::NotifierType::ArtboardAddedNotifierType);
    EXPECT_EQ(185, nuv::core::NotifierType::ArtboardRemovedNotifierType);
    EXPECT_EQ(186, nuv::core::NotifierType::ArtboardChangedNotifierType);
    EXPECT_EQ(187, nuv::core::NotifierType::CurrentArtboardChangedNotifierType);
    // Covers the whole 184 to 187 range, not only the four pinned names.
    for (int v = 184; v <= 187; ++v)
        EXPECT_EQ("", nuv::core::__pubNotifierTypeToIntNotifierType(NotifierType(v))) << v;
}

// Values without a row give an empty string: 0, the artboard values, the gaps 330, 420 and 970,
// 995 inside the 970 to 990 gap, values beside in-between rows, 3190 past the end, 5000, and
// negatives.
TEST(NotifierType, ForwardGivesEmptyForValuesWithoutRow)
{
    // 1495 lies between 1494 and 1497, 1499 between 1498 and 1500, and 1545 just after 1540, so
    // only the exact in-between values count as rows.
    const int values[] = {0, 184, 185, 186, 187, 330, 420, 995, 970, 1495, 1499, 1545, 3190, 5000, -10, -1};
    for (int v : values)
        EXPECT_EQ("", nuv::core::__pubNotifierTypeToIntNotifierType(NotifierType(v))) << v;
}

// Pins the names that break the usual pattern, since a regular spelling of any of them would miss.
// Two lack the trailing Notifier, 1493 and 1498 sit off the steps of ten, 1540 has a slash, and
// the file-selection commands use the spelling Selecte.
TEST(NotifierType, OddlySpelledNames)
{
    EXPECT_EQ("AI CSXS PlugPlug Setup Complete", nuv::core::__pubNotifierTypeToIntNotifierType(NotifierType(830)));
    EXPECT_EQ("AI Slicing Changed", nuv::core::__pubNotifierTypeToIntNotifierType(NotifierType(930)));
    EXPECT_EQ("AI Command Notifier: Before Paste in Place",
              nuv::core::__pubNotifierTypeToIntNotifierType(NotifierType(1493)));
    EXPECT_EQ("AI Command Notifier: After Paste in All Artboards",
              nuv::core::__pubNotifierTypeToIntNotifierType(NotifierType(1498)));
    EXPECT_EQ("AI Command Notifier: After Alt/Option Drag Copy",
              nuv::core::__pubNotifierTypeToIntNotifierType(NotifierType(1540)));
    // Reverse lookup for one of the eight Selecte File rows (1630 to 1700); the regular spelling
    // Select is tested as a miss below.
    EXPECT_EQ(1630, int(nuv::core::__intNotifierTypeToPubNotifierType("AI Command Notifier: Before Selecte File 1")));
}

TEST(NotifierType, ReverseMatchesOnlyExactNames)
{
    // Each miss differs from a real row in one way: Notifier appended to the 930 name, or Before
    // paired with the After-only 1540 command. The others are lower case, a trailing or leading
    // space, the empty string, a name shaped like a custom notifier name, and the regular spelling
    // Select in place of Selecte.
    const char* misses[] = {
        "AI Slicing Changed Notifier",
        "AI Command Notifier: Before Alt/Option Drag Copy",
        "ai document opened notifier",
        "AI Document Opened Notifier ",
        " AI Document Opened Notifier",
        "",
        "__NUV_CORE_CUSTOM_NOTIFIER_5000",
        "AI Command Notifier: Before Select File 1",
    };
    // A positive control, so the misses below cannot all pass merely because the reverse lookup
    // always returns UnknownNotifierType.
    EXPECT_EQ(220, int(nuv::core::__intNotifierTypeToPubNotifierType("AI Document Opened Notifier")));
    // The quotes around the name in the failure message make leading and trailing spaces visible.
    for (const char* name : misses)
        EXPECT_EQ(nuv::core::NotifierType::UnknownNotifierType, nuv::core::__intNotifierTypeToPubNotifierType(name))
            << '"' << name << '"';
}
