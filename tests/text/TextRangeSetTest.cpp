// Sets of text ranges.
#include "framework/core/text/TextPara.h"
#include "framework/core/text/TextWord.h"
#include "tests/text/TextFixture.h"

using nuv::core::TextRange;
using nuv::core::TextRangeSet;

TEST_F(TextFixture, ADefaultSetIsANewEmptyHostSetEvenAsTheFirstTextCall)
{
    EXPECT_EQ(nullptr, __nuvplugin_sTextRanges);
    {
        TextRangeSet set;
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
    set.add(TextRange());
    EXPECT_EQ(1, set.size());
    std::unique_ptr<TextRange> first = set.textRange(0);
    ASSERT_TRUE(first);
    EXPECT_EQ("def", first->contents(""));
    engine().clearCalls();
    EXPECT_EQ(nullptr, set.textRange(1));
    EXPECT_EQ(nullptr, set.textRange(-1));
    set.remove(1);
    set.remove(-1);
    EXPECT_EQ(0, calls("TextRanges.Item") + calls("TextRanges.Remove"));
    EXPECT_EQ(1, set.size());

    // Kept in document order.
    set.add(publicRange(id, 0, 3));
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
    std::vector<std::string> expected = {"01", "012345678", "56", "56", "567", "a", "ab"};
    ASSERT_EQ((int)expected.size(), set.size());
    for (int i = 0; i < set.size(); ++i)
        EXPECT_EQ(expected[(size_t)i], set.textRange(i)->contents("")) << i;
    EXPECT_TRUE(*set.textRange(6) == *first);
}

TEST_F(TextFixture, EmptySetHandleAnswersItsEmptyValues)
{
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
    EXPECT_EQ(0, engine().totalCalls() - calls("Story.AddRef") - calls("Story.Release") -
                     calls("TextRange.AddRef") - calls("TextRange.Release"));
}

TEST_F(TextFixture, SetCaseChangesReachTheHostConverted)
{
    int id = storyOf("one two. three");
    TextRangeSet set;
    set.add(publicRange(id, 0, 14));
    engine().clearCalls();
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
    set.add(publicRange(a, 5, 14));
    set.add(publicRange(b, 0, 5));
    EXPECT_EQ(3u, set.paragraphs().size());
    EXPECT_EQ(3u, set.words().size());
    EXPECT_EQ(2u, set.runs().size());
    EXPECT_EQ("one\npara other", set.contents("\n"));

    EXPECT_EQ(nullptr, set.selections());
    TextRangeSet part;
    part.add(publicRange(a, 9, 13));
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
    publicRange(id, 3, 3).insertAfter("++++++++++");  // "012" + 10 + "3456789abcdefghij"
    set.add(publicRange(id, 12, 13));                  // a "+", between "0" and "5"
    set.textRange(4)->setRange(28, 29);                // "f" becomes "i"
    set.add(publicRange(id, 26, 27));                  // "g", before it
    std::vector<std::string> expected = {"0", "+", "5", "a", "g", "i"};
    ASSERT_EQ((int)expected.size(), set.size());
    for (int i = 0; i < set.size(); ++i)
        EXPECT_EQ(expected[(size_t)i], set.textRange(i)->contents("")) << i;
}
