// The end of a text frame reaches what the host keeps for it: its story, and the engine's entry of
// the frame, whichever way the frame's art goes and whatever art takes its value next.
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/core/art/Art.h"
#include "framework/core/art/Layer.h"
#include "framework/core/text/TextArt.h"
#include "framework/core/text/TextCharStyle.h"
#include "framework/core/text/TextCharStyleSet.h"
#include "framework/core/text/TextGlyphRun.h"
#include "framework/core/text/TextLine.h"
#include "framework/core/text/TextPara.h"
#include "framework/core/text/TextRange.h"
#include "framework/core/text/TextStory.h"
#include "platform/sdk/ATETypes.h"
#include "tests/text/TextFixture.h"

namespace {

class TextFrameEnd : public TextFixture {
protected:
    void SetUp() override
    {
        TextFixture::SetUp();
        host::ArtTree::reuseFreedHandles(true);
    }
    void TearDown() override
    {
        host::ArtTree::reuseFreedHandles(false);
        TextFixture::TearDown();
    }
    // New frames until one takes the value gone (the values of art freed with it come back
    // first); the others in made.
    AIArtHandle frameAt(AIArtHandle gone, std::vector<AIArtHandle>& made)
    {
        for (int i = 0; i < 4; ++i) {
            AIArtHandle a = frame("new");
            if (a == gone)
                return a;
            made.push_back(a);
        }
        return nullptr;
    }
    // What a frame shows: its story's text and its frame settings.
    std::string look(AIArtHandle frame)
    {
        nuv::core::Art art(frame);
        nuv::core::TextArt* t = art.text();
        std::ostringstream out;
        out << storyText(text().storyOf(frame)) << '|' << t->opticalAlignment() << ' ' << t->spacing() << ' '
            << t->columnGutter() << ' ' << t->rowGutter() << ' ' << t->rowMajorOrder() << ' ' << t->columnCount()
            << ' ' << t->rowCount() << ' ' << t->lineOrientation();
        return out.str();
    }
};

}  // namespace

// Mended: a layer deleted with its text frames took their stories along only when the frames were
// disposed one by one; the deleted layer's stories stayed, and once a frame's value was given to
// new text, the old story listed that text as its frame.
TEST_F(TextFrameEnd, AStoryEndsWithItsLastFrameHoweverTheFrameGoes)
{
    struct Case {
        const char* name;
        std::function<void(AIArtHandle frame, AIArtHandle group, AILayerHandle layer)> end;
    } cases[] = {
        {"the frame disposed", [](AIArtHandle f, AIArtHandle, AILayerHandle) { nuv::core::Art(f).dispose(); }},
        {"its group disposed", [](AIArtHandle, AIArtHandle g, AILayerHandle) { nuv::core::Art(g).dispose(); }},
        {"its layer deleted", [](AIArtHandle, AIArtHandle, AILayerHandle l) { nuv::core::Layer(l).dispose(); }},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        AILayerHandle layer = host.newLayer("Frames");
        host.setCurrentLayer(layer);
        int story = 0;
        AIArtHandle f = frame("gone", &story);
        AIArtHandle group = doc().newArt(kArtTypeGroup, AIRealRect{0, 0, 0, 0});
        doc().tree.place(group, kPaintOrderInsideOnTop, layer->group);
        doc().tree.place(f, kPaintOrderInsideOnTop, group);
        size_t stories = text().stories().size();
        nuv::core::TextRange range = publicRange(story, 0, 4);
        ASSERT_EQ(4, range.size());

        c.end(f, group, layer);
        EXPECT_EQ(stories - 1, text().stories().size());
        EXPECT_THROW(range.size(), ATE::Exception);
        std::vector<AIArtHandle> others;
        AIArtHandle again = frameAt(f, others);
        ASSERT_EQ(f, again);
        EXPECT_TRUE(text().framesOf(story).empty());
        EXPECT_NE(story, text().storyOf(again));
        EXPECT_THROW(range.size(), ATE::Exception);
        others.push_back(again);
        for (AIArtHandle a : others)
            doc().disposeArt(a);
        if (doc().layers.contains(layer))
            doc().deleteLayer(layer);
    }
}

// Mended: the engine's entry of a frame was keyed by the art value alone and outlived the frame, so
// new text given the value took it over: in another document every call of the new frame failed,
// and in the same one the kept wrapper answered the new frame's story.
TEST_F(TextFrameEnd, AFrameWrapperKeptPastItsFrameAnswersAsDead)
{
    struct Case {
        const char* name;
        bool otherDocument;
    } cases[] = {{"same document", false}, {"another document", true}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        AIDocumentHandle first = host.currentDocument();
        // Made first: its layer's group would take the freed value.
        AIDocumentHandle other = c.otherDocument ? host.newDocument("Other") : first;
        AIArtHandle f = frame("old");
        nuv::core::Art art(f);
        std::unique_ptr<ATE::ITextFrame> kept = art.text()->ateTextFrame();
        ASSERT_TRUE(kept);
        EXPECT_NO_THROW(kept->GetStory());
        ASSERT_TRUE(art.dispose());
        host.setCurrentDocument(other);
        std::vector<AIArtHandle> others;
        AIArtHandle again = frameAt(f, others);
        ASSERT_EQ(f, again);
        {
            nuv::core::Art fresh(again);
            std::unique_ptr<nuv::core::TextStory> story;
            EXPECT_NO_THROW(story = fresh.text()->parentStory());
            ASSERT_TRUE(story);
            EXPECT_EQ(3, story->charCount());
            EXPECT_TRUE(*story == publicStory(text().storyOf(again)));
        }
        EXPECT_THROW(kept->GetStory(), ATE::Exception);
        EXPECT_THROW(kept->GetTextRange(), ATE::Exception);
        kept.reset();
        others.push_back(again);
        for (AIArtHandle a : others)
            doc().disposeArt(a);
        host.setCurrentDocument(first);
    }
}

// Mended: the text part of an art disposed through it went on with the frame's handle, without the
// check the art's other parts make; a new frame given the handle had its story and its columns
// changed through the old art.
TEST_F(TextFrameEnd, TheTextOfArtDisposedThroughItChangesNoLaterFrame)
{
    typedef nuv::core::TextArt TextArt;
    struct Call {
        const char* name;
        std::function<void(TextArt& t)> call;
    } calls[] = {
        {"an insertion through its range",
         [](TextArt& t) {
             if (std::unique_ptr<nuv::core::TextRange> r = t.textRange())
                 r->insertAfter("Q");
         }},
        {"an insertion through its story",
         [](TextArt& t) {
             std::unique_ptr<nuv::core::TextStory> story = t.parentStory();
             if (std::unique_ptr<nuv::core::TextRange> r = story ? story->textRange() : nullptr)
                 r->insertAfter("Q");
         }},
        {"its column count", [](TextArt& t) { t.setColumnCount(3); }},
        {"its row count", [](TextArt& t) { t.setRowCount(2); }},
        {"its gutters",
         [](TextArt& t) {
             t.setColumnGutter(30);
             t.setRowGutter(40);
         }},
        {"its spacing", [](TextArt& t) { t.setSpacing(7); }},
        {"its order and alignment",
         [](TextArt& t) {
             t.setRowMajorOrder(true);
             t.setOpticalAlignment(true);
         }},
        {"its line orientation", [](TextArt& t) { t.setLineOrientation(TextArt::VerticalLeftToRightLineOrientation); }},
    };
    struct Where {
        const char* name;
        bool otherDocument;
    } wheres[] = {{"same document", false}, {"another document", true}};
    for (Where const& w : wheres)
        for (Call const& c : calls) {
            SCOPED_TRACE(std::string(w.name) + ", " + c.name);
            AIDocumentHandle first = host.currentDocument();
            AIDocumentHandle other = w.otherDocument ? host.newDocument("Other") : first;
            AIArtHandle f = frame("old");
            nuv::core::Art art(f);
            ASSERT_TRUE(art.dispose());
            EXPECT_FALSE(art.valid());
            host.setCurrentDocument(other);
            std::vector<AIArtHandle> others;
            AIArtHandle g = frameAt(f, others);
            ASSERT_EQ(f, g);
            std::string before = look(g);
            c.call(*art.text());
            EXPECT_EQ(before, look(g));
            EXPECT_FALSE(art.text()->textRange());
            EXPECT_FALSE(art.text()->parentStory());
            EXPECT_TRUE(art.text()->textLines().empty());
            others.push_back(g);
            for (AIArtHandle a : others)
                doc().disposeArt(a);
            host.setCurrentDocument(first);
        }
}

// Mended: a line, a glyph run and a frames iterator kept the frame's art value alone, and a line
// or an iterator item asked again took that value as it was: once new text was given the value,
// the kept line's frame was the new frame and the iterator handed out its frame.
TEST_F(TextFrameEnd, ALineRunOrFramesIteratorKeptPastItsFrameNamesNoLaterFrame)
{
    typedef std::function<bool()> NamesAFrame;
    struct Kept {
        const char* name;
        std::function<NamesAFrame(nuv::core::TextArt& frame)> keep;
    } kept[] = {
        {"a line",
         [](nuv::core::TextArt& t) -> NamesAFrame {
             std::shared_ptr<nuv::core::TextLine> line(std::move(t.textLines().at(0)));
             return [line] { return line->textFrame() != nullptr; };
         }},
        {"a glyph run without its line",
         [](nuv::core::TextArt& t) -> NamesAFrame {
             std::shared_ptr<nuv::core::TextGlyphRun> run(std::move(t.textLines().at(0)->glyphRuns().at(0)));
             return [run] {
                 std::unique_ptr<nuv::core::TextLine> line = run->textLine();
                 return line && line->textFrame() != nullptr;
             };
         }},
        {"a frame's lines iterator",
         [](nuv::core::TextArt& t) -> NamesAFrame {
             ATE::ITextLinesIterator it = t.ateTextFrame()->GetTextLinesIterator();
             return [it] { return it.IsNotDone() && !it.Item().GetTextFrame().IsNull(); };
         }},
        {"a story's frames iterator",
         [](nuv::core::TextArt& t) -> NamesAFrame {
             ATE::ITextFramesIterator it = t.ateTextFrame()->GetStory().GetTextFramesIterator();
             return [it] { return it.IsNotDone() && !it.Item().IsNull(); };
         }},
    };
    struct End {
        const char* name;
        std::function<void(AIArtHandle frame)> end;
    } ends[] = {
        {"the art disposed", [](AIArtHandle f) { nuv::core::Art(f).dispose(); }},
        {"the host's dispose", [this](AIArtHandle f) { doc().disposeArt(f); }},
        {"expanded", [](AIArtHandle f) { nuv::core::Art(f).expand(nuv::core::Art::TextExpandOption, 0); }},
    };
    for (Kept const& k : kept)
        for (End const& e : ends) {
            SCOPED_TRACE(std::string(k.name) + ", " + e.name);
            AIArtHandle f = frame("alpha beta");
            NamesAFrame namesAFrame;
            {
                nuv::core::Art art(f);
                namesAFrame = k.keep(*art.text());
            }
            ASSERT_TRUE(namesAFrame());
            e.end(f);
            std::vector<AIArtHandle> others;
            AIArtHandle again = frameAt(f, others);
            ASSERT_EQ(f, again);
            EXPECT_FALSE(namesAFrame());
            namesAFrame = nullptr;
            // The new frames and what expanding left.
            auto const& kids = doc().tree.node(doc().layers.current()->group)->children;
            std::vector<AIArtHandle> top(kids.begin(), kids.end());
            for (AIArtHandle a : top)
                doc().disposeArt(a);
        }
}

// Mended: the host kept a closed document's text aside, so that what a plug-in kept of it went on
// reading the text nobody could see, and an edit through a kept range was reported as done.
TEST_F(TextFrameEnd, TextKeptPastItsDocumentsCloseAnswersAnError)
{
    AIDocumentHandle closing = host.currentDocument();
    int story = 0;
    AIArtHandle f = frame("alpha\rbeta", &story);
    {
        nuv::core::TextStory kept = publicStory(story);
        nuv::core::TextRange range = publicRange(story, 0, 5);
        std::unique_ptr<nuv::core::TextPara> para = std::move(kept.paragraphs().at(0));
        std::unique_ptr<nuv::core::TextCharStyleSet> styles = range.namedCharStyles();
        ASSERT_TRUE(styles);
        nuv::core::TextCharStyleSet::Iterator styleAt = styles->begin();
        std::unique_ptr<nuv::core::TextCharStyle> style = styleAt.style();
        ASSERT_TRUE(style);
        std::unique_ptr<ATE::ITextFrame> ateFrame = nuv::core::Art(f).text()->ateTextFrame();
        struct Call {
            const char* name;
            std::function<void()> call;
        } calls[] = {
            {"the story's size", [&] { kept.charCount(); }},
            {"the range's text", [&] { range.contents("\n"); }},
            {"an insertion through the range", [&] { range.insertAfter("XYZ"); }},
            {"the paragraph's text", [&] { para->contents("\n"); }},
            {"the named styles' count", [&] { styles->size(); }},
            {"the styles iterator", [&] { styleAt.atEnd(); }},
            {"the named style's name", [&] { style->name(); }},
            {"the frame's story", [&] { ateFrame->GetStory(); }},
        };
        for (Call const& c : calls) {
            SCOPED_TRACE(c.name);
            EXPECT_NO_THROW(c.call());
        }
        EXPECT_EQ("alphaXYZ\rbeta", storyText(story));
        host.setCurrentDocument(host.newDocument("Other"));
        ASSERT_TRUE(host.closeDocument(closing));
        for (Call const& c : calls) {
            SCOPED_TRACE(c.name);
            EXPECT_THROW(c.call(), ATE::Exception);
        }
    }
}
