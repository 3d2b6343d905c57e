/*
 * Exercises the Artboard wrapper against the fixture's host artboard list. An Artboard object
 * answers for whatever board sits at its index, so it follows the host list as it changes, while
 * dispose removes the host board and leaves every copy sharing its implementation invalid. Bounds
 * convert between the host's y-up rectangles and artboard coordinates by negating y, setters write
 * through to the host board, and allArtObjects collects art by each object's own bounds against
 * the board's.
 */
#include <memory>
#include <string>
#include <vector>

#include "framework/Sources/art/nuvpluginArtboard.h"
#include "framework/core/art/Art.h"
#include "framework/core/art/Artboard.h"
#include "tests/art/DocumentFixture.h"

using namespace nuv::core;

namespace {

// Three artboards side by side, 100 by 100, the first one current.
class Artboards : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        for (int i = 0; i < 3; ++i)
            host::addArtboard(docHandle(), "AB" + std::to_string(i), AIRealRect{200.0f * i, 100, 200.0f * i + 100, 0});
    }
    host::ArtboardList& boards() { return doc().artboards; }
    Artboard at(unsigned int i) { return *current()->artboardAtIndex(i); }
};

class ArtboardObjects : public Artboards {};

}  // namespace

TEST_F(Artboards, ObjectsFollowTheirIndexAndDisposeReachesEveryCopy)
{
    Artboard a = at(0);
    Artboard b = at(0);
    // Two look-ups of one index share a single implementation, so they compare equal.
    EXPECT_EQ(__accessImpl(a), __accessImpl(b));
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == at(1));
    EXPECT_EQ("AB0", a.name());
    EXPECT_TRUE(a.valid());

    // The host's list changes under the object: it answers for whatever sits at its index.
    host::removeArtboard(docHandle(), 0);
    EXPECT_EQ("AB1", a.name());
    EXPECT_EQ(200, a.bounds().left());

    // b's dispose removes AB1, and a, which shares b's implementation, goes invalid too.
    EXPECT_TRUE(b.dispose());
    ASSERT_EQ(1u, boards().count());
    EXPECT_EQ("AB2", boards().at(0)->name);
    for (Artboard* x : {&a, &b}) {
        EXPECT_FALSE(x->isEmpty());
        EXPECT_FALSE(x->valid());
        EXPECT_EQ("", x->name());
        EXPECT_EQ(ArtboardRect(), x->bounds());
        EXPECT_FALSE(x->active());
        EXPECT_FALSE(x->dispose());
    }
    // A disposed object is not equal even to itself.
    EXPECT_FALSE(a == a);
    // A disposed object does not blank live look-ups of its index: they answer the host's
    // artboard there, by index, by title and for art on it.
    EXPECT_EQ("AB2", at(0).name());
    EXPECT_TRUE(at(0).valid());
    std::unique_ptr<Artboard> titled = current()->artboardByTitle("AB2");
    ASSERT_TRUE(titled);
    EXPECT_EQ("AB2", titled->name());
    // x 420..440 lies within AB2's 400..500, so the art's artboard is AB2.
    Art onIt(add(kArtTypePath, layerGroup(), AIRealRect{420, 60, 440, 40}));
    std::unique_ptr<Artboard> under(onIt.artboard());
    ASSERT_TRUE(under);
    EXPECT_EQ("AB2", under->name());
    EXPECT_FALSE(a.valid());
    a = Artboard();
    b = Artboard();
    EXPECT_EQ("AB2", at(0).name());
    // The host keeps its last artboard.
    Artboard last = at(0);
    EXPECT_FALSE(last.dispose());
    EXPECT_TRUE(last.valid());
}

TEST_F(Artboards, BoundsAreNegatedTheRulerOriginIsNot)
{
    Artboard a = at(0);
    boards().at(0)->bounds = AIRealRect{0, 100, 50, 0};
    ArtboardRect r = a.bounds();
    // Host rect {0, 100, 50, 0} becomes left 0, top -100, width 50, height 100.
    EXPECT_EQ(0, r.left());
    EXPECT_EQ(-100, r.top());
    EXPECT_EQ(50, r.size.width);
    EXPECT_EQ(100, r.size.height);
    boards().at(0)->rulerOrigin = AIRealPoint{10, 20};
    // The ruler origin passes through without negation.
    EXPECT_EQ(ArtboardPoint(10, 20), a.rulerOrigin());
}

TEST_F(Artboards, SettersChangeTheArtboardItself)
{
    Artboard a = at(1);
    a.setBounds(ArtboardRect(ArtboardPoint(10, -200), Size(30, 40)));
    a.setRulerOrigin(ArtboardPoint(10, 20));
    a.setName("Cover ✓");
    host::ArtboardList::Board const* b = boards().at(1);
    // Origin (10, -200) with size 30 by 40 becomes host left 10, top 200, right 40 and bottom 160.
    EXPECT_EQ(10, b->bounds.left);
    EXPECT_EQ(200, b->bounds.top);
    EXPECT_EQ(40, b->bounds.right);
    EXPECT_EQ(160, b->bounds.bottom);
    EXPECT_EQ(10, b->rulerOrigin.h);
    EXPECT_EQ(20, b->rulerOrigin.v);
    EXPECT_EQ("Cover ✓", b->name);
    EXPECT_EQ("Cover ✓", a.name());
    EXPECT_EQ("AB0", boards().at(0)->name);

    // A default-constructed object ignores setName and answers blank values.
    Artboard empty;
    empty.setName("x");
    EXPECT_EQ("", empty.name());
    EXPECT_EQ(ArtboardPoint(0, 0), empty.rulerOrigin());
}

TEST_F(Artboards, ActiveAndAnIndexTheHostDoesNotKnow)
{
    EXPECT_TRUE(at(0).active());
    EXPECT_FALSE(at(2).active());
    host::setCurrentArtboard(docHandle(), 2);
    EXPECT_TRUE(at(2).active());
    // An index of -1 leaves no board active.
    host::setCurrentArtboard(docHandle(), -1);
    EXPECT_FALSE(at(2).active());

    // Index 7 is beyond the three boards: the object is not empty yet invalid and answers blank
    // values.
    nuv::plugin::Artboard* far = new nuv::plugin::Artboard(7);
    Artboard beyond = __accessCtor(far);
    EXPECT_FALSE(beyond.isEmpty());
    EXPECT_FALSE(beyond.valid());
    EXPECT_EQ("", beyond.name());
    EXPECT_EQ(ArtboardRect(), beyond.bounds());

    Artboard held = at(0);
    // Without a current document a held object is no longer valid.
    host.setCurrentDocument(nullptr);
    EXPECT_FALSE(held.valid());
    EXPECT_EQ("", held.name());
}

TEST_F(ArtboardObjects, TheArtOnAnArtboardByItsOwnBounds)
{
    // Artboard 0 covers x 0..100, y 0..100 (host coordinates, y up).
    AIArtHandle L = layerGroup();
    AIArtHandle inside = rectPath(L, 10, 10, 20, 20);
    AIArtHandle touching = rectPath(L, 100, 40, 150, 60);
    AIArtHandle strokeOnly = rectPath(L, 102, 40, 150, 60);
    doc().art(strokeOnly)->stroked = true;
    doc().art(strokeOnly)->strokeWeight = 6;
    // Geometric bounds decide, so strokeOnly at 102 is left out despite its weight-6 stroke, while
    // touching at 100 counts.
    rectPath(L, 500, 500, 600, 600);  // far away
    AIArtHandle group = add(kArtTypeGroup, L);
    AIArtHandle memberOn = rectPath(group, 90, 90, 110, 110);
    rectPath(group, 120, 10, 130, 20);  // the group's other member misses
    AIArtHandle offGroup = add(kArtTypeGroup, L);
    rectPath(offGroup, 300, 10, 310, 20);
    AIArtHandle clip = add(kArtTypeGroup, L);
    doc().art(clip)->clipped = true;
    AIArtHandle clipPath = rectPath(clip, 50, 50, 60, 60);
    doc().art(clipPath)->attributes |= kArtAttrClipMask;
    AIArtHandle compound = add(kArtTypeCompoundPath, L);
    rectPath(compound, 30, 30, 40, 40);
    rectPath(compound, 32, 32, 38, 38, false);
    AIArtHandle hidden = rectPath(L, 70, 70, 80, 80);
    doc().art(hidden)->attributes |= kArtAttrHidden | kArtAttrLocked;
    AILayerHandle sub = doc().layers.insert("Sub", layer1(), kPaintOrderInsideOnBottom);
    AIArtHandle onSublayer = rectPath(sub->group, 5, 5, 6, 6);
    AILayerHandle second = doc().layers.insert("Second", layer1(), kPaintOrderBelow);
    AIArtHandle onSecond = rectPath(second->group, 1, 1, 2, 2);

    std::vector<Art*> found = at(0).allArtObjects();
    std::vector<AIArtHandle> handles;
    for (Art* a : found) {
        handles.push_back(a->aiArtHandle());
        delete a;
    }
    // Group members on the board are answered, not their groups; the clipping path, not its group;
    // the compound path whole; hidden and locked art too; then art on the sublayer and on the
    // layer below.
    std::vector<AIArtHandle> expected = {inside, touching, memberOn, clipPath, compound, hidden, onSublayer, onSecond};
    EXPECT_EQ(expected, handles);

    // A default-constructed object, and one left without a document, answer no art.
    EXPECT_TRUE(Artboard().allArtObjects().empty());
    Artboard a = at(0);
    host.setCurrentDocument(nullptr);
    EXPECT_TRUE(a.allArtObjects().empty());
}
