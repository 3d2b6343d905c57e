// Text ranges: reading text with a chosen line ending, editing through a range, case changes.
#include "framework/core/art/Art.h"
#include "framework/core/text/TextArt.h"
#include "framework/core/text/TextCharFeatures.h"
#include "framework/core/text/TextPara.h"
#include "framework/core/text/TextWord.h"
#include "tests/text/TextFixture.h"

#include <climits>

using nuv::core::TextRange;

// contents() turns each CR LF pair and each lone CR into the caller's ending and keeps a lone LF.
// For example, "\r\n\r" with "|" gives "||", one ending for the pair and one for the last CR, and
// the ending "" simply joins the lines.
TEST_F(TextFixture, ContentsTurnEveryLineEndIntoTheCallersOne)
{
    struct Case {
        const char* text;
        const char* lineEnding;
        const char* expected;
    } cases[] = {
        {"a\rb\r\nc", "\n", "a\nb\nc"},
        {"a\rb\r\nc", "\r\n", "a\r\nb\r\nc"},
        {"a\rb\r\nc", "", "abc"},
        {"a\nb", "\r\n", "a\nb"},  // a line feed alone stays
        {"\r\n\r", "|", "||"},
        {"", "\n", ""},
        {"héllo wörld", "\n", "héllo wörld"},
    };
    for (Case const& c : cases) {
        int id = storyOf(c.text);
        TextRange whole = *publicStory(id).textRange();
        EXPECT_EQ(c.expected, whole.contents(c.lineEnding)) << c.text;
    }
    // A default range has no story behind it and reads as empty text.
    EXPECT_EQ("", TextRange().contents("\n"));
}

// Range 1..4 of "abcdef" holds "bcd". When the engine reports 1000 characters written, the reading
// still stops at those three, and a report of -5 reads as nothing.
TEST_F(TextFixture, AHostThatOverReportsWhatItWroteIsKeptWithinTheBuffer)
{
    int id = storyOf("abcdef");
    TextRange r = publicRange(id, 1, 4);
    engine().overReportContents(1000);
    EXPECT_EQ("bcd", r.contents("\n"));
    engine().overReportContents(-5);
    EXPECT_EQ("", r.contents("\n"));
}

// Every query on a default range gives zero, false, null or empty, and its edits do nothing; a
// total of zero engine calls shows that none of them went to the host.
TEST_F(TextFixture, EmptyRangeAnswersZeroAndCallsNothing)
{
    TextRange r;
    EXPECT_EQ(0, r.start());
    EXPECT_EQ(0, r.end());
    EXPECT_EQ(0, r.size());
    EXPECT_FALSE(r.setNamedCharStyle("Normal Character Style"));
    EXPECT_EQ(nullptr, r.story());
    EXPECT_TRUE(r.paragraphs().empty());
    r.insertBefore("x");
    r.remove();
    EXPECT_EQ(0, engine().totalCalls());
}

TEST_F(TextFixture, CollapseAndCaseChangeOutsideTheirTablesReachNoHost)
{
    int id = storyOf("Mixed Case");
    TextRange r = publicRange(id, 0, 10);
    engine().clearCalls();
    // Direction 30 and case types 50 and 0 match none of the mapped values, so all three calls are
    // dropped before the engine is reached.
    r.collapse(TextRange::CollapseDirection(30));
    r.changeCase(nuv::core::CaseChangeType(50));
    r.changeCase(nuv::core::CaseChangeType(0));
    EXPECT_EQ(0, engine().totalCalls());

    struct Case {
        nuv::core::CaseChangeType type;
        const char* text;
        const char* expected;
    } cases[] = {
        {nuv::core::UpperCaseChangeType, "mixed Case. again", "MIXED CASE. AGAIN"},
        {nuv::core::LowerCaseChangeType, "MIXED Case", "mixed case"},
        {nuv::core::TitleCaseChangeType, "mIXED cASE here", "Mixed Case Here"},
        {nuv::core::SentenceCaseChangeType, "ONE TWO. THREE", "One two. Three"},
    };
    // Each case makes a new story and changes the case of its whole text. Title case raises the
    // first letter of each word and lowers the rest, while sentence case raises only the first
    // letter and each letter after a full stop, so "ONE TWO. THREE" becomes "One two. Three".
    for (Case const& c : cases) {
        int s = storyOf(c.text);
        publicStory(s).textRange()->changeCase(c.type);
        EXPECT_EQ(c.expected, storyText(s));
    }

    // Collapsing 0..10 to its start gives 0..0, and collapsing 2..6 to its end gives 6..6.
    r.collapse(TextRange::StartCollapseDirection);
    EXPECT_EQ(0, r.end());
    r.setRange(2, 6);
    r.collapse(TextRange::EndCollapseDirection);
    EXPECT_EQ(6, r.start());
}

TEST_F(TextFixture, InsertionsAndRemovalShowInTheStoryAndMoveOtherRanges)
{
    int id = storyOf("hello world");
    TextRange world = publicRange(id, 6, 11);
    TextRange hello = publicRange(id, 0, 5);

    // Editing through one range moves the other ranges on the story: the comma appended to hello
    // (0..5) grows it to 0..6 and pushes world from 6..11 to 7..12.
    hello.insertAfter(",");
    EXPECT_EQ("hello, world", storyText(id));
    EXPECT_EQ("hello,", hello.contents("\n"));
    EXPECT_EQ(7, world.start());
    EXPECT_EQ("world", world.contents("\n"));

    // Text inserted before a range becomes part of it, so world now reads "big world".
    world.insertBefore("big ");
    EXPECT_EQ("hello, big world", storyText(id));
    EXPECT_EQ("big world", world.contents("\n"));

    // Another range's text, from another story.
    TextRange other = publicRange(storyOf("!!"), 0, 1);
    // Only the text of other is copied in: its range 0..1 gives one "!", and an empty source range
    // adds nothing.
    world.insertAfter(other);
    EXPECT_EQ("hello, big world!", storyText(id));
    hello.insertBefore(TextRange());
    EXPECT_EQ("hello, big world!", storyText(id));

    // Removing "hello," (six characters) leaves hello empty and shifts world from 7 to 1, behind
    // the space that stays.
    hello.remove();
    EXPECT_EQ(" big world!", storyText(id));
    EXPECT_EQ(0, hello.size());
    EXPECT_EQ(1, world.start());
    EXPECT_EQ("big world!", world.contents("\n"));
}

// A move goes as far as the story allows, whatever the count, and leaves the range readable.
TEST_F(TextFixture, MoveClampsAnyCountToTheStory)
{
    // Range 1..3 of "hello" can go at most 2 to the right (to 3..5) or 1 to the left (to 0..2).
    // move answers the distance actually taken, so INT_MAX and INT_MAX - 1 both answer 2 and
    // INT_MIN answers -1 without overflow, and the size stays 2.
    int id = storyOf("hello");
    struct {
        int by, moved, start;
    } cases[] = {
        {INT_MAX, 2, 3}, {INT_MAX - 1, 2, 3}, {INT_MIN, -1, 0}, {INT_MIN + 1, -1, 0},
        {1, 1, 2},       {-1, -1, 0},         {0, 0, 1},
    };
    for (auto const& c : cases) {
        TextRange r = publicRange(id, 1, 3);
        EXPECT_EQ(c.moved, r.move(c.by)) << c.by;
        EXPECT_EQ(c.start, r.start()) << c.by;
        EXPECT_EQ(2, r.size()) << c.by;
        EXPECT_EQ(std::string("hello").substr((size_t)c.start, 2), r.contents("\n")) << c.by;
        EXPECT_EQ(0, r.move(0)) << c.by;
    }
}

TEST_F(TextFixture, RangeMovesStoriesAndDuplicates)
{
    int a = storyOf("first story");
    int b = storyOf("two");
    TextRange r = publicRange(a, 6, 11);
    // The duplicate starts where r does but does not compare equal to it.
    std::unique_ptr<TextRange> copy = r.duplicate();
    ASSERT_TRUE(copy);
    EXPECT_TRUE(*copy != r);
    EXPECT_EQ(6, copy->start());
    EXPECT_EQ(0, r.move(3));  // already at the end
    // From 6..11, moving six to the left gives 0..5.
    EXPECT_EQ(-6, r.move(-6));
    EXPECT_EQ("first", r.contents(""));
    // Moved to the three-character story, the range reads all of "two"; passing a default story to
    // setStory leaves the range on b.
    r.setStory(publicStory(b));
    EXPECT_EQ("two", r.contents(""));
    EXPECT_TRUE(*r.story() == publicStory(b));
    r.setStory(nuv::core::TextStory());
    EXPECT_TRUE(*r.story() == publicStory(b));
}

TEST_F(TextFixture, SelectionStylesAndHeadlines)
{
    int id = storyOf("select some text");
    TextRange some = publicRange(id, 7, 11);
    EXPECT_EQ(nullptr, some.selections());
    // select(false) makes the range the story's selection. deselect then makes a single DeSelect
    // call and no Select call, and the story has no selection left.
    some.select(false);
    std::unique_ptr<nuv::core::TextRangeSet> sel = publicStory(id).selections();
    ASSERT_TRUE(sel);
    EXPECT_EQ("some", sel->contents("\n"));
    engine().clearCalls();
    some.deselect();
    EXPECT_EQ(1, calls("TextRange.DeSelect"));
    EXPECT_EQ(0, calls("TextRange.Select"));
    EXPECT_EQ(nullptr, publicStory(id).selections());

    // Setting a named style answers true only for a name the host has.
    EXPECT_TRUE(some.setNamedCharStyle("Normal Character Style"));
    EXPECT_FALSE(some.setNamedCharStyle("No Such Style"));
    EXPECT_FALSE(some.setNamedParaStyle("No Such Style"));
    EXPECT_TRUE(some.setNamedParaStyle("Normal Paragraph Style"));

    // Fitting records one headline, starting where the range starts.
    some.fitHeadlines();
    ASSERT_EQ(1u, text().fittedHeadlines.size());
    EXPECT_EQ(7, text().fittedHeadlines[0].start);
}

TEST_F(TextFixture, LocalFeaturesSplitTheRuns)
{
    int id = storyOf("plain bold plain");
    TextRange bold = publicRange(id, 6, 10);
    EXPECT_FALSE(bold.hasLocalCharFeatures());
    std::unique_ptr<nuv::core::TextCharFeatures> features = bold.uniqueCharFeatures();
    ASSERT_TRUE(features);
    // The range's unique features, given a size of 20 and set back locally, split the story into
    // "plain ", "bold" and " plain".
    features->setFontSize(20);
    bold.setLocalCharFeatures(*features);
    EXPECT_TRUE(bold.hasLocalCharFeatures());
    std::vector<std::unique_ptr<TextRange>> runs = publicStory(id).runs();
    ASSERT_EQ(3u, runs.size());
    EXPECT_EQ("bold", runs[1]->contents(""));
    // A handle built around the same implementation is set again before clearing, after which the
    // story is one run.
    bold.setLocalCharFeatures(nuv::core::TextCharFeatures(*nuv::core::__accessImpl(*features)));
    bold.clearLocalCharFeatures();
    EXPECT_EQ(1u, publicStory(id).runs().size());
}

TEST_F(TextFixture, RangeReachesItsFramesParagraphsAndWords)
{
    int id = 0;
    AIArtHandle art = frame("one two\rthree", &id);
    // Range 4..11 covers "two\rthr", which touches two paragraphs and the two words "two" and
    // "three"; the second word starts at 8.
    TextRange r = publicRange(id, 4, 11);
    std::vector<std::unique_ptr<nuv::core::TextArt>> frames = r.textFrames();
    ASSERT_EQ(1u, frames.size());
    EXPECT_EQ(art, frames[0]->art()->aiArtHandle());
    EXPECT_EQ(2u, r.paragraphs().size());
    std::vector<std::unique_ptr<nuv::core::TextWord>> words = r.words();
    ASSERT_EQ(2u, words.size());
    EXPECT_EQ(8, words[1]->ateWord()->Item().GetStart());
}

// A range's frames and paragraphs follow every change of its story (its text, its frames and
// their settings), whatever was asked before.
TEST_F(TextFixture, RangeFramesAndParagraphsFollowTheirStory)
{
    int id = 0;
    AIArtHandle first = frame("one two\rthree", &id);
    AIArtHandle second = text().threadFrame(id);
    // With one line allowed in the first frame, "three" (8..13) is the second line and flows into
    // the threaded second frame.
    text().frame(first)->maxLines = 1;
    TextRange three = publicRange(id, 8, 13);
    auto frameOf = [&three]() -> AIArtHandle {
        std::vector<std::unique_ptr<nuv::core::TextArt>> frames = three.textFrames();
        return frames.size() == 1 ? frames[0]->art()->aiArtHandle() : nullptr;
    };
    auto paragraphsOf = [&three]() {
        std::string out;
        for (std::unique_ptr<nuv::core::TextPara> const& p : three.paragraphs())
            out += p->contents("|") + " ";
        return out;
    };
    EXPECT_EQ(second, frameOf());
    EXPECT_EQ("three ", paragraphsOf());
    // Two lines fit now, so the range's frame becomes the first one.
    text().frame(first)->maxLines = 2;
    EXPECT_EQ(first, frameOf());
    publicRange(id, 0, 0).insertBefore("zero\r");  // "three" now in the second frame again
    EXPECT_EQ(second, frameOf());
    EXPECT_EQ("three ", paragraphsOf());
    // After the insertion at 0 the range is 13..18, and a CR at 15 splits it after "th": the
    // paragraphs read "th|" (the CR written as "|") and "ree".
    publicRange(id, 15, 15).insertBefore("\r");
    EXPECT_EQ("th| ree ", paragraphsOf());
    doc().disposeArt(second);  // the last frame left shows the overflow
    EXPECT_EQ(first, frameOf());
}
