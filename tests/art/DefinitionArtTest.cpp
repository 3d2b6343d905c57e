// A symbol's definition and a pattern's art are the host's own copies of the art they were given:
// the art given stays the user's, whatever then becomes of it, and whatever becomes of the symbol
// or pattern. Nothing done to one ends or loops through the other.
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "framework/Sources/paint/nuvpluginHostString.h"
#include "framework/Sources/paint/nuvpluginSymbol.h"
#include "framework/core/art/Layer.h"
#include "framework/core/paint/Pattern.h"
#include "framework/core/paint/Symbol.h"
#include "platform/sdk/AIArtSuite.h"
#include "platform/sdk/AIExpandSuite.h"
#include "platform/sdk/AILayerSuite.h"
#include "platform/sdk/AISymbolSuite.h"
#include "tests/art/ArtFixture.h"

using namespace nuv::core;

namespace {

// How the plug-in gives art to a symbol or a pattern.
enum Door { SymbolCreated, SymbolArtSet, SymbolArtSetAsPattern, PatternArtSet };
// What then ends the art given (or leaves it be).
enum End { ArtDisposed, ArtExpanded, LayerDeleted, OwnerDeleted, OwnerGivenOtherArt };

const char* const kDoors[] = {"SymbolCreated", "SymbolArtSet", "SymbolArtSetAsPattern", "PatternArtSet"};
const char* const kEnds[] = {"ArtDisposed", "ArtExpanded", "LayerDeleted", "OwnerDeleted", "OwnerGivenOtherArt"};

typedef std::tuple<Door, End, bool> Row;
typedef std::unique_ptr<Art> Owned;

class DefinitionArt : public ArtFixture, public ::testing::WithParamInterface<Row> {
protected:
    Door door() const { return std::get<0>(GetParam()); }
    End end() const { return std::get<1>(GetParam()); }
    bool symbolic() const { return door() != PatternArtSet; }

    // A symbol or pattern of the door's kind given art; its handle in handle.
    std::unique_ptr<Pattern> give(Art const& art, AIPatternHandle& handle)
    {
        std::unique_ptr<Pattern> owner;
        switch (door()) {
        case SymbolCreated:
            owner.reset(new Symbol(Symbol::create(art)));
            break;
        case SymbolArtSet:
            owner.reset(new Symbol(Symbol::create(Art(rectPath(layerGroup(), 0, 0, 1, 1)))));
            owner->setSourceArt(art);
            break;
        case SymbolArtSetAsPattern: {
            // Made and let go, so that the object for its handle is a plain pattern.
            nuv::plugin::Symbol* made =
                nuv::plugin::Symbol::create(__accessImpl(Art(rectPath(layerGroup(), 0, 0, 1, 1))));
            void* h = made->patternHandle();
            delete made;
            nuv::plugin::Pattern* plain = new nuv::plugin::Pattern(h);
            owner.reset(new Pattern(__accessCtor(plain)));
            owner->setSourceArt(art);
            break;
        }
        case PatternArtSet:
            owner.reset(new Pattern(Pattern::create()));
            owner->setSourceArt(art);
            break;
        }
        handle = static_cast<AIPatternHandle>(owner->aiPatternHandle());
        return owner;
    }

    // A new instance of symbol by paint order relative to prep, through the host's suite.
    Art instance(AIPatternHandle symbol, AIPaintOrder order, AIArtHandle prep)
    {
        AIArtHandle made = nullptr;
        AISymbolSuite* s = nuv::plugin::acquireSuite<AISymbolSuite>();
        EXPECT_EQ(kNoErr, s->PlaceSymbolInstance(symbol, AIRealPoint{50, 50}, order, prep, &made));
        return Art(made);
    }

    // Whether the host's walks end within a cap of steps: every layer's art and the owner's art by
    // first child and next sibling, the layers in preorder, and each layer found by its title.
    bool walksEnd(AIArtHandle ownersArt)
    {
        const int cap = 10000;
        int steps = 0;
        AIArtSuite* as = nuv::plugin::acquireSuite<AIArtSuite>();
        AILayerSuite* ls = nuv::plugin::acquireSuite<AILayerSuite>();
        std::vector<AIArtHandle> todo;
        if (ownersArt)
            todo.push_back(ownersArt);
        AILayerHandle l = nullptr;
        ls->GetFirstLayer(&l);
        while (l) {
            if (++steps > cap)
                return false;
            nuv::plugin::HostString title;
            AILayerHandle found = nullptr;
            if (ls->GetLayerTitle(l, title.out()) || ls->GetLayerByTitle(&found, title.ref()) || !found)
                return false;
            AIArtHandle group = nullptr;
            if (!as->GetFirstArtOfLayer(l, &group))
                todo.push_back(group);
            AILayerHandle next = nullptr;
            ls->GetNextPreorderLayer(l, &next);
            l = next;
        }
        while (!todo.empty()) {
            AIArtHandle a = todo.back();
            todo.pop_back();
            AIArtHandle child = nullptr;
            for (as->GetArtFirstChild(a, &child); child;) {
                if (++steps > cap)
                    return false;
                todo.push_back(child);
                AIArtHandle next = nullptr;
                as->GetArtSibling(child, &next);
                child = next;
            }
        }
        return true;
    }
};

}  // namespace

// Mended: the pattern suite took the art given to a symbol or pattern by reference and
// NewSymbolPattern and SetSymbolPatternArt kept a bare node of its type. When the user's art
// ended, the symbol named its freed value, which new art took: an instance held itself and its
// area overflowed the stack, or (values not reused) Expand wrote through null; deleting the symbol
// disposed the user's art.
TEST_P(DefinitionArt, KeepsItsOwnCopyOfTheArtGiven)
{
    host::ArtTree::reuseFreedHandles(std::get<2>(GetParam()));
    AILayerHandle userLayer = doc().layers.insert("User", nullptr, kPaintOrderBelowAll);
    AIRealRect box = {0, 10, 10, 0};
    AIArtHandle g = add(kArtTypeGroup, userLayer->group, box);
    rectPath(g, 0, 0, 10, 10);
    Art user(g);
    Art other(rectPath(layerGroup(), 0, 0, 5, 5));
    doc().art(other.aiArtHandle())->bounds = AIRealRect{0, 5, 5, 0};

    AIPatternHandle handle = nullptr;
    std::unique_ptr<Pattern> owner = give(user, handle);
    ASSERT_TRUE(owner->valid());
    {
        Owned kept(owner->sourceArt());
        ASSERT_TRUE(kept);
        EXPECT_NE(user, *kept);
        EXPECT_EQ(1u, kept->childCount());
        EXPECT_DOUBLE_EQ(100.0, kept->area());
    }

    double expected = 100.0;
    switch (end()) {
    case ArtDisposed:
        EXPECT_TRUE(user.dispose());
        break;
    case ArtExpanded:
        user.expand(Art::StrokeExpandOption, 0);
        EXPECT_NE(g, user.aiArtHandle());
        break;
    case LayerDeleted:
        EXPECT_TRUE(Layer(userLayer).dispose());
        break;
    case OwnerDeleted:
        EXPECT_TRUE(owner->dispose());
        break;
    case OwnerGivenOtherArt:
        owner->setSourceArt(other);
        expected = 25.0;
        break;
    }
    bool ownerLives = end() != OwnerDeleted;

    // New art takes the values freed, when they are reused: an instance first, then a group with
    // an instance inside it.
    std::vector<Art> made;
    if (ownerLives && symbolic()) {
        made.push_back(instance(handle, kPaintOrderInsideOnTop, layerGroup()));
        made.push_back(Art(add(kArtTypeGroup, layerGroup())));
        made.push_back(instance(handle, kPaintOrderInsideOnTop, made.back().aiArtHandle()));
    }
    AIArtHandle ownersArt = nullptr;
    Owned kept(ownerLives ? owner->sourceArt() : nullptr);
    if (kept)
        ownersArt = kept->aiArtHandle();
    ASSERT_TRUE(walksEnd(ownersArt));

    for (Art& a : made) {
        EXPECT_TRUE(a.valid());
        EXPECT_DOUBLE_EQ(expected, a.area());
    }
    if (!made.empty()) {
        Art expanded = made.front();
        expanded.expand(Art::StrokeExpandOption, 0);
        EXPECT_TRUE(expanded.valid());
        EXPECT_DOUBLE_EQ(expected, expanded.area());
        EXPECT_TRUE(walksEnd(ownersArt));
    }
    // What it was given, whatever became of that.
    if (ownerLives) {
        ASSERT_TRUE(kept);
        EXPECT_DOUBLE_EQ(expected, kept->area());
        EXPECT_NE(other, *kept);
    }
    // The art given is the user's still, unless the user ended it.
    if (end() == OwnerDeleted || end() == OwnerGivenOtherArt) {
        ASSERT_TRUE(user.valid());
        EXPECT_EQ(userLayer->group, doc().art(g)->parent);
        EXPECT_EQ(1u, user.childCount());
        EXPECT_DOUBLE_EQ(100.0, user.area());
    }
    EXPECT_TRUE(other.valid());
    EXPECT_DOUBLE_EQ(25.0, other.area());

    if (ownerLives) {
        EXPECT_TRUE(owner->dispose());
    }
    for (Art& a : made)
        a.dispose();
}

INSTANTIATE_TEST_SUITE_P(EveryDoorAndEnd, DefinitionArt,
                         ::testing::Combine(::testing::Values(SymbolCreated, SymbolArtSet, SymbolArtSetAsPattern,
                                                              PatternArtSet),
                                            ::testing::Values(ArtDisposed, ArtExpanded, LayerDeleted, OwnerDeleted,
                                                              OwnerGivenOtherArt),
                                            ::testing::Bool()),
                         [](::testing::TestParamInfo<Row> const& info) {
                             return std::string(kDoors[std::get<0>(info.param)]) + "_" +
                                    kEnds[std::get<1>(info.param)] +
                                    (std::get<2>(info.param) ? "_Reused" : "_Fresh");
                         });

namespace {

class ExpandOfArtShownByNothing : public ArtFixture {};

}  // namespace

// Mended: Expand copied the art an instance or a plug-in group shows without asking whether it was
// still there, and wrote through null when it was not.
TEST_F(ExpandOfArtShownByNothing, AnswersAnErrorAndChangesNothing)
{
    struct Case {
        const char* name;
        // Art whose definition or result art has gone.
        std::function<AIArtHandle()> make;
    } cases[] = {
        {"an instance whose definition went",
         [&] {
             Symbol sym = Symbol::create(Art(rectPath(layerGroup(), 0, 0, 10, 10)));
             Art placed = *Owned(sym.newInstance(ArtboardPoint(0, 0), AbovePaintOrder, nullptr));
             AIPatternHandle h = static_cast<AIPatternHandle>(sym.aiPatternHandle());
             doc().disposeHeld(doc().resource(h)->art);
             return placed.aiArtHandle();
         }},
        {"a plug-in group whose result art went",
         [&] {
             Art p(PluginGroupArtType, AboveAllPaintOrder, nullptr);
             doc().disposeHeld(doc().art(p.aiArtHandle())->resultArt);
             return p.aiArtHandle();
         }},
    };
    AIExpandSuite* ex = nuv::plugin::acquireSuite<AIExpandSuite>();
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        AIArtHandle art = c.make();
        size_t count = doc().artCount();
        AIArtHandle parent = doc().art(art)->parent;
        EXPECT_NE(kNoErr, ex->Expand(art, kExpandSymbolInstances | kExpandPluginArt, 0));
        EXPECT_EQ(count, doc().artCount());
        ASSERT_TRUE(doc().art(art));
        EXPECT_EQ(parent, doc().art(art)->parent);
        EXPECT_TRUE(doc().disposeArt(art));
    }
}
