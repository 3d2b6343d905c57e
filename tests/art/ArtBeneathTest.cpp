// Art and layers the host frees with something above them (a group, a layer, a symbol, a mask or
// the art it masks, art that replaces them): objects kept of them answer as disposed, and never for
// the art or layer that takes their value next.
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "framework/Sources/paint/nuvpluginSymbol.h"
#include "framework/core/art/CustomArt.h"
#include "framework/core/art/Layer.h"
#include "framework/core/art/MaskArt.h"
#include "framework/core/art/PlacedArt.h"
#include "framework/core/paint/Pattern.h"
#include "framework/core/paint/Symbol.h"
#include "tests/art/ArtFixture.h"

using namespace nuv::core;

namespace {

// Fixture for art and layers freed from above. Each test keeps an object of art or a layer, frees
// something over it, then makes new art or layers until one reuses the freed handle value, and
// checks that the kept object stays apart from it.
class ArtBeneath : public ArtFixture {
protected:
    void SetUp() override
    {
        ArtFixture::SetUp();
        // The checks depend on a freed handle value coming back for new art or layers. Without
        // reuse, a stale object could never share a value with live art, and `pathAt` and
        // `layerAt` would not find one.
        host::ArtTree::reuseFreedHandles(true);
    }
    // New paths on the first layer until one takes the value gone (values freed after it come
    // back first); the others in made.
    AIArtHandle pathAt(AIArtHandle gone, std::vector<AIArtHandle>& made)
    {
        // Eight tries allow for values freed after `gone`, which come back before it. If none of
        // the eight takes `gone`'s value, nullptr is returned and the caller's ASSERT_EQ stops
        // that case.
        for (int i = 0; i < 8; ++i) {
            AIArtHandle a = add(kArtTypePath, layerGroup());
            // Every path made goes into `made`, including ones that missed, so the caller can
            // dispose all of them after the case.
            made.push_back(a);
            if (a == gone)
                return a;
        }
        return nullptr;
    }
    // A new symbol with an instance in the first layer, which it answers; end disposes the
    // symbol, holding an object of the instance until then when held.
    AIArtHandle symbolInstance(std::function<void()>& end, bool held)
    {
        // The symbol's definition is made from a fresh path in the first layer. The instance added
        // next is then pointed at it through its host node's symbol field.
        Symbol sym = Symbol::create(Art(add(kArtTypePath, layerGroup())));
        EXPECT_FALSE(sym.isEmpty());
        AIArtHandle instance = add(kArtTypeSymbol, layerGroup());
        doc().art(instance)->symbol = static_cast<AIPatternHandle>(sym.aiPatternHandle());
        // When `held` is set, `kept` is a live object of the instance. The lambda captures it by
        // value, so it lives until `end` runs and then disposes the symbol. When not held, `kept`
        // is an empty Art and no object of the instance is open at dispose.
        Art kept = held ? Art(instance) : Art();
        end = [sym, kept]() mutable { EXPECT_TRUE(sym.dispose()); };
        return instance;
    }
    // A new plug-in group's edit art (else its result art); end disposes the group.
    AIArtHandle pluginGroupArt(std::function<void()>& end, bool edit)
    {
        // The group is created above all art in the document. Capturing `p` by value in `end`
        // keeps an object of it until the caller chooses to dispose it.
        Art p(PluginGroupArtType, AboveAllPaintOrder, nullptr);
        end = [p]() mutable { EXPECT_TRUE(p.dispose()); };
        // `editableArt` and `viewableArt` answer owned objects. Only the handle is returned, and
        // `kept` is released at scope end, so the caller holds no framework object of that art.
        std::unique_ptr<Art> kept = edit ? p.customArt()->editableArt() : p.customArt()->viewableArt();
        return kept ? kept->aiArtHandle() : nullptr;
    }
    // New layers at the bottom until one's group takes the value of group, gone; all in made.
    AILayerHandle layerAt(AIArtHandle group, std::vector<AILayerHandle>& made)
    {
        // Each try inserts a layer at the bottom and compares its group art with the freed
        // `group`. Up to three tries are made, and nullptr is returned if none matches.
        for (int i = 0; i < 3; ++i) {
            made.push_back(doc().layers.insert("New", nullptr, kPaintOrderBelowAll));
            if (made.back()->group == group)
                return made.back();
        }
        return nullptr;
    }
    // A new symbol, made through the framework's implementation and let go, so that the object
    // answered for it is a plain pattern: its art is set as a pattern's.
    Pattern symbolAsPattern(AIPatternHandle& handle)
    {
        // The symbol is created from a group through the plug-in level implementation. Its pattern
        // handle is read before the `Symbol` object is deleted, so the handle stays in use after
        // the wrapper is gone.
        Art source(add(kArtTypeGroup, layerGroup()));
        nuv::plugin::Symbol* made = nuv::plugin::Symbol::create(__accessImpl(source));
        handle = static_cast<AIPatternHandle>(made->patternHandle());
        delete made;
        // Wrapping the same handle as a `nuv::plugin::Pattern` gives a core Pattern through which
        // `setSourceArt` takes the pattern path, not the symbol path.
        nuv::plugin::Pattern* plain = new nuv::plugin::Pattern(handle);
        return __accessCtor(plain);
    }
    // A new instance of symbol inside parent.
    Art instanceIn(AIPatternHandle symbol, AIArtHandle parent)
    {
        AIArtHandle instance = add(kArtTypeSymbol, parent);
        // The instance is tied to `symbol` by writing the host node's symbol field directly, not
        // through a framework call.
        doc().art(instance)->symbol = symbol;
        return Art(instance);
    }
    // A new mask's art for owner.
    AIArtHandle maskArtOf(AIArtHandle owner)
    {
        // After creating the mask, the owner's host node holds a mask reference. That reference is
        // looked up in the host mask table; if there is no entry, nullptr is answered instead of
        // the mask's art.
        EXPECT_TRUE(doc().masks.create(owner));
        host::MaskTable::Mask* m = doc().masks.mask(static_cast<AIMaskRef>(doc().art(owner)->mask));
        return m ? m->art : nullptr;
    }
};

}  // namespace

// Mended: only the disposed object's own entry was marked, while the host freed everything below
// it; art kept below answered valid, equalled the art that took its value, and hid or deleted it.
TEST_F(ArtBeneath, ArtKeptUnderAContainerThatWentAnswersAsDisposed)
{
    // Each case builds a container, answers the handle to keep, and sets `end` to free it from
    // above. The loop below runs the same checks on every case.
    struct Case {
        const char* name;
        // Makes the container with `kept` inside it (a symbol's instance for the symbol) and ends it.
        std::function<AIArtHandle(std::function<void()>&)> make;
    } cases[] = {
        {"a group disposed",
         [&](std::function<void()>& end) {
             // The group is added to the first layer, and the kept path goes inside it. `end`
             // disposes only the group, which frees the path with it.
             AIArtHandle g = add(kArtTypeGroup, layerGroup());
             end = [g] { EXPECT_TRUE(Art(g).dispose()); };
             return add(kArtTypePath, g);
         }},
        {"a group in a group disposed",
         [&](std::function<void()>& end) {
             AIArtHandle g = add(kArtTypeGroup, layerGroup());
             // The path sits two levels down, so freeing must reach art below a direct child as
             // well.
             AIArtHandle inner = add(kArtTypeGroup, g);
             end = [g] { EXPECT_TRUE(Art(g).dispose()); };
             return add(kArtTypePath, inner);
         }},
        {"its children disposed (the control)",
         [&](std::function<void()>& end) {
             AIArtHandle g = add(kArtTypeGroup, layerGroup());
             // Here `kept` is freed by a call on its own parent rather than from further above.
             // The same checks must hold for this direct case.
             end = [g] { EXPECT_TRUE(Art(g).disposeChildren()); };
             return add(kArtTypePath, g);
         }},
        {"a group expanded",
         [&](std::function<void()>& end) {
             AIArtHandle g = add(kArtTypeGroup, layerGroup());
             end = [g] {
                 Art group(g);
                 // Expanding replaces the group with new art. EXPECT_NE checks that the object now
                 // answers a different handle, so `g` and the path inside it are gone.
                 group.expand(Art::StrokeExpandOption, 0);
                 EXPECT_NE(g, group.aiArtHandle());
             };
             return add(kArtTypePath, g);
         }},
        {"a layer disposed",
         [&](std::function<void()>& end) {
             // The layer is inserted at the bottom, and the kept path goes into its group art.
             // Disposing the layer frees the group and the path.
             AILayerHandle l = doc().layers.insert("Going", nullptr, kPaintOrderBelowAll);
             end = [l] { EXPECT_TRUE(Layer(l).dispose()); };
             return add(kArtTypePath, l->group);
         }},
        {"a symbol disposed", [&](std::function<void()>& end) { return symbolInstance(end, false); }},
        {"a symbol disposed as a pattern",
         [&](std::function<void()>& end) {
             // The symbol is made at the plug-in level, its wrapper is deleted, and its handle is
             // rewrapped as a plain Pattern. Disposing goes through the pattern's dispose, while
             // an instance still points at the handle.
             Art source(add(kArtTypePath, layerGroup()));
             nuv::plugin::Symbol* made = nuv::plugin::Symbol::create(__accessImpl(source));
             void* handle = made->patternHandle();
             delete made;
             nuv::plugin::Pattern* plain = new nuv::plugin::Pattern(handle);
             Pattern pattern = __accessCtor(plain);
             AIArtHandle instance = add(kArtTypeSymbol, layerGroup());
             doc().art(instance)->symbol = static_cast<AIPatternHandle>(handle);
             end = [pattern]() mutable { EXPECT_TRUE(pattern.dispose()); };
             return instance;
         }},
        {"a symbol's source art replaced",
         [&](std::function<void()>& end) {
             Symbol sym = Symbol::create(Art(add(kArtTypePath, layerGroup())));
             // `definition` is an owned object of the symbol's current definition art, and that
             // art is what the case keeps.
             std::unique_ptr<Art> definition(sym.sourceArt());
             EXPECT_TRUE(definition);
             AIArtHandle next = add(kArtTypePath, layerGroup());
             end = [sym, next]() mutable {
                 // Setting new source art frees the old definition. The check that the new
                 // definition is valid shows that the replacement itself took effect.
                 sym.setSourceArt(Art(next));
                 std::unique_ptr<Art> now(sym.sourceArt());
                 EXPECT_TRUE(now && now->valid());
             };
             return definition ? definition->aiArtHandle() : nullptr;
         }},
        {"a pattern's art replaced",
         [&](std::function<void()>& end) {
             Pattern pattern = Pattern::create();
             // The pattern's art is set from a path. The pattern's own source art, which is what
             // this case keeps, is then read back.
             pattern.setSourceArt(Art(add(kArtTypePath, layerGroup())));
             std::unique_ptr<Art> art(pattern.sourceArt());
             AIArtHandle next = add(kArtTypePath, layerGroup());
             end = [pattern, next]() mutable { pattern.setSourceArt(Art(next)); };
             return art ? art->aiArtHandle() : nullptr;
         }},
        {"a pattern disposed, its art",
         [&](std::function<void()>& end) {
             Pattern pattern = Pattern::create();
             // Same setup as the case before, but `end` disposes the whole pattern, which frees
             // its art.
             pattern.setSourceArt(Art(add(kArtTypePath, layerGroup())));
             std::unique_ptr<Art> art(pattern.sourceArt());
             end = [pattern]() mutable { EXPECT_TRUE(pattern.dispose()); };
             return art ? art->aiArtHandle() : nullptr;
         }},
        {"a plug-in group disposed, art in its edit art",
         [&](std::function<void()>& end) { return add(kArtTypePath, pluginGroupArt(end, true)); }},
        {"a plug-in group disposed, its edit art",
         [&](std::function<void()>& end) { return pluginGroupArt(end, true); }},
        {"a plug-in group disposed, its result art",
         [&](std::function<void()>& end) { return pluginGroupArt(end, false); }},
        {"a group with a plug-in group in it disposed, art in the plug-in group's edit art",
         [&](std::function<void()>& end) {
             AIArtHandle g = add(kArtTypeGroup, layerGroup());
             Art p(PluginGroupArtType, AboveAllPaintOrder, nullptr);
             // Reordering inside `g` puts the plug-in group in an ordinary group. The temporary
             // Art object for `g` is released as soon as the call returns.
             p.reorder(InsideOnTopPaintOrder, std::unique_ptr<Art>(new Art(g)).get());
             end = [g] { EXPECT_TRUE(Art(g).dispose()); };
             // The path is added straight into the plug-in group's edit art, read from its host
             // node. Disposing `g` must then reach through the plug-in group into its edit art.
             return add(kArtTypePath, doc().art(p.aiArtHandle())->editArt);
         }},
        {"a symbol disposed, the mask art of an instance held",
         [&](std::function<void()>& end) { return maskArtOf(symbolInstance(end, true)); }},
        {"a symbol disposed, the mask art of an instance not held",
         [&](std::function<void()>& end) { return maskArtOf(symbolInstance(end, false)); }},
        {"a group disposed after art gone from it was expanded through its old object",
         [&](std::function<void()>& end) {
             // The steps below set up a stale object, `gone`, whose value now belongs to live art
             // in `g`.
             AIArtHandle g = add(kArtTypeGroup, layerGroup());
             Art gone(add(kArtTypePath, g));
             EXPECT_TRUE(gone.dispose());
             // Art the group holds now takes the value gone had.
             AIArtHandle now = add(kArtTypePath, g);
             EXPECT_EQ(gone.aiArtHandle(), now);
             // Expanding through the stale `gone` object must leave `now`, which holds that value,
             // untouched. Disposing `g` afterwards frees `now`, so `now` is the kept art.
             end = [g, gone]() mutable {
                 gone.expand(Art::StrokeExpandOption, 0);
                 EXPECT_TRUE(Art(g).dispose());
             };
             return now;
         }},
        {"a masked art disposed",
         [&](std::function<void()>& end) {
             // The kept handle is the mask's art, not `owner`, so disposing the masked art must
             // free its mask art too.
             AIArtHandle owner = add(kArtTypePath, layerGroup());
             end = [owner] { EXPECT_TRUE(Art(owner).dispose()); };
             return maskArtOf(owner);
         }},
        {"a mask deleted",
         [&](std::function<void()>& end) {
             AIArtHandle owner = add(kArtTypePath, layerGroup());
             end = [owner] {
                 Art art(owner);
                 // Only the mask is disposed; `owner` stays. The mask's art must still answer as
                 // freed.
                 EXPECT_TRUE(art.mask()->dispose());
             };
             return maskArtOf(owner);
         }},
        {"art replaced by a placed file",
         [&](std::function<void()>& end) {
             AIArtHandle replaced = add(kArtTypePath, layerGroup());
             end = [replaced] {
                 // A minimal PostScript file is written to the temp dir so there is a file to
                 // place. `ForceReplaceMode` places it in `replaced`'s stead, which frees
                 // `replaced`, and the file is removed afterwards.
                 std::string path = ::testing::TempDir() + "beneath_placed.ai";
                 std::ofstream(path) << "%!PS\n";
                 Art reference(replaced);
                 Art placed;
                 EXPECT_TRUE(PlacedArt::Create(PlacedArt::ForceReplaceMode, path, false, &reference, placed));
                 std::remove(path.c_str());
             };
             return replaced;
         }},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        std::function<void()> end;
        AIArtHandle h = c.make(end);
        Art kept(h);
        // The iterator is begun on `kept` before anything is freed, so it holds an object of its
        // own. That object is checked on its own through `it.art()` below.
        Art::Iterator it = kept.begin();
        ASSERT_TRUE(kept.valid());
        end();
        std::vector<AIArtHandle> made;
        AIArtHandle fresh = pathAt(h, made);
        // The checks after this only mean something when the stale and the fresh art share one
        // value. If no new path took `h` within eight tries, the case stops here.
        ASSERT_EQ(h, fresh);
        Art other(fresh);
        EXPECT_FALSE(kept.valid());
        EXPECT_NE(kept, other);
        // Hiding through the stale object must not reach the art now at that value, which
        // `other.hidden()` then confirms.
        kept.setHidden(true);
        EXPECT_FALSE(other.hidden());
        EXPECT_FALSE(kept.dispose());
        // The stale dispose must answer false and leave the node at `fresh` in the host tree.
        EXPECT_NE(nullptr, doc().art(fresh));
        std::unique_ptr<Art> at(it.art());
        ASSERT_TRUE(at);
        EXPECT_FALSE(at->valid());
        EXPECT_NE(*at, other);
        at->setHidden(true);
        EXPECT_FALSE(other.hidden());
        // Every path `pathAt` made, `fresh` among them, is disposed so they do not pile up in the
        // first layer across cases.
        for (AIArtHandle a : made)
            doc().disposeArt(a);
    }
}

// Mended: a layer finds its layer again by its group art's value, so a sublayer kept past its
// parent layer's dispose answered for the layer whose group took that value, and renamed, hid or
// deleted it.
TEST_F(ArtBeneath, ASublayerKeptPastItsParentLayerAnswersAsDisposed)
{
    struct Case {
        const char* name;
        // Either the parent is disposed, which frees the sublayer from above, or the sublayer is
        // disposed directly as the control.
        bool parentGoes;  // else the sublayer itself (the control)
    } cases[] = {{"its parent layer disposed", true}, {"itself disposed", false}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        AILayerHandle parent = doc().layers.insert("Parent", nullptr, kPaintOrderBelowAll);
        AILayerHandle sub = doc().layers.insert("Sub", parent, kPaintOrderInsideOnTop);
        ASSERT_NE(nullptr, sub);
        // The sublayer's group handle is saved before it is freed. `layerAt` then looks for a new
        // layer whose group reuses this value.
        AIArtHandle subGroup = sub->group;
        Layer kept(sub);
        ASSERT_TRUE(kept.valid());
        EXPECT_TRUE(c.parentGoes ? Layer(parent).dispose() : Layer(sub).dispose());
        std::vector<AILayerHandle> made;
        AILayerHandle fresh = layerAt(subGroup, made);
        ASSERT_NE(nullptr, fresh);
        EXPECT_FALSE(kept.valid());
        EXPECT_NE(fresh, kept.aiLayerHandle());
        // A disposed layer answers an empty name. The rename and hide that follow must reach no
        // layer.
        EXPECT_EQ("", kept.name());
        kept.setName("Renamed");
        kept.hide();
        // The fresh layer keeps the name "New" it was inserted with, and stays visible, after the
        // calls through the stale object.
        EXPECT_EQ("New", Layer(fresh).name());
        EXPECT_TRUE(Layer(fresh).visible());
        EXPECT_FALSE(kept.dispose());
        EXPECT_TRUE(doc().layers.contains(fresh));
        // In the control case the parent is still there, while in the other it is already gone.
        // The check keeps it from being deleted twice.
        if (doc().layers.contains(parent))
            doc().deleteLayer(parent);
        for (AILayerHandle l : made)
            doc().deleteLayer(l);
    }
}

// Mended: an iterator's copies and its window of neighbours hold layer objects of their own,
// which found their layer again by its group art's value, so that once the layer went they
// answered the layer whose group took that value, and deleted it on dispose().
TEST_F(ArtBeneath, ALayerIteratorKeptPastItsLayerAnswersNoOtherLayer)
{
    struct Case {
        const char* name;
        // Where the iterator stands once the layer went: on it (a copy of one begun there) or
        // behind it, moved back onto it.
        bool copy;
    } cases[] = {{"a copy of an iterator begun on it", true}, {"an iterator next to it, moved onto it", false}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // `going` is above all layers and `after` directly below it, as the assertion checks.
        // Stepping back from `after` therefore lands on `going`.
        AILayerHandle going = doc().layers.insert("Going", nullptr, kPaintOrderAboveAll);
        AILayerHandle after = doc().layers.insert("After", going, kPaintOrderBelow);
        ASSERT_EQ(after, doc().layers.next(going));
        AIArtHandle goingGroup = going->group;
        std::unique_ptr<Layer::Iterator> it;
        {
            Layer start(c.copy ? going : after);
            Layer::Iterator begun = start.begin();
            it.reset(new Layer::Iterator(begun));
        }
        EXPECT_TRUE(Layer(going).dispose());
        std::vector<AILayerHandle> made;
        AILayerHandle fresh = layerAt(goingGroup, made);
        ASSERT_NE(nullptr, fresh);
        // In the second case the iterator began on `after` and is moved back onto the place of
        // `going`, now freed.
        if (!c.copy)
            --*it;
        std::unique_ptr<Layer> at(it->layer());
        // The iterator may answer no layer at all for the freed place. If it answers one, that
        // layer must be invalid, must not be `fresh`, and must refuse dispose.
        if (at) {
            EXPECT_FALSE(at->valid());
            EXPECT_NE(fresh, at->aiLayerHandle());
            EXPECT_FALSE(at->dispose());
        }
        EXPECT_TRUE(doc().layers.contains(fresh));
        EXPECT_EQ("New", Layer(fresh).name());
        // The iterator is released first, so it holds no layer objects while `after` and the made
        // layers are deleted.
        it.reset();
        doc().deleteLayer(after);
        for (AILayerHandle l : made)
            doc().deleteLayer(l);
    }
}

// Mended: the host took a move or a placement of art into what the art holds (a plug-in group's
// edit or result art, its mask's art, its symbol's definition), or an instance's new symbol or a
// symbol's new art that held what took it, and then the walks beneath the art went round: dispose
// never returned, duplicate, bounds and area overflowed the stack.
TEST_F(ArtBeneath, ArtNeverGoesInsideWhatItHolds)
{
    typedef std::unique_ptr<Art> Owned;
    // Helpers: `inLayer` adds art to the first layer, and `symbolOfGroup` makes a symbol whose
    // definition comes from a new group. `instanceOf` places an owned instance relative to `prep`
    // by `order`, and `into` moves art inside a container and checks the new parent in the host
    // tree.
    auto inLayer = [&](AIArtType type) { return Art(add(type, layerGroup())); };
    auto symbolOfGroup = [&] { return Symbol::create(inLayer(kArtTypeGroup)); };
    auto instanceOf = [](Symbol const& sym, Art const* prep, PaintOrder order) {
        return Owned(sym.newInstance(ArtboardPoint(0, 0), order, prep));
    };
    auto into = [&](Art& art, Art const& container) {
        art.reorder(InsideOnTopPaintOrder, &container);
        EXPECT_EQ(container.aiArtHandle(), doc().art(art.aiArtHandle())->parent);
    };
    struct Case {
        const char* name;
        // Sets up the attempt, which answers whether the call told of its failure (a reorder tells
        // nothing: the tree shows it); answers the art whose walks would go round.
        std::function<Art(std::function<bool()>& attempt)> make;
    } cases[] = {
        {"a plug-in group into its edit art",
         [&](std::function<bool()>& attempt) {
             // The edit art lies inside `p`, so moving `p` into it would put `p` inside itself.
             // The reorder must be refused and leave the tree unchanged.
             Art p(PluginGroupArtType, AboveAllPaintOrder, nullptr);
             Art edit = *p.customArt()->editableArt();
             attempt = [p, edit]() mutable {
                 p.reorder(InsideOnTopPaintOrder, &edit);
                 return true;
             };
             return p;
         }},
        {"a plug-in group into its result art",
         [&](std::function<bool()>& attempt) {
             Art p(PluginGroupArtType, AboveAllPaintOrder, nullptr);
             Art result = *p.customArt()->viewableArt();
             attempt = [p, result]() mutable {
                 p.reorder(InsideOnTopPaintOrder, &result);
                 return true;
             };
             return p;
         }},
        {"two plug-in groups, each into the other's edit art",
         [&](std::function<bool()>& attempt) {
             Art p(PluginGroupArtType, AboveAllPaintOrder, nullptr);
             Art q(PluginGroupArtType, AboveAllPaintOrder, nullptr);
             // `q` is put in `p`'s edit art first. Moving `p` into `q`'s edit art would then close
             // a loop of two plug-in groups.
             into(q, *p.customArt()->editableArt());
             Art edit = *q.customArt()->editableArt();
             attempt = [p, edit]() mutable {
                 p.reorder(InsideOnBottomPaintOrder, &edit);
                 return true;
             };
             return p;
         }},
        {"art into its mask's art",
         [&](std::function<bool()>& attempt) {
             Art x = inLayer(kArtTypePath);
             EXPECT_TRUE(x.mask()->create());
             Art maskArt = *Owned(x.mask()->maskArt());
             attempt = [x, maskArt]() mutable {
                 x.reorder(InsideOnTopPaintOrder, &maskArt);
                 return true;
             };
             return x;
         }},
        {"a group beside art in the mask's art of art in the group",
         [&](std::function<bool()>& attempt) {
             Art g = inLayer(kArtTypeGroup);
             Art x(add(kArtTypePath, g.aiArtHandle()));
             EXPECT_TRUE(x.mask()->create());
             // `beside` is a path in the mask art of `x`, and `x` is in `g`. Placing `g` above
             // `beside` would put `g` under its own child's mask.
             Art beside(add(kArtTypePath, Owned(x.mask()->maskArt())->aiArtHandle()));
             attempt = [g, beside]() mutable {
                 g.reorder(AbovePaintOrder, &beside);
                 return true;
             };
             return g;
         }},
        {"an instance placed inside its symbol's definition",
         [&](std::function<bool()>& attempt) {
             Symbol sym = symbolOfGroup();
             Art definition = *Owned(sym.sourceArt());
             Art instance = *instanceOf(sym, nullptr, AboveAllPaintOrder);
             // Here `newInstance` answers nullptr when it refuses, so `attempt` answers true when
             // no instance came back.
             attempt = [=] { return !instanceOf(sym, &definition, InsideOnTopPaintOrder); };
             return instance;
         }},
        {"an instance placed beside art in its symbol's definition",
         [&](std::function<bool()>& attempt) {
             Symbol sym = symbolOfGroup();
             Art path = inLayer(kArtTypePath);
             into(path, *Owned(sym.sourceArt()));
             Art instance = *instanceOf(sym, nullptr, AboveAllPaintOrder);
             attempt = [=] { return !instanceOf(sym, &path, BelowPaintOrder); };
             return instance;
         }},
        {"a group holding an instance into the symbol's definition",
         [&](std::function<bool()>& attempt) {
             Symbol sym = symbolOfGroup();
             Art g = inLayer(kArtTypeGroup);
             EXPECT_TRUE(instanceOf(sym, &g, InsideOnTopPaintOrder));
             Art definition = *Owned(sym.sourceArt());
             attempt = [g, definition]() mutable {
                 g.reorder(InsideOnTopPaintOrder, &definition);
                 return true;
             };
             return g;
         }},
        {"a duplicate of a group holding an instance into the symbol's definition",
         [&](std::function<bool()>& attempt) {
             Symbol sym = symbolOfGroup();
             Art g = inLayer(kArtTypeGroup);
             EXPECT_TRUE(instanceOf(sym, &g, InsideOnTopPaintOrder));
             Art definition = *Owned(sym.sourceArt());
             // The duplicate of `g` holds an instance of `sym`. Placing it in `sym`'s definition
             // would make the definition hold an instance of itself, so a refused duplicate
             // answers nullptr.
             attempt = [=] { return !Owned(g.duplicate(InsideOnTopPaintOrder, &definition)); };
             return g;
         }},
        {"two symbols, an instance of each into the other's definition",
         [&](std::function<bool()>& attempt) {
             Symbol first = symbolOfGroup();
             Symbol second = symbolOfGroup();
             Art firstDefinition = *Owned(first.sourceArt());
             // An instance of `first` goes inside `second`'s definition. An instance of `second`
             // in `first`'s definition would then close the loop.
             Owned firstInSecond = instanceOf(first, Owned(second.sourceArt()).get(), InsideOnTopPaintOrder);
             EXPECT_TRUE(firstInSecond);
             attempt = [=] { return !instanceOf(second, &firstDefinition, InsideOnTopPaintOrder); };
             return *firstInSecond;
         }},
        {"a mask copied onto art in the definition of a symbol its art holds an instance of",
         [&](std::function<bool()>& attempt) {
             Symbol sym = symbolOfGroup();
             Art target = inLayer(kArtTypeGroup);
             into(target, *Owned(sym.sourceArt()));
             Art masked = inLayer(kArtTypePath);
             EXPECT_TRUE(masked.mask()->create());
             // The mask art of `masked` holds an instance of `sym`, and `target` lies in `sym`'s
             // definition. Copying the mask onto `target` would bring that instance into its own
             // definition.
             EXPECT_TRUE(instanceOf(sym, Owned(masked.mask()->maskArt()).get(), InsideOnTopPaintOrder));
             attempt = [masked, target] { return !masked.mask()->copy(target); };
             return target;
         }},
        {"an instance in a symbol's definition given that symbol",
         [&](std::function<bool()>& attempt) {
             Symbol sym = symbolOfGroup();
             // `inside` is an instance of another symbol, placed in `sym`'s definition. Giving it
             // `sym` would make the definition hold an instance of itself. The art returned is a
             // separate instance of `sym` above all.
             Art inside = *instanceOf(symbolOfGroup(), Owned(sym.sourceArt()).get(), InsideOnTopPaintOrder);
             attempt = [inside, sym]() mutable { return !inside.setSymbol(sym); };
             return *instanceOf(sym, nullptr, AboveAllPaintOrder);
         }},
        {"an instance given a symbol through a chain of two definitions",
         [&](std::function<bool()>& attempt) {
             Symbol first = symbolOfGroup();
             Symbol second = symbolOfGroup();
             // `first`'s definition holds an instance of `second`, and `second`'s holds `inside`.
             // Giving `inside` the symbol `first` would loop through both definitions.
             EXPECT_TRUE(instanceOf(second, Owned(first.sourceArt()).get(), InsideOnTopPaintOrder));
             Art inside = *instanceOf(symbolOfGroup(), Owned(second.sourceArt()).get(), InsideOnTopPaintOrder);
             attempt = [inside, first]() mutable { return !inside.setSymbol(first); };
             return *instanceOf(first, nullptr, AboveAllPaintOrder);
         }},
        {"a definition that is one instance given its own symbol",
         [&](std::function<bool()>& attempt) {
             // The new symbol's definition is made from one instance of another symbol. Giving
             // that definition its own symbol would loop.
             Symbol sym = Symbol::create(*instanceOf(symbolOfGroup(), nullptr, AboveAllPaintOrder));
             Art definition = *Owned(sym.sourceArt());
             attempt = [definition, sym]() mutable { return !definition.setSymbol(sym); };
             return *instanceOf(sym, nullptr, AboveAllPaintOrder);
         }},
        {"a symbol's art set as a pattern's to a group holding an instance of it",
         [&](std::function<bool()>& attempt) {
             AIPatternHandle handle = nullptr;
             Pattern pattern = symbolAsPattern(handle);
             Art g = inLayer(kArtTypeGroup);
             Art instance = instanceIn(handle, g.aiArtHandle());
             attempt = [pattern, g]() mutable {
                 // `g` holds an instance of the symbol whose handle the pattern wraps. Making `g`
                 // that symbol's art through the pattern would let the definition hold an instance
                 // of itself.
                 pattern.setSourceArt(g);
                 return true;
             };
             return instance;
         }},
        {"an instance into a group in its symbol's art set as a pattern's",
         [&](std::function<bool()>& attempt) {
             AIPatternHandle handle = nullptr;
             Pattern pattern = symbolAsPattern(handle);
             Art source = inLayer(kArtTypeGroup);
             add(kArtTypeGroup, source.aiArtHandle());
             pattern.setSourceArt(source);
             // `g` is the group inside the definition just set. Moving an instance of the same
             // symbol into it would loop.
             Art g = *Owned(Owned(pattern.sourceArt())->firstChild());
             Art instance = instanceIn(handle, layerGroup());
             attempt = [instance, g]() mutable {
                 instance.reorder(InsideOnTopPaintOrder, &g);
                 return true;
             };
             return instance;
         }},
    };
    // Every art's place, children, mask, symbol and that symbol's definition.
    typedef std::tuple<AIArtHandle, std::vector<AIArtHandle>, void*, void*, AIArtHandle> Place;
    // Snapshot of every host node: its parent, children, mask, symbol, and the definition art of
    // that symbol. The definition is nullptr when the host has no resource for the node's symbol
    // field.
    auto shape = [&] {
        std::map<AIArtHandle, Place> out;
        for (AIArtHandle a : doc().tree.handles()) {
            host::ArtNode* n = doc().art(a);
            host::HostDocument::Resource* r = doc().resource(n->symbol);
            out[a] = Place(n->parent, {n->children.begin(), n->children.end()}, n->mask, n->symbol, r ? r->art : nullptr);
        }
        return out;
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        std::function<bool()> attempt;
        Art art = c.make(attempt);
        ASSERT_TRUE(art.valid());
        std::map<AIArtHandle, Place> before = shape();
        // Every attempt must be refused, and the whole tree must compare equal to the snapshot. A
        // partial move would show as a changed parent, child list, mask or symbol.
        EXPECT_TRUE(attempt());
        EXPECT_TRUE(before == shape());
        // Clearing `attempt` drops the objects its closure captured, so only `art` is held during
        // the walks that follow.
        attempt = nullptr;
        // Bounds, area, duplicate and dispose each walk everything beneath `art`. They can return
        // only if no loop was made.
        art.bounds(Art::VisibleBoundsOption);
        art.area();
        Owned copy(art.duplicate(AbovePaintOrder, &art));
        ASSERT_TRUE(copy);
        EXPECT_TRUE(copy->dispose());
        EXPECT_TRUE(art.dispose());
    }
}
