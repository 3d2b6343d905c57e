/*
 * Tests public paragraph features against the test host: plain values, enumerations, nested
 * default character features, tab stops, duplicates and applying features to ranges. A table built
 * from the paragraph attribute list drives generic checks over every plain attribute by value
 * type. The remaining tests cover attributes that pass through code tables or wrap other host
 * objects. After a set, a getter answers true, and the nested handles it fills carry exactly one
 * registry count.
 */
#include "framework/Sources/text/nuvpluginTextParaFeatures.h"
#include "framework/Sources/text/nuvpluginTextTabStopSet.h"
#include "framework/core/text/TextTabStop.h"
#include "framework/core/text/TextParaFeatures.h"
#include "tests/textstyles/PlainAttributeTable.h"
#include "tests/textstyles/StylesFixture.h"

using nuv::core::TextCharFeatures;
using nuv::core::TextParaFeatures;

namespace {

// Shorthands for the generic attribute row and table with TextParaFeatures as the features class.
template <typename T>
using Plain = PlainAttribute<TextParaFeatures, T>;
using PlainTable = PlainAttributeTable<TextParaFeatures>;

// Fills the table from the NUV_PARA_ATTRIBUTES list. Each row is dispatched on its kind K, only P
// rows are added, and E, T and H rows expand to nothing.
PlainTable plainTable()
{
    PlainTable t;
#define ROW(K, l, U, P, I, th, tp) ROW_##K(l, U, P)
// A P row pairs setter set##U with getter l and has no single clear. The overload of add then
// files it by value type P.
#define ROW_P(l, U, P) t.add(Plain<P>{#l, &TextParaFeatures::set##U, &TextParaFeatures::l, nullptr});
#define ROW_E(l, U, P)
#define ROW_T(l, U, P)
#define ROW_H(l, U, P)
    NUV_PARA_ATTRIBUTES(ROW)
#undef ROW
    return t;
}

}  // namespace

TEST_F(StylesFixture, ParagraphValuesPassThroughInSinglePrecision)
{
    PlainTable table = plainTable();
    // These counts pin the attribute list, so adding or removing a plain attribute there has to
    // update them.
    ASSERT_EQ(18u, table.doubles.size());
    ASSERT_EQ(4u, table.ints.size());
    ASSERT_EQ(3u, table.bools.size());
    TextParaFeatures f;
    for (auto const& p : table.doubles) {
        double v = -777;
        // An unassigned attribute answers false, yet the next check shows the host's value is
        // still written into v.
        EXPECT_FALSE((f.*p.get)(v)) << p.name;
        EXPECT_NE(-777, v) << p.name << ": the host's answer is written";
        (f.*p.set)(0.1);
        EXPECT_TRUE((f.*p.get)(v)) << p.name;
        // 0.1 comes back as 0.10000000149011612, the single-precision value widened to double.
        EXPECT_EQ(0.10000000149011612, v) << p.name;
    }
    for (auto const& p : table.ints) {
        int v = 0;
        (f.*p.set)(-7);
        EXPECT_TRUE((f.*p.get)(v) && v == -7) << p.name;
    }
    for (auto const& p : table.bools) {
        bool v = false;
        (f.*p.set)(true);
        EXPECT_TRUE((f.*p.get)(v) && v) << p.name;
    }
    // Grouped clears unassign three at once; the default tab width stays.
    f.clearWordSpacing();
    f.clearLetterSpacing();
    f.clearGlyphScaling();
    double v = 0;
    for (auto get : {&TextParaFeatures::desiredWordSpacing, &TextParaFeatures::minWordSpacing,
                     &TextParaFeatures::maxWordSpacing, &TextParaFeatures::desiredLetterSpacing,
                     &TextParaFeatures::minLetterSpacing, &TextParaFeatures::maxLetterSpacing,
                     &TextParaFeatures::desiredGlyphScaling, &TextParaFeatures::minGlyphScaling,
                     &TextParaFeatures::maxGlyphScaling})
        EXPECT_FALSE((f.*get)(v));
    // Attributes outside the three groups keep the values set in the loops above.
    EXPECT_TRUE(f.spaceBefore(v));
    EXPECT_TRUE(f.defaultTabWidth(v));
}

TEST_F(StylesFixture, ParagraphEnumerationsFollowTheirTables)
{
    TextParaFeatures f;
    nuv::core::ParagraphJustification just = nuv::core::CenterParagraphJustification;
    // An unassigned justification answers false and leaves the caller's value as it was.
    EXPECT_FALSE(f.justification(just));
    EXPECT_EQ(nuv::core::CenterParagraphJustification, just);
    struct Case {
        int pub, host;
    } cases[] = {{220, 5}, {100, 0}, {130, 0}, {300, 6}, {110, 1}};
    for (Case c : cases) {
        f.setJustification(nuv::core::ParagraphJustification(c.pub));
        EXPECT_EQ(c.host, (int)f.ateParaFeatures()->GetJustification(nullptr)) << c.pub;
    }
    struct Read {
        int host, pub;
    } reads[] = {{6, 300}, {9, 100}, {3, 200}};
    for (Read r : reads) {
        f.ateParaFeatures()->SetSingleWordJustification(ATE::ParagraphJustification(r.host));
        ASSERT_TRUE(f.singleWordJustification(just));
        EXPECT_EQ(r.pub, (int)just) << r.host;
    }
    nuv::core::LeadingType leading = nuv::core::JapaneseLeadingType;
    // Public leading type 15 is written as host 0, and host 2 reads back as public 0.
    f.setLeadingType(nuv::core::LeadingType(15));
    EXPECT_EQ(0, (int)f.ateParaFeatures()->GetLeadingType(nullptr));
    f.ateParaFeatures()->SetLeadingType(ATE::LeadingType(2));
    ASSERT_TRUE(f.leadingType(leading));
    EXPECT_EQ(0, (int)leading);
    nuv::core::ComposerEngine composer = nuv::core::LatinCJKComposerEngine;
    f.setComposerEngine(nuv::core::OptycaComposerEngine);
    ASSERT_TRUE(f.composerEngine(composer));
    EXPECT_EQ(nuv::core::OptycaComposerEngine, composer);
    // After a clear, the getter answers false again.
    f.clearComposerEngine();
    EXPECT_FALSE(f.composerEngine(composer));
}

TEST_F(StylesFixture, DefaultCharacterFeaturesLeaveTheHandleWithOneUse)
{
    TextParaFeatures f;
    TextCharFeatures given, out;
    given.setFontSize(20);
    EXPECT_FALSE(f.defaultCharFeatures(out));
    // The failed read above leaves out as it was, so before keeps that handle for comparison.
    TextCharFeatures before = out;
    f.setDefaultCharFeatures(given);
    ASSERT_TRUE(f.defaultCharFeatures(out));
    EXPECT_TRUE(out != before);
    double size = 0;
    EXPECT_TRUE(out.fontSize(size) && size == 20);
    // The handle placed in out holds exactly one registry count on its host object.
    EXPECT_EQ(1, nuv::plugin::TextCharFeatures::Registry::count(nuv::core::__accessImpl(out)->ref()));
    f.clearDefaultCharFeatures();
    TextCharFeatures kept = out;
    EXPECT_FALSE(f.defaultCharFeatures(out));
    // A false answer after the clear leaves out untouched.
    EXPECT_TRUE(out == kept);
}

TEST_F(StylesFixture, EmptyHandlesAndArgumentsChangeNothing)
{
    // With the character features suite refused, a default TextCharFeatures is empty, while the
    // paragraph features suite is still available.
    host.refuseSuite("ATE CharFeatures Suite");
    TextCharFeatures emptyChars;
    ASSERT_TRUE(emptyChars.isEmpty());
    TextParaFeatures f;
    ASSERT_FALSE(f.isEmpty());
    int before = engine().totalCalls();
    // Passing empty default character features makes no engine call.
    f.setDefaultCharFeatures(emptyChars);
    EXPECT_EQ(before, engine().totalCalls());
    double size = 5;
    // Setters on an empty handle do nothing, and getters answer false without writing the out
    // value.
    emptyChars.setFontSize(3);
    EXPECT_FALSE(emptyChars.fontSize(size));
    EXPECT_EQ(5, size);
    EXPECT_FALSE(emptyChars.duplicate());
    EXPECT_FALSE(emptyChars.ateCharFeatures());
    EXPECT_TRUE(emptyChars == TextCharFeatures(emptyChars));
    EXPECT_EQ(before, engine().totalCalls());
}

TEST_F(StylesFixture, ParagraphDuplicatesAreSetsOfTheirOwn)
{
    TextParaFeatures f;
    f.setSpaceAfter(4);
    std::unique_ptr<TextParaFeatures> copy = f.duplicate();
    ASSERT_TRUE(copy);
    // A duplicate is a separate host object, so it compares unequal and is unaffected when the
    // original changes later.
    EXPECT_TRUE(*copy != f);
    f.setSpaceAfter(8);
    double v = 0;
    EXPECT_TRUE(copy->spaceAfter(v) && v == 4);
    // Ranges take them: set replaces, replace-or-add merges.
    int id = storyOf("one\rtwo");
    nuv::core::TextRange r = publicRange(id, 0, 7);
    // The range covers both paragraphs of "one\rtwo". Set replaces its local features with f;
    // replace-or-add then adds the indent and keeps spaceAfter 8.
    r.setLocalParaFeatures(f);
    TextParaFeatures indent;
    indent.setFirstLineIndent(12);
    r.replaceOrAddLocalParaFeatures(indent);
    std::unique_ptr<TextParaFeatures> local = r.localParaFeatures();
    EXPECT_TRUE(local->spaceAfter(v) && v == 8);
    EXPECT_TRUE(local->firstLineIndent(v) && v == 12);
}

TEST_F(StylesFixture, TabStopsGoInAndComeOutWithOneUse)
{
    TextParaFeatures f;
    nuv::core::TextTabStopSet given, out;
    nuv::core::TextTabStop stop;
    stop.setPosition(72);
    given.replaceOrAdd(stop);
    EXPECT_FALSE(f.tabStops(out));
    nuv::core::TextTabStopSet before = out;
    // Setting stops and reading them again puts a new handle in out, so out no longer equals the
    // earlier handle.
    f.setTabStops(given);
    ASSERT_TRUE(f.tabStops(out));
    EXPECT_TRUE(out != before) << "the old set was let go";
    ASSERT_EQ(1, out.size());
    EXPECT_EQ(72, out.tabStop(0)->position());
    // The tab stop set handle read back holds exactly one registry count.
    EXPECT_EQ(1, nuv::plugin::TextTabStopSet::Registry::count(nuv::core::__accessImpl(out)->ref()));
    f.clearTabStops();
    EXPECT_FALSE(f.tabStops(out));
    EXPECT_EQ(1, out.size()) << "a false answer leaves the handle";
}
