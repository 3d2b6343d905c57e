// Paragraphs and words over the host's engine: length, text with line endings of the caller's
// choice, ranges, selection, story and words; the counts of what follows a word.
#include "framework/Sources/text/nuvpluginTextPara.h"
#include "framework/Sources/text/nuvpluginTextWord.h"
#include "framework/core/art/Art.h"
#include "framework/core/text/TextArt.h"
#include "framework/core/text/TextLine.h"
#include "framework/core/text/TextPara.h"
#include "framework/core/text/TextWord.h"
#include "tests/text/TextFixture.h"

#include <set>

using host::text::Kind;
using host::text::Span;
using host::text::TextObject;

namespace {

// A paragraph entry over a stretch of a story, as a public handle.
nuv::core::TextPara paragraphOver(Span const& span)
{
    // The engine builds the paragraph from a bare TextObject with only its span set, and the
    // returned ref is wrapped as a public paragraph handle of Kind::Paragraph.
    TextObject o;
    o.span = span;
    return publicHandle<nuv::core::TextPara, nuv::plugin::TextPara>(
        static_cast<ATE::ParagraphRef>(host::text::TextEngine::instance().create(Kind::Paragraph, o)), Kind::Paragraph);
}

// With "\r" as the line ending, a range's text comes back with CR marks as the story holds them.
std::string textOf(nuv::core::TextRange const& range) { return range.contents("\r"); }

TEST_F(TextFixture, ParagraphsGiveTheirTextRangesStoryAndWords)
{
    int id = storyOf("one two\rthree four.\rend");
    nuv::core::TextStory story = publicStory(id);
    std::vector<std::unique_ptr<nuv::core::TextPara>> paras = story.paragraphs();
    ASSERT_EQ(3u, paras.size());
    // Each paragraph's length counts its CR, so "three four.\r" is 11 + 1 = 12 and starts at 0 +
    // 8; contents("\n") turns the CR into LF, and the last paragraph has no end mark, so its
    // length is 3.
    struct {
        int length;
        const char* text;
        int start;
        size_t words;
    } expected[] = {{8, "one two\n", 0, 2}, {12, "three four.\n", 8, 2}, {3, "end", 20, 1}};
    for (size_t i = 0; i < 3; ++i) {
        nuv::core::TextPara& p = *paras[i];
        EXPECT_EQ(expected[i].length, p.length()) << i;
        EXPECT_EQ(expected[i].text, p.contents("\n")) << i;
        std::unique_ptr<nuv::core::TextRange> range = p.textRange();
        ASSERT_TRUE(range);
        EXPECT_EQ(expected[i].start, range->start());
        EXPECT_EQ(expected[i].start + expected[i].length, range->end());
        std::unique_ptr<nuv::core::TextRangeSet> set = p.textRangeSet();
        ASSERT_TRUE(set);
        // A paragraph's range set holds just one range.
        EXPECT_EQ(1, set->size());
        std::unique_ptr<nuv::core::TextStory> s = p.story();
        ASSERT_TRUE(s);
        EXPECT_TRUE(*s == story);
        EXPECT_EQ(expected[i].words, p.words().size());
    }
    std::vector<std::unique_ptr<nuv::core::TextWord>> words = paras[1]->words();
    ASSERT_EQ(2u, words.size());
    // The word's plugin range keeps its trailing period ("four.") and is reference-counted, so it
    // is released once read.
    nuv::plugin::TextRange* r = nuv::core::__accessImpl(*words[1])->range();
    ASSERT_NE(nullptr, r);
    EXPECT_EQ("four.", textOf(nuv::core::__accessCtor(*r)));
    r->release();

    // The selection, cut to each paragraph; none outside it.
    EXPECT_EQ(nullptr, paras[0]->selections());
    // Characters 2 to 10 cross two paragraphs: paragraph 0 (0 to 8) gives "e two\r", paragraph 1
    // (from 8) gives "th", and paragraph 2, starting at 20, lies outside.
    text().selection = {Span{id, 2, 10}};
    std::unique_ptr<nuv::core::TextRangeSet> sel0 = paras[0]->selections();
    std::unique_ptr<nuv::core::TextRangeSet> sel1 = paras[1]->selections();
    ASSERT_TRUE(sel0 && sel1);
    EXPECT_EQ("e two\r", sel0->contents("\r"));
    EXPECT_EQ("th", sel1->contents("\r"));
    EXPECT_EQ(nullptr, paras[2]->selections());

    // Paragraphs follow edits of their story.
    story.textRange()->insertBefore("new ");
    EXPECT_EQ("new one two\n", paras[0]->contents("\n"));
    EXPECT_EQ("end", paras[2]->contents("\n"));
}

TEST_F(TextFixture, ParagraphContentsTakeCrLfAsOneLineEnd)
{
    // The CR LF story is 6 characters long and the LF story 3, which sets the span lengths used
    // below.
    int crlf = storyOf("a\r\nb\rc");
    int lf = storyOf("a\nb");
    struct {
        int story;
        const char* ending;
        const char* expected;
    } cases[] = {
        {crlf, "\n", "a\nb\nc"}, {crlf, "\r\n", "a\r\nb\r\nc"}, {crlf, "", "abc"},
        {lf, "\r\n", "a\nb"},    {lf, "", "a\nb"},
    };
    for (auto const& c : cases) {
        nuv::core::TextPara p = paragraphOver(Span{c.story, 0, c.story == crlf ? 6 : 3});
        EXPECT_EQ(c.expected, p.contents(c.ending)) << c.ending;
    }
    // An empty span gives length 0, empty text and no words.
    nuv::core::TextPara none = paragraphOver(Span{crlf, 2, 2});
    EXPECT_EQ(0, none.length());
    EXPECT_EQ("", none.contents("\n"));
    EXPECT_TRUE(none.words().empty());

    // A host that reports more units than it had room for: nothing is written past the buffer.
    engine().overReportContents(1000);
    nuv::core::TextPara p = paragraphOver(Span{crlf, 0, 6});
    EXPECT_EQ("a\nb\nc", p.contents("\n"));
    // With a count reported 1000 under the real one, the result is an empty string.
    engine().overReportContents(-1000);
    EXPECT_EQ("", p.contents("\n"));
}

// A CR LF ends one paragraph, as it ends one line: read paragraph by paragraph, a story gives back
// its own text, words and line ends.
TEST_F(TextFixture, CrLfEndsOneParagraph)
{
    // In "a\r\r\nb" the first CR ends "a" and the CR LF then ends an empty paragraph, which reads
    // "\n".
    struct {
        const char* text;
        std::vector<std::string> paragraphs;  // each one's contents("\n")
    } cases[] = {
        {"line one\r\nline two\r\n", {"line one\n", "line two\n"}},
        {"a\r\nb\rc", {"a\n", "b\n", "c"}},
        {"\r\n\r\n", {"\n", "\n"}},
        {"a\r\r\nb", {"a\n", "\n", "b"}},
        {"a\n\rb", {"a\n\n", "b"}},  // an LF alone ends no paragraph
    };
    for (auto const& c : cases) {
        int id = 0;
        // frame() returns the art and writes the new story's id through the pointer.
        AIArtHandle art = frame(c.text, &id);
        nuv::core::TextStory story = publicStory(id);
        std::vector<std::unique_ptr<nuv::core::TextPara>> paras = story.paragraphs();
        std::vector<std::string> got;
        std::string joined;
        size_t words = 0;
        for (auto const& p : paras) {
            got.push_back(p->contents("\n"));
            joined += got.back();
            words += p->words().size();
        }
        EXPECT_EQ(c.paragraphs, got) << c.text;
        // The paragraphs joined end to end must give the story's whole text, and their word counts
        // must add up to the story's.
        EXPECT_EQ(story.textRange()->contents("\n"), joined) << c.text;
        EXPECT_EQ(story.words().size(), words) << c.text;
        // Every paragraph end must also be the end of some line of the frame.
        std::set<int> lineEnds;
        for (auto const& line : nuv::core::Art(art).text()->textLines())
            lineEnds.insert(line->textRange()->end());
        for (auto const& p : paras)
            EXPECT_EQ(1u, lineEnds.count(p->textRange()->end())) << c.text << ": a paragraph ends inside a line";
    }
}

TEST_F(TextFixture, WordsTellWhatFollowsThem)
{
    nuv::core::TextStory story = publicStory(storyOf("Hi  there.\tStop!?\r\nok"));
    std::vector<std::unique_ptr<nuv::core::TextWord>> words = story.words();
    ASSERT_EQ(4u, words.size());
    // In "there.\t" the period is counted as punctuation and the tab as a space, so 2 trailing in
    // all; after "Stop!?" the CR LF adds 2 to all but nothing to spaces.
    struct {
        const char* text;
        int spaces, all, punctuation;
    } expected[] = {{"Hi", 2, 2, 0}, {"there.", 1, 2, 1}, {"Stop!?", 0, 4, 2}, {"ok", 0, 0, 0}};
    for (size_t i = 0; i < 4; ++i) {
        nuv::plugin::TextWord* w = nuv::core::__accessImpl(*words[i]);
        nuv::plugin::TextRange* r = w->range();
        ASSERT_NE(nullptr, r);
        EXPECT_EQ(expected[i].text, textOf(nuv::core::__accessCtor(*r)));
        r->release();
        EXPECT_EQ(expected[i].spaces, w->trailingSpaceCount()) << i;
        EXPECT_EQ(expected[i].all, w->trailingCount()) << i;
        EXPECT_EQ(expected[i].punctuation, w->trailingTerminatingPunctuationCount()) << i;
    }

    // Each listing makes new host iterators, so new word objects.
    std::vector<std::unique_ptr<nuv::core::TextWord>> again = story.words();
    ASSERT_EQ(4u, again.size());
    // Two listings give unequal word objects, while a copy of one word compares equal to it.
    EXPECT_FALSE(*again[0] == *words[0]);
    nuv::core::TextWord copy(*words[0]);
    EXPECT_TRUE(copy == *words[0]);

    // No current item: no range, and no count left behind.
    int live = engine().liveObjects();
    engine().answerNullNext("WordsIterator.Item");
    EXPECT_EQ(nullptr, nuv::core::__accessImpl(*words[0])->range());
    EXPECT_EQ(live, engine().liveObjects());
}

TEST_F(TextFixture, ParagraphNullAnswersAndErrors)
{
    nuv::core::TextPara p = paragraphOver(Span{storyOf("x y"), 0, 3});
    // Each answerNullNext makes only the next call of that name return null, and the handle
    // answers with nullptr or an empty list.
    engine().answerNullNext("Paragraph.GetTextRange");
    EXPECT_EQ(nullptr, p.textRange());
    engine().answerNullNext("Paragraph.GetTextRanges");
    EXPECT_EQ(nullptr, p.textRangeSet());
    engine().answerNullNext("Paragraph.GetStory");
    EXPECT_EQ(nullptr, p.story());
    engine().answerNullNext("Paragraph.GetWordsIterator");
    EXPECT_TRUE(p.words().empty());
    // The live count taken before the two failing calls must be unchanged after both have thrown.
    int live = engine().liveObjects();
    engine().failNext("WordsIterator.Initialize", ATE::kInternalError, 1, 1);
    EXPECT_THROW(p.words(), ATE::Exception);
    engine().failNext("Paragraph.GetContents");
    EXPECT_THROW(p.contents("\n"), ATE::Exception);
    EXPECT_EQ(live, engine().liveObjects());

    // A default paragraph has no host object, so length answers -1 and story and selections answer
    // null.
    nuv::core::TextPara empty;
    EXPECT_EQ(-1, empty.length());
    EXPECT_EQ(nullptr, empty.story());
    EXPECT_EQ(nullptr, empty.selections());
}

}  // namespace
