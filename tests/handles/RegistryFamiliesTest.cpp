// The registry rules, once for every registry-backed handle family over the simulated host: one
// implementation per host object, counts, the map deleted when empty, retired entries, and where
// the map is searched (a join by host handle: once; a copy, an assignment or a destroy: never).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "framework/Sources/prefs/nuvpluginIllustratorArray.h"
#include "framework/Sources/prefs/nuvpluginIllustratorDictionary.h"
#include "framework/Sources/text/nuvpluginFont.h"
#include "framework/Sources/text/nuvpluginTextRange.h"
#include "framework/core/art/Art.h"
#include "framework/core/art/IntArtData.h"
#include "framework/core/controls/IntWidgetData.h"
#include "framework/core/controls/Label.h"
#include "framework/core/dispatch/Plugin.h"
#include "framework/core/geometry/Point.h"
#include "framework/core/lists/IntListEntry.h"
#include "framework/core/lists/ListEntry.h"
#include "framework/core/prefs/ai/Array.h"
#include "framework/core/prefs/ai/Dictionary.h"
#include "framework/core/text/Font.h"
#include "framework/core/text/TextRange.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/appkit/Clock.h"
#include "platform/appkit/NSApplication.h"
#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/appkit/NSRunLoop.h"
#include "platform/host/Host.h"
#include "platform/host/HostDocument.h"
#include "platform/host/text/TextEngine.h"
#include "tests/support/EmptyApplication.h"

extern "C" SPErr PluginMain(const char* caller, const char* selector, void* message);

namespace {

// A registry map that counts its searches (finds and inserts).
template <typename Registry>
class SearchCountingMap : public Registry::MapType {
public:
    typedef typename Registry::MapType Base;
    typedef typename Base::iterator iterator;
    typedef typename Base::const_iterator const_iterator;
    typedef typename Base::value_type value_type;
    typedef typename Base::container_type::key_type Key;

    bool find(Key const& k, iterator& it) override
    {
        ++searches;
        return Base::find(k, it);
    }
    bool find(Key const& k, const_iterator& it) const override
    {
        ++searches;
        return Base::find(k, it);
    }
    bool insert(value_type const& kv, iterator& it) override
    {
        ++searches;
        return Base::insert(kv, it);
    }

    mutable int searches = 0;

    // Puts a counting map in place of the registry's (which must exist), entries and all.
    static SearchCountingMap* install()
    {
        SearchCountingMap* m = new SearchCountingMap;
        for (auto const& kv : *Registry::__map)
            m->Base::insert(kv);
        delete Registry::__map;
        Registry::__map = m;
        m->searches = 0;
        return m;
    }
};

// A launched plug-in with a current document; every registry empty afterwards.
class Families : public ::testing::Test {
public:
    host::HostDocument& doc() { return *host.documentModel(); }

protected:
    void SetUp() override
    {
        nuvappkit::Clock::setManual(true);
        pool = NSAutoreleasePool::push();
        ASSERT_TRUE(host.loadPlugin(PluginMain, "Test Plugin"));
        host.launch();
        host.setCurrentDocument(host.newDocument("Families"));
        nuv::plugin::__acquireATESuites();
    }
    void TearDown() override
    {
        if (nuv::core::Plugin::instance())
            host.quit();
        NSRunLoop::mainRunLoop()->reset();
        NSApplication::sharedApplication()->reset();
        pool->drain();
    }

    host::Host host;
    NSAutoreleasePool* pool = nullptr;
};

// Each family: its public handle, its registry, how to make a registered object and how to join
// it by its host handle (or implementation, for the kinds the framework makes itself).
struct ArtFamily {
    typedef nuv::core::Art Handle;
    typedef nuv::core::__IntArtData::Registry Registry;
    static AIArtHandle make(Families& f, int)
    {
        AIArtHandle a = f.doc().newArt(kArtTypePath, AIRealRect{0, 0, 0, 0});
        f.doc().tree.place(a, kPaintOrderInsideOnTop, f.doc().layers.nth(0)->group);
        return a;
    }
    static Handle* handleFor(AIArtHandle key) { return new Handle(key); }
    static constexpr int joinSearches = 1;
};

struct DictionaryFamily {
    typedef nuv::core::ai::Dictionary Handle;
    typedef nuv::plugin::RefCountMap<_AIDictionary*, nuv::plugin::IllustratorDictionary*> Registry;
    static Handle* handleFor(_AIDictionary* key) { return new Handle(key); }
    static constexpr int joinSearches = 1;
    // A new host dictionary, as a public handle makes it, with a host reference for each of the
    // two implementations the test has over it (each gives one back).
    static _AIDictionary* make(Families&, int)
    {
        Handle d;
        _AIDictionary* key = d.aiDictionaryRef();
        AIDictionarySuite* s = nuv::plugin::acquireSuite<AIDictionarySuite>();
        s->AddRef(key);
        s->AddRef(key);
        return key;
    }
};

struct FontFamily {
    typedef nuv::core::Font Handle;
    typedef nuv::plugin::RefCountMap<AIFontKey, nuv::plugin::Font*> Registry;
    // Font keys are numbers dressed as pointers.
    static AIFontKey make(Families&, int i) { return reinterpret_cast<AIFontKey>((std::uintptr_t)(i + 1) * 16); }
    static Handle* handleFor(AIFontKey key) { return new Handle(key); }
    static constexpr int joinSearches = 1;
};

struct TextRangeFamily {
    typedef nuv::core::TextRange Handle;
    typedef nuv::plugin::TextRange::Registry Registry;
    static ATE::TextRangeRef make(Families& f, int i)
    {
        int story = f.doc().text.newStory(host::text::Units(10, 'x'));
        return static_cast<ATE::TextRangeRef>(
            host::text::TextEngine::instance().newRange(host::text::Span{story, 0, i % 10}));
    }
    // The factory for a host reference, as every text getter reaches it, then the public object
    // over what it answers, which joins by that object's reference again.
    static constexpr int joinSearches = 2;
    static Handle* handleFor(ATE::TextRangeRef key)
    {
        nuv::plugin::TextRange* impl = nuv::plugin::TextRange::acquire(key);
        Handle* h = new Handle(*impl);
        impl->release();
        return h;
    }
};

template <typename F>
class RegistryFamily : public Families {};

typedef ::testing::Types<ArtFamily, DictionaryFamily, FontFamily, TextRangeFamily> HostHandleFamilies;
TYPED_TEST_SUITE(RegistryFamily, HostHandleFamilies);

TYPED_TEST(RegistryFamily, OneImplementationPerHostObjectCountedWithoutSearches)
{
    typedef typename TypeParam::Handle Handle;
    typedef typename TypeParam::Registry Registry;
    auto key = TypeParam::make(*this, 0);
    auto other = TypeParam::make(*this, 1);
    {
        std::unique_ptr<Handle> a(TypeParam::handleFor(key));
        std::unique_ptr<Handle> b(TypeParam::handleFor(other));
        ASSERT_EQ(1, Registry::count(key));
        SearchCountingMap<Registry>* map = SearchCountingMap<Registry>::install();

        // A join by host handle: one search (each), one count, the same implementation.
        std::unique_ptr<Handle> joined(TypeParam::handleFor(key));
        EXPECT_EQ(TypeParam::joinSearches, map->searches);
        EXPECT_EQ(2, Registry::count(key));
        EXPECT_EQ(__accessImpl(*a), __accessImpl(*joined));

        // Copies, assignments (self-assignment included) and destroys count where they are.
        map->searches = 0;
        {
            Handle copy(*a);
            Handle& same = copy;
            copy = same;
            copy = *b;
            copy = *joined;
            int searches = map->searches;
            EXPECT_EQ(0, searches);
            EXPECT_EQ(3, Registry::count(key));
            EXPECT_EQ(1, Registry::count(other));
            map->searches = 0;
        }
        joined.reset();
        EXPECT_EQ(0, map->searches);
        EXPECT_EQ(1, Registry::count(key));
        EXPECT_EQ(1, Registry::count(other));

        // Taken off its key (the host object died): holders keep counting in the old entry,
        // while a join by the handle starts an entry of its own.
        Registry::retire(key);
        {
            Handle copy(*a);
            std::unique_ptr<Handle> fresh(TypeParam::handleFor(key));
            EXPECT_NE(__accessImpl(*a), __accessImpl(*fresh));
            EXPECT_EQ(1, Registry::count(key));
        }
        EXPECT_NE(nullptr, Registry::__retired);
    }
    // The last holder of each entry takes it, and the emptied map and retired table go.
    EXPECT_EQ(nullptr, Registry::__map);
    EXPECT_EQ(nullptr, Registry::__retired);
}

// An entry moved to another key (the host object now answers to it) takes that key over: an
// entry still there stands for an object that is gone, and is retired; its holders keep it.
TYPED_TEST(RegistryFamily, AMovedEntryRetiresTheDeadOneUnderItsNewKey)
{
    typedef typename TypeParam::Registry Registry;
    typedef typename Registry::Entry::first_type Value;
    auto key = TypeParam::make(*this, 0);
    auto other = TypeParam::make(*this, 1);
    Value live = reinterpret_cast<Value>(std::uintptr_t(16));
    Value dead = reinterpret_cast<Value>(std::uintptr_t(32));
    Registry::retain(key, live);
    Registry::retain(other, dead);
    EXPECT_TRUE(Registry::rekey(key, other));
    EXPECT_EQ(nullptr, Registry::entry(key));
    ASSERT_NE(nullptr, Registry::entry(other));
    EXPECT_EQ(live, Registry::entry(other)->first);
    EXPECT_NE(nullptr, Registry::retired(dead));
    EXPECT_EQ(nullptr, Registry::retired(live));
    Value gone = nullptr;
    EXPECT_TRUE(Registry::releaseHeld(other, dead, gone));
    EXPECT_EQ(dead, gone);
    EXPECT_TRUE(Registry::release(other, gone));
    EXPECT_EQ(live, gone);
    EXPECT_EQ(0, Registry::count(other));
    EXPECT_EQ(nullptr, Registry::retired(dead));
}

// The kinds the framework makes itself (widgets, list and tree entries) are joined by their
// implementation only; their copies, assignments and destroys count without a search too.
template <typename Handle, typename Registry>
void expectCopiesWithoutSearches(Handle const& a, Handle const& b, unsigned int key)
{
    SearchCountingMap<Registry>* map = SearchCountingMap<Registry>::install();
    {
        Handle copy(a);
        Handle& same = copy;
        copy = same;
        copy = b;
        copy = a;
        int searches = map->searches;
        EXPECT_EQ(0, searches);
        EXPECT_EQ(2, Registry::count(key));
        map->searches = 0;
    }
    EXPECT_EQ(0, map->searches);
    EXPECT_EQ(1, Registry::count(key));
}

TEST_F(Families, WidgetHandlesCountWithoutSearches)
{
    typedef nuv::core::__IntWidgetData::Registry Registry;
    nuv::core::Label a(nuv::core::Point(0, 0), "a", 40.0);
    nuv::core::Label b(nuv::core::Point(0, 0), "b", 40.0);
    unsigned int key = (unsigned int)(uint16_t)nuv::core::__accessImpl(a)->getID();
    expectCopiesWithoutSearches<nuv::core::Label, Registry>(a, b, key);
}

TEST_F(Families, ListEntryHandlesCountWithoutSearches)
{
    typedef nuv::core::__IntListEntry::Registry Registry;
    nuv::core::ListEntry a("a", "A", nullptr, true);
    nuv::core::ListEntry b("b", "B", nullptr, true);
    ASSERT_NE(nullptr, Registry::__map);
    unsigned int key = Registry::__map->begin()->first;
    expectCopiesWithoutSearches<nuv::core::ListEntry, Registry>(a, b, key);
}

// A host handle that comes with a reference for the caller (an art's dictionary, a dictionary
// in an array ...) and is registered already: one search, one count, and the caller's surplus
// reference goes back to the host.
template <typename Impl, typename H, typename Suite>
void expectAdoptionSearchesOnce(Impl* held, H handle, Suite* s)
{
    typedef nuv::plugin::RefCountMap<H, Impl*> Registry;
    int count = Registry::count(handle);
    int refs = held->__internalRefCount();
    SearchCountingMap<Registry>* map = SearchCountingMap<Registry>::install();
    s->AddRef(handle);
    Impl* adopted = Impl::__adopt(handle, nuv::plugin::IllustratorDictionary::__currentDocument());
    EXPECT_EQ(1, map->searches);
    EXPECT_EQ(held, adopted);
    EXPECT_EQ(count + 1, Registry::count(handle));
    EXPECT_EQ(refs, held->__internalRefCount());
    adopted->release();
}

TEST_F(Families, AdoptingARegisteredDictionaryOrArraySearchesOnce)
{
    nuv::core::ai::Dictionary d;
    nuv::core::ai::Array a;
    expectAdoptionSearchesOnce(__accessImpl(d), d.aiDictionaryRef(), nuv::plugin::acquireSuite<AIDictionarySuite>());
    expectAdoptionSearchesOnce(__accessImpl(a), a.aiArrayRef(), nuv::plugin::acquireSuite<AIArraySuite>());
}

}  // namespace
