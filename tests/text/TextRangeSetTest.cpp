// Sets of text ranges.
#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <tuple>

#include "framework/core/text/TextPara.h"
#include "framework/core/text/TextWord.h"
#include "tests/text/TextFixture.h"

using nuv::core::TextRange;
using nuv::core::TextRangeSet;

TEST_F(TextFixture, ADefaultSetIsANewEmptyHostSetEvenAsTheFirstTextCall)
{
    // The suite pointer starts null, so the default set built below is the first text call of the
    // test.
    EXPECT_EQ(nullptr, __nuvplugin_sTextRanges);
    {
        TextRangeSet set;
        // A default set is not an empty handle: it holds a new host set of size 0.
        EXPECT_FALSE(set.isEmpty());
        EXPECT_EQ(0, set.size());
        EXPECT_EQ("", set.contents("\n"));
        EXPECT_TRUE(set.runs().empty());
        EXPECT_TRUE(set.words().empty());
        EXPECT_TRUE(set.paragraphs().empty());
        EXPECT_EQ(nullptr, set.selections());
    }

    // Without the suite the handle stays empty instead of calling through nothing.
    nuv::plugin::Suite::releaseAll();
    host.refuseSuite("ATE TextRanges Suite");
    TextRangeSet none;
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(-1, none.size());
}

TEST_F(TextFixture, AddRemoveAndIndexBounds)
{
    int id = storyOf("abc\rdef ghi");
    TextRangeSet set;
    set.add(publicRange(id, 4, 7));
    // Adding a default range leaves the size at 1.
    set.add(TextRange());
    EXPECT_EQ(1, set.size());
    std::unique_ptr<TextRange> first = set.textRange(0);
    ASSERT_TRUE(first);
    EXPECT_EQ("def", first->contents(""));
    // Calls are cleared so the count below covers only the out-of-range index and remove calls,
    // none of which may reach the host.
    engine().clearCalls();
    EXPECT_EQ(nullptr, set.textRange(1));
    EXPECT_EQ(nullptr, set.textRange(-1));
    set.remove(1);
    set.remove(-1);
    EXPECT_EQ(0, calls("TextRanges.Item") + calls("TextRanges.Remove"));
    EXPECT_EQ(1, set.size());

    // Kept in document order.
    set.add(publicRange(id, 0, 3));
    // Neither range holds the CR, so the ending adds nothing and the text is "abcdef"; splitting
    // after 3 characters shows "abc", added later, comes first.
    EXPECT_EQ("abc|def", set.contents("|").substr(0, 3) + "|" + set.contents("|").substr(3));
    EXPECT_EQ("abcdef", set.contents(""));

    // A copy is the same set: it sees removeAll.
    TextRangeSet copy(set);
    EXPECT_TRUE(copy == set);
    set.removeAll();
    EXPECT_EQ(0, copy.size());
    EXPECT_TRUE(copy != TextRangeSet());
}

// Each add goes into document order (story, start, end; equal ranges in the order added), and the
// ranges already in the set stay the same host ranges.
TEST_F(TextFixture, AddsGoIntoDocumentOrder)
{
    // Story a is made before story b, so all of a's ranges sort ahead of b's.
    int a = storyOf("0123456789");
    int b = storyOf("abcdefghij");
    TextRangeSet set;
    set.add(publicRange(b, 0, 2));
    std::unique_ptr<TextRange> first = set.textRange(0);
    struct {
        int story, start, end;
    } adds[] = {{a, 5, 7}, {a, 0, 9}, {a, 0, 2}, {b, 0, 1}, {a, 5, 8}, {a, 5, 7}};
    for (auto const& r : adds)
        set.add(publicRange(r.story, r.start, r.end));
    // Sorted: a[0,2), a[0,9), a[5,7) twice, a[5,8), b[0,1), b[0,2); the first range added, b[0,2),
    // ends at index 6 as the same host range.
    std::vector<std::string> expected = {"01", "012345678", "56", "56", "567", "a", "ab"};
    ASSERT_EQ((int)expected.size(), set.size());
    for (int i = 0; i < set.size(); ++i)
        EXPECT_EQ(expected[(size_t)i], set.textRange(i)->contents("")) << i;
    EXPECT_TRUE(*set.textRange(6) == *first);
}

TEST_F(TextFixture, EmptySetHandleAnswersItsEmptyValues)
{
    // The suite is refused only while the set is built, so the handle is empty, and any later call
    // that reached the host would be counted.
    host.refuseSuite("ATE TextRanges Suite");
    TextRangeSet empty;
    host.refuseSuite("ATE TextRanges Suite", false);
    ASSERT_TRUE(empty.isEmpty());
    engine().clearCalls();
    EXPECT_EQ(-1, empty.size());
    EXPECT_EQ("", empty.contents("\n"));
    EXPECT_FALSE(empty.hasLocalCharFeatures());
    EXPECT_EQ(nullptr, empty.textRange(0));
    EXPECT_TRUE(empty.paragraphs().empty());
    EXPECT_TRUE(empty.words().empty());
    EXPECT_TRUE(empty.runs().empty());
    EXPECT_EQ(nullptr, empty.ateTextRangeSet());
    empty.add(publicRange(storyOf("x"), 0, 1));
    empty.changeCase(nuv::core::UpperCaseChangeType);
    // Only reference-count calls for the added range and its story are allowed, so add and
    // changeCase on an empty handle do nothing at the host.
    EXPECT_EQ(0, engine().totalCalls() - calls("Story.AddRef") - calls("Story.Release") -
                     calls("TextRange.AddRef") - calls("TextRange.Release"));
}

TEST_F(TextFixture, SetCaseChangesReachTheHostConverted)
{
    int id = storyOf("one two. three");
    TextRangeSet set;
    set.add(publicRange(id, 0, 14));
    engine().clearCalls();
    // Neither of these two values reaches the host; TitleCaseChangeType does, once.
    set.changeCase(nuv::core::CaseChangeType(0));
    set.changeCase(nuv::core::CaseChangeType(50));
    EXPECT_EQ(0, calls("TextRanges.ChangeCase"));
    set.changeCase(nuv::core::TitleCaseChangeType);
    EXPECT_EQ(1, calls("TextRanges.ChangeCase"));
    EXPECT_EQ("One Two. Three", storyText(id));
}

TEST_F(TextFixture, SetListsParagraphsWordsRunsAndSelection)
{
    int a = storyOf("para one\rpara two");
    int b = storyOf("other story");
    TextRangeSet set;
    // Characters 5 to 14 of "para one\rpara two" are "one\rpara ", which adds to "other" from
    // story b as two paragraphs and two words from a plus one of each from b.
    set.add(publicRange(a, 5, 14));
    set.add(publicRange(b, 0, 5));
    EXPECT_EQ(3u, set.paragraphs().size());
    EXPECT_EQ(3u, set.words().size());
    EXPECT_EQ(2u, set.runs().size());
    EXPECT_EQ("one\npara other", set.contents("\n"));

    EXPECT_EQ(nullptr, set.selections());
    TextRangeSet part;
    part.add(publicRange(a, 9, 13));
    // The selection is a[9,13), "para", and the set's selections give it back cut to the set's
    // ranges.
    part.select(false);
    std::unique_ptr<TextRangeSet> selected = set.selections();
    ASSERT_TRUE(selected);
    EXPECT_EQ("para", selected->contents(""));
    set.deselect();
    EXPECT_EQ(nullptr, set.selections());
}

// Adds find their place by the ranges' spans as they are now, after an edit of the text or a
// range of the set set anew has moved them.
TEST_F(TextFixture, AddsAfterTheSetsRangesMovedGoIntoOrder)
{
    int id = storyOf("0123456789abcdefghij");
    TextRangeSet set;
    for (int start : {0, 5, 10, 15})
        set.add(publicRange(id, start, start + 1));
    // The 10 inserted characters push "5" to 15, "a" to 20 and "f" to 25.
    publicRange(id, 3, 3).insertAfter("++++++++++");  // "012" + 10 + "3456789abcdefghij"
    set.add(publicRange(id, 12, 13));                  // a "+", between "0" and "5"
    // Index 4 is "f" because the "+" went in at index 1, and 28 is the old place of "i", 18, plus
    // the 10 inserted.
    set.textRange(4)->setRange(28, 29);                // "f" becomes "i"
    set.add(publicRange(id, 26, 27));                  // "g", before it
    std::vector<std::string> expected = {"0", "+", "5", "a", "g", "i"};
    ASSERT_EQ((int)expected.size(), set.size());
    for (int i = 0; i < set.size(); ++i)
        EXPECT_EQ(expected[(size_t)i], set.textRange(i)->contents("")) << i;
}

namespace {

using host::text::Span;

// The spans of a set's ranges in the set's order, as the engine holds them.
std::vector<Span> spansIn(TextRangeSet const& set)
{
    host::text::TextEngine& e = host::text::TextEngine::instance();
    // The unique_ptr deletes the wrapper from ateTextRangeSet when the function returns.
    std::unique_ptr<ATE::ITextRanges> ranges(set.ateTextRangeSet());
    std::vector<Span> out;
    // The engine's TextRanges object keeps its range refs in the set's order, and each ref's
    // current span is read.
    for (host::text::HeldRange const& r : e.object(ranges->GetRef(), host::text::Kind::TextRanges)->more().ranges)
        out.push_back(e.object(r.ref)->span);
    return out;
}

// A set's ranges in its order, each as (the place of its story in the order stories were made,
// start, end).
typedef std::tuple<int, int, int> Place;
std::vector<Place> placesIn(TextRangeSet const& set, std::map<int, int> const& made)
{
    std::vector<Place> out;
    // made.at throws for a story it does not list, so every story that a set's ranges point into
    // must be in the map.
    for (Span const& s : spansIn(set))
        out.emplace_back(made.at(s.story), s.start, s.end);
    return out;
}

std::string listed(std::vector<Place> const& places)
{
    std::string out;
    // Each place prints as, e.g., "0[3,4) " with a trailing space, as the expected strings are
    // written.
    for (Place const& p : places)
        out += std::to_string(std::get<0>(p)) + "[" + std::to_string(std::get<1>(p)) + "," +
               std::to_string(std::get<2>(p)) + ") ";
    return out;
}

}  // namespace

// Each case moves ranges of a set where their order could change: the set is in order at once,
// and an add afterwards finds its place.
TEST_F(TextFixture, SetsStayInDocumentOrderWhenTheirRangesMove)
{
    struct Case {
        const char* what;
        std::function<void(TextRangeSet&, int a, int b)> run;
        const char* moved;  // stories 0 (a) and 1 (b)
        Span added;         // in story a
        const char* after;
    } cases[] = {
        {"a story deleted",
         [this](TextRangeSet& set, int a, int b) {
             set.add(publicRange(a, 3, 4));
             set.add(publicRange(b, 0, 1));
             // The set keeps b's range after b's frame is disposed, still listed after a's.
             doc().disposeArt(text().story(b)->frames.front());
         },
         "0[3,4) 1[0,1) ", Span{0, 0, 1}, "0[0,1) 0[3,4) 1[0,1) "},
        {"a removal collapsing two starts",
         [](TextRangeSet& set, int a, int) {
             set.add(publicRange(a, 0, 5));
             set.add(publicRange(a, 2, 3));
             // Removing a[0,2) shrinks [0,5) to [0,3) and moves [2,3) to [0,1), so the two swap
             // places.
             publicRange(a, 0, 2).remove();
         },
         "0[0,1) 0[0,3) ", Span{0, 0, 2}, "0[0,1) 0[0,2) 0[0,3) "},
        {"a range of the set set anew",
         [](TextRangeSet& set, int a, int) {
             set.add(publicRange(a, 0, 1));
             set.add(publicRange(a, 4, 5));
             // Setting index 1 to [0,0) makes it the first range, ahead of [0,1).
             set.textRange(1)->setRange(0, 0);
         },
         "0[0,0) 0[0,1) ", Span{0, 2, 3}, "0[0,0) 0[0,1) 0[2,3) "},
        {"an insertion through a range of the set",
         [](TextRangeSet& set, int a, int) {
             set.add(publicRange(a, 2, 2));
             set.add(publicRange(a, 2, 2));
             // Inserting "++" through the first [2,2) grows it to [2,4), so the untouched [2,2)
             // now sorts ahead of it.
             set.textRange(0)->insertAfter("++");
         },
         "0[2,2) 0[2,4) ", Span{0, 3, 3}, "0[2,2) 0[2,4) 0[3,3) "},
    };
    for (Case const& c : cases) {
        int a = storyOf("abcdef"), b = storyOf("xyz");
        std::map<int, int> made = {{a, 0}, {b, 1}};
        TextRangeSet set;
        c.run(set, a, b);
        EXPECT_EQ(c.moved, listed(placesIn(set, made))) << c.what;
        set.add(publicRange(a, c.added.start, c.added.end));
        EXPECT_EQ(c.after, listed(placesIn(set, made))) << c.what;
    }
}

// Long random sequences over two sets (adds, removals, edits of the text, the sets' own ranges
// moved, stories deleted and made): after every step both sets are in document order.
TEST_F(TextFixture, SetsStayInDocumentOrderThroughRandomChanges)
{
    // A fixed seed makes every run go through the same 3000 steps.
    std::mt19937 random(2024);
    auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    std::map<int, int> made;
    std::vector<int> living;
    auto makeStory = [&] {
        // Each story holds 4 to 15 characters, and made records its place in the order of making.
        int id = storyOf(std::string((size_t)(4 + pick(12)), 'x'));
        made.emplace(id, (int)made.size());
        living.push_back(id);
    };
    for (int i = 0; i < 3; ++i)
        makeStory();
    auto sizeOf = [this](int story) { return text().story(story)->size(); };
    auto isLiving = [&living](int story) { return std::find(living.begin(), living.end(), story) != living.end(); };
    TextRangeSet sets[2];
    for (int step = 0; step < 3000; ++step) {
        TextRangeSet& set = sets[pick(2)];
        int story = living[(size_t)pick((int)living.size())], n = sizeOf(story);
        // The start lies anywhere from 0 to n and the range is at most 6 characters long, never
        // past the story's end.
        int start = pick(n + 1), end = start + pick(std::min(6, n - start) + 1);
        std::vector<Span> spans = spansIn(set);
        int i = spans.empty() ? -1 : pick((int)spans.size());
        // Operations on a set's own range are chosen only while that range's story still lives.
        bool ownLiving = i >= 0 && isLiving(spans[(size_t)i].story);
        int what = pick(100);
        // The 0 to 99 bands weight the operations; when a band's condition fails, the later
        // branches are tried, so what 40 on an empty set reaches removeAll.
        if (what < 35) {
            set.add(publicRange(story, start, end));
        } else if (what < 45 && i >= 0) {
            set.remove(i);
        } else if (what < 46) {
            set.removeAll();
        } else if (what < 58) {
            publicRange(story, start, end).remove();
        } else if (what < 66) {
            publicRange(story, start, end).insertBefore(std::string((size_t)(1 + pick(3)), 'y'));
        } else if (what < 90 && ownLiving) {
            std::unique_ptr<TextRange> own = set.textRange(i);
            // m is the size of the own range's story, so the new span set below stays inside it.
            int m = sizeOf(spans[(size_t)i].story), s = pick(m + 1);
            switch (pick(7)) {
            case 0: own->setRange(s, s + pick(m - s + 1)); break;
            case 1: own->collapse(pick(2) ? TextRange::StartCollapseDirection : TextRange::EndCollapseDirection); break;
            // The move amount runs from -4 to 4.
            case 2: own->move(pick(9) - 4); break;
            case 3: own->setStory(publicStory(story)); break;
            case 4: own->insertAfter("z"); break;
            case 5: own->insertBefore("zz"); break;
            default: own->remove(); break;
            }
        } else if (what < 95 && living.size() > 1) {
            // The disposed story stays in made, so ranges left pointing into it still map to their
            // place.
            doc().disposeArt(text().story(story)->frames.front());
            living.erase(std::find(living.begin(), living.end(), story));
        } else if (living.size() < 5) {
            makeStory();
        }
        // Document order: stories in the order they were made, then start, then end.
        for (TextRangeSet const& s : sets) {
            // Stable sorting of the (story place, start, end) tuples must leave the listed order
            // unchanged, and the test stops at the first step that breaks it.
            std::vector<Place> found = placesIn(s, made), sorted = found;
            std::stable_sort(sorted.begin(), sorted.end());
            if (found != sorted) {
                ADD_FAILURE() << "step " << step << ", operation " << what << ":\n" << listed(found) << "\n" << listed(sorted);
                return;
            }
        }
    }
}
