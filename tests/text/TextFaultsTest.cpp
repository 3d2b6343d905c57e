// Host errors and null answers pass through the text classes and leave every count as it was.
#include <functional>

#include "framework/core/text/TextPara.h"
#include "framework/core/text/TextWord.h"
#include "tests/text/TextFixture.h"

namespace {

// Live engine objects and the uses of every text registry.
struct Counts {
    // Objects the text engine holds at this moment.
    int live;
    // Entries in each text registry, counted as 0 while a registry's map does not exist.
    size_t stories, ranges, sets, paras, words;
    static size_t size(void* map) { return map ? 1 : 0; }
    // Takes a snapshot, reading a registry as 0 when its map has not been created.
    static Counts now()
    {
        Counts c;
        c.live = host::text::TextEngine::instance().liveObjects();
        c.stories = nuv::plugin::TextStory::Registry::__map ? nuv::plugin::TextStory::Registry::__map->size() : 0;
        c.ranges = nuv::plugin::TextRange::Registry::__map ? nuv::plugin::TextRange::Registry::__map->size() : 0;
        c.sets = nuv::plugin::TextRangeSet::Registry::__map ? nuv::plugin::TextRangeSet::Registry::__map->size() : 0;
        c.paras = nuv::plugin::TextPara::Registry::__map ? nuv::plugin::TextPara::Registry::__map->size() : 0;
        c.words = nuv::plugin::TextWord::Registry::__map ? nuv::plugin::TextWord::Registry::__map->size() : 0;
        return c;
    }
    bool operator==(Counts const& o) const
    {
        // Two snapshots are equal only if every count matches.
        return live == o.live && stories == o.stories && ranges == o.ranges && sets == o.sets && paras == o.paras &&
               words == o.words;
    }
};

}  // namespace

TEST_F(TextFixture, HostErrorsPassThroughAndGiveBackWhatWasTaken)
{
    nuv::core::TextStory story = publicStory(storyOf("one two three\rfour five\rsix"));
    struct Case {
        const char* function;
        // The first after calls of the function succeed, and the call after them fails.
        int after;  // calls of the function that succeed first
        std::function<void()> call;
    } cases[] = {
        {"Story.GetSize", 0, [&] { story.charCount(); }},
        {"ParagraphsIterator.Item", 1, [&] { story.paragraphs(); }},
        {"ParagraphsIterator.Next", 2, [&] { story.paragraphs(); }},
        {"WordsIterator.Item", 3, [&] { story.words(); }},
        {"WordsIterator.Initialize", 2, [&] { story.words(); }},
        {"TextRanges.Initialize", 1, [&] { story.words(); }},
        {"TextRanges.Add", 4, [&] { story.words(); }},
        {"TextRunsIterator.IsNotDone", 1, [&] { story.runs(); }},
        {"TextRange.GetContents", 0, [&] { story.textRange()->contents("\n"); }},
        {"Story.GetTextRange", 0, [&] { story.textRange(); }},
        {"TextRange.AddRef", 0, [&] { story.textRange(); }},
    };
    for (Case const& c : cases) {
        Counts before = Counts::now();
        // Arms the engine to fail the named function with kInternalError after c.after successful
        // calls.
        engine().failNext(c.function, ATE::kInternalError, 1, c.after);
        try {
            c.call();
            ADD_FAILURE() << c.function << " did not throw";
        } catch (ATE::Exception const& e) {
            // The exception must carry the host's own error code.
            EXPECT_EQ(ATE::kInternalError, e.error) << c.function;
        }
        // Anything taken from the engine or added to a registry before the failure must have been
        // given back.
        EXPECT_TRUE(Counts::now() == before) << c.function;
    }
}

TEST_F(TextFixture, NullAnswersGiveEmptyResults)
{
    nuv::core::TextStory story = publicStory(storyOf("text"));
    // A null answer from the host becomes a null or empty result, not an exception.
    engine().answerNullNext("Story.GetTextRange");
    EXPECT_EQ(nullptr, story.textRange());
    engine().answerNullNext("Story.GetParagraphsIterator");
    EXPECT_TRUE(story.paragraphs().empty());
    engine().answerNullNext("ParagraphsIterator.Item");
    EXPECT_TRUE(story.paragraphs().empty());
    engine().answerNullNext("Story.GetStories");
    EXPECT_EQ(nullptr, story.stories());
    engine().answerNullNext("WordsIterator.Initialize");
    EXPECT_TRUE(story.words().empty());
}
