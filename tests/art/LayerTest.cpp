/*
 * Tests the Layer wrapper against the fixture's model host document. Copies of a Layer made from
 * the same host layer share one implementation, counted per handle by a registry. Disposing or
 * converting the layer through any copy therefore makes every copy answer as a disposed layer.
 * SetUp builds a fixed layer tree before each test, and TearDown checks that the registry's map is
 * null again, so each test must let all its Layer objects end before it returns. The tests cover
 * property round trips, navigation through parents, siblings, the preorder and iterators, and the
 * conversion of sublayers into group art.
 */
#include <memory>
#include <string>
#include <vector>

#include "framework/Sources/art/nuvpluginLayer.h"
#include "framework/core/art/IntLayerData.h"
#include "framework/core/art/Layer.h"
#include "tests/art/ArtFixture.h"

using namespace nuv::core;
// The registry behind the Layer implementations; tests read its per-handle count and its map
// pointer.
typedef nuv::core::__IntLayerData::Registry LayerRegistry_;

// Layers A, B, C at the top (A frontmost); A holds A1 and A2, A1 holds A1a.
class LayerFixture : public ArtFixture {
protected:
    // Ending with B below A and C below B gives the top-level order A, B, C; A2 goes inside A on
    // the bottom, so A's sublayers run A1 then A2.
    void SetUp() override
    {
        ArtFixture::SetUp();
        A = layer1();
        A->name = "A";
        B = doc().layers.insert("B", A, kPaintOrderBelow);
        C = doc().layers.insert("C", B, kPaintOrderBelow);
        A1 = doc().layers.insert("A1", A, kPaintOrderInsideOnBottom);
        A2 = doc().layers.insert("A2", A, kPaintOrderInsideOnBottom);
        A1a = doc().layers.insert("A1a", A1, kPaintOrderInsideOnTop);
    }
    // By now every Layer made in the test body has ended, and the map must be null. A registry
    // left with entries points to a wrapper that outlived its test.
    void TearDown() override
    {
        EXPECT_EQ(nullptr, LayerRegistry_::__map);
        ArtFixture::TearDown();
    }

    // Takes ownership of a Layer returned by a navigation call so it is deleted, and names a null
    // result "(none)".
    static std::string nameOf(Layer* l)
    {
        std::unique_ptr<Layer> owned(l);
        return owned ? owned->name() : "(none)";
    }

    AILayerHandle A, B, C, A1, A2, A1a;
};

class LayerRegistry : public LayerFixture {};
class LayerProperties : public LayerFixture {};
class LayerNavigation : public LayerFixture {};
class LayerConversion : public LayerFixture {};

// one and two are built from B and three copies two. four is assigned from one and then assigned
// to itself, so four wrappers count for B.
TEST_F(LayerRegistry, CopiesShareOneImplementationAndDisposeReachesThemAll)
{
    AIArtHandle art = add(kArtTypePath, B->group);
    {
        Layer one(B);
        Layer two(B);
        Layer three(two);
        Layer four;
        four = one;
        four = four;
        EXPECT_EQ(4, LayerRegistry_::count(B));
        EXPECT_EQ(__accessImpl(one), __accessImpl(three));
        EXPECT_TRUE(one == two);
        EXPECT_EQ(B, three.aiLayerHandle());

        // Disposing through two removes the host layer and the art in its group, and reaches the
        // other three copies.
        EXPECT_TRUE(two.dispose());
        EXPECT_FALSE(doc().layers.contains(B));
        EXPECT_FALSE(doc().tree.contains(art));
        for (Layer* l : {&one, &two, &three, &four}) {
            EXPECT_FALSE(l->valid());
            EXPECT_FALSE(l->isEmpty());
            EXPECT_EQ("", l->name());
            EXPECT_EQ(nullptr, l->aiLayerHandle());
        }
        // Disposed objects are equal to nothing, not even to themselves.
        EXPECT_FALSE(one == one);
        // A second dispose must fail without any host call.
        int before = doc().totalCalls();
        EXPECT_FALSE(one.dispose());
        EXPECT_EQ(before, doc().totalCalls());
    }
    // After B is gone, the count is 2: A and C.
    EXPECT_EQ(2u, doc().layers.count());
}

TEST_F(LayerRegistry, EmptyObjectsAnswerTheirDefaults)
{
    // A null handle and the default constructor both give empty objects that never register, so
    // the map stays null.
    Layer none(static_cast<_t_AILayerOpaque*>(nullptr));
    Layer blank;
    for (Layer* l : {&none, &blank}) {
        EXPECT_TRUE(l->isEmpty());
        EXPECT_FALSE(l->valid());
        EXPECT_EQ("", l->name());
        EXPECT_EQ(Color::black(), l->color());
        EXPECT_FALSE(l->visible());
        EXPECT_FALSE(l->editable());
        EXPECT_FALSE(l->locked());
        EXPECT_FALSE(l->active());
        EXPECT_EQ(nullptr, l->group());
        EXPECT_EQ(nullptr, l->parent());
        EXPECT_EQ(nullptr, l->sibling());
        EXPECT_FALSE(l->convertToGroup());
        EXPECT_FALSE(l->dispose());
        EXPECT_TRUE(l->begin().atEnd());
        EXPECT_EQ(nullptr, l->begin().layer());
    }
    EXPECT_TRUE(none == blank);
    EXPECT_FALSE(none == Layer(A));
    EXPECT_EQ(nullptr, LayerRegistry_::__map);
}

TEST_F(LayerRegistry, ALayerWithoutGroupArtStaysEmptyAndLeavesNothingBehind)
{
    // A deleted layer's handle: the host gives no group art for it.
    AILayerHandle gone = C;
    // After the delete, the host returns no group art for the handle, so wrapping it yields an
    // empty Layer.
    doc().deleteLayer(C);
    Layer byHandle(gone);
    EXPECT_TRUE(byHandle.isEmpty());

    nuv::plugin::Layer* impl = new nuv::plugin::Layer(gone);
    EXPECT_EQ(nullptr, impl->group());
    // The adoption takes impl by reference, deletes it because it has no group, and sets the
    // pointer to null.
    Layer adopted = __accessCtor(impl);
    EXPECT_TRUE(adopted.isEmpty());
    EXPECT_EQ(nullptr, impl);  // deleted by the adoption, which LeakSanitizer checks
    EXPECT_EQ(nullptr, LayerRegistry_::__map);
}

TEST_F(LayerRegistry, ANewLayerIsPlacedThroughTheCurrentDocument)
{
    Layer a(A);
    // AboveAllPaintOrder with no relative layer puts the new layer first. InsideOnTop of A makes A
    // its parent, and Below A puts it after the new top and A, at index 2.
    Layer top(AboveAllPaintOrder, nullptr);
    ASSERT_FALSE(top.isEmpty());
    EXPECT_EQ(top.aiLayerHandle(), doc().layers.nth(0));
    Layer inside(InsideOnTopPaintOrder, &a);
    ASSERT_FALSE(inside.isEmpty());
    EXPECT_EQ(A, inside.aiLayerHandle()->parent);
    Layer relative(BelowPaintOrder, &a);
    EXPECT_EQ(relative.aiLayerHandle(), doc().layers.nth(2));

    Layer empty;
    // A relative layer that is empty gives the host nothing to place against, so the result stays
    // empty.
    Layer refused(AbovePaintOrder, &empty);  // above nothing: the host refuses
    EXPECT_TRUE(refused.isEmpty());
    host.setCurrentDocument(nullptr);
    Layer noDocument(AboveAllPaintOrder, nullptr);
    EXPECT_TRUE(noDocument.isEmpty());
}

TEST_F(LayerProperties, SettersReachTheHostAndLockingLocksTheGroup)
{
    Layer b(B);
    struct Case {
        const char* what;
        void (*apply)(Layer&);
        bool visible;
    } cases[] = {
        {"hide", [](Layer& l) { l.hide(); }, false},
        {"show", [](Layer& l) { l.show(); }, true},
        {"setVisible(false)", [](Layer& l) { l.setVisible(false); }, false},
        {"setVisible(true)", [](Layer& l) { l.setVisible(true); }, true},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        c.apply(b);
        EXPECT_EQ(c.visible, B->visible);
        EXPECT_EQ(c.visible, b.visible());
    }

    EXPECT_TRUE(b.editable());
    // Locking sets the layer's editable flag to false and also sets the locked attribute on its
    // group art.
    b.setLocked(true);
    EXPECT_FALSE(B->editable);
    EXPECT_TRUE(doc().art(B->group)->attributes & kArtAttrLocked);
    EXPECT_TRUE(b.locked());
    EXPECT_FALSE(b.editable());
    // The layer alone unlocked still has a locked group: not editable.
    B->editable = true;
    EXPECT_FALSE(b.editable());
    b.setLocked(false);
    EXPECT_FALSE(doc().art(B->group)->attributes & kArtAttrLocked);
    EXPECT_TRUE(b.editable());

    b.setName("Ébauche ✓");
    EXPECT_EQ("Ébauche ✓", B->name);
    EXPECT_EQ("Ébauche ✓", b.name());

    b.setPreview(false);
    b.setPrinted(false);
    b.setDimsPlacedImages(true);
    EXPECT_FALSE(B->preview);
    EXPECT_FALSE(B->printed);
    EXPECT_TRUE(B->dimPlacedImages);
    EXPECT_FALSE(b.preview());
    EXPECT_FALSE(b.printed());
    EXPECT_TRUE(b.dimsPlacedImages());
}

TEST_F(LayerProperties, ColourTravelsIn16BitComponents)
{
    Layer a(A);
    // Components are scaled by 65535: 0.2, 0.4 and 0.6 give 13107, 26214 and 39321. The opacity of
    // 0.5 is not stored.
    a.setColor(Color(0.2, 0.4, 0.6, 0.5));
    EXPECT_EQ(13107, A->color.red);
    EXPECT_EQ(26214, A->color.green);
    EXPECT_EQ(39321, A->color.blue);
    A->color = AIRGBColor{65535, 1, 32768};
    // Reading divides by 65535, so 65535 gives 1.0 and 1 gives 1/65535. Opacity always reads back
    // as 1.
    Color c = a.color();
    EXPECT_DOUBLE_EQ(1.0, c.r);
    EXPECT_DOUBLE_EQ(1.0 / 65535, c.g);
    EXPECT_DOUBLE_EQ(32768.0 / 65535, c.b);
    EXPECT_DOUBLE_EQ(1.0, c.opacity);
}

TEST_F(LayerProperties, ArtQueriesActiveAndDeselectionDeepestFirst)
{
    Layer a(A), b(B);
    EXPECT_FALSE(a.hasArt());
    AIArtHandle own = add(kArtTypePath, A->group);
    AIArtHandle deep = add(kArtTypePath, A1a->group);
    AIArtHandle middle = add(kArtTypePath, A1->group);
    EXPECT_TRUE(a.hasArt());
    EXPECT_FALSE(b.hasArt());
    EXPECT_FALSE(a.hasSelectedArt());
    for (AIArtHandle h : {own, deep, middle})
        doc().art(h)->attributes |= kArtAttrSelected;
    EXPECT_TRUE(a.hasSelectedArt());

    // Deselection runs deepest first: A1a before A1, both before A2, and the layer itself last.
    a.deselectArt();
    for (AIArtHandle h : {own, deep, middle})
        EXPECT_FALSE(doc().art(h)->attributes & kArtAttrSelected);
    std::vector<AILayerHandle> expected = {A1a, A1, A2, A};
    EXPECT_EQ(expected, doc().layers.deselections);
    EXPECT_FALSE(a.hasSelectedArt());

    // active follows the host's current layer, which moves to B after setCurrentLayer.
    EXPECT_TRUE(a.active());
    EXPECT_FALSE(b.active());
    host.setCurrentLayer(B);
    EXPECT_TRUE(b.active());
    EXPECT_FALSE(a.active());
}

TEST_F(LayerNavigation, NeighboursParentsAndThePreorder)
{
    Layer a(A), a1(A1), a1a(A1a), c(C);
    // A top-level layer has no parent, A has no prior sibling, and C, the last layer, has no next
    // sibling.
    EXPECT_EQ("(none)", nameOf(a.parent()));
    EXPECT_EQ("A", nameOf(a1.parent()));
    EXPECT_EQ("A1", nameOf(a.firstChild()));
    EXPECT_EQ("(none)", nameOf(c.firstChild()));
    EXPECT_EQ("B", nameOf(a.sibling()));
    EXPECT_EQ("A2", nameOf(a1.sibling()));
    EXPECT_EQ("(none)", nameOf(a.priorSibling()));
    EXPECT_EQ("(none)", nameOf(c.sibling()));

    std::vector<std::string> order;
    std::unique_ptr<Layer> l(new Layer(a));
    while (l) {
        order.push_back(l->name());
        // Each step returns a new Layer that reset adopts, ending on null after C. Sublayers come
        // before the next sibling: A, A1, A1a, A2, B, C.
        l.reset(l->nextPreorderLayer());
    }
    std::vector<std::string> expected = {"A", "A1", "A1a", "A2", "B", "C"};
    EXPECT_EQ(expected, order);

    std::unique_ptr<Layer> group(a1a.parent());
    // The layer's group comes back as an Art wrapping the host group handle, marked as a layer
    // group.
    std::unique_ptr<Art> art(a.group());
    ASSERT_TRUE(art);
    EXPECT_EQ(A->group, art->aiArtHandle());
    EXPECT_TRUE(art->isLayerGroup());
}

TEST_F(LayerNavigation, TheIteratorWalksSiblingsBothWays)
{
    Layer b(B);
    Layer::Iterator it = b.begin();
    std::vector<std::string> seen;
    // The iterator walks siblings from B to the end, and at the end its layer is null.
    for (; !it.atEnd(); ++it)
        seen.push_back(nameOf(it.layer()));
    EXPECT_EQ((std::vector<std::string>{"B", "C"}), seen);
    EXPECT_EQ("(none)", nameOf(it.layer()));
    // Decrementing from the end steps back onto the last sibling, C. Two more decrements reach A,
    // the first top-level layer.
    --it;
    EXPECT_EQ("C", nameOf(it.layer()));
    --it;
    --it;
    EXPECT_EQ("A", nameOf(it.layer()));
    // Postfix decrement returns the position before the step. Stepping back past A reaches the
    // end, and ++ from there returns to A.
    Layer::Iterator before = it--;
    EXPECT_EQ("A", nameOf(before.layer()));
    EXPECT_TRUE(it.atEnd());
    ++it;
    EXPECT_EQ("A", nameOf(it.layer()));

    Layer::Iterator one = b.begin(), two = b.begin();
    EXPECT_TRUE(one == two);
    ++one;
    EXPECT_TRUE(one != two);
    two = one;
    EXPECT_TRUE(one == two);
    // Iterators over empty layers equal each other but no iterator over a real layer.
    EXPECT_FALSE(one == Layer().begin());
    EXPECT_TRUE(Layer().begin() == Layer().begin());

    Layer a1(A1);
    std::vector<std::string> sublayers;
    // Iteration stays at A1's own level: A1 and A2, without A1a inside A1.
    for (Layer::Iterator s = a1.begin(); !s.atEnd(); ++s)
        sublayers.push_back(nameOf(s.layer()));
    EXPECT_EQ((std::vector<std::string>{"A1", "A2"}), sublayers);
}

TEST_F(LayerNavigation, AnIteratorOutlivesTheLayerItWasBegunOn)
{
    std::unique_ptr<Layer> b(new Layer(B));
    Layer::Iterator it = b->begin();
    // The iterator holds its own position, so destroying the Layer it began on does not stop it.
    b.reset();
    EXPECT_EQ("B", nameOf(it.layer()));
    ++it;
    EXPECT_EQ("C", nameOf(it.layer()));
    --it;
    --it;
    EXPECT_EQ("A", nameOf(it.layer()));
}

TEST_F(LayerConversion, OnlyASublayerWithoutSublayersBecomesAGroup)
{
    Layer top(A), withChildren(A1);
    // A top-level layer and a sublayer that has sublayers of its own are both refused and left
    // unchanged.
    EXPECT_FALSE(top.convertToGroup());
    EXPECT_FALSE(top.isEmpty());
    EXPECT_FALSE(withChildren.convertToGroup());
    EXPECT_TRUE(doc().layers.contains(A1));

    AIArtHandle kept = add(kArtTypePath, A->group);
    AIArtHandle group = A2->group;
    Layer a2(A2);
    Layer earlier(a2);
    // A2 has no sublayers, so it converts. Its group art stays in A's group with no layer, and the
    // wrapper becomes empty.
    ASSERT_TRUE(a2.convertToGroup());
    EXPECT_TRUE(a2.isEmpty());
    EXPECT_FALSE(doc().layers.contains(A2));
    ASSERT_TRUE(doc().tree.contains(group));
    EXPECT_EQ(nullptr, doc().art(group)->layer);
    EXPECT_EQ(A->group, doc().art(group)->parent);

    // The copy made before answers as for a disposed layer and calls nothing: above all it
    // never reaches the parent layer that now holds the group art.
    int before = doc().totalCalls();
    // The copy is not empty, yet invalid, because it shares the implementation that the conversion
    // ended.
    EXPECT_FALSE(earlier.isEmpty());
    EXPECT_FALSE(earlier.valid());
    EXPECT_EQ("", earlier.name());
    EXPECT_EQ(nullptr, earlier.aiLayerHandle());
    EXPECT_FALSE(earlier.dispose());
    EXPECT_EQ(before, doc().totalCalls());
    EXPECT_TRUE(doc().layers.contains(A));
    EXPECT_TRUE(doc().tree.contains(kept));

    Layer a1a(A1a);
    // A1a converts as well, and its group now sits in A1's group.
    EXPECT_TRUE(a1a.convertToGroup());
    EXPECT_EQ(A1->group, doc().art(A1a->group)->parent);
}

// A sublayer the host (or another plug-in) turns into a group: the layer held answers as disposed
// and reaches neither the parent layer nor the group art.
TEST_F(LayerConversion, ASublayerTurnedIntoAGroupBehindOurBackAnswersAsDisposed)
{
    AIArtHandle kept = add(kArtTypePath, A->group);
    AIArtHandle group = A2->group;
    Layer held(A2);
    ASSERT_EQ("A2", held.name());
    // The host converts the layer directly, so the wrapper learns of it only when it is next used.
    ASSERT_TRUE(doc().layers.changeToGroup(A2));
    EXPECT_FALSE(held.valid());
    EXPECT_EQ("", held.name());
    EXPECT_FALSE(held.dispose());
    EXPECT_TRUE(doc().layers.contains(A));
    EXPECT_TRUE(doc().tree.contains(kept));
    EXPECT_TRUE(doc().tree.contains(group));
    EXPECT_EQ(A->group, doc().art(group)->parent);
}
