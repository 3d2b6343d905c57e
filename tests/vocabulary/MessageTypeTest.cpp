/*
 * Checks the mapping between MessageType values and the host's pair of caller and selector
 * strings. __pubMessageTypeToIntMessageType fills two output strings and returns whether a row
 * matched. __intMessageTypeToPubMessageType fills an output type and returns the same kind of
 * flag. The tests prove the shape of kRows and run every row both ways. They pin enumerator values
 * and show that a failed lookup in either direction returns false and leaves its output arguments
 * as they were. Matching is on the exact pair, so one selector can belong to several callers.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "framework/core/vocabulary/MessageTypeConversions.h"

using nuv::core::MessageType;

namespace {

// One expected message: type is the MessageType value as an int, and caller with selector form the
// pair the reverse lookup must match exactly. Neither string alone is unique in the table.
struct Row {
    int type;
    const char* caller;
    const char* selector;
};

// Every host message with a type, as the host spells it.
const Row kRows[] = {
    {10, "Action Manager", "Do Action"},
    {20, "AI Annotation", "AI Draw"},
    {30, "AI Annotation", "AI Invalidate"},
    {40, "AI Clipboard", "AI Go"},
    {50, "AI Clipboard", "AI Can Copy"},
    {60, "AI Clipboard", "AI Clone"},
    {70, "AI Clipboard", "AI Dispose"},
    {80, "AI File Format", "AI Get Parameters"},
    {90, "AI File Format", "AI Go"},
    {100, "AI File Format", "AI Check"},
    {110, "AI File Format", "AI Update AI140"},
    {120, "AI Filter", "AI Get Parameters"},
    {130, "AI Filter", "AI Go"},
    {140, "AI Layer List", "AI Push Layer List"},
    {150, "AI Layer List", "AI Pop Layer List"},
    {160, "AI Layer List", "AI Delete Layer List"},
    {170, "AI Live Effect", "AI Live Effect Edit Parameters"},
    {180, "AI Live Effect", "AI Live Effect Go Live"},
    {190, "AI Live Effect", "AI Live Effect Interpolate Parameters"},
    {200, "AI Live Effect", "AI Live Effect Input Type"},
    {210, "AI Live Effect", "AI Live Effect Convert Color Space"},
    {220, "AI Live Effect", "AI Live Effect Scale Parameters"},
    {230, "AI Live Effect", "AI Live Effect Handle Merge"},
    {240, "AI Live Effect", "AI Live Effect Get SVG Filter"},
    {250, "AI Live Effect", "AI Live Effect Adjust Colors"},
    {260, "AI Live Effect", "AI Live Effect Is Compatible"},
    {270, "AI Menu", "AI Go"},
    {280, "AI Menu", "AI Update"},
    {290, "AI Notifier", "AI Notify"},
    {300, "AI Object Set", "AI Object Set Dispose Contents"},
    {310, "AI Object Set", "AI Object Set Mark Usage"},
    {320, "AI Object Set", "AI Object Set Update Internal"},
    {330, "AI Object Set", "AI Object Set Update External"},
    {340, "AI Object Set", "AI Object Set Purge"},
    {350, "AI Object Set", "AI Object Set Change"},
    {360, "AI Object Set", "AI Object Set Change Indirect"},
    {370, "AI Object Set", "AI Object Set Copy"},
    {380, "AI Object Set", "AI Object Set Initialization Done"},
    {390, "AI Plugin Group", "AI Notify Edits"},
    {400, "AI Plugin Group", "AI Update"},
    {410, "AI Plugin Group", "AI Show Contents"},
    {420, "AI Plugin Group", "AI Interpolate Data"},
    {430, "AI Plugin Group", "AI Art Replace Symbol"},
    {440, "AI Plugin Group", "AI Plugin Group Disallow Art Type"},
    {450, "AI Plugin Group", "AI Plugin Group Perform Custom Hit Test"},
    {460, "AI Plugin Group", "AI Plugin Group Collect Paint Styles"},
    {470, "AI Plugin Group", "AI Plugin Group Apply Paint Styles"},
    {480, "AI Plugin Group", "AI Plugin Group Adjust Colors"},
    {490, "AI Plugin Group", "AI Plugin Group Show Contents"},
    {500, "AI Preference", "Init Preference Panel"},
    {510, "AI Preference", "Preference Dialog OK"},
    {520, "AI Preference", "Preference Dialog Cancel"},
    {530, "AI Preference", "Preference Dialog Upadate"},
    {540, "AI Timer", "AI Go"},
    {550, "AI Tool", "AI Edit Options"},
    {560, "AI Tool", "AI Track Cursor"},
    {570, "AI Tool", "AI Mouse Down"},
    {580, "AI Tool", "AI Mouse Drag"},
    {590, "AI Tool", "AI Mouse Up"},
    {600, "AI Tool", "AI Select"},
    {610, "AI Tool", "AI Reselect"},
    {620, "AI Tool", "AI Deselect"},
    {630, "AI Tool", "AI Decrease Diameter"},
    {640, "AI Tool", "AI Increase Diameter"},
    {650, "AI Tool", "AI Alternate Selection Tool Query"},
    {660, "AI Tool", "AI Alternate Selection Tool Activate"},
    {670, "AI Tool", "AI Alternate Selection Tool DeActivate"},
    {680, "AI Toolbox", "AI Toolbox Start Toolbox"},
    {690, "AI Toolbox", "AI Toolbox End Toolbox"},
    {700, "AI Toolbox", "AI Toolbox Start Tool Group"},
    {710, "AI Toolbox", "AI Toolbox End Tool Group"},
    {720, "AI Toolbox", "AI Toolbox Start Tool Set"},
    {730, "AI Toolbox", "AI Toolbox End Tool Set"},
    {740, "AI Toolbox", "AI Toolbox Add Tool"},
    {750, "AI Toolbox", "AI Toolbox Add Rollover"},
    {760, "AI Toolbox", "AI Toolbox Tool Selected"},
    {770, "AI Toolbox", "AI Toolbox Alternate Tool Action Selected"},
    {780, "AI Toolbox", "AI Toolbox Cycle Tool"},
    {790, "AI Toolbox", "AI Toolbox Soft Cycle Tool"},
    {800, "AI Transform Again", "AI Go"},
    {810, "Workspace Manager", "Write Woskspace"},
    {820, "Workspace Manager", "Restore Woskspace"},
    {830, "Workspace Manager", "Default Woskspace"},
    {840, "SP Access", "Reload"},
    {850, "SP Cache", "Plug-in Purge"},
    {860, "SP Access", "Unload"},
    {870, "SP Adapters", "Start up"},
    {880, "SP Adapters", "Shut down"},
    {890, "SP Adapters", "Dispose info"},
    {900, "SP Adapters", "Flush"},
    {910, "SP Adapters", "Register plugins"},
    {920, "SP Adapters", "Load plugin"},
    {930, "SP Adapters", "Release plugin"},
    {940, "SP Adapters", "Send message"},
    {950, "SP Properties", "Acquire"},
    {960, "SP Properties", "Release"},
};

}  // namespace

// Requires the row at index i to hold 10 * (i + 1), so the table is sorted and has no gaps from 10
// to 960; index 95, for example, must hold 960. It also requires that no caller and selector pair
// repeats.
TEST(MessageType, TableHasNinetySixDistinctRowsInStepsOfTen)
{
    ASSERT_EQ(96u, sizeof(kRows) / sizeof(kRows[0]));
    std::set<std::pair<std::string, std::string>> pairs;
    // The fixed bound of 96 is reached only after the ASSERT above has proven there are 96 rows,
    // so the indexing stays inside kRows.
    for (std::size_t i = 0; i < 96; ++i) {
        EXPECT_EQ(int(10 * (i + 1)), kRows[i].type);
        pairs.insert(std::make_pair(kRows[i].caller, kRows[i].selector));
    }
    EXPECT_EQ(96u, pairs.size());
}

TEST(MessageType, EveryRowConvertsBothWays)
{
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.type);
        // The outputs start as a sentinel, so a failure message shows whether the converter wrote
        // them at all.
        std::string caller = "unchanged", selector = "unchanged";
        // ASSERT stops at the first row whose forward lookup fails, since comparing the strings
        // after a false return would only repeat that failure.
        ASSERT_TRUE(nuv::core::__pubMessageTypeToIntMessageType(MessageType(row.type), caller, selector));
        EXPECT_EQ(row.caller, caller);
        EXPECT_EQ(row.selector, selector);

        // The type starts at 0, which no row uses, so a true return that did not write the type
        // fails the value check.
        MessageType type = MessageType(0);
        ASSERT_TRUE(nuv::core::__intMessageTypeToPubMessageType(row.caller, row.selector, type));
        EXPECT_EQ(row.type, int(type));
    }
}

// CustomMessageType is -10, outside the table. The enumerators for 410 and 490 cover the two
// show-contents selectors under the same caller, and the second repeats the caller word in its
// name.
TEST(MessageType, EnumeratorsCarryTheirRowValues)
{
    EXPECT_EQ(-10, nuv::core::MessageType::CustomMessageType);
    EXPECT_EQ(10, nuv::core::MessageType::ActionManagerDoActionMessageType);
    EXPECT_EQ(110, nuv::core::MessageType::FileFormatUpdateAI140MessageType);
    EXPECT_EQ(170, nuv::core::MessageType::LiveEffectEditParametersMessageType);
    EXPECT_EQ(290, nuv::core::MessageType::NotifierNotifyMessageType);
    EXPECT_EQ(410, nuv::core::MessageType::PluginGroupShowContentsMessageType);
    EXPECT_EQ(490, nuv::core::MessageType::PluginGroupPluginGroupShowContentsMessageType);
    EXPECT_EQ(500, nuv::core::MessageType::PreferenceInitPreferencePanelMessageType);
    EXPECT_EQ(510, nuv::core::MessageType::PreferenceDialogOKMessageType);
    EXPECT_EQ(540, nuv::core::MessageType::TimerGoMessageType);
    EXPECT_EQ(570, nuv::core::MessageType::ToolMouseDownMessageType);
    EXPECT_EQ(670, nuv::core::MessageType::ToolAlternateSelectionToolDeActivateMessageType);
    EXPECT_EQ(680, nuv::core::MessageType::ToolboxStartToolboxMessageType);
    EXPECT_EQ(810, nuv::core::MessageType::WorkspaceManagerWriteWoskspaceMessageType);
    EXPECT_EQ(850, nuv::core::MessageType::CachePlugInPurgeMessageType);
    EXPECT_EQ(870, nuv::core::MessageType::AdaptersStartUpMessageType);
    EXPECT_EQ(960, nuv::core::MessageType::PropertiesReleaseMessageType);
}

// The selector "AI Go" appears under six callers, and each pair gives a different type. The
// reverse lookup must therefore key on both strings, not on the selector alone.
TEST(MessageType, SameSelectorUnderDifferentCallers)
{
    const std::pair<const char*, int> cases[] = {
        {"AI Clipboard", 40}, {"AI File Format", 90}, {"AI Filter", 130},
        {"AI Menu", 270},     {"AI Timer", 540},      {"AI Transform Again", 800},
    };
    for (const auto& c : cases) {
        MessageType type = MessageType(0);
        ASSERT_TRUE(nuv::core::__intMessageTypeToPubMessageType(c.first, "AI Go", type)) << c.first;
        EXPECT_EQ(c.second, int(type));
    }
}

// Each miss is one change away from a real row: changed case, a trailing space, swapped fields,
// empty strings, callers absent from the table, and Startup or Shutdown written as one word. The
// rest use regular spellings of selectors that the table spells Upadate, Woskspace and Plug-in.
TEST(MessageType, ReverseMatchesOnlyExactPairs)
{
    const std::pair<const char*, const char*> misses[] = {
        {"AI Tool", "ai mouse down"},
        {"AI Tool ", "AI Mouse Down"},
        {"AI Mouse Down", "AI Tool"},
        {"", ""},
        {"AI Interface", "AI Go"},
        {"SP Interface", "AI Go"},
        {"SP Interface", "Startup"},
        {"SP Interface", "Shutdown"},
        {"AI Preference", "Preference Dialog Update"},
        {"Workspace Manager", "Write Workspace"},
        {"SP Cache", "Plug-In Purge"},
    };
    for (const auto& c : misses) {
        // Seeding the type with TimerGoMessageType proves that a failed lookup leaves the output
        // untouched.
        MessageType type = nuv::core::MessageType::TimerGoMessageType;
        EXPECT_FALSE(nuv::core::__intMessageTypeToPubMessageType(c.first, c.second, type))
            << c.first << " / " << c.second;
        EXPECT_EQ(nuv::core::MessageType::TimerGoMessageType, type);
    }
}

TEST(MessageType, ForwardRefusesValuesWithoutRow)
{
    // Values with no row must return false: CustomMessageType (-10), 0, non-multiples of ten,
    // values just past 960, and the largest and smallest int.
    const int values[] = {-10, 0, 5, 15, 965, 970, -20, 1000, 0x7fffffff, int(0x80000000)};
    for (int v : values) {
        std::string caller = "c", selector = "s";
        EXPECT_FALSE(nuv::core::__pubMessageTypeToIntMessageType(MessageType(v), caller, selector)) << v;
        // The output strings keep their initial "c" and "s", so a refused lookup writes nothing.
        EXPECT_EQ("c", caller);
        EXPECT_EQ("s", selector);
    }
}

// Rows 840 and 860 share the caller SP Access, with the SP Cache row between them. A lookup that
// assumed rows of one caller sit together would give the wrong pair here.
TEST(MessageType, AccessRowsAroundTheCacheRow)
{
    // The same two strings are reused across the three calls, so each check also shows that a
    // successful call overwrites the previous pair.
    std::string caller, selector;
    ASSERT_TRUE(nuv::core::__pubMessageTypeToIntMessageType(MessageType(840), caller, selector));
    EXPECT_EQ(std::make_pair(std::string("SP Access"), std::string("Reload")), std::make_pair(caller, selector));
    ASSERT_TRUE(nuv::core::__pubMessageTypeToIntMessageType(MessageType(850), caller, selector));
    EXPECT_EQ(std::make_pair(std::string("SP Cache"), std::string("Plug-in Purge")), std::make_pair(caller, selector));
    ASSERT_TRUE(nuv::core::__pubMessageTypeToIntMessageType(MessageType(860), caller, selector));
    EXPECT_EQ(std::make_pair(std::string("SP Access"), std::string("Unload")), std::make_pair(caller, selector));
}

// Three passes of a hit and a near miss show that the lookup gives the same answer each time and
// that a failed lookup does not change later results.
TEST(MessageType, RepeatedLookupsKeepAnswering)
{
    for (int i = 0; i < 3; ++i) {
        MessageType type = MessageType(0);
        EXPECT_TRUE(nuv::core::__intMessageTypeToPubMessageType("AI Notifier", "AI Notify", type));
        EXPECT_EQ(290, int(type));
        // The trailing space makes this a miss; type still holds 290 from the hit above, and the
        // next pass resets it to 0.
        EXPECT_FALSE(nuv::core::__intMessageTypeToPubMessageType("AI Notifier", "AI Notify ", type));
    }
}
