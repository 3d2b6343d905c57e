/*
 * Tests for patterns, their symbol subclass, art handles and the symbol-set change notification,
 * run against the fixture's host document. Public Pattern, Symbol and Art values wrap host handles
 * through implementations shared per handle, so copies and separately made implementations for one
 * handle end up as one. Disposing through any of them makes all of them invalid. The tests cover
 * empty values, type detection from the host's entries, source art and bounds, and symbol
 * instances and editing state. They also cover a handle first registered as a plain pattern and
 * later wrapped as a symbol. The last tests turn a host change block into lists of added, changed,
 * renamed and removed symbols, which the caller owns and must delete.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PaintFixture.h"
#include "framework/Sources/paint/nuvpluginSymbol.h"
#include "framework/core/art/Art.h"
#include "framework/core/dispatch/ArtSymbolSetChangedNotification.h"
#include "framework/core/paint/Pattern.h"
#include "framework/core/paint/Symbol.h"

using nuv::core::Art;
using nuv::core::ArtboardPoint;
using nuv::core::Pattern;
using nuv::core::Symbol;
namespace plugin = nuv::plugin;

class PatternSymbolTest : public PaintFixture {};

TEST_F(PatternSymbolTest, EmptyPatternsAndSymbols)
{
    Pattern p;
    Symbol s;
    // Symbol derives from Pattern, so the same checks run on both through a Pattern pointer.
    for (Pattern* x : {&p, static_cast<Pattern*>(&s)}) {
        EXPECT_TRUE(x->isEmpty());
        EXPECT_EQ("", x->name());
        EXPECT_EQ(0, x->patternType());
        EXPECT_EQ(nullptr, x->sourceArt());
        EXPECT_EQ(nuv::core::ArtboardRect(), x->bounds());
        EXPECT_FALSE(x->isBeingEdited());
        EXPECT_FALSE(x->setBeingEdited(nullptr));
    }
    EXPECT_EQ(Pattern(), p);
    // A symbol made from empty art is itself empty.
    EXPECT_TRUE(Symbol::create(Art()).isEmpty());
    // None of these calls reaches the host.
    EXPECT_EQ(0, doc().totalCalls());
}

TEST_F(PatternSymbolTest, TypeIsToldByTheEntries)
{
    Pattern fill = Pattern::create();
    Art art(newArt());
    Symbol sym = Symbol::create(art);
    ASSERT_FALSE(sym.isEmpty());
    // The brush pattern is a host resource wrapped through a hand-made implementation.
    void* brushHandle = doc().newResource(host::HostDocument::BrushPatternResource, "Rope");
    plugin::Pattern* brushImpl = new plugin::Pattern(brushHandle);
    Pattern brush = nuv::core::__accessCtor(brushImpl);

    EXPECT_EQ(Pattern::FillPatternType, fill.patternType());
    EXPECT_EQ(Pattern::SymbolPatternType, sym.patternType());
    EXPECT_EQ(Pattern::BrushPatternType, brush.patternType());
    // Reading the three types leaves no host entry outstanding.
    EXPECT_EQ(0, host::liveEntries());

    // A handle the host doesn't know makes no entry at all.
    doc().deleteResource(brushHandle);
    // Once the host no longer knows the handle, patternType answers 0.
    EXPECT_EQ(0, brush.patternType());
    EXPECT_TRUE(fill.dispose());
    EXPECT_TRUE(sym.dispose());
}

TEST_F(PatternSymbolTest, DisposeIsSeenByEveryCopy)
{
    Pattern a = Pattern::create();
    Pattern b(a);
    void* handle = a.aiPatternHandle();
    a.setName("Dots");
    // A name set through a is read through b, because they share one implementation.
    EXPECT_EQ("Dots", b.name());
    EXPECT_TRUE(b.dispose());
    int calls = doc().totalCalls();
    EXPECT_FALSE(a.dispose());
    EXPECT_FALSE(a.valid());
    EXPECT_FALSE(a.isEmpty());
    // Disposed is not the same as empty: the handle is kept.
    EXPECT_EQ(handle, a.aiPatternHandle());
    EXPECT_EQ("", b.name());
    EXPECT_EQ(0, b.patternType());
    // None of these queries after the dispose reached the host.
    EXPECT_EQ(calls, doc().totalCalls());
    // Editing is asked of the host with the old handle, valid or not.
    EXPECT_FALSE(a.setBeingEdited(nullptr));
    // This makes exactly one host call.
    EXPECT_EQ(calls + 1, doc().totalCalls());
}

TEST_F(PatternSymbolTest, SourceArtAndBounds)
{
    Pattern p = Pattern::create();
    EXPECT_EQ(nullptr, p.sourceArt());
    // Empty source art is dropped without any SetPattern call.
    p.setSourceArt(Art());
    EXPECT_EQ(0, doc().calls("SetPattern"));
    Art art(newArt(30, 40));
    p.setSourceArt(art);
    std::unique_ptr<Art> back(p.sourceArt());
    ASSERT_NE(nullptr, back);
    EXPECT_NE(art, *back);  // the pattern's art is the host's copy
    nuv::core::ArtboardRect b = p.bounds();
    EXPECT_EQ(0.0, b.left());
    // The art is 30 wide and 40 high. Its top edge at 40 is reported as -40 in artboard
    // coordinates, and right is 30.
    EXPECT_EQ(-40.0, b.top());
    EXPECT_EQ(30.0, b.right());
    EXPECT_TRUE(p.dispose());
}

TEST_F(PatternSymbolTest, PatternAndSymbolShareOneImplementation)
{
    Art art(newArt());
    Symbol sym = Symbol::create(art);
    // The plain pattern implementation made for the symbol's handle ends up as the symbol's
    // registered implementation.
    plugin::Pattern* plain = new plugin::Pattern(sym.aiPatternHandle());
    Pattern asPattern = nuv::core::__accessCtor(plain);
    EXPECT_EQ(nuv::core::__accessImpl(sym), nuv::core::__accessImpl(asPattern));
    // Compared as patterns, the two values are equal.
    EXPECT_TRUE(static_cast<Pattern&>(sym) == asPattern);
    EXPECT_TRUE(asPattern.dispose());  // through the pattern suite, seen by the symbol
    EXPECT_FALSE(sym.valid());
}

TEST_F(PatternSymbolTest, SymbolOverAPlainPatternImplementationFails)
{
    Art art(newArt());
    // Symbol::create returns a raw implementation. Deleting it leaves the host symbol in place,
    // and its handle is used below.
    plugin::Symbol* made = plugin::Symbol::create(nuv::core::__accessImpl(art));
    void* handle = made->patternHandle();
    delete made;
    plugin::Pattern* plain = new plugin::Pattern(handle);
    Pattern first = nuv::core::__accessCtor(plain);  // registered first, as a plain pattern
    // The registry already holds a plain pattern implementation for this handle, so __accessCtor
    // sets symImpl to null.
    plugin::Symbol* symImpl = new plugin::Symbol(handle);
    Symbol sym = nuv::core::__accessCtor(symImpl);
    EXPECT_EQ(nullptr, symImpl);
    // The symbol is not empty. Yet below, it answers failure for validity, disposal, source art,
    // editing and instances, and it compares equal to an empty symbol.
    EXPECT_FALSE(sym.isEmpty());

    sym.setName("Star");
    // The name set through the symbol still reads back, and its type still reads as symbol.
    EXPECT_EQ("Star", sym.name());
    EXPECT_EQ(Pattern::SymbolPatternType, sym.patternType());
    EXPECT_FALSE(sym.valid());
    EXPECT_FALSE(sym.dispose());
    EXPECT_EQ(nullptr, sym.sourceArt());
    EXPECT_FALSE(sym.isBeingEdited());
    EXPECT_FALSE(sym.setBeingEdited(nullptr));
    EXPECT_EQ(nullptr, sym.newInstance(ArtboardPoint(0, 0), nuv::core::AbovePaintOrder, nullptr));
    EXPECT_TRUE(sym == Symbol());
    // The handle is disposed through the plain pattern that was registered first.
    EXPECT_TRUE(first.dispose());
}

TEST_F(PatternSymbolTest, SymbolsPlaceInstancesAndReportEditing)
{
    Art art(newArt(10, 20));
    Symbol sym = Symbol::create(art);
    ASSERT_TRUE(sym.valid());
    std::unique_ptr<Art> def(sym.sourceArt());
    ASSERT_NE(nullptr, def);
    EXPECT_NE(art, *def);  // the definition is the host's copy

    // The instance is placed at (100, 50) with paint order above, relative to art.
    std::unique_ptr<Art> placed(sym.newInstance(ArtboardPoint(100, 50), nuv::core::AbovePaintOrder, &art));
    ASSERT_NE(nullptr, placed);
    host::HostDocument::Art* inst = doc().art(placed->aiArtHandle());
    ASSERT_NE(nullptr, inst);
    EXPECT_EQ(kArtTypeSymbol, inst->type);
    EXPECT_EQ(kPaintOrderAbove, inst->paintOrder);
    // The art passed in is recorded as the instance's prep art.
    EXPECT_EQ(art.aiArtHandle(), inst->prep);
    // The instance is centred at x 100 and y -50: the host holds the artboard y negated.
    EXPECT_EQ(100.0f, (inst->bounds.left + inst->bounds.right) / 2);
    EXPECT_EQ(-50.0f, (inst->bounds.top + inst->bounds.bottom) / 2);
    EXPECT_EQ(1u, doc().instancesOf(static_cast<AIPatternHandle>(sym.aiPatternHandle())).size());

    EXPECT_FALSE(sym.isBeingEdited());
    // Editing starts through one of the symbol's instances. Art that is not an instance of it is
    // refused.
    EXPECT_TRUE(sym.setBeingEdited(placed.get()));
    EXPECT_TRUE(sym.isBeingEdited());
    EXPECT_FALSE(sym.setBeingEdited(&art));  // not an instance of it

    Art other(newArt(5, 5));
    sym.setSourceArt(other);
    std::unique_ptr<Art> def2(sym.sourceArt());
    // New source art gives a new host definition, distinct from the first.
    EXPECT_NE(*def, *def2);

    Symbol copy(sym);
    // Disposing through a copy makes the symbol invalid, removes its instance from the host and
    // stops new instances being placed.
    EXPECT_TRUE(copy.dispose());
    EXPECT_FALSE(sym.valid());
    EXPECT_FALSE(placed->valid());  // the host took the instance with the symbol
    EXPECT_EQ(nullptr, sym.newInstance(ArtboardPoint(0, 0), nuv::core::AbovePaintOrder, nullptr));
}

TEST_F(PatternSymbolTest, PatternEditingIsTheHostsAnswer)
{
    Pattern a = Pattern::create();
    Pattern b = Pattern::create();
    EXPECT_FALSE(a.isBeingEdited());
    EXPECT_TRUE(a.setBeingEdited(nullptr));
    EXPECT_TRUE(a.isBeingEdited());
    // The host has one pattern editing state, so after editing starts through a it is reported
    // through b too.
    EXPECT_TRUE(b.isBeingEdited());  // editing is going on, whichever pattern
    EXPECT_TRUE(a.dispose());
    EXPECT_TRUE(b.dispose());
}

TEST_F(PatternSymbolTest, ArtHandlesShareAndDispose)
{
    AIArtHandle h = newArt();
    Art a(h);
    Art b(h);
    Art c(b);
    // Two wrappers of the raw handle and one copy give a count of three, all sharing one
    // implementation.
    EXPECT_EQ(3, nuv::core::__IntArtData::Registry::count(h));
    EXPECT_EQ(nuv::core::__accessImpl(a), nuv::core::__accessImpl(b));
    EXPECT_EQ(a, c);
    EXPECT_NE(a, Art());
    EXPECT_EQ(Art(), Art());
    EXPECT_TRUE(Art(static_cast<AIArtHandle>(nullptr)).isEmpty());

    // Self-assignment keeps the count at three.
    a = a;
    EXPECT_EQ(3, nuv::core::__IntArtData::Registry::count(h));

    EXPECT_TRUE(a.valid());
    EXPECT_TRUE(c.dispose());
    int calls = doc().totalCalls();
    // After c disposes, b answers from the shared state without calling the host. It keeps its
    // handle and is not empty.
    EXPECT_FALSE(b.valid());
    EXPECT_FALSE(b.dispose());
    EXPECT_FALSE(b.isEmpty());
    EXPECT_EQ(h, b.aiArtHandle());
    EXPECT_EQ(calls, doc().totalCalls());

    nuv::plugin::Art* none = new nuv::plugin::Art(nullptr);
    Art empty = nuv::core::__accessCtor(none);
    // An implementation over a null handle gives an empty public Art.
    EXPECT_TRUE(empty.isEmpty());
    delete none;
}

namespace {

// The host's symbol-set change data as its notifier record points to it.
struct SymbolChangeBlock {
    uint64_t reserved;
    // Number of entries in the two parallel arrays below.
    uint64_t count;
    void** symbols;
    // One change code per entry in symbols.
    int32_t* codes;
};

// Frees the symbols a notification returned, which the caller owns, and empties the vector so it
// keeps no dangling pointers.
void deleteAll(std::vector<Symbol*>& symbols)
{
    for (Symbol* s : symbols)
        delete s;
    symbols.clear();
}

}  // namespace

TEST_F(PatternSymbolTest, ASymbolSetChangeSortsItsSymbolsByChange)
{
    using nuv::core::ArtSymbolSetChangedNotification;
    Symbol one = Symbol::create(Art(newArt()));
    Symbol two = Symbol::create(Art(newArt()));
    ASSERT_FALSE(one.isEmpty());
    ASSERT_FALSE(two.isEmpty());
    // Five entries run parallel to the codes below, and one handle can appear more than once.
    void* symbols[] = {one.aiPatternHandle(), two.aiPatternHandle(), two.aiPatternHandle(), one.aiPatternHandle(),
                       two.aiPatternHandle()};
    // Code 0 marks added, so one and two are added in list order. Codes 3 and 2 put two into the
    // changed and renamed lists. Code 7 puts its entry in no list.
    int32_t codes[] = {0, 3, 0, 7, 2};
    SymbolChangeBlock block = {0, 5, symbols, codes};

    ArtSymbolSetChangedNotification n(nuv::core::ArtSymbolSetChangedNotifierType, &block);
    EXPECT_EQ(nuv::core::ArtSymbolSetChangedNotifierType, n.type());
    block.count = 0;  // copied when made: later changes of the host's block do not matter

    // Each call builds new heap Symbols that the caller must delete.
    std::vector<Symbol*> added = n.addedSymbols();
    ASSERT_EQ(2u, added.size());
    EXPECT_TRUE(*added[0] == one);
    EXPECT_TRUE(*added[1] == two);
    std::vector<Symbol*> changed = n.changedSymbols();
    ASSERT_EQ(1u, changed.size());
    EXPECT_TRUE(*changed[0] == two);
    std::vector<Symbol*> renamed = n.renamedSymbols();
    ASSERT_EQ(1u, renamed.size());
    EXPECT_TRUE(*renamed[0] == two);
    EXPECT_TRUE(n.removedSymbols().empty());  // the entry of code 7 is in no list

    // A second call makes new public symbols over the same shared implementations.
    std::vector<Symbol*> again = n.addedSymbols();
    ASSERT_EQ(2u, again.size());
    EXPECT_NE(added[0], again[0]);
    // The two calls return distinct objects that share the same implementation.
    EXPECT_EQ(nuv::core::__accessImpl(*added[0]), nuv::core::__accessImpl(*again[0]));
    EXPECT_TRUE(again[0]->valid());

    // The symbols live on without the notification.
    deleteAll(again);
    deleteAll(changed);
    deleteAll(renamed);
    // Freeing the other lists, which also hold two, leaves this symbol valid.
    EXPECT_TRUE(added[1]->valid());
    deleteAll(added);
}

TEST_F(PatternSymbolTest, AnEmptyOrForeignSymbolSetChangeAnswersNoSymbols)
{
    using nuv::core::ArtSymbolSetChangedNotification;
    Symbol one = Symbol::create(Art(newArt()));
    void* symbols[] = {one.aiPatternHandle()};
    int32_t codes[] = {0};
    SymbolChangeBlock empty = {0, 0, nullptr, nullptr};
    SymbolChangeBlock single = {0, 1, symbols, codes};
    // A block with no entries keeps the symbol-set type but lists nothing. Missing data or another
    // notifier type makes type() answer unknown. Every list is empty in all three cases.
    struct Case {
        const char* what;
        nuv::core::NotifierType type;
        void* data;
        nuv::core::NotifierType answered;
    } const cases[] = {
        {"no entries", nuv::core::ArtSymbolSetChangedNotifierType, &empty, nuv::core::ArtSymbolSetChangedNotifierType},
        {"no data", nuv::core::ArtSymbolSetChangedNotifierType, nullptr, nuv::core::UnknownNotifierType},
        {"another type", nuv::core::DocumentChangedNotifierType, &single, nuv::core::UnknownNotifierType},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        ArtSymbolSetChangedNotification n(c.type, c.data);
        EXPECT_EQ(c.answered, n.type());
        EXPECT_TRUE(n.addedSymbols().empty());
        EXPECT_TRUE(n.removedSymbols().empty());
        EXPECT_TRUE(n.renamedSymbols().empty());
        EXPECT_TRUE(n.changedSymbols().empty());
    }

    // A null symbol handle in the host's list gives an empty symbol, and nothing leaks.
    void* none[] = {nullptr};
    SymbolChangeBlock withNull = {0, 1, none, codes};
    ArtSymbolSetChangedNotification n(nuv::core::ArtSymbolSetChangedNotifierType, &withNull);
    // The entry's code 0 puts it in the added list.
    std::vector<Symbol*> added = n.addedSymbols();
    ASSERT_EQ(1u, added.size());
    EXPECT_TRUE(added[0]->isEmpty());
    deleteAll(added);
}
