// The current document's text focus and text selection.
#include "framework/Sources/art/nuvpluginCurrentDocument.h"
#include "framework/core/art/CurrentDocument.h"
#include "framework/core/dispatch/Illustrator.h"
#include "tests/text/TextFixture.h"

class TextFocus : public TextFixture {
protected:
    void TearDown() override
    {
        // The public Illustrator is deleted before the fixture's checks run, so the registries it
        // kept alive can be empty by then.
        delete app;
        TextFixture::TearDown();
    }
    nuv::core::CurrentDocument* document()
    {
        // The instance is taken on the first call only and kept for TearDown to delete.
        if (!app)
            app = nuv::core::Illustrator::instance();
        return app->currentDocument();
    }
    nuv::core::Illustrator* app = nullptr;
};

TEST_F(TextFocus, FocusedStoryAndSelectedTextComeFromTheHost)
{
    int id = storyOf("focus here");
    nuv::core::CurrentDocument* d = document();
    ASSERT_NE(nullptr, d);
    EXPECT_FALSE(d->hasTextFocus());
    EXPECT_EQ(nullptr, d->focusedText());
    EXPECT_EQ(nullptr, d->selectedText());

    engine().clearCalls();
    // An empty story is refused before any host call, so SetTextFocus is never counted.
    EXPECT_FALSE(d->setFocusedText(nuv::core::TextStory()));
    EXPECT_EQ(0, calls("Document.SetTextFocus"));
    nuv::core::TextStory story = publicStory(id);
    EXPECT_TRUE(d->setFocusedText(story));
    EXPECT_TRUE(d->hasTextFocus());
    std::unique_ptr<nuv::core::TextStory> focused = d->focusedText();
    ASSERT_TRUE(focused);
    EXPECT_TRUE(*focused == story);
    // The host's count of the answer went back: only the story object holds one.
    EXPECT_EQ(1, engine().refCount(nuv::core::__accessImpl(story)->ref()));

    // Characters 6 to 10 of "focus here" are "here", which the selection must read back.
    publicRange(id, 6, 10).select(false);
    std::unique_ptr<nuv::core::TextRangeSet> selected = d->selectedText();
    ASSERT_TRUE(selected);
    EXPECT_EQ("here", selected->contents("\n"));

    // After losing focus, the document reports no focus and gives no story.
    d->loseTextFocus();
    EXPECT_FALSE(d->hasTextFocus());
    EXPECT_EQ(nullptr, d->focusedText());
}

TEST_F(TextFocus, TextResourcesAndFocusOfTheImplementation)
{
    int id = storyOf("raw");
    ASSERT_NE(nullptr, document());
    nuv::plugin::CurrentDocument* impl = nuv::plugin::Illustrator::instance()->currentDocument();
    ASSERT_NE(nullptr, impl);
    EXPECT_EQ(nullptr, impl->textFocus());
    // The focus is set directly in the host's text document, not through the plug-in.
    text().focus = id;
    ATE::StoryRef focus = impl->textFocus();
    ASSERT_NE(nullptr, focus);
    EXPECT_EQ(1, engine().refCount(focus));
    EXPECT_TRUE(impl->hasTextFocus());
    ATE::DocumentTextResourcesRef resources = impl->textResources();
    ASSERT_NE(nullptr, resources);
    // Both answers are the caller's to give back.
    engine().release(focus, host::text::Kind::Story);
    engine().release(resources, host::text::Kind::DocumentTextResources);
}
