#include <functional>
#include <set>
#include <string>
#include <vector>

#include "framework/suites/SuiteAccess.h"
#include "platform/sdk/AIArtSuite.h"
#include "tests/art/ArtFixture.h"

// States of the host's tree that its own records can leave behind, built here on the model
// directly: every walk the host offers over them must end. Walks are bounded by the number of
// nodes, so that one that would go on for ever fails instead.
namespace {

struct TreeCase {
    const char* id;
    const char* name;
    // Builds the state in the fixture; handle values are handed out again.
    std::function<void(class HostTreeWalks&)> build;
};

class HostTreeWalks : public ArtFixture, public ::testing::WithParamInterface<TreeCase> {
public:
    void SetUp() override
    {
        ArtFixture::SetUp();
        host::ArtTree::reuseFreedHandles(true);
    }

    using ArtFixture::add;
    using ArtFixture::doc;
    using ArtFixture::layerGroup;
    host::ArtTree& tree() { return doc().tree; }

    // The children of art as the host's first-child and next-sibling calls give them; false when
    // the walk passes more steps than the tree has nodes.
    bool siblings(AIArtHandle art, std::vector<AIArtHandle>& out)
    {
        AIArtSuite* s = nuv::plugin::acquireSuite<AIArtSuite>();
        out.clear();
        AIArtHandle c = nullptr;
        s->GetArtFirstChild(art, &c);
        for (; c; s->GetArtSibling(c, &c)) {
            if (out.size() > tree().size())
                return false;
            out.push_back(c);
        }
        return true;
    }

    // Every layer in preorder by the host's next-preorder step; false when it passes more steps
    // than there are layers made.
    bool preorder(std::vector<AILayerHandle>& out, size_t made)
    {
        out.clear();
        for (AILayerHandle l = doc().layers.nth(0); l; l = doc().layers.nextPreorder(l)) {
            if (out.size() > made)
                return false;
            out.push_back(l);
        }
        return true;
    }

    // Each node's sibling walk ends and names each child once, as its own list holds it.
    void expectSiblingWalksEnd()
    {
        for (AIArtHandle a : tree().handles()) {
            std::vector<AIArtHandle> walked;
            ASSERT_TRUE(siblings(a, walked)) << a;
            EXPECT_EQ(walked.size(), std::set<AIArtHandle>(walked.begin(), walked.end()).size()) << a;
            for (AIArtHandle c : walked)
                EXPECT_EQ(a, tree().node(c) ? tree().node(c)->parent : nullptr) << c;
        }
    }

    // What the rows build on: a group of the first layer with two paths in it.
    AIArtHandle group = nullptr;
    AIArtHandle first = nullptr;
    AIArtHandle second = nullptr;
    void groupOfTwo()
    {
        group = add(kArtTypeGroup, layerGroup());
        first = add(kArtTypePath, group);
        second = add(kArtTypePath, group);
    }
    // New art on top of the group takes the value freed last; the group then holds it, first and
    // second, each once.
    void reuseOnTop(AIArtHandle freed)
    {
        AIArtHandle again = doc().newArt(kArtTypePath, AIRealRect{0, 0, 0, 0});
        ASSERT_EQ(freed, again);
        ASSERT_TRUE(tree().place(again, kPaintOrderInsideOnTop, group));
        std::vector<AIArtHandle> walked;
        ASSERT_TRUE(siblings(group, walked));
        EXPECT_EQ((std::vector<AIArtHandle>{again, first, second}), walked);
        EXPECT_EQ(3u, tree().descendants(group).size());
    }
};

TEST_P(HostTreeWalks, EveryWalkEnds)
{
    SCOPED_TRACE(GetParam().name);
    GetParam().build(*this);
    expectSiblingWalksEnd();
}

const TreeCase kCases[] = {
    {"ClearedParent", "art whose parent field another record cleared, disposed while it sits among its siblings",
     [](HostTreeWalks& t) {
         t.groupOfTwo();
         AIArtHandle gone = t.add(kArtTypePath, t.group);
         t.tree().node(gone)->parent = nullptr;
         t.tree().dispose(gone);
         t.reuseOnTop(gone);
     }},
    {"EditArtInAGroup", "a plug-in group's edit art that sits in a group, disposed with the plug-in group",
     [](HostTreeWalks& t) {
         t.groupOfTwo();
         AIArtHandle edit = t.add(kArtTypeGroup, t.group);
         AIArtHandle plugin = t.add(kArtTypePluginGroup, t.layerGroup());
         t.doc().art(plugin)->editArt = edit;
         t.doc().art(edit)->held = true;
         ASSERT_TRUE(t.doc().disposeArt(plugin));
         // The plug-in group's value goes first, to art left free.
         ASSERT_EQ(plugin, t.doc().newArt(kArtTypePath, AIRealRect{0, 0, 0, 0}));
         t.reuseOnTop(edit);
     }},
    {"InsideItsOwnEditArt", "a plug-in group inside its own edit art, duplicated and transformed",
     [](HostTreeWalks& t) {
         AIArtHandle plugin = t.add(kArtTypePluginGroup, t.layerGroup());
         AIArtHandle edit = t.doc().newArt(kArtTypeGroup, AIRealRect{0, 0, 0, 0});
         t.doc().art(plugin)->editArt = edit;
         t.tree().attach(plugin, edit, 0);
         AIArtHandle copy = t.tree().duplicate(plugin);
         ASSERT_NE(nullptr, copy);
         // One copy of each: the plug-in group and its edit art.
         EXPECT_EQ(2u, t.tree().freedWith(copy).size());
         AIRealMatrix shift = {1, 0, 0, 1, 5, 0};
         t.tree().transform(plugin, shift, 1, 0x1 | 0x40);
         t.tree().dispose(copy);
         t.tree().dispose(edit);
     }},
    {"SublayerOnAnEndedGroup",
     "a sublayer given the value of a layer group that ended while it sat in its parent's group",
     [](HostTreeWalks& t) {
         host::LayerList& layers = t.doc().layers;
         AILayerHandle top = layers.nth(0);
         AILayerHandle ended = layers.insert("Ended", top, kPaintOrderInsideOnTop);
         AIArtHandle value = ended->group;
         t.tree().node(value)->parent = nullptr;
         t.tree().dispose(value);
         AILayerHandle sub = layers.insert("Sub", top, kPaintOrderInsideOnTop);
         ASSERT_EQ(value, sub->group);
         std::vector<AILayerHandle> walked;
         // Bounded first: the title search walks the same way, without a bound.
         ASSERT_TRUE(t.preorder(walked, 3));
         EXPECT_EQ((std::vector<AILayerHandle>{top, sub}), walked);
         EXPECT_EQ(sub, layers.byTitle("Sub"));
         EXPECT_EQ(nullptr, layers.byTitle("None"));
     }},
    {"LayerInsideItsSublayer", "a layer's group put inside its own sublayer's group",
     [](HostTreeWalks& t) {
         host::LayerList& layers = t.doc().layers;
         AILayerHandle top = layers.nth(0);
         AILayerHandle sub = layers.insert("Sub", top, kPaintOrderInsideOnTop);
         t.tree().attach(top->group, sub->group, 0);
         std::vector<AILayerHandle> walked;
         ASSERT_TRUE(t.preorder(walked, 2));
         EXPECT_EQ((std::vector<AILayerHandle>{top, sub}), walked);
         EXPECT_EQ(nullptr, layers.byTitle("None"));
         EXPECT_FALSE(layers.hasArt(top));
     }},
};

void PrintTo(TreeCase const& c, std::ostream* os) { *os << c.id; }

INSTANTIATE_TEST_SUITE_P(States, HostTreeWalks, ::testing::ValuesIn(kCases),
                         [](::testing::TestParamInfo<TreeCase> const& info) {
                             return std::string(info.param.id);
                         });

}  // namespace
