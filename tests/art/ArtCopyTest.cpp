// A copy of art is the whole art, through every door that copies: a duplicate, a symbol's
// definition, the expanded form of an instance or of the art itself. Masks come with their flags
// and a copy of their art, text frames with their text, threaded frames share one copied story in
// their thread order, a plug-in group's edit and result art come with all of that; the original
// stays as it was.
#include <memory>
#include <string>

#include "framework/core/art/MaskArt.h"
#include "framework/core/paint/Symbol.h"
#include "tests/art/ArtDescription.h"
#include "tests/art/ArtFixture.h"

using namespace nuv::core;

namespace {

enum Kind { Masked, Text, Threaded, PluginGroup };
enum Door { Duplicated, Defined, InstanceExpanded, Expanded };

struct CopyCase {
    const char* name;
    Kind kind;
    Door door;
};

class ArtCopy : public ArtFixture, public ::testing::WithParamInterface<CopyCase> {
protected:
    void SetUp() override
    {
        ArtFixture::SetUp();
        host::ArtTree::reuseFreedHandles(true);
    }

    // A new text frame showing a new story of the text, inside parent on top.
    AIArtHandle frameIn(AIArtHandle parent, const char* text)
    {
        AIArtHandle f = doc().text.newTextFrame(text);
        EXPECT_TRUE(doc().tree.place(f, kPaintOrderInsideOnTop, parent));
        return f;
    }
    // Gives art a mask with the flags given and a path of the size in its art; the mask's art.
    AIArtHandle mask(AIArtHandle art, bool linked, bool enabled, bool inverted, bool clipped, float w, float h)
    {
        Art a(art);
        EXPECT_TRUE(a.mask()->create());
        a.mask()->setLinked(linked);
        a.mask()->setEnabled(enabled);
        a.mask()->setInverted(inverted);
        a.mask()->setClipped(clipped);
        std::unique_ptr<Art> m(a.mask()->maskArt());
        rectPath(m->aiArtHandle(), 0, 0, w, h);
        return m->aiArtHandle();
    }
    // A text frame and a masked path inside parent.
    void content(AIArtHandle parent, const char* text)
    {
        frameIn(parent, text);
        mask(rectPath(parent, 0, 0, 3, 4), true, true, true, true, 1, 9);
    }

    // The art of the kind, in the first layer.
    AIArtHandle make(Kind kind)
    {
        AIArtHandle g = kind == PluginGroup ? add(kArtTypePluginGroup, layerGroup()) : add(kArtTypeGroup, layerGroup());
        switch (kind) {
        case Masked: {
            rectPath(g, 0, 0, 8, 8);
            mask(rectPath(g, 0, 0, 3, 4), true, true, true, true, 1, 9);
            frameIn(mask(g, false, false, true, false, 5, 5), "masked");
            break;
        }
        case Text:
            frameIn(g, "some text");
            rectPath(g, 0, 0, 2, 2);
            break;
        case Threaded: {
            // Thread order first, second, third; paint order the other way round.
            AIArtHandle first = frameIn(g, "one two three four five six");
            int story = doc().text.storyOf(first);
            for (int i = 0; i < 2; ++i)
                EXPECT_TRUE(doc().tree.place(doc().text.threadFrame(story), kPaintOrderInsideOnTop, g));
            break;
        }
        case PluginGroup: {
            host::ArtNode* p = doc().art(g);
            p->editArt = doc().newArt(kArtTypeGroup, AIRealRect{0, 0, 0, 0});
            p->resultArt = doc().newArt(kArtTypeGroup, AIRealRect{0, 0, 0, 0});
            AIArtHandle edit = p->editArt, result = p->resultArt;
            doc().art(edit)->held = true;
            doc().art(result)->held = true;
            content(edit, "edit");
            content(result, "result");
            break;
        }
        }
        return g;
    }
};

TEST_P(ArtCopy, IsTheWholeArt)
{
    CopyCase const& c = GetParam();
    AIArtHandle original = make(c.kind);
    // What the door copies: the art, or what it shows when it expands.
    AIArtHandle source = c.door == Expanded && c.kind == PluginGroup ? doc().art(original)->resultArt : original;
    ArtDescription before(doc());
    std::string expected = before.of(source);

    Art art(original);
    Art layer(layerGroup());
    Symbol symbol;
    std::unique_ptr<Art> made;
    AIArtHandle copy = nullptr;
    switch (c.door) {
    case Duplicated:
        made.reset(art.duplicate(AbovePaintOrder, &art));
        ASSERT_TRUE(made);
        copy = made->aiArtHandle();
        break;
    case Defined:
        symbol = Symbol::create(art);
        made.reset(symbol.sourceArt());
        ASSERT_TRUE(made);
        copy = made->aiArtHandle();
        break;
    case InstanceExpanded:
        symbol = Symbol::create(art);
        made.reset(symbol.newInstance(ArtboardPoint(50, 50), InsideOnTopPaintOrder, &layer));
        ASSERT_TRUE(made);
        made->expand(Art::SymbolInstancesExpandOption, 0);
        ASSERT_EQ(1u, children(made->aiArtHandle()).size());
        copy = children(made->aiArtHandle())[0];
        break;
    case Expanded:
        art.expand(Art::PluginArtExpandOption, 0);
        ASSERT_EQ(1u, children(art.aiArtHandle()).size());
        copy = children(art.aiArtHandle())[0];
        break;
    }

    ArtDescription after(doc());
    EXPECT_EQ(expected, after.of(copy));
    for (AIArtHandle a : after.arts())
        EXPECT_EQ(0u, before.arts().count(a)) << "the copy shares art with the original";
    for (int s : after.stories())
        EXPECT_EQ(0u, before.stories().count(s)) << "the copy shares a story with the original";
    if (c.door != Expanded) {
        ArtDescription again(doc());
        EXPECT_EQ(expected, again.of(source));
    }
    EXPECT_EQ(0, doc().masks.outstanding());
}

// Mended: the host's copy cleared every copied node's mask; it gave text to the copied frames
// among the art's children alone, each a story of its own (threaded frames showed the text once
// each, unthreaded), and none in a plug-in group's edit or result art; Expand copied by the bare
// tree copy, so expanded text frames showed no text.
const CopyCase kCopies[] = {
    {"MaskedDuplicated", Masked, Duplicated},
    {"MaskedDefined", Masked, Defined},
    {"MaskedInstanceExpanded", Masked, InstanceExpanded},
    {"MaskedExpanded", Masked, Expanded},
    {"TextInstanceExpanded", Text, InstanceExpanded},
    {"TextExpanded", Text, Expanded},
    {"ThreadedDuplicated", Threaded, Duplicated},
    {"ThreadedDefined", Threaded, Defined},
    {"ThreadedInstanceExpanded", Threaded, InstanceExpanded},
    {"ThreadedExpanded", Threaded, Expanded},
    {"PluginGroupDuplicated", PluginGroup, Duplicated},
    {"PluginGroupDefined", PluginGroup, Defined},
    {"PluginGroupInstanceExpanded", PluginGroup, InstanceExpanded},
    {"PluginGroupExpanded", PluginGroup, Expanded},
};

INSTANTIATE_TEST_SUITE_P(Doors, ArtCopy, ::testing::ValuesIn(kCopies),
                         [](::testing::TestParamInfo<CopyCase> const& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
