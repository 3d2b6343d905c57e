/*
 * Checks the framework's suite lists against tables written out by hand. Each entry of
 * NUV_HOST_SUITES and NUV_ATE_SUITES must be asked of the host under exactly the listed name and
 * version, and must have a global of its own holding its own table. Further tests follow the text
 * engine suites, which __acquireATESuites takes as one group in table order. They are given back
 * in reverse by releaseAll and skipped when already held, and a refused one leaves the others
 * acquired. The host log, read through SuiteFixture, is the evidence throughout.
 */
#include <algorithm>
#include <set>
#include <vector>

#include "platform/host/SuiteCatalogue.h"
#include "tests/suites/SuiteFixture.h"

using nuv::plugin::Suite;

namespace {

// Every suite the framework asks the host for, written out here independently of the suite list.
const std::vector<NameVersion> kHostSuites = {
    {"AI ATE Text Util Suite", 1003},
    {"AI Annotator Drawer Suite", 1004},
    {"AI Annotator Suite", 1005},
    {"AI Array Suite", 1005},
    {"AI Art Style Parser Suite", 1007},
    {"AI Art Style Suite", 1006},
    {"AI Art Suite", 1016},
    {"AI Artboard Range Suite", 1002},
    {"AI Artboard Suite", 1002},
    {"AI Blend Style Suite", 1004},
    {"AI Color Conversion Suite", 1009},
    {"AI Context Suite", 1006},
    {"AI Control Bar Suite", 1001},
    {"AI Cursor Snap Suite", 1004},
    {"AI Custom Color Suite", 1007},
    {"AI Data Filter Suite", 1007},
    {"AI Dictionary Iterator Suite", 1002},
    {"AI Dictionary Suite", 1007},
    {"AI Document List Suite", 1007},
    {"AI Document Suite", 1013},
    {"AI Document View Suite", 1011},
    {"AI Entry Suite", 1006},
    {"AI Expand Suite", 1003},
    {"AI File Format Suite", 1012},
    {"AI File Path Suite", 1003},
    {"AI Folders Suite", 1004},
    {"AI Font Suite", 1005},
    {"AI Gradient Suite", 1008},
    {"AI Grid Suite", 1004},
    {"AI Group Suite", 1004},
    {"AI Isolation Mode", 1003},
    {"AI Layer Suite", 1012},
    {"AI Live Effect Suite", 1005},
    {"AI Mask Suite", 1004},
    {"AI Matching Art Suite", 1006},
    {"AI MdMemory Suite", 1002},
    {"AI Menu Suite", 1010},
    {"AI Mesh Suite", 1005},
    {"AI Notifier Suite", 1003},
    {"AI Paint Style Suite", 1008},
    {"AI Panel Flyout Menu Suite", 1001},
    {"AI Panel Suite", 1001},
    {"AI Path Style Suite", 1012},
    {"AI Path Suite", 1010},
    {"AI Pattern Suite", 1009},
    {"AI Placed Suite", 1007},
    {"AI Plugin Group Suite", 1005},
    {"AI Plugin Suite", 1004},
    {"AI Preference Suite", 1005},
    {"AI Raster Suite", 1009},
    {"AI Real Bezier Suite", 1003},
    {"AI Runtime Suite", 1011},
    {"AI String Format Utils Suite", 1002},
    {"AI Symbol Suite", 1006},
    {"AI Text Frame Suite", 1003},
    {"AI Timer Suite", 1004},
    {"AI Tool Suite", 1012},
    {"AI Toolbox Suite", 1005},
    {"AI Transform Art Suite", 1002},
    {"AI UID Pool Suite", 1005},
    {"AI UID Suite", 1007},
    {"AI UID Utils Suite", 1008},
    {"AI UIDREF Suite", 1007},
    {"AI URL Suite", 1002},
    {"AI Undo Suite", 1006},
    {"AI Unicode String Suite", 1007},
    {"AI User Interface Theme Suite", 1001},
    {"AI User Suite", 1010},
    {"AIATE Paint Suite", 1002},
    {"SP Access Suite", 3},
    {"SP Blocks Suite", 2},
    {"SP Interface Suite", 2},
    {"SP Plug-ins Suite", 5},
    {"SP Suites Suite", 2},
};

// The text engine's suites in the order they are acquired together: "ATE " + name + " Suite".
const std::vector<NameVersion> kTextEngineSuites = {
    {"ApplicationPaint", 1}, {"ApplicationTextResources", 1}, {"ArrayApplicationPaintRef", 1},
    {"ArrayArrayReal", 1}, {"ArrayAutoKernType", 1}, {"ArrayBaselineDirection", 1}, {"ArrayBool", 1},
    {"ArrayBurasagariType", 1}, {"ArrayFigureStyle", 1}, {"ArrayFontBaselineOption", 1},
    {"ArrayFontCapsOption", 1}, {"ArrayFontOpenTypePositionOption", 1}, {"ArrayFontRef", 1},
    {"ArrayGlyphID", 1}, {"ArrayInteger", 1}, {"ArrayKinsokuRef", 1}, {"ArrayLanguage", 1},
    {"ArrayLeadingType", 1}, {"ArrayLineCapType", 1}, {"ArrayLineJoinType", 1}, {"ArrayMojiKumiRef", 1},
    {"ArrayMojiKumiSetRef", 1}, {"ArrayParagraphJustification", 1}, {"ArrayPreferredKinsokuOrder", 1},
    {"ArrayReal", 1}, {"ArrayRealMatrix", 1}, {"ArrayRealPoint", 1}, {"ArrayStrikethroughPosition", 1},
    {"ArrayStyleRunAlignment", 1}, {"ArrayTabStopsRef", 1}, {"ArrayUnderlinePosition", 1},
    {"ArrayWariChuJustification", 1}, {"CharFeatures", 101}, {"CharInspector", 101}, {"CharStyle", 1},
    {"CharStyles", 1}, {"CharStylesIterator", 1}, {"CompFont", 1}, {"CompFontClass", 1},
    {"CompFontClassSet", 1}, {"CompFontComponent", 1}, {"CompFontSet", 1}, {"DocumentTextResources", 101},
    {"Find", 101}, {"Font", 1}, {"Glyph", 1}, {"GlyphRun", 1}, {"GlyphRunsIterator", 1}, {"Glyphs", 1},
    {"GlyphsIterator", 1}, {"Kinsoku", 1}, {"KinsokuSet", 1}, {"MojiKumi", 1}, {"MojiKumiSet", 1},
    {"ParaFeatures", 101}, {"ParaInspector", 101}, {"ParaStyle", 1}, {"ParaStyles", 1},
    {"ParaStylesIterator", 1}, {"Paragraph", 1}, {"ParagraphsIterator", 1}, {"Spell", 101}, {"Stories", 1},
    {"Story", 1}, {"TabStop", 1}, {"TabStops", 1}, {"TabStopsIterator", 1}, {"TextFrame", 101},
    {"TextFramesIterator", 1}, {"TextLine", 1}, {"TextLinesIterator", 1}, {"TextRange", 1}, {"TextRanges", 1},
    {"TextRangesIterator", 1}, {"TextResources", 1}, {"TextRunsIterator", 1}, {"VersionInfo", 1},
    {"WordsIterator", 1}, {"ArrayComposerEngine", 1}, {"ArrayDiacVPos", 1}, {"ArrayDigitSet", 1},
    {"ArrayDirOverride", 1}, {"ArrayJustificationMethod", 1}, {"ArrayKashidas", 1}, {"ArrayLine", 1},
    {"ArrayParagraphDirection", 1}, {"ArrayKashidaWidth", 1},
};

// Builds host names of the form "ATE " + name + " Suite", so {"Story", 1} becomes {"ATE Story
// Suite", 1}. Table order is kept because the order test compares sequences.
std::vector<NameVersion> textEngineHostNames()
{
    std::vector<NameVersion> out;
    for (auto const& s : kTextEngineSuites)
        out.emplace_back("ATE " + s.first + " Suite", s.second);
    return out;
}

// One entry per suite of the list: the global's address, whether it holds the host's table of the
// suite's own type, and the acquisition step.
struct ListedSuite {
    const void* global;
    bool (*holdsOwnTable)();
    void (*acquire)();
};

// Expands the framework's two X-macro lists into one ListedSuite per entry: host entries use type
// GSuite and text engine entries ATE::GSuite, with the global __nuvplugin_sG. The lambdas capture
// nothing, so they convert to the plain function pointers the struct holds.
std::vector<ListedSuite> listedSuites()
{
    std::vector<ListedSuite> out;
#define NUV_LISTED(T, G)                                                                  \
    out.push_back({&__nuvplugin_s##G, [] { return __nuvplugin_s##G == &host::suiteTable<T>(); }, \
                   [] { nuv::plugin::acquireSuite<T>(); }});
#define NUV_LISTED_HOST(G, NAME, VERSION) NUV_LISTED(G##Suite, G)
#define NUV_LISTED_ATE(G, NAME, VERSION) NUV_LISTED(ATE::G##Suite, G)
    NUV_HOST_SUITES(NUV_LISTED_HOST)
    NUV_ATE_SUITES(NUV_LISTED_ATE)
#undef NUV_LISTED_HOST
#undef NUV_LISTED_ATE
#undef NUV_LISTED
    return out;
}

}  // namespace

typedef SuiteFixture SuiteCatalogue;

// 161 is the 74 rows of kHostSuites plus the 87 of kTextEngineSuites. Matching counts on the list,
// the log and the expected set, together with set equality, mean every listed suite was asked for
// once.
TEST_F(SuiteCatalogue, EveryHostNameAndVersionIsAskedForExactlyAsListed)
{
    std::vector<ListedSuite> suites = listedSuites();
    ASSERT_EQ(161u, suites.size());
    for (auto const& s : suites)
        s.acquire();
    EXPECT_TRUE(refused().empty());

    std::vector<NameVersion> asked = acquired();
    ASSERT_EQ(161u, asked.size());
    std::set<NameVersion> expected(kHostSuites.begin(), kHostSuites.end());
    for (auto const& s : textEngineHostNames())
        expected.insert(s);
    ASSERT_EQ(161u, expected.size());
    EXPECT_EQ(expected, std::set<NameVersion>(asked.begin(), asked.end()));

    // A few names are checked one by one to appear exactly once in the log.
    for (const char* name : {"AI Isolation Mode", "AIATE Paint Suite", "SP Plug-ins Suite", "AI Context Suite",
                             "AI User Interface Theme Suite"})
        EXPECT_EQ(1u, std::count_if(asked.begin(), asked.end(), [&](NameVersion const& a) { return a.first == name; }))
            << name;

    // No name in two versions, and every suite has a global of its own holding its own table.
    std::set<std::string> names;
    // insert reports false in .second for a name already seen, which flags one name asked for in
    // two versions.
    for (auto const& a : asked)
        EXPECT_TRUE(names.insert(a.first).second) << a.first;
    std::set<const void*> globals;
    for (auto const& s : suites) {
        EXPECT_TRUE(globals.insert(s.global).second);
        EXPECT_TRUE(s.holdsOwnTable());
    }
}

// The Document suite is acquired first so the group can be told apart from it: 1 + 87 = 88
// requests, and all but the first must follow table order.
TEST_F(SuiteCatalogue, TextEngineSuitesAreAcquiredTogetherInTheirOrderAndReleasedInReverse)
{
    nuv::plugin::acquireSuite<AIDocumentSuite>();
    nuv::plugin::__acquireATESuites();
    std::vector<NameVersion> order = textEngineHostNames();
    ASSERT_EQ(87u, order.size());
    std::vector<NameVersion> asked = acquired();
    ASSERT_EQ(88u, asked.size());
    EXPECT_EQ(order, std::vector<NameVersion>(asked.begin() + 1, asked.end()));
    EXPECT_EQ(88, heldGlobals());

    // A second text object finds them all held.
    nuv::plugin::__acquireATESuites();
    // Every text engine suite is already held, so the second call adds nothing to the 88-line log.
    EXPECT_EQ(88u, host.suiteLog().size());

    // Acquired last, the Text Frame suite is released first. The 89 releases are then the text
    // engine group in reverse, with the Document suite last: the full reverse of acquisition.
    nuv::plugin::acquireSuite<AITextFrameSuite>();
    Suite::releaseAll();
    std::vector<NameVersion> back = released();
    ASSERT_EQ(89u, back.size());
    EXPECT_EQ(NameVersion("AI Text Frame Suite", 1003), back.front());
    EXPECT_EQ(std::vector<NameVersion>(order.rbegin(), order.rend()),
              std::vector<NameVersion>(back.begin() + 1, back.end() - 1));
    EXPECT_EQ(NameVersion("AI Document Suite", 1013), back.back());

    // Given back, they are asked for again by the next text object.
    nuv::plugin::__acquireATESuites();
    EXPECT_EQ(87, heldGlobals());
}

TEST_F(SuiteCatalogue, ARefusedTextEngineSuiteDoesNotStopTheOthers)
{
    host.refuseSuite("ATE Story Suite");
    nuv::plugin::__acquireATESuites();
    // The refused suite is logged as refused and its global stays null, while the other 86 are
    // acquired.
    EXPECT_EQ(86u, acquired().size());
    EXPECT_EQ((std::vector<NameVersion>{{"ATE Story Suite", 1}}), refused());
    EXPECT_EQ(nullptr, __nuvplugin_sStory);

    // Once the refusal is lifted, only the missing suite is asked for again, so the cumulative
    // acquire count goes from 86 to 87 and the global is set.
    host.refuseSuite("ATE Story Suite", false);
    nuv::plugin::__acquireATESuites();
    EXPECT_EQ(87u, acquired().size());
    EXPECT_NE(nullptr, __nuvplugin_sStory);
}
