/*
 * Tests MatchArtSpec and Art::matchingChildren against the host fake. The first test covers the
 * spec's defaults, copying, and the bit operators on types and attributes. The other two build a
 * small tree, send specs through matchingChildren, and compare two things: the art found, and the
 * host rules recorded in doc().lastMatchSpecs. Each type bit in a spec becomes its own host rule.
 * A spec, spec list or art that yields no rule must not reach GetMatchingArtFromArt at all.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "tests/art/ArtFixture.h"

using namespace nuv::core;

class MatchArtSpecTest : public ArtFixture {
protected:
    typedef nuv::core::MatchArtSpec Spec;

    // The handles of what matchingChildren found below art, sorted; the Art objects go.
    std::vector<AIArtHandle> found(Art const& art, std::vector<Spec> const& specs)
    {
        std::vector<AIArtHandle> out;
        // matchingChildren hands back Art objects the caller owns, so each is deleted once its
        // handle is kept.
        for (Art* a : art.matchingChildren(specs)) {
            out.push_back(a->aiArtHandle());
            delete a;
        }
        // Sorting makes the comparison independent of the order the host reports matches in.
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::vector<AIArtHandle> sorted(std::vector<AIArtHandle> v)
    {
        std::sort(v.begin(), v.end());
        return v;
    }
    // The host match rules of the last query as (type, which, values) triples.
    std::vector<std::vector<ASInt32>> sent()
    {
        std::vector<std::vector<ASInt32>> out;
        // The fake document records the rules of the most recent query only, so this must be read
        // right after the call it checks.
        for (AIMatchingArtSpec const& s : doc().lastMatchSpecs)
            out.push_back({s.type, s.whichAttr, s.attr});
        return out;
    }
};

TEST_F(MatchArtSpecTest, DefaultsAndOperators)
{
    Spec none;
    EXPECT_EQ(MatchArtType(0), none.type);
    EXPECT_EQ(MatchArtAttribute(0), none.attributes);
    EXPECT_EQ(WithAttributesSearch, none.search);
    Spec copy(PathMatchArtType, LockedMatchArtAttribute, WithoutAttributesSearch);
    Spec other = copy;
    EXPECT_EQ(PathMatchArtType, other.type);
    EXPECT_EQ(LockedMatchArtAttribute, other.attributes);
    EXPECT_EQ(WithoutAttributesSearch, other.search);

    MatchArtType both = PathMatchArtType | TextFrameMatchArtType;
    EXPECT_EQ(0x82, both);
    EXPECT_EQ(0x80, both ^ PathMatchArtType);
    MatchArtType t = GroupMatchArtType;
    (t |= PathMatchArtType) |= SymbolMatchArtType;
    EXPECT_EQ(0x103, t);
    (t ^= GroupMatchArtType) ^= PathMatchArtType;
    EXPECT_EQ(SymbolMatchArtType, t);

    ArtAttribute a = LockedArtAttribute;
    (a |= HiddenArtAttribute) ^= LockedArtAttribute;
    EXPECT_EQ(HiddenArtAttribute, a);
    MatchArtAttribute m = SelectedLeavesMatchArtAttribute;
    (m |= HiddenMatchArtAttribute) ^= SelectedLeavesMatchArtAttribute;
    EXPECT_EQ(HiddenMatchArtAttribute, m);
}

TEST_F(MatchArtSpecTest, MatchingChildrenSendsOneHostSpecPerType)
{
    AIArtHandle g = add(kArtTypeGroup, layerGroup());
    AIArtHandle lockedPath = rectPath(g, 0, 0, 1, 1);
    // The tree has five matchable items: a locked path, an inner group holding a free path, a
    // plain text frame and a hidden, selected one.
    doc().art(lockedPath)->attributes = kArtAttrLocked;
    AIArtHandle inner = add(kArtTypeGroup, g);
    AIArtHandle freePath = rectPath(inner, 0, 0, 1, 1);
    AIArtHandle text = add(kArtTypeTextFrame, g);
    AIArtHandle hiddenText = add(kArtTypeTextFrame, g);
    doc().art(hiddenText)->attributes = kArtAttrHidden | kArtAttrSelected;
    Art group(g);

    struct Case {
        const char* what;
        std::vector<Spec> specs;
        std::vector<std::vector<ASInt32>> host;
        std::vector<AIArtHandle> found;
    } cases[] = {
        {"paths and text not locked",
         {Spec(PathMatchArtType | TextFrameMatchArtType, LockedMatchArtAttribute, WithoutAttributesSearch)},
         {{kArtTypePath, kArtAttrLocked, 0}, {kArtTypeTextFrame, kArtAttrLocked, 0}},
         {freePath, text, hiddenText}},
        {"anything locked",
         {Spec(AllMatchArtType, LockedMatchArtAttribute, WithAttributesSearch)},
         {{kArtTypeAny, kArtAttrLocked, kArtAttrLocked}},
         {lockedPath}},
        {"either of two specs",
         {Spec(GroupMatchArtType, MatchArtAttribute(0), WithAttributesSearch),
          Spec(TextFrameMatchArtType, HiddenMatchArtAttribute | SelectedMatchArtAttribute, WithAttributesSearch)},
         {{kArtTypeGroup, 0, 0}, {kArtTypeTextFrame, kArtAttrHidden | kArtAttrSelected, kArtAttrHidden | kArtAttrSelected}},
         {inner, hiddenText}},
        {"a search option steers, it is not compared",
         {Spec(PathMatchArtType, SelectedLeavesMatchArtAttribute, WithAttributesSearch)},
         {{kArtTypePath, kArtAttrMatchSelectedLeaves, kArtAttrMatchSelectedLeaves}},
         {lockedPath, freePath}},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sorted(c.found), found(group, c.specs));
        EXPECT_EQ(c.host, sent());
        // Each query must give back the memory the host lent for its results.
        EXPECT_EQ(0, host::liveMemoryHandles());
    }

    // Nothing to ask for asks the host nothing.
    int before = calls("GetMatchingArtFromArt");
    EXPECT_TRUE(found(group, {}).empty());
    // Default specs carry type zero, so they add no rule and no call is made.
    EXPECT_TRUE(found(group, {Spec(), Spec()}).empty());
    EXPECT_TRUE(found(Art(), {Spec(AllMatchArtType, MatchArtAttribute(0), WithAttributesSearch)}).empty());
    EXPECT_EQ(before, calls("GetMatchingArtFromArt"));
}

// A search that is neither "with" nor "without" adds no host match rule, rather than one whose
// required values were never set.
TEST_F(MatchArtSpecTest, AnUnknownSearchAddsNoHostRule)
{
    AIArtHandle g = add(kArtTypeGroup, layerGroup());
    AIArtHandle path = rectPath(g, 0, 0, 1, 1);
    AIArtHandle text = add(kArtTypeTextFrame, g);
    doc().art(text)->attributes = kArtAttrHidden;
    Art group(g);

    // Search 30 is dropped while the text rule still goes out, so one bad spec does not void the
    // query.
    std::vector<Spec> specs = {Spec(PathMatchArtType, LockedMatchArtAttribute, MatchArtSearch(30)),
                               Spec(TextFrameMatchArtType, HiddenMatchArtAttribute, WithAttributesSearch)};
    EXPECT_EQ(std::vector<AIArtHandle>{text}, found(group, specs));
    EXPECT_EQ((std::vector<std::vector<ASInt32>>{{kArtTypeTextFrame, kArtAttrHidden, kArtAttrHidden}}), sent());

    int before = calls("GetMatchingArtFromArt");
    EXPECT_TRUE(found(group, {Spec(AllMatchArtType, LockedMatchArtAttribute, MatchArtSearch(0))}).empty());
    EXPECT_EQ(before, calls("GetMatchingArtFromArt"));
    (void)path;
}
