/*
 * Tests how Art objects are tied to host art handles through the __IntArtData registry. Objects
 * made for one handle share one implementation, counted per handle, and the map is erased when the
 * last one goes. Disposing through any object invalidates all of them. With the host handing freed
 * handle values out again, stale objects, iterators and hit data must never act on the new art at
 * that value. Also covers creation by paint order over locked and hidden layers, tree navigation,
 * clip groups, isolation, symbols, expansion followed through the identifier, and iterator walks.
 */
#include <functional>
#include <memory>

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/Sources/art/nuvpluginCurrentDocument.h"
#include "framework/Sources/art/nuvpluginLayer.h"
#include "framework/core/art/HitData.h"
#include "framework/core/art/Layer.h"
#include "framework/core/art/PathArt.h"
#include "framework/core/art/UID.h"
#include "framework/core/paint/Symbol.h"
#include "framework/core/prefs/ai/Dictionary.h"
#include "platform/host/model/DataTable.h"
#include "tests/art/DocumentFixture.h"

using namespace nuv::core;
typedef nuv::core::__IntArtData::Registry Registry;

class ArtRegistry : public DocumentFixture {};
class ArtTree : public ArtFixture {};
class ArtIterator : public ArtFixture {};

// a, b and c all count toward h; c copies b and shares the same implementation as a.
TEST_F(ArtRegistry, CopiesShareOneEntryAndTheLastOneErasesIt)
{
    AIArtHandle h = add(kArtTypePath, layerGroup());
    {
        Art a(h);
        Art b(h);
        Art c(b);
        EXPECT_EQ(3, Registry::count(h));
        EXPECT_EQ(a.__impl(), c.__impl());
        // Self-assignment leaves the count at 3.
        c = c;
        EXPECT_EQ(3, Registry::count(h));
        // Disposed through a, b turns invalid too; c still holds the handle value, so it is not
        // empty.
        EXPECT_TRUE(a.dispose());
        EXPECT_FALSE(b.valid());
        EXPECT_FALSE(c.isEmpty());
        EXPECT_EQ(h, c.aiArtHandle());
        int before = doc().totalCalls();
        // A second disposal answers false. It and the reads after it make no host call: area 0,
        // parent null.
        EXPECT_FALSE(b.dispose());
        EXPECT_FALSE(b.valid());
        EXPECT_EQ(0.0, b.area());
        EXPECT_EQ(nullptr, b.parent());
        EXPECT_EQ(before, doc().totalCalls());
    }
    // With the last object gone out of scope the registry's map is erased entirely.
    EXPECT_EQ(nullptr, Registry::__map);
}

TEST_F(ArtRegistry, AdoptionHandsBackTheRegisteredImplementation)
{
    AIArtHandle h = add(kArtTypePath, layerGroup());
    Art a(h);
    nuv::plugin::Art* mine = new nuv::plugin::Art(h);
    Art b = __accessCtor(mine);
    // Adopting a plugin object for a registered handle leaves it as the one implementation a also
    // answers, so a and b compare equal.
    EXPECT_EQ(a.__impl(), mine);
    EXPECT_EQ(a, b);

    // An implementation on a null handle gives an empty Art; the test deletes it itself
    // afterwards.
    nuv::plugin::Art* none = new nuv::plugin::Art(nullptr);
    Art empty = __accessCtor(none);
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(nullptr, empty.path());
    delete none;
}

TEST_F(ArtRegistry, EmptyObjectsAnswerDefaults)
{
    Art e;
    EXPECT_TRUE(e.isEmpty());
    EXPECT_EQ(Art(), e);
    EXPECT_NE(Art(add(kArtTypePath, layerGroup())), e);
    // An empty Art reads as opacity 1, type 0 and no uid, yet still has a path facet, unlike the
    // empty Art made with no document.
    EXPECT_EQ(1.0, e.opacity());
    EXPECT_EQ(ArtType(0), e.artType());
    EXPECT_EQ(nullptr, e.uid());
    EXPECT_NE(nullptr, e.path());
    EXPECT_FALSE(e.valid());
    EXPECT_TRUE(e.begin().atEnd());
}

// Mended: a reused handle value no longer joins the entry of the art disposed under it.
TEST_F(ArtRegistry, ReusedHandleValueGetsAFreshImplementation)
{
    // The host now hands out the last freed value next; ArtFixture's teardown turns this off
    // again.
    host::ArtTree::reuseFreedHandles(true);
    AIArtHandle h = add(kArtTypePath, layerGroup());
    Art old(h);
    ASSERT_TRUE(old.dispose());
    AIArtHandle again = add(kArtTypeGroup, layerGroup());
    // Confirms the group really took the disposed path's value.
    ASSERT_EQ(h, again);
    Art fresh(again);
    EXPECT_TRUE(fresh.valid());
    EXPECT_EQ(GroupArtType, fresh.artType());
    EXPECT_FALSE(old.valid());
    EXPECT_NE(old.__impl(), fresh.__impl());
    // Only fresh counts toward h, though old still exists: old's entry was taken off the value.
    EXPECT_EQ(1, Registry::count(h));
}

// With the host handing freed values out again, a stale object never reaches the art that gets
// its value: expanded art takes its entry along, and disposed art is no reference.
// Mended: disposed art was still handed to the host as a symbol's art, a pattern's art, an
// instance's reference, the art to isolate and the instance to edit; and a hit result kept a
// private copy of its art, which went on to answer the art that took the value.
TEST_F(ArtRegistry, StaleObjectsNeverReachTheArtThatTakesTheirHandle)
{
    host::ArtTree::reuseFreedHandles(true);
    // The group the reused value's art goes into, so that a placement beside it shows.
    AIArtHandle box = add(kArtTypeGroup, layerGroup());
    typedef std::function<AIArtHandle(AIArtHandle parent)> Make;
    // Uses the case's own make, so the reused art is of the same kind as the stale art.
    auto reuse = [&](AIArtHandle freed, Make const& make) {
        AIArtHandle again = make ? make(box) : add(kArtTypePath, box);
        EXPECT_EQ(freed, again);
        return again;
    };
    // What the stale art and the art given its value are, when not an empty path.
    auto path = [&](std::vector<AIRealPoint> pts) {
        return [this, pts](AIArtHandle parent) {
            AIArtHandle a = add(kArtTypePath, parent);
            for (AIRealPoint p : pts)
                doc().art(a)->segments.push_back(AIPathSegment{p, p, p, true});
            return a;
        };
    };
    // Ignores the parent; the text model makes the frame with "ab cd" as its story.
    Make frame = [&](AIArtHandle) { return doc().text.newTextFrame("ab cd"); };
    Make group = [&](AIArtHandle parent) { return add(kArtTypeGroup, parent); };
    // A hit on the stale art, taken while it lived.
    std::unique_ptr<HitData> hit;
    auto hitOn = [&](double x, double y, HitRequest request) {
        // The hit is taken on the stale art while it still exists; asserting hit() here means
        // later answers come from staleness, not from a miss.
        return [&hit, x, y, request](Art& stale) {
            hit.reset(new HitData(&stale, ArtboardPoint(x, y), request, 2, false));
            ASSERT_TRUE(hit->hit());
        };
    };
    auto anchors = [&](AIArtHandle a) {
        std::vector<std::pair<float, float>> out;
        for (AIPathSegment const& s : doc().art(a)->segments)
            out.push_back({s.p.h, s.p.v});
        return out;
    };
    // A symbol made from a new path in the layer, so it does not depend on the stale art.
    auto symbol = [&]() { return Symbol::create(Art(add(kArtTypePath, layerGroup()))); };
    struct Case {
        const char* name;
        std::function<void(Art& stale, AIArtHandle reused)> use;
        std::function<void(AIArtHandle reused, Art& stale)> check;
        // A null make means an empty path; before runs after the stale Art is made and before it
        // is disposed.
        Make make = nullptr;
        std::function<void(Art& stale)> before = nullptr;
    } cases[] = {
        {"expand: the entry follows the result",
         [&](Art&, AIArtHandle) {},
         [&](AIArtHandle reused, Art& stale) {
             // The stale object followed the expansion to its group result; the path now at the
             // old value gets its own implementation.
             Art fresh(reused);
             EXPECT_NE(stale.__impl(), fresh.__impl());
             EXPECT_TRUE(fresh.dispose());
             EXPECT_TRUE(stale.valid());
             EXPECT_EQ(GroupArtType, stale.artType());
             // The stale object is still the registered implementation at its new handle.
             EXPECT_EQ(stale.__impl(), Art(stale.aiArtHandle()).__impl());
         }},
        {"creation beside disposed art",
         [&](Art& stale, AIArtHandle) {
             // Placed relative to disposed art, the new path must not land in box next to the
             // reused art.
             Art made(PathArtType, AbovePaintOrder, &stale);
             ASSERT_FALSE(made.isEmpty());
             EXPECT_NE(box, doc().art(made.aiArtHandle())->parent);
         },
         nullptr},
        {"duplicate beside disposed art",
         [&](Art& stale, AIArtHandle) {
             std::unique_ptr<Art> copy(Art(add(kArtTypePath, layerGroup())).duplicate(AbovePaintOrder, &stale));
             ASSERT_TRUE(copy);
             EXPECT_NE(box, doc().art(copy->aiArtHandle())->parent);
         },
         nullptr},
        {"reorder beside disposed art",
         [&](Art& stale, AIArtHandle) {
             AIArtHandle moved = add(kArtTypePath, layerGroup());
             Art(moved).reorder(AbovePaintOrder, &stale);
             // Reordering beside disposed art leaves the moved path in the layer.
             EXPECT_EQ(layerGroup(), doc().art(moved)->parent);
         },
         nullptr},
        {"point text beside disposed art",
         [&](Art& stale, AIArtHandle) {
             Art text(ArtboardPoint(10, -10), HorizontalTextOrientation, AbovePaintOrder, &stale);
             ASSERT_FALSE(text.isEmpty());
             EXPECT_NE(box, doc().art(text.aiArtHandle())->parent);
         },
         nullptr},
        {"iterator begun on disposed art",
         [&](Art&, AIArtHandle) {},
         nullptr},
        {"a symbol made of disposed art",
         [&](Art& stale, AIArtHandle) {
             int made = calls("NewSymbolPattern");
             EXPECT_TRUE(Symbol::create(stale).isEmpty());
             // No symbol is made and the host is never asked.
             EXPECT_EQ(made, calls("NewSymbolPattern"));
         },
         nullptr},
        {"a symbol's definition made of disposed art",
         [&](Art& stale, AIArtHandle) {
             Symbol s = symbol();
             std::unique_ptr<Art> before(s.sourceArt());
             ASSERT_TRUE(before);
             s.setSourceArt(stale);
             std::unique_ptr<Art> after(s.sourceArt());
             // Setting disposed art as the source leaves the previous source art in place.
             EXPECT_TRUE(after && *after == *before);
             EXPECT_TRUE(s.dispose());
         },
         nullptr},
        {"a symbol's instance placed beside disposed art",
         [&](Art& stale, AIArtHandle) {
             Symbol s = symbol();
             std::unique_ptr<Art> made(s.newInstance(ArtboardPoint(0, 0), AbovePaintOrder, &stale));
             ASSERT_TRUE(made);
             // The instance gets no prep and is not placed in box next to the reused art.
             EXPECT_EQ(nullptr, doc().art(made->aiArtHandle())->prep);
             EXPECT_NE(box, doc().art(made->aiArtHandle())->parent);
             EXPECT_TRUE(s.dispose());
         },
         nullptr},
        {"a pattern's art made of disposed art",
         [&](Art& stale, AIArtHandle) {
             Pattern p = Pattern::create();
             Art art(add(kArtTypePath, layerGroup()));
             p.setSourceArt(art);
             std::unique_ptr<Art> before(p.sourceArt());
             ASSERT_TRUE(before);
             p.setSourceArt(stale);
             std::unique_ptr<Art> after(p.sourceArt());
             EXPECT_TRUE(after && *after == *before);
             EXPECT_TRUE(p.dispose());
         },
         nullptr},
        {"disposed art isolated",
         [&](Art& stale, AIArtHandle) {
             // Isolation is refused and nothing is isolated; stale and reused art are both groups
             // here.
             EXPECT_FALSE(current()->enterIsolationMode(stale, false));
             EXPECT_EQ(nullptr, doc().isolatedArt);
         },
         nullptr, group},
        // An instance that ended is no instance: the symbol is edited as without one.
        {"symbol editing of disposed art",
         [&](Art& stale, AIArtHandle) {
             Symbol s = symbol();
             // Editing still starts, as it would with no instance given.
             EXPECT_TRUE(current()->enterSymbolEditingMode(s, &stale));
             EXPECT_TRUE(s.isBeingEdited());
             current()->exitSymbolEditingMode();
             EXPECT_TRUE(s.dispose());
         },
         nullptr},
        {"a symbol edited with disposed art",
         [&](Art& stale, AIArtHandle) {
             Symbol s = symbol();
             EXPECT_TRUE(s.setBeingEdited(&stale));
             EXPECT_TRUE(s.isBeingEdited());
             current()->exitSymbolEditingMode();
             EXPECT_TRUE(s.dispose());
         },
         nullptr},
        {"the art of a hit on disposed art",
         [&](Art&, AIArtHandle) {
             // Once its art is disposed the hit answers no hit and no art, even though the value
             // now holds a path again.
             EXPECT_FALSE(hit->hit());
             EXPECT_FALSE(hit->art());
         },
         nullptr, path({{0, 0}, {20, 0}}), hitOn(10, 0, AnchorAndSegmentRequest)},
        {"the segment of a hit on disposed art",
         [&](Art&, AIArtHandle) {
             EXPECT_FALSE(hit->bezier());
             EXPECT_EQ(-1, hit->segIndex());
         },
         nullptr, path({{0, 0}, {20, 0}}), hitOn(10, 0, AnchorAndSegmentRequest)},
        {"the character under a hit on disposed art",
         [&](Art&, AIArtHandle) { EXPECT_FALSE(hit->textRange()); },
         nullptr, frame, hitOn(21, -94, AnchorPointRequest)},
        {"a trim at a hit on disposed art",
         [&](Art&, AIArtHandle reused) {
             auto before = anchors(reused);
             Art art(reused), piece;
             // Trimming the reused path at the stale hit answers nonzero, gives no piece and
             // leaves the anchors unchanged.
             EXPECT_NE(0, art.path()->trim(*hit, true, PathArt::BothTrimDirections, false, piece));
             EXPECT_TRUE(piece.isEmpty());
             EXPECT_EQ(before, anchors(reused));
         },
         nullptr, path({{0, 0}, {20, 0}}), hitOn(10, 0, AnchorAndSegmentRequest)},
        {"an extension to a hit on disposed art",
         [&](Art&, AIArtHandle) {
             // A horizontal path from 0 to 50; the stale hit was on a vertical line at x 80.
             Art art(path({{0, 0}, {50, 0}})(layerGroup()));
             auto before = anchors(art.aiArtHandle());
             HitData from(&art, ArtboardPoint(40, 0), AnchorAndSegmentRequest, 2, false);
             // Extending toward the stale hit answers nonzero and leaves the anchors unchanged.
             EXPECT_NE(0, art.path()->extend(from, *hit, false));
             EXPECT_EQ(before, anchors(art.aiArtHandle()));
             EXPECT_TRUE(art.dispose());
         },
         nullptr, path({{80, -50}, {80, 50}}), hitOn(80, 20, AnchorAndSegmentRequest)},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        AIArtHandle h = c.make ? c.make(layerGroup()) : add(kArtTypePath, layerGroup());
        Art stale(h);
        if (c.before)
            c.before(stale);
        // Begun before disposal, so the iterator holds the stale art through what follows.
        Art::Iterator it = stale.begin();
        // Cases named with the "expand" prefix expand instead of disposing; rfind at 0 tests for
        // the prefix.
        bool expanding = std::string(c.name).rfind("expand", 0) == 0;
        if (expanding) {
            // Expansion moves the stale object onto a new handle, freeing h for the reused art.
            stale.expand(Art::StrokeExpandOption, 0);
            ASSERT_NE(h, stale.aiArtHandle());
        } else {
            ASSERT_TRUE(stale.dispose());
        }
        AIArtHandle reused = reuse(h, c.make);
        c.use(stale, reused);
        if (c.check)
            c.check(reused, stale);
        // Only for disposed art: the iterator's art must be invalid and must not share the reused
        // art's implementation.
        if (!expanding) {
            std::unique_ptr<Art> first(it.art());
            ASSERT_TRUE(first);
            EXPECT_FALSE(first->valid());
            EXPECT_NE(Art(reused).__impl(), first->__impl());
        }
        // Clears the hit before the next case. Some checks already disposed the reused art, hence
        // the tree lookup before disposing it.
        hit.reset();
        if (doc().tree.node(reused))
            doc().disposeArt(reused);
    }
}

// Mended: expanded art whose result takes the value of disposed art still held stays the one
// implementation of its result; the disposed art's entry is the one taken off that value.
TEST_F(ArtRegistry, ExpandedArtTakesTheValueOfDisposedArtStillHeld)
{
    host::ArtTree::reuseFreedHandles(true);
    AIArtHandle h = add(kArtTypePath, layerGroup());
    Art disposed(h);
    Art expanding(add(kArtTypePath, layerGroup()));
    ASSERT_TRUE(disposed.dispose());
    // The expansion result takes the value freed by disposed, still held.
    expanding.expand(Art::StrokeExpandOption, 0);
    ASSERT_EQ(h, expanding.aiArtHandle());
    Art joined(h);
    EXPECT_EQ(expanding.__impl(), joined.__impl());
    EXPECT_TRUE(joined.valid());
    EXPECT_FALSE(disposed.valid());
    // expanding and joined count toward h; disposed's entry was taken off the value.
    EXPECT_EQ(2, Registry::count(h));
    // Disposed through the join, the expanded art is invalid through every object of it: a group
    // that takes the value next is no one's to dispose.
    EXPECT_TRUE(joined.dispose());
    EXPECT_FALSE(expanding.valid());
    // The group takes h next; neither old object may dispose it, so it stays in the tree.
    AIArtHandle group = add(kArtTypeGroup, layerGroup());
    add(kArtTypePath, group);
    EXPECT_FALSE(expanding.dispose());
    EXPECT_FALSE(disposed.dispose());
    EXPECT_NE(nullptr, doc().tree.node(group));
}

TEST_F(ArtTree, CreationByPaintOrder)
{
    // Layers: 0 "Top", 1 "Layer 1"; the table locks or hides some of them.
    AILayerHandle bottom = layer1();
    AILayerHandle top = doc().newLayer("Top");
    struct Case {
        bool topLocked, topHidden, bottomLocked;
        PaintOrder order;
        // onTop: whether the art is first (top) or last among its group's children.
        int layerIndex;  // where the art lands, -1 a new layer on top, -2 a new one at the bottom
        bool onTop;
    } cases[] = {
        {false, false, false, AbovePaintOrder, 0, true},
        {false, false, false, BelowPaintOrder, 1, false},
        {true, false, false, AbovePaintOrder, 1, true},
        {false, true, false, InsideOnTopPaintOrder, 1, true},
        {false, false, true, BelowAllPaintOrder, 0, false},
        {false, false, false, InsideOnBottomPaintOrder, 1, false},
        {false, true, false, AboveAllPaintOrder, 1, true},
        {false, true, true, BelowPaintOrder, -2, false},
        {true, false, true, AbovePaintOrder, -1, true},
    };
    int row = 0;
    for (auto const& c : cases) {
        SCOPED_TRACE(row++);
        // Layers that earlier rows added take no art.
        for (size_t i = 0; i < doc().layers.count(); ++i)
            doc().layers.nth(i)->editable = false;
        top->editable = !c.topLocked;
        top->visible = !c.topHidden;
        bottom->editable = !c.bottomLocked;
        size_t layers = doc().layers.count();
        Art art(PathArtType, c.order, nullptr);
        ASSERT_FALSE(art.isEmpty());
        host::ArtNode* n = doc().art(art.aiArtHandle());
        // -1 maps to index 0; -2 maps to the old count, the index of a layer added at the bottom.
        size_t index = c.layerIndex == -1 ? 0 : c.layerIndex == -2 ? layers : (size_t)c.layerIndex;
        AIArtHandle group = layerGroup(index);
        if (c.layerIndex < 0) {
            EXPECT_EQ(layers + 1, doc().layers.count());
        }
        ASSERT_EQ(group, n->parent);
        auto const& kids = children(group);
        // front() is the top of the paint order.
        EXPECT_EQ(art.aiArtHandle(), c.onTop ? kids.front() : kids.back());
        std::unique_ptr<Layer> l(art.layer());
        ASSERT_TRUE(l);
        EXPECT_EQ(doc().layers.layerOf(group), l->aiLayerHandle());
        art.dispose();
    }
}

TEST_F(ArtTree, InsideOrdersOnlyGoIntoUnlockedContainers)
{
    Art group(GroupArtType, AbovePaintOrder, nullptr);
    Art path(PathArtType, InsideOnTopPaintOrder, &group);
    EXPECT_EQ(group.aiArtHandle(), doc().art(path.aiArtHandle())->parent);
    // InsideOnTop of a path goes inside the path's parent, on top.
    Art above(PathArtType, InsideOnTopPaintOrder, &path);
    EXPECT_EQ(group.aiArtHandle(), doc().art(above.aiArtHandle())->parent);
    EXPECT_EQ(above.aiArtHandle(), children(group.aiArtHandle()).front());
    group.setLocked(true);
    // A locked group takes nothing inside; the art lands in the group's parent instead, next after
    // the group in its children, which is just below it.
    Art besideLocked(PathArtType, InsideOnBottomPaintOrder, &group);
    EXPECT_EQ(layerGroup(), doc().art(besideLocked.aiArtHandle())->parent);
    EXPECT_EQ(1, doc().tree.indexOf(besideLocked.aiArtHandle()) - doc().tree.indexOf(group.aiArtHandle()));
}

TEST_F(ArtTree, NoDocumentLeavesAnEmptyObjectWithoutFacets)
{
    host.setCurrentDocument(nullptr);
    // Without a document the Art is empty and, unlike a default empty Art, has no path or text
    // facet.
    Art art(PathArtType, AbovePaintOrder, nullptr);
    EXPECT_TRUE(art.isEmpty());
    EXPECT_EQ(nullptr, art.path());
    EXPECT_EQ(nullptr, art.text());
    Art text(ArtboardPoint(1, 2), VerticalTextOrientation, AbovePaintOrder, nullptr);
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(ArtTree, PointTextAndPluginGroup)
{
    Art text(ArtboardPoint(10, 20), VerticalTextOrientation, AbovePaintOrder, nullptr);
    ASSERT_EQ(TextFrameArtType, text.artType());
    host::ArtNode* n = doc().art(text.aiArtHandle());
    EXPECT_EQ(10.0f, n->anchor.h);
    // Artboard y 20 is stored as host v -20; the vertical orientation is stored as 1.
    EXPECT_EQ(-20.0f, n->anchor.v);
    EXPECT_EQ(1, n->orientation);
    Art custom(PluginGroupArtType, AbovePaintOrder, nullptr);
    // Creating a plug-in group makes exactly one UseAIPluginGroup call.
    EXPECT_EQ(1, calls("UseAIPluginGroup"));
}

TEST_F(ArtTree, DuplicateReorderNeighboursAndChildren)
{
    AIArtHandle g = add(kArtTypeGroup, layerGroup());
    AIArtHandle a = add(kArtTypePath, g);
    AIArtHandle b = add(kArtTypePath, g);
    Art group(g), first(a), second(b);
    EXPECT_EQ(2u, group.childCount());
    std::unique_ptr<Art> fc(group.firstChild()), lc(group.lastChild()), sib(first.sibling()), pri(second.priorSibling());
    std::unique_ptr<Art> par(first.parent());
    EXPECT_EQ(first, *fc);
    EXPECT_EQ(second, *lc);
    EXPECT_EQ(second, *sib);
    EXPECT_EQ(first, *pri);
    EXPECT_EQ(group, *par);
    EXPECT_EQ(nullptr, std::unique_ptr<Art>(second.sibling()));

    // Moving second above first makes b the front child.
    second.reorder(AbovePaintOrder, &first);
    EXPECT_EQ(b, children(g).front());
    // Duplicated below second, the copy lands between b and a, at index 1.
    std::unique_ptr<Art> copy(first.duplicate(BelowPaintOrder, &second));
    ASSERT_TRUE(copy);
    EXPECT_EQ(3u, group.childCount());
    EXPECT_EQ(copy->aiArtHandle(), children(g)[1]);

    // A path has no children to dispose, so it answers false.
    EXPECT_FALSE(first.disposeChildren());
    // Disposing the group's children invalidates objects held for them; an already empty group
    // still answers true.
    EXPECT_TRUE(group.disposeChildren());
    EXPECT_EQ(0u, group.childCount());
    EXPECT_FALSE(first.valid());
    EXPECT_TRUE(group.disposeChildren());
    EXPECT_TRUE(group.isLayerGroup() == false);
    EXPECT_TRUE(Art(layerGroup()).isLayerGroup());
}

TEST_F(ArtTree, ClipGroupIsolationAndSymbols)
{
    AIArtHandle outer = add(kArtTypeGroup, layerGroup());
    AIArtHandle inner = add(kArtTypeGroup, outer);
    AIArtHandle leaf = add(kArtTypePath, inner);
    Art o(outer), i(inner), p(leaf);
    o.setIsClipGroup(true);
    EXPECT_TRUE(o.isClipGroup());
    // A path cannot become a clip group; of the two calls only the group's reaches the host.
    p.setIsClipGroup(true);
    EXPECT_FALSE(p.isClipGroup());
    EXPECT_EQ(0, calls("SetGroupClipped") - 1);

    // A path cannot be isolated: the climb isolates its group.
    EXPECT_TRUE(p.canIsolate());
    // The path cannot be isolated itself, so the climb isolates its parent group.
    EXPECT_TRUE(p.isolate(false));
    EXPECT_EQ(inner, doc().isolatedArt);
    EXPECT_TRUE(i.isIsolated());
    EXPECT_TRUE(p.isIsolated());
    EXPECT_FALSE(o.isIsolated());
    // Art inside the isolated group counts as isolated at any depth.
    doc().isolatedArt = outer;
    EXPECT_TRUE(p.isIsolated());
    EXPECT_FALSE(Art(layerGroup()).canIsolate());

    void* s1 = doc().newResource(host::HostDocument::SymbolResource, "One");
    void* s2 = doc().newResource(host::HostDocument::SymbolResource, "Two");
    AIArtHandle inst = add(kArtTypeSymbol, layerGroup(), AIRealRect{0, 10, 10, 0});
    doc().art(inst)->symbol = static_cast<AIPatternHandle>(s1);
    Art instance(inst);
    std::unique_ptr<Symbol> sym(instance.symbol());
    ASSERT_TRUE(sym);
    EXPECT_EQ(s1, sym->aiPatternHandle());
    Symbol other = *std::unique_ptr<Symbol>(Art(inst).symbol());
    // setSymbol fails on a path and with an empty Symbol.
    EXPECT_FALSE(p.setSymbol(other));
    EXPECT_FALSE(instance.setSymbol(Symbol()));
    // The instance points at s2 just long enough to fetch a Symbol for it, then is set back to s1.
    doc().art(inst)->symbol = static_cast<AIPatternHandle>(s2);
    std::unique_ptr<Symbol> two(instance.symbol());
    doc().art(inst)->symbol = static_cast<AIPatternHandle>(s1);
    // Setting that Symbol moves the instance to s2.
    EXPECT_TRUE(instance.setSymbol(*two));
    EXPECT_EQ(s2, doc().art(inst)->symbol);
}

TEST_F(ArtTree, ExpandFollowsTheIdentifier)
{
    AIArtHandle h = add(kArtTypeTextFrame, layerGroup(), AIRealRect{0, 10, 20, 0});
    Art art(h);
    Art copy(art);
    // Asks for a dictionary before expanding and frees only the returned object.
    delete art.dictionary();
    art.expand(Art::TextExpandOption | Art::OneAtATimeExpandOption, 2);
    EXPECT_EQ(0x4002, doc().lastExpandFlags);
    EXPECT_TRUE(art.valid());
    // The object followed the expansion to its new handle through the identifier; copy shares it,
    // so it sees the group type too.
    EXPECT_NE(h, art.aiArtHandle());
    EXPECT_EQ(GroupArtType, copy.artType());
    EXPECT_EQ(1u, art.childCount());
    std::unique_ptr<UID> id(art.uid());
    ASSERT_TRUE(id);
    std::unique_ptr<Art> carrier(id->art());
    EXPECT_EQ(art.aiArtHandle(), carrier->aiArtHandle());
    // The dictionary kept for the replaced art is not the result's.
    std::unique_ptr<nuv::core::ai::Dictionary> dict(art.dictionary());
    ASSERT_TRUE(dict);
    // After expansion the dictionary is the one the host keeps for the result's handle.
    EXPECT_EQ(host.data().artDictionary(host.currentDocument(), art.aiArtHandle()), dict->aiDictionaryRef());
}

// Mended: an expansion the object cannot follow leaves it invalid, not on the replaced handle.
TEST_F(ArtTree, ExpandWithoutAnIdentifierMarksTheObjectInvalid)
{
    AIArtHandle h = add(kArtTypeTextFrame, layerGroup(), AIRealRect{0, 10, 20, 0});
    Art art(h);
    // Without the UID suite the expansion cannot be followed, so the object turns invalid.
    host.refuseSuite("AI UID Utils Suite");
    art.expand(Art::TextExpandOption, 0);
    EXPECT_FALSE(art.valid());
    int before = doc().totalCalls();
    // Width reads 0 without any host call.
    EXPECT_EQ(0.0, art.width());
    EXPECT_EQ(before, doc().totalCalls());
}

TEST_F(ArtIterator, WalksBothWays)
{
    AIArtHandle g = add(kArtTypeGroup, layerGroup());
    AIArtHandle k[3] = {add(kArtTypePath, g), add(kArtTypePath, g), add(kArtTypePath, g)};
    Art last(k[2]);
    // Begun on the last child, one step forward reaches the end.
    Art::Iterator it = last.begin();
    EXPECT_FALSE(it.atEnd());
    ++it;
    EXPECT_TRUE(it.atEnd());
    EXPECT_EQ(nullptr, it.art());
    // Stepping back from the end returns to the last child.
    --it;
    EXPECT_EQ(k[2], std::unique_ptr<Art>(it.art())->aiArtHandle());
    --it;
    --it;
    EXPECT_EQ(k[0], std::unique_ptr<Art>(it.art())->aiArtHandle());
    // Postfix answers the position before the step.
    Art::Iterator post = it++;
    EXPECT_EQ(k[0], std::unique_ptr<Art>(post.art())->aiArtHandle());
    EXPECT_EQ(k[1], std::unique_ptr<Art>(it.art())->aiArtHandle());
    EXPECT_TRUE(it != post);
    Art::Iterator same = Art(k[1]).begin();
    // Iterators compare by position, whatever Art they were begun on.
    EXPECT_TRUE(it == same);

    Art::Iterator none = Art().begin();
    EXPECT_TRUE(none.atEnd());
    // An iterator on empty Art stays at the end whichever way it steps.
    ++none;
    --none;
    EXPECT_TRUE(none.atEnd());
}

// Mended: the iterator keeps its start registered, so it outlives the Art it was begun on.
TEST_F(ArtIterator, OutlivesTheArtItWasBegunOn)
{
    AIArtHandle g = add(kArtTypeGroup, layerGroup());
    AIArtHandle a = add(kArtTypePath, g);
    AIArtHandle b = add(kArtTypePath, g);
    std::unique_ptr<Art> start(new Art(a));
    Art::Iterator it = start->begin();
    // Built straight from the Art; both iterators must keep working after that Art is deleted.
    Art::Iterator kept(*start);
    start.reset();
    EXPECT_EQ(a, std::unique_ptr<Art>(kept.art())->aiArtHandle());
    ++kept;
    EXPECT_EQ(b, std::unique_ptr<Art>(kept.art())->aiArtHandle());
}

// Mended: an iterator and every copy of it hold their art registered like every Art, so art
// disposed through another object is invalid through them, also once a new group has its value.
TEST_F(ArtIterator, DisposedArtIsInvalidThroughEveryIteratorAndCopy)
{
    host::ArtTree::reuseFreedHandles(true);
    struct Case {
        const char* name;
        // Whether the art disposed is the next sibling, which the iterator then steps onto.
        bool next;
        std::function<Art::Iterator*(Art::Iterator& it, AIArtHandle start)> derive;
    };
    // Each case derives a second iterator from it in an inner scope, so the original is gone
    // before the art is disposed.
    const Case cases[] = {
        {"copy", false, [](Art::Iterator& it, AIArtHandle) { return new Art::Iterator(it); }},
        {"value of a postfix step", false, [](Art::Iterator& it, AIArtHandle) { return new Art::Iterator(it++); }},
        {"assignment", false,
         [](Art::Iterator& it, AIArtHandle) {
             Art::Iterator* a = new Art::Iterator(Art());
             *a = it;
             return a;
         }},
        {"next sibling", true, [](Art::Iterator&, AIArtHandle start) { return new Art::Iterator(Art(start)); }},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        AIArtHandle g = add(kArtTypeGroup, layerGroup());
        AIArtHandle a = add(kArtTypePath, g);
        AIArtHandle b = add(kArtTypePath, g);
        std::unique_ptr<Art::Iterator> derived;
        {
            Art::Iterator it = Art(a).begin();
            derived.reset(c.derive(it, a));
        }
        // In the next-sibling case, b is disposed and the derived iterator steps onto it
        // afterwards.
        AIArtHandle victim = c.next ? b : a;
        ASSERT_TRUE(Art(victim).dispose());
        // The new group takes the victim's value and gets two children, so a disposal that reached
        // it would show.
        AIArtHandle group = add(kArtTypeGroup, layerGroup());
        ASSERT_EQ(victim, group);
        add(kArtTypePath, group);
        add(kArtTypePath, group);
        if (c.next)
            ++*derived;
        std::unique_ptr<Art> on(derived->art());
        ASSERT_TRUE(on);
        // The iterator answers an object on the old value that is invalid and cannot dispose.
        EXPECT_EQ(victim, on->aiArtHandle());
        EXPECT_FALSE(on->valid());
        EXPECT_FALSE(on->dispose());
        host::ArtNode* left = doc().art(group);
        EXPECT_NE(nullptr, left);
        // The group and both its children are untouched.
        EXPECT_EQ(2u, left ? left->children.size() : 0u);
    }
}
