// A mask copied onto art gives it the source mask's flags and a whole copy of its art (masks and
// text within it too), wherever the source lies: in the destination's old mask, deeper in it, or
// beside it. The host takes what it copies before the destination's old mask goes.
#include <functional>
#include <memory>
#include <string>

#include "framework/core/art/MaskArt.h"
#include "tests/art/ArtDescription.h"
#include "tests/art/ArtFixture.h"

using namespace nuv::core;

namespace {

class MaskCopy;

struct MaskCopyCase {
    const char* name;
    // Makes the source (with its mask) and the destination.
    std::function<void(MaskCopy&, Art& from, Art& to)> build;
    // The destination's old mask takes the source with it.
    bool sourceGoes;
};

class MaskCopy : public ArtFixture, public ::testing::WithParamInterface<MaskCopyCase> {
public:
    void SetUp() override
    {
        ArtFixture::SetUp();
        host::ArtTree::reuseFreedHandles(true);
    }

    using ArtFixture::add;
    using ArtFixture::layerGroup;
    using ArtFixture::rectPath;

    // The art of art's mask, made when it has none.
    AIArtHandle maskArt(Art const& art)
    {
        EXPECT_TRUE(art.mask()->create());
        std::unique_ptr<Art> m(art.mask()->maskArt());
        return m ? m->aiArtHandle() : nullptr;
    }
    // A mask as a destination has before the copy: default flags, one small path.
    void oldMask(Art const& art) { rectPath(maskArt(art), 0, 0, 3, 3); }
    // The source's mask: every flag off its default, a path, a text frame and a path with a mask of
    // its own in its art.
    void sourceMask(Art const& art)
    {
        AIArtHandle m = maskArt(art);
        art.mask()->setLinked(false);
        art.mask()->setEnabled(false);
        art.mask()->setInverted(true);
        art.mask()->setClipped(false);
        rectPath(m, 0, 0, 4, 5);
        AIArtHandle frame = doc().text.newTextFrame("in the mask");
        ASSERT_TRUE(doc().tree.place(frame, kPaintOrderInsideOnBottom, m));
        Art inner(rectPath(m, 0, 0, 2, 2));
        rectPath(maskArt(inner), 0, 0, 1, 7);
        inner.mask()->setInverted(true);
    }
    // New path art inside the art's mask art.
    Art inMaskOf(Art const& holder)
    {
        std::unique_ptr<Art> m(holder.mask()->maskArt());
        return Art(PathArtType, InsideOnTopPaintOrder, m.get());
    }
};

TEST_P(MaskCopy, GivesTheSourcesFlagsAndAWholeCopyOfItsArt)
{
    Art from, to;
    GetParam().build(*this, from, to);
    ASSERT_TRUE(from.valid());
    ASSERT_TRUE(to.valid());
    ArtDescription source(doc());
    std::string expected = source.mask(from.aiArtHandle());
    ASSERT_NE("", expected);

    EXPECT_TRUE(from.mask()->copy(to));

    ASSERT_TRUE(to.valid());
    ArtDescription copied(doc());
    EXPECT_EQ(expected, copied.mask(to.aiArtHandle()));
    for (AIArtHandle a : copied.arts())
        EXPECT_EQ(0u, source.arts().count(a)) << "the copy shares art with the source";
    if (GetParam().sourceGoes) {
        EXPECT_FALSE(from.valid());
    } else {
        ArtDescription after(doc());
        EXPECT_EQ(expected, after.mask(from.aiArtHandle()));
    }
    EXPECT_EQ(0, doc().masks.outstanding());
}

// Mended: the host kept a pointer to the source's mask record, removed the destination's old mask
// (which took the source and its record with it when it lay there) and then read the record; and
// it copied the mask's art by the bare tree copy, without the masks and text in it.
const MaskCopyCase kMaskCopies[] = {
    {"OntoTheHolderOfItsSource",
     [](MaskCopy& t, Art& from, Art& to) {
         to = Art(t.rectPath(t.layerGroup(), 0, 0, 10, 10));
         t.oldMask(to);
         from = t.inMaskOf(to);
         t.sourceMask(from);
     },
     true},
    {"OntoTheHolderOfTheHolder",
     [](MaskCopy& t, Art& from, Art& to) {
         to = Art(t.rectPath(t.layerGroup(), 0, 0, 10, 10));
         t.oldMask(to);
         Art holder = t.inMaskOf(to);
         t.oldMask(holder);
         from = t.inMaskOf(holder);
         t.sourceMask(from);
     },
     true},
    {"OntoItsGroup",
     [](MaskCopy& t, Art& from, Art& to) {
         AIArtHandle group = t.add(kArtTypeGroup, t.layerGroup());
         to = Art(group);
         t.oldMask(to);
         from = Art(t.rectPath(group, 0, 0, 6, 6));
         t.sourceMask(from);
     },
     false},
    {"OntoASibling",
     [](MaskCopy& t, Art& from, Art& to) {
         to = Art(t.rectPath(t.layerGroup(), 0, 0, 10, 10));
         t.oldMask(to);
         from = Art(t.rectPath(t.layerGroup(), 0, 0, 6, 6));
         t.sourceMask(from);
     },
     false},
    {"OntoPlainArt",
     [](MaskCopy& t, Art& from, Art& to) {
         to = Art(t.add(kArtTypeGroup, t.layerGroup()));
         from = Art(t.rectPath(t.layerGroup(), 0, 0, 6, 6));
         t.sourceMask(from);
     },
     false},
};

INSTANTIATE_TEST_SUITE_P(Orders, MaskCopy, ::testing::ValuesIn(kMaskCopies),
                         [](::testing::TestParamInfo<MaskCopyCase> const& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
