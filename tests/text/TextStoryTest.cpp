// Story sets and stories over the host's text engine.
#include "framework/core/art/Art.h"
#include "framework/core/text/TextArt.h"
#include "framework/core/text/TextPara.h"
#include "framework/core/text/TextWord.h"
#include "tests/text/TextFixture.h"

using nuv::core::AutoKernType;
using nuv::core::TextStory;
using nuv::core::TextStorySet;

// Default story and set handles answer -1, null, empty or false, leave the variables unwritten,
// and neither call the engine nor acquire any host suite.
TEST_F(TextFixture, EmptyStoryHandlesAnswerMinusOneAndCallNothing)
{
    TextStory story;
    TextStorySet set;
    EXPECT_EQ(-1, story.index());
    EXPECT_EQ(-1, story.charCount());
    EXPECT_EQ(-1, set.size());
    EXPECT_EQ(nullptr, story.textRange());
    EXPECT_TRUE(story.words().empty());
    EXPECT_EQ(nullptr, set.story(0));
    AutoKernType k = AutoKernType(63);
    int v = 7;
    EXPECT_FALSE(story.kerningForChar(0, k, v));
    EXPECT_EQ(0, engine().totalCalls());
    EXPECT_TRUE(host.suiteLog().empty());
}

TEST_F(TextFixture, StorySetIndexesItsStoriesWithoutAskingOutside)
{
    int first = storyOf("one");
    int second = storyOf("two\rlines");
    TextStory s = publicStory(second);
    std::unique_ptr<TextStorySet> set = s.stories();
    ASSERT_TRUE(set);
    EXPECT_EQ(2, set->size());
    // The second story is at index 1, and "two\rlines" has 9 characters.
    EXPECT_EQ(1, s.index());
    EXPECT_EQ(9, s.charCount());

    engine().clearCalls();
    // Indices -1 and size() are refused before any Stories.Item call, while 1 and 0 give handles
    // equal to the stories made above.
    EXPECT_EQ(nullptr, set->story(-1));
    EXPECT_EQ(nullptr, set->story(set->size()));
    EXPECT_EQ(0, calls("Stories.Item"));
    std::unique_ptr<TextStory> again = set->story(1);
    ASSERT_TRUE(again);
    EXPECT_TRUE(*again == s);
    EXPECT_TRUE(*set->story(0) == publicStory(first));

    // Both stories' paragraphs: one, then two (the first ending after its CR).
    EXPECT_EQ(3u, set->paragraphs().size());
    // The words count 3: "one", "two" and "lines".
    EXPECT_EQ(3u, set->words().size());
    std::unique_ptr<nuv::core::TextRangeSet> all = set->textRanges();
    // The ranges' texts join with nothing between them and only the CR becomes "|", so contents
    // reads "onetwo|lines"; a "|" is put in after its first three characters to build the expected
    // text.
    EXPECT_EQ("one|two|lines", all->contents("|").substr(0, 3) + "|" + all->contents("|").substr(3));
}

TEST_F(TextFixture, FocusMovesBetweenStories)
{
    TextStory a = publicStory(storyOf("a"));
    TextStory b = publicStory(storyOf("b"));
    std::unique_ptr<TextStorySet> set = a.stories();
    EXPECT_FALSE(set->hasFocus());
    EXPECT_EQ(nullptr, set->focusedStory());
    // A default story given as focus is ignored and b stays focused; loseFocus then ends the
    // focus.
    set->setFocusedStory(b);
    EXPECT_TRUE(set->hasFocus());
    EXPECT_TRUE(*set->focusedStory() == b);
    set->setFocusedStory(TextStory());
    EXPECT_TRUE(*set->focusedStory() == b);
    set->loseFocus();
    EXPECT_FALSE(set->hasFocus());
}

TEST_F(TextFixture, KerningByRangeAndByCharacter)
{
    int id = storyOf("kerning");
    TextStory s = publicStory(id);
    nuv::core::TextRange first = publicRange(id, 0, 3);

    // 10 and anything outside 20, 30, 40 set the host's "none".
    struct Case {
        int set;
        AutoKernType got;
    } cases[] = {{20, nuv::core::MetricAutoKernType},     {30, nuv::core::OpticalAutoKernType},
                 {40, nuv::core::MetricRomanOnlyAutoKernType}, {10, nuv::core::NoAutoKernType},
                 {50, nuv::core::NoAutoKernType}, {0, nuv::core::NoAutoKernType}};
    // The manual kerning value reads 0 in every case, since only automatic kerning is set over the
    // range.
    for (Case const& c : cases) {
        s.setAutoKerningForRange(first, AutoKernType(c.set));
        AutoKernType k = AutoKernType(0);
        int v = -1;
        ASSERT_TRUE(s.kerningForRange(first, k, v)) << c.set;
        EXPECT_EQ(c.got, k) << c.set;
        EXPECT_EQ(0, v);
    }

    // "kerning" has 7 characters, so index 7 is past the end and only the 75 at index 2 is set;
    // reading it gives automatic kerning none.
    s.setKerningForChar(2, 75);
    s.setKerningForChar(7, 99);  // past the end: nothing
    AutoKernType k = AutoKernType(0);
    int v = 0;
    ASSERT_TRUE(s.kerningForChar(2, k, v));
    EXPECT_EQ(75, v);
    EXPECT_EQ(nuv::core::NoAutoKernType, k);
    engine().clearCalls();
    k = AutoKernType(63);
    v = 456;
    // Out-of-range indices answer false, leave k and v as they were, and make no host call to read
    // or set kerning; an empty range answers false too.
    EXPECT_FALSE(s.kerningForChar(s.charCount(), k, v));
    EXPECT_FALSE(s.kerningForChar(-1, k, v));
    EXPECT_EQ(63, (int)k);
    EXPECT_EQ(456, v);
    EXPECT_EQ(0, calls("Story.GetModelKernAtChar"));
    EXPECT_EQ(0, calls("Story.SetKernAtChar") + calls("Story.SetKernForSelection"));
    EXPECT_FALSE(s.kerningForRange(nuv::core::TextRange(), k, v));
}

TEST_F(TextFixture, WordsAreNewObjectsAtEveryListing)
{
    // "alpha" followed by two spaces at 5 and 6 gives beta the range 7..11, and gamma follows the
    // CR, making three words in all.
    TextStory s = publicStory(storyOf("alpha  beta\rgamma"));
    std::vector<std::unique_ptr<nuv::core::TextWord>> first = s.words();
    ASSERT_EQ(3u, first.size());
    // Each listing makes new word objects, unequal to those of any other listing.
    EXPECT_TRUE(*first[0] != *first[1]);
    std::vector<std::unique_ptr<nuv::core::TextWord>> second = s.words();
    ASSERT_EQ(3u, second.size());
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(*first[i] != *second[i]);
    // Each word stands on a words iterator of its own over a set of that word alone.
    std::unique_ptr<ATE::IWordsIterator> it = second[1]->ateWord();
    ASSERT_TRUE(it->IsNotDone());
    ATE::ITextRange word = it->Item();
    EXPECT_EQ(7, word.GetStart());
    EXPECT_EQ(11, word.GetEnd());
}

TEST_F(TextFixture, DuplicateAndReflowReachTheHost)
{
    int id = storyOf("copy me");
    TextStory s = publicStory(id);
    // The copy is a new story with the same 7 characters, at index 1 after its source.
    std::unique_ptr<TextStory> copy = s.duplicate();
    ASSERT_TRUE(copy);
    EXPECT_TRUE(*copy != s);
    EXPECT_EQ(7, copy->charCount());
    EXPECT_EQ(1, copy->index());
    // Suspensions are counted: two suspends and then one resume leave 1 on the host story.
    s.suspendReflow();
    s.suspendReflow();
    EXPECT_EQ(2, text().story(id)->reflowSuspended);
    s.resumeReflow();
    EXPECT_EQ(1, text().story(id)->reflowSuspended);
}

TEST_F(TextFixture, FramesAsTextArtThatOwnsItsArt)
{
    int id = 0;
    AIArtHandle first = frame("threaded text", &id);
    AIArtHandle second = text().threadFrame(id);
    TextStory s = publicStory(id);

    std::vector<std::unique_ptr<nuv::core::TextArt>> frames = s.textFrames();
    ASSERT_EQ(2u, frames.size());
    EXPECT_EQ(first, frames[0]->art()->aiArtHandle());
    EXPECT_EQ(second, frames[1]->art()->aiArtHandle());
    // Once no frame handle is left, the art registry's map is null again; asking for a single
    // frame makes it anew.
    frames.clear();
    EXPECT_EQ(nullptr, nuv::core::__IntArtData::Registry::__map);

    std::unique_ptr<nuv::core::TextArt> one = s.textFrame(1);
    ASSERT_TRUE(one);
    EXPECT_EQ(second, one->art()->aiArtHandle());
    EXPECT_NE(nullptr, nuv::core::__IntArtData::Registry::__map);
    one.reset();
    EXPECT_EQ(nullptr, nuv::core::__IntArtData::Registry::__map);
    // Frame indices outside 0..1 answer null.
    EXPECT_EQ(nullptr, s.textFrame(-1));
    EXPECT_EQ(nullptr, s.textFrame(2));

    // A frame whose art the host does not give is left out.
    engine().failNext("AITextFrame.GetAITextFrame");
    EXPECT_EQ(1u, s.textFrames().size());
    // Failing the host lookup twice drops both frames.
    engine().failNext("AITextFrame.GetAITextFrame", ATE::kInternalError, 2);
    EXPECT_TRUE(s.textFrames().empty());
}
