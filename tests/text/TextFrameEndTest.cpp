// The end of a text frame reaches what the host keeps for it: its story, and the engine's entry of
// the frame, whichever way the frame's art goes and whatever art takes its value next.
#include <functional>
#include <memory>
#include <vector>

#include "framework/core/art/Art.h"
#include "framework/core/art/Layer.h"
#include "framework/core/text/TextArt.h"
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
