/*
 * Tests CustomArt, the plug-in-group side of an Art, against the fixture host's art nodes. On a
 * real plug-in group, the dirty, silence and clip-mask flags and the edit and result art reach the
 * node. Empty art and disposed art make no plug-in group call at all, and a path or a group
 * without edit art gets empty answers. groupCalls sums the host's call counters for the seven
 * plug-in group functions, so comparing its value before and after a sequence proves that none of
 * them was called.
 */
#include <memory>

#include "framework/core/art/CustomArt.h"
#include "tests/art/ArtFixture.h"

using namespace nuv::core;

namespace {

class CustomArtTest : public ArtFixture {
protected:
    // Sums how often the host recorded each plug-in group function; only the difference between
    // two readings is meaningful.
    int groupCalls()
    {
        int n = 0;
        for (const char* f : {"MarkPluginArtDirty", "MarkPluginArtClean", "SilencePluginArtNextUpdate",
                              "GetPluginArtClipMaskAllowed", "SetPluginArtClipMaskAllowed", "GetPluginArtEditArt",
                              "GetPluginArtResultArt"})
            n += calls(f);
        return n;
    }
};

}  // namespace

TEST_F(CustomArtTest, CustomArtReachesThePluginArtAndItsGroups)
{
    Art art(PluginGroupArtType, AboveAllPaintOrder, nullptr);
    ASSERT_FALSE(art.isEmpty());
    host::ArtNode* n = doc().art(art.aiArtHandle());
    ASSERT_EQ(kArtTypePluginGroup, n->type);
    CustomArt* c = art.customArt();
    ASSERT_NE(nullptr, c);

    c->markDirty();
    EXPECT_TRUE(n->pluginDirty);
    c->markClean();
    EXPECT_FALSE(n->pluginDirty);
    c->silenceNextUpdate();
    EXPECT_TRUE(n->updateSilenced);

    EXPECT_FALSE(c->canBeClipMask());
    c->setCanBeClipMask(true);
    EXPECT_TRUE(n->clipMaskAllowed);
    EXPECT_TRUE(c->canBeClipMask());
    c->setCanBeClipMask(false);
    EXPECT_FALSE(c->canBeClipMask());

    // Each editableArt call returns a new Art object for the same edit art, so the two pointers
    // differ while the values compare equal.
    std::unique_ptr<Art> edit = c->editableArt();
    std::unique_ptr<Art> again = c->editableArt();
    std::unique_ptr<Art> view = c->viewableArt();
    ASSERT_TRUE(edit && again && view);
    EXPECT_EQ(n->editArt, edit->aiArtHandle());
    EXPECT_EQ(n->resultArt, view->aiArtHandle());
    EXPECT_NE(edit->aiArtHandle(), view->aiArtHandle());
    EXPECT_NE(edit.get(), again.get());
    EXPECT_TRUE(*edit == *again);
}

TEST_F(CustomArtTest, CustomArtWithoutHostArtOrGroupsAnswersEmpty)
{
    Art empty;
    Art path(PathArtType, AboveAllPaintOrder, nullptr);
    Art group(PluginGroupArtType, AboveAllPaintOrder, nullptr);
    // Clearing editArt makes the host node a plug-in group with result art but no edit art.
    doc().art(group.aiArtHandle())->editArt = nullptr;  // a host that keeps no edit art

    // The empty Art has no handle, so every CustomArt call on it must return at once without
    // reaching the host.
    int before = groupCalls();
    CustomArt* e = empty.customArt();
    e->markDirty();
    e->markClean();
    e->silenceNextUpdate();
    e->setCanBeClipMask(true);
    EXPECT_FALSE(e->canBeClipMask());
    EXPECT_FALSE(e->editableArt());
    EXPECT_FALSE(e->viewableArt());
    EXPECT_EQ(before, groupCalls());

    // The host refuses plug-in calls on other art, and a plug-in group without edit art.
    EXPECT_FALSE(path.customArt()->editableArt());
    EXPECT_FALSE(path.customArt()->viewableArt());
    EXPECT_FALSE(path.customArt()->canBeClipMask());
    // Without edit art only editableArt comes back empty; the result art is still returned.
    EXPECT_FALSE(group.customArt()->editableArt());
    EXPECT_TRUE(group.customArt()->viewableArt());
}

TEST_F(CustomArtTest, CustomArtOfDisposedArtCallsNothing)
{
    Art art(PluginGroupArtType, AboveAllPaintOrder, nullptr);
    Art copy(art);
    ASSERT_TRUE(art.dispose());
    // The copy still holds the old handle; the host may give it to new art.
    ASSERT_NE(nullptr, copy.aiArtHandle());
    // The stale handle could now name other art, so no plug-in group call may go through it, which
    // the unchanged sum below proves.
    int before = groupCalls();
    CustomArt* c = copy.customArt();
    c->markDirty();
    c->markClean();
    c->silenceNextUpdate();
    c->setCanBeClipMask(true);
    EXPECT_FALSE(c->canBeClipMask());
    EXPECT_FALSE(c->editableArt());
    EXPECT_FALSE(c->viewableArt());
    EXPECT_EQ(before, groupCalls());
}
