/*
 * Tests public character styles, style sets and their iterators against the test host's style
 * model. Sets come from namedCharStyles on a range and list the host's "Normal Character Style"
 * first, then the styles added to the model. Empty handles or empty arguments must return without
 * calling the host. Handles taken from the same host object share state: features, the set's view
 * filter, and iterator position. Moves and parent changes are checked on the model for bounds,
 * order and cycles.
 */
#include "framework/Sources/text/nuvpluginTextCharStyle.h"
#include "framework/Sources/text/nuvpluginTextCharStyleSet.h"
#include "framework/Sources/text/nuvpluginTextParaStyle.h"
#include "framework/core/text/TextCharStyle.h"
#include "framework/core/text/TextCharStyleSet.h"
#include "framework/core/text/TextParaStyle.h"
#include "framework/core/text/TextParaStyleSet.h"
#include "tests/textstyles/StylesFixture.h"

using nuv::core::TextCharStyle;
using nuv::core::TextCharStyleSet;
using nuv::core::TextParaStyle;

namespace {

// The styles a set shows, in order.
std::vector<std::unique_ptr<TextCharStyle>> stylesOf(TextCharStyleSet const& set)
{
    // Walks a fresh iterator until atEnd, taking a new style handle at each step.
    std::vector<std::unique_ptr<TextCharStyle>> out;
    for (TextCharStyleSet::Iterator it = set.begin(); !it.atEnd(); ++it)
        out.push_back(it.style());
    return out;
}

std::vector<std::string> namesOf(TextCharStyleSet const& set)
{
    std::vector<std::string> out;
    for (auto const& s : stylesOf(set))
        out.push_back(s->name());
    return out;
}

}  // namespace

TEST_F(StylesFixture, EmptyStylesAndArgumentsCallNothing)
{
    TextCharStyle empty;
    TextParaStyle emptyPara;
    // Building empty styles must not reach any suite.
    EXPECT_TRUE(host.suiteLog().empty());
    EXPECT_EQ("", empty.name());
    EXPECT_FALSE(empty.setName("x"));
    EXPECT_FALSE(empty.hasParent());
    EXPECT_FALSE(empty.parent());
    EXPECT_FALSE(empty.features());
    EXPECT_FALSE(empty.ateCharStyle());
    EXPECT_FALSE(empty.setParent(empty));
    EXPECT_EQ("", emptyPara.name());
    EXPECT_TRUE(host.suiteLog().empty());

    int id = storyOf("text");
    // The set lists the normal style first, so styles[1] is "Emphasis".
    text().addStyle(true, "Emphasis");
    std::unique_ptr<TextCharStyleSet> set = publicRange(id, 0, 4).namedCharStyles();
    std::vector<std::unique_ptr<TextCharStyle>> styles = stylesOf(*set);
    ASSERT_EQ(2u, styles.size());
    int before = engine().totalCalls();
    // An empty style passed as parent or as the style to move ends both calls before any engine
    // call.
    EXPECT_FALSE(styles[1]->setParent(empty));
    set->moveStyleTo(empty, 0);
    EXPECT_EQ(before, engine().totalCalls());
}

TEST_F(StylesFixture, NamesAreCappedAndCutAtANul)
{
    int id = storyOf("text");
    text().addStyle(true, std::string(600, 'n'));
    text().addStyle(true, "Short");
    std::unique_ptr<TextCharStyleSet> set = publicRange(id, 0, 4).namedCharStyles();
    std::vector<std::unique_ptr<TextCharStyle>> styles = stylesOf(*set);
    ASSERT_EQ(3u, styles.size());
    // A 600-character name reads back as its first 511 characters.
    EXPECT_EQ(std::string(511, 'n'), styles[1]->name());
    EXPECT_EQ("Short", styles[2]->name());
    // The name is cut at the embedded NUL, so "Quote\0Tail" is stored as "Quote".
    EXPECT_TRUE(styles[2]->setName(std::string("Quote\0Tail", 10)));
    EXPECT_EQ("Quote", styles[2]->name());
    EXPECT_FALSE(styles[2]->setName(styles[0]->name())) << "the host refuses a name another style has";
    // A host that reports more units than the buffer holds, or fewer than none.
    host::text::setStyleNameOverReport(1000);
    // An over-reported length still gives the stored name, and a negative one gives an empty
    // string.
    EXPECT_EQ("Quote", styles[2]->name());
    host::text::setStyleNameOverReport(-1000);
    EXPECT_EQ("", styles[2]->name());
    // Resetting the over-report to 0 restores normal name reads for the range call below.
    host::text::setStyleNameOverReport(0);
    // Ranges find styles by their names.
    EXPECT_TRUE(publicRange(id, 0, 2).setNamedCharStyle("Quote"));
}

TEST_F(StylesFixture, ParentsAndFeaturesAreSharedObjects)
{
    int id = storyOf("text");
    text().addStyle(true, "Base");
    text().addStyle(true, "Derived");
    std::unique_ptr<TextCharStyleSet> set = publicRange(id, 0, 4).namedCharStyles();
    std::vector<std::unique_ptr<TextCharStyle>> styles = stylesOf(*set);
    TextCharStyle& base = *styles[1];
    TextCharStyle& derived = *styles[2];
    EXPECT_FALSE(derived.hasParent());
    int gets = calls("CharStyle.GetParent");
    EXPECT_FALSE(derived.parent());
    EXPECT_EQ(gets, calls("CharStyle.GetParent")) << "no parent: the host is not asked for one";
    // Base becomes derived's parent; making derived base's parent would then close a loop.
    EXPECT_TRUE(derived.setParent(base));
    EXPECT_FALSE(base.setParent(derived)) << "a cycle is refused";
    std::unique_ptr<TextCharStyle> parent = derived.parent();
    ASSERT_TRUE(parent);
    EXPECT_TRUE(*parent == base);
    // The parent handle shares the plugin object of base, not only equality.
    EXPECT_EQ(__accessImpl(*parent), __accessImpl(base));

    std::unique_ptr<nuv::core::TextCharFeatures> f1 = base.features(), f2 = base.features();
    ASSERT_TRUE(f1 && f2);
    EXPECT_TRUE(*f1 == *f2);
    // f1 and f2 are handles on the same host features, so changes through f1 show through f2.
    f1->setFontSize(18);
    f1->setTracking(5);
    // Set replaces, replace-or-add merges.
    nuv::core::TextCharFeatures other;
    other.setFontSize(24);
    // Replace-or-add takes size 24 from other and keeps the tracking of 5, while setFeatures below
    // drops tracking.
    base.replaceOrAddFeatures(other);
    double size = 0;
    int tracking = 0;
    EXPECT_TRUE(f2->fontSize(size) && size == 24);
    EXPECT_TRUE(f2->tracking(tracking));
    base.setFeatures(other);
    EXPECT_FALSE(f2->tracking(tracking));
    // Text in the derived style reads the base's size through the parent.
    nuv::core::TextRange r = publicRange(id, 0, 4);
    ASSERT_TRUE(r.setNamedCharStyle("Derived"));
    std::unique_ptr<nuv::core::TextCharFeatures> shown = r.uniqueCharFeatures();
    // Derived sets no size, so its text shows base's 24 through the parent link.
    EXPECT_TRUE(shown->fontSize(size) && size == 24);
}

TEST_F(StylesFixture, ADefaultSetIsEmptyEvenAsTheFirstTextCall)
{
    TextCharStyleSet set;
    nuv::core::TextParaStyleSet paras;
    EXPECT_TRUE(set.isEmpty());
    // An empty set reports size -1, and the paragraph style set does the same.
    EXPECT_EQ(-1, set.size());
    EXPECT_EQ(-1, paras.size());
    EXPECT_FALSE(set.ateCharStyleSet());
    // View changes and moves on an empty set do nothing.
    set.showAllStyles();
    set.showOnlyUnreferencedStyles();
    set.moveStyleTo(TextCharStyle(), 0);
    TextCharStyleSet::Iterator it = set.begin();
    EXPECT_TRUE(it.atEnd());
    EXPECT_FALSE(it.style());
    // Stepping an empty iterator either way leaves it equal to a fresh begin.
    ++it;
    it--;
    EXPECT_TRUE(it == set.begin());
    EXPECT_TRUE(set == TextCharStyleSet());
    EXPECT_TRUE(host.suiteLog().empty());
}

TEST_F(StylesFixture, MovesReachTheHostOnlyInsideTheSet)
{
    int id = storyOf("text");
    text().addStyle(true, "B");
    text().addStyle(true, "C");
    std::unique_ptr<TextCharStyleSet> set = publicRange(id, 0, 4).namedCharStyles();
    ASSERT_EQ(3, set->size());
    std::vector<std::unique_ptr<TextCharStyle>> styles = stylesOf(*set);
    int moves = calls("CharStyles.MoveStyleTo");
    // -1 and 3 lie outside a set of three, so neither call reaches the host.
    set->moveStyleTo(*styles[2], -1);
    set->moveStyleTo(*styles[2], 3);
    EXPECT_EQ(moves, calls("CharStyles.MoveStyleTo"));
    // Moving C to 0 gives C, Normal, B. The same handle moved to 2 gives Normal, B, C, so exactly
    // two host moves are made.
    set->moveStyleTo(*styles[2], 0);
    EXPECT_EQ((std::vector<std::string>{"C", "Normal Character Style", "B"}), namesOf(*set));
    set->moveStyleTo(*styles[2], 2);
    EXPECT_EQ((std::vector<std::string>{"Normal Character Style", "B", "C"}), namesOf(*set));
    EXPECT_EQ(moves + 2, calls("CharStyles.MoveStyleTo"));
}

// A style moved to a place takes the place of the style there; moved to its own, nothing changes.
TEST_F(StylesFixture, AMoveTakesThePlaceOfTheStyleThere)
{
    int id = storyOf("text");
    text().addStyle(true, "B");
    text().addStyle(true, "C");
    std::unique_ptr<TextCharStyleSet> set = publicRange(id, 0, 4).namedCharStyles();
    const std::vector<host::text::StyleModel> original = text().charStyles;
    const std::string N = "Normal Character Style";
    struct {
        size_t from;
        int to;
        std::vector<std::string> names;
    } cases[] = {
        {0, 0, {N, "B", "C"}}, {1, 1, {N, "B", "C"}}, {2, 2, {N, "B", "C"}}, {0, 2, {"B", "C", N}},
        {2, 0, {"C", N, "B"}}, {1, 2, {N, "C", "B"}}, {2, 1, {N, "C", "B"}},
    };
    for (auto const& c : cases) {
        // Each case restores the saved model, and the style handles are taken again, because
        // earlier moves changed positions.
        text().charStyles = original;
        // For example, from 0 to 2: Normal takes C's place and B and C move up one, giving B, C,
        // Normal.
        set->moveStyleTo(*stylesOf(*set)[c.from], c.to);
        EXPECT_EQ(c.names, namesOf(*set)) << c.from << " to " << c.to;
    }
}

// A style is added only under a parent that is there; a loop of parents already in the model
// (which nothing should make) ends the walk of a new parent's ancestors with a refusal.
TEST_F(StylesFixture, ParentsMustExistAndAncestorWalksEnd)
{
    int id = storyOf("text");
    // Parent and id are indexes into charStyles; index 0 is the normal style, and -1 means no
    // parent.
    ASSERT_EQ(1, text().addStyle(true, "A"));
    struct {
        const char* name;
        int parent, id;
    } cases[] = {{"B", -1, 2}, {"C", 0, 3}, {"D", 1, 4}, {"E", 5, -1}, {"F", 99, -1}, {"G", -2, -1}};
    for (auto const& c : cases)
        EXPECT_EQ(c.id, text().addStyle(true, c.name, c.parent)) << c.name;
    ASSERT_EQ(5u, text().charStyles.size());
    EXPECT_EQ(1, text().charStyles[4].parent);

    text().charStyles[1].parent = 4;  // A under D, D under A
    std::unique_ptr<TextCharStyleSet> set = publicRange(id, 0, 4).namedCharStyles();
    std::vector<std::unique_ptr<TextCharStyle>> styles = stylesOf(*set);
    ASSERT_EQ(5u, styles.size());
    // B under A is refused: the walk up from A goes to D and back to A, ending in a refusal. C's
    // chain ends at the normal style, so B under C succeeds.
    EXPECT_FALSE(styles[2]->setParent(*styles[1]));
    EXPECT_TRUE(styles[2]->setParent(*styles[3]));
}

TEST_F(StylesFixture, AViewSetThroughOneHandleShowsInAnother)
{
    int id = storyOf("text");
    text().addStyle(true, "Used");
    text().addStyle(true, "Unused");
    nuv::core::TextRange r = publicRange(id, 0, 2);
    ASSERT_TRUE(r.setNamedCharStyle("Used"));
    std::unique_ptr<TextCharStyleSet> one = r.namedCharStyles(), two = r.namedCharStyles();
    // Both handles come from the same range, compare equal, and share one view filter.
    EXPECT_TRUE(*one == *two);
    one->showOnlyUnreferencedStyles();
    EXPECT_EQ((std::vector<std::string>{"Unused"}), namesOf(*two));
    one->showOnlyStylesReferencedIn(r);
    EXPECT_EQ((std::vector<std::string>{"Used"}), namesOf(*two));
    one->showOnlyStylesReferencedIn(nuv::core::TextRange());
    // Filtering by an empty range leaves the previous single-style view.
    EXPECT_EQ(1, two->size()) << "an empty range changes nothing";
    two->showAllStyles();
    EXPECT_EQ(3, one->size());
}

TEST_F(StylesFixture, IteratorCopiesShareTheirPosition)
{
    int id = storyOf("text");
    text().addStyle(true, "B");
    text().addStyle(true, "C");
    std::unique_ptr<TextCharStyleSet> set = publicRange(id, 0, 4).namedCharStyles();
    TextCharStyleSet::Iterator a = set->begin();
    // A copy shares the host iterator, so stepping b moves a as well.
    TextCharStyleSet::Iterator b = a;
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a != set->begin()) << "separate begin() calls are separate host iterators";
    ++b;
    EXPECT_EQ("B", a.style()->name());
    // The postfix result shares the stepped position, so c and a both point at C.
    TextCharStyleSet::Iterator c = a++;
    EXPECT_TRUE(c == a);
    EXPECT_EQ("C", c.style()->name()) << "postfix answers the position after the step";
    std::unique_ptr<TextCharStyle> s1 = c.style(), s2 = c.style();
    // Each style() call makes a new handle, and the handles compare equal.
    EXPECT_NE(s1.get(), s2.get());
    EXPECT_TRUE(*s1 == *s2);
    // Stepping c back puts a at B too. Two more steps then take the shared iterator past C to the
    // end.
    c--;
    EXPECT_EQ("B", a.style()->name());
    ++a;
    ++a;
    EXPECT_TRUE(b.atEnd());
    EXPECT_FALSE(b.style());
}
