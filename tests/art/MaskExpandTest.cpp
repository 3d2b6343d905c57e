// Expanded art keeps its mask: the same flags and a whole copy of its art (the text of frames in it
// too). A path or group keeps it on its copy in the group that replaces it; art whose expanded form
// holds no copy of the art itself (a text frame's outlines, an instance's definition, a plug-in
// group's result art) keeps it on that group, which carries the art's identifier. The same through
// the framework and the host's suite.
#include <memory>
#include <string>

#include "framework/core/art/MaskArt.h"
#include "framework/core/paint/Symbol.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/sdk/AIExpandSuite.h"
#include "tests/art/ArtDescription.h"
#include "tests/art/ArtFixture.h"

using namespace nuv::core;

namespace {

enum Kind { Path, Group, TextFrame, Instance, PluginGroup };
enum Door { Framework, Suite };

struct ExpandCase {
    const char* name;
    Kind kind;
    Door door;
};

class MaskExpand : public ArtFixture, public ::testing::WithParamInterface<ExpandCase> {
protected:
    void SetUp() override
    {
        ArtFixture::SetUp();
        host::ArtTree::reuseFreedHandles(true);
    }

    // The masked art of the kind, in the first layer.
    AIArtHandle make(Kind kind)
    {
        AIArtHandle art = nullptr;
        switch (kind) {
        case Path:
            art = rectPath(layerGroup(), 0, 0, 8, 8);
            break;
        case Group:
            art = add(kArtTypeGroup, layerGroup());
            rectPath(art, 0, 0, 8, 8);
            break;
        case TextFrame:
            art = doc().text.newTextFrame("expanded");
            EXPECT_TRUE(doc().tree.place(art, kPaintOrderInsideOnTop, layerGroup()));
            break;
        case Instance: {
            Symbol symbol = Symbol::create(Art(rectPath(layerGroup(), 0, 0, 8, 8)));
            Art layer(layerGroup());
            std::unique_ptr<Art> placed(symbol.newInstance(ArtboardPoint(50, 50), InsideOnTopPaintOrder, &layer));
            art = placed ? placed->aiArtHandle() : nullptr;
            break;
        }
        case PluginGroup:
            art = add(kArtTypePluginGroup, layerGroup());
            for (AIArtHandle* held : {&doc().art(art)->editArt, &doc().art(art)->resultArt}) {
                *held = doc().newArt(kArtTypeGroup, AIRealRect{0, 0, 0, 0});
                doc().art(*held)->held = true;
                rectPath(*held, 0, 0, 8, 8);
            }
            break;
        }
        mask(art);
        return art;
    }

    // Every flag off its default; in the mask's art a path, two threaded frames of one story and a
    // path with a mask of its own.
    void mask(AIArtHandle art)
    {
        Art a(art);
        ASSERT_TRUE(a.mask()->create());
        a.mask()->setLinked(false);
        a.mask()->setEnabled(false);
        a.mask()->setInverted(true);
        a.mask()->setClipped(false);
        std::unique_ptr<Art> m(a.mask()->maskArt());
        ASSERT_TRUE(m);
        AIArtHandle maskArt = m->aiArtHandle();
        rectPath(maskArt, 0, 0, 4, 5);
        AIArtHandle frame = doc().text.newTextFrame("in the mask, threaded");
        ASSERT_TRUE(doc().tree.place(frame, kPaintOrderInsideOnTop, maskArt));
        ASSERT_TRUE(doc().tree.place(doc().text.threadFrame(doc().text.storyOf(frame)), kPaintOrderInsideOnTop,
                                     maskArt));
        Art inner(rectPath(maskArt, 0, 0, 2, 2));
        ASSERT_TRUE(inner.mask()->create());
        inner.mask()->setInverted(true);
        std::unique_ptr<Art> innerArt(inner.mask()->maskArt());
        rectPath(innerArt->aiArtHandle(), 0, 0, 1, 7);
    }
};

TEST_P(MaskExpand, KeepsTheArtsMaskOnItsResult)
{
    ExpandCase const& c = GetParam();
    AIArtHandle original = make(c.kind);
    ASSERT_TRUE(original);
    ArtDescription before(doc());
    std::string expected = before.mask(original);
    ASSERT_NE("", expected);
    size_t masks = doc().masks.liveMasks();
    int at = doc().tree.indexOf(original);

    const AIExpandFlagValue flags = kExpandPluginArt | kExpandText | kExpandSymbolInstances;
    if (c.door == Framework) {
        Art art(original);
        art.expand(Art::PluginArtExpandOption | Art::TextExpandOption | Art::SymbolInstancesExpandOption, 0);
        ASSERT_TRUE(art.valid());
    } else {
        AIExpandSuite* ex = nuv::plugin::acquireSuite<AIExpandSuite>();
        ASSERT_TRUE(ex);
        ASSERT_EQ(kNoErr, ex->Expand(original, flags, 0));
    }

    // The group in the art's place, and what it holds.
    ASSERT_LT(at, (int)children(layerGroup()).size());
    AIArtHandle result = children(layerGroup())[at];
    ASSERT_EQ(kArtTypeGroup, doc().art(result)->type);
    ASSERT_FALSE(children(result).empty());

    // A path or group is copied whole into the group, its mask with it.
    AIArtHandle holder = c.kind == Path || c.kind == Group ? children(result)[0] : result;
    ArtDescription after(doc());
    EXPECT_EQ(expected, after.mask(holder));
    for (AIArtHandle other : children(result))
        if (other != holder) {
            EXPECT_EQ("", after.mask(other)) << "the mask is carried twice";
        }
    if (holder != result) {
        EXPECT_EQ("", after.mask(result)) << "the mask is carried twice";
    }
    // The art's masks went with it; those of the result are its own, their art held by them.
    EXPECT_EQ(masks, doc().masks.liveMasks());
    for (AIArtHandle a : after.arts()) {
        if (host::MaskTable::Mask* m = doc().masks.mask(static_cast<AIMaskRef>(doc().art(a)->mask))) {
            EXPECT_TRUE(doc().art(m->art)->held);
        }
    }
    EXPECT_FALSE(doc().art(result)->held);
    for (int s : doc().text.stories())
        EXPECT_FALSE(doc().text.framesOf(s).empty()) << "a story without frames";
    EXPECT_EQ(0, doc().masks.outstanding());
}

// Mended: Expand lost the mask of a text frame (its outlines were made anew and the frame
// disposed), of an instance and of a plug-in group (what they show was copied, not the art).
const ExpandCase kExpands[] = {
    {"PathThroughTheFramework", Path, Framework},
    {"PathThroughTheSuite", Path, Suite},
    {"GroupThroughTheFramework", Group, Framework},
    {"GroupThroughTheSuite", Group, Suite},
    {"TextFrameThroughTheFramework", TextFrame, Framework},
    {"TextFrameThroughTheSuite", TextFrame, Suite},
    {"InstanceThroughTheFramework", Instance, Framework},
    {"InstanceThroughTheSuite", Instance, Suite},
    {"PluginGroupThroughTheFramework", PluginGroup, Framework},
    {"PluginGroupThroughTheSuite", PluginGroup, Suite},
};

INSTANTIATE_TEST_SUITE_P(Kinds, MaskExpand, ::testing::ValuesIn(kExpands),
                         [](::testing::TestParamInfo<ExpandCase> const& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
