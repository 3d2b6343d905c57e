/*
 * Tests the shared-handle pattern of __IntSharedData through a fake host kind. FakeArt plays an
 * implementation keyed by an opaque host handle, and Art wraps one __IntFakeArtData the way public
 * handle classes do. Each Art adopts, shares or assigns an entry of a per-type registry, and the
 * registry counts the holders of each key. The tests check that an implementation is deleted when
 * its last holder lets go, and not before. The fixture resets FakeArt::live before each test and
 * afterwards requires no live implementation and no registry map or retired store, so every test
 * must release all it made. Later tests repeat the checks with an int key and cover destroyed and
 * retired entries.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/foundation/IntSharedData.h"

// A host object kind as the host hands it out: an opaque pointer.
struct _t_FakeArtOpaque;
typedef _t_FakeArtOpaque* FakeArtHandle;

namespace {

// Fake handles are spaced 16 apart, so only n of 0 gives a null handle; for example, handleAt(1)
// is the pointer value 16 and handleAt(2) is 32.
FakeArtHandle handleAt(std::uintptr_t n)
{
    return reinterpret_cast<FakeArtHandle>(n * 16);
}

class Art;

// Implementation side: counts its instances so that tests see every deletion.
class FakeArt {
public:
    static int live;
    // The constructor raises live and the destructor lowers it, so live is the number of FakeArt
    // objects not yet deleted, whichever path deleted them.
    explicit FakeArt(FakeArtHandle h) : touched(0), child(nullptr), _h(h), _valid(true) { ++live; }
    virtual ~FakeArt();
    FakeArtHandle artHandle() const { return _h; }
    bool valid() const { return _valid; }
    // Returns true only on the first call. Afterwards valid() reads false, but the object stays
    // alive and registered until its last holder goes.
    bool dispose()
    {
        if (!_valid)
            return false;
        _valid = false;
        return true;
    }

    // Raised by Art::touch. Tests read it to see which implementation a call reached, and
    // sameTouch compares it field by field.
    int touched;
    Art* child;  // owned; lets go of another handle of the same registry when deleted

private:
    FakeArtHandle _h;
    bool _valid;
};
int FakeArt::live = 0;

// The empty subclass gives this fake kind a registry type of its own, reached through ArtRegistry.
class __IntFakeArtData : public nuv::core::__IntSharedData<FakeArtHandle, FakeArt> {};
typedef __IntFakeArtData::Registry ArtRegistry;

// Public side, written the way every shared-handle class is.
class Art {
public:
    Art() : __data(new __IntFakeArtData) {}
    // impl is passed by reference, keyed by artHandle. Per the tests, a second implementation for
    // a key already held is deleted and impl is pointed at the registered one. A null impl or a
    // null handle leaves this object empty and impl still the caller's.
    explicit Art(FakeArt*& impl) : __data(new __IntFakeArtData) { __data->adopt(impl, &FakeArt::artHandle); }
    // A copy joins the registry entry of other and raises its count by one; the implementation
    // itself is not copied.
    Art(Art const& other) : __data(new __IntFakeArtData) { __data->share(*other.__data); }
    virtual ~Art() { delete __data; }
    // Self-assignment is skipped here, so assign only ever receives another object's data.
    virtual Art& operator=(Art const& other)
    {
        if (this != &other)
            __data->assign(*other.__data);
        return *this;
    }
    virtual bool isEmpty() const { return __data->isEmpty(); }
    // Reads false with no implementation (empty, or after destroy) and also after dispose, since
    // the shared FakeArt then reports invalid.
    virtual bool valid() const
    {
        FakeArt* i = __impl();
        return i && i->valid();
    }
    virtual bool dispose()
    {
        FakeArt* i = __impl();
        return i && i->dispose();
    }
    virtual void touch()
    {
        if (FakeArt* i = __impl())
            ++i->touched;
    }
    // As a class with destroy() does it: the implementation goes, the entry stays for the copies.
    virtual void destroy()
    {
        if (__data->wrapper) {
            delete __data->wrapper->impl;
            // Nulling impl after the delete keeps copies still holding the entry from reaching
            // freed memory or deleting it a second time when they release.
            __data->wrapper->impl = nullptr;
        }
    }
    FakeArt* __impl() const { return __data->impl(); }
    // Per the equality test, two empty handles compare equal, an empty one never equals a
    // non-empty one, and copies of one entry are equal.
    bool sameImpl(Art const& other) const { return __IntFakeArtData::sameImpl(__data, other.__data); }
    bool sameTouch(Art const& other) const
    {
        // The member pointer lets the comparison go down through the implementation to one field
        // instead of stopping at pointer identity.
        return __IntFakeArtData::sameHandle(__data, other.__data, &FakeArt::touched);
    }

    // Lets a free function build an Art from an implementation; the copy test checks that this
    // path registers a holder like the constructor does.
    friend Art __accessCtor(FakeArt*& impl) { return Art(impl); }

private:
    __IntFakeArtData* __data;
};

Art __accessCtor(FakeArt*& impl);

// Defined once Art is complete, because deleting child needs Art's destructor. That delete
// releases another registry entry while this one is being released.
FakeArt::~FakeArt()
{
    --live;
    delete child;
}

class SharedHandle : public ::testing::Test {
protected:
    void SetUp() override { FakeArt::live = 0; }
    // Runs after each TEST_F. Any leftover implementation, map or retired store fails the test
    // that left it.
    void TearDown() override
    {
        EXPECT_EQ(0, FakeArt::live);
        EXPECT_EQ(nullptr, ArtRegistry::__map);
        EXPECT_EQ(nullptr, ArtRegistry::__retired);
    }
};

// Adopting the same pointer twice registers two holders of one entry. The first reset lowers the
// count from 2 to 1 and leaves b working; the second reset deletes the implementation and the map.
TEST_F(SharedHandle, TwoObjectsForOneHandleShareOneImplementation)
{
    FakeArt* impl = new FakeArt(handleAt(1));
    std::unique_ptr<Art> a(new Art(impl));
    std::unique_ptr<Art> b(new Art(impl));
    EXPECT_EQ(a->__impl(), b->__impl());
    EXPECT_EQ(2, ArtRegistry::count(handleAt(1)));
    EXPECT_EQ(1, FakeArt::live);

    a.reset();
    EXPECT_EQ(1, ArtRegistry::count(handleAt(1)));
    EXPECT_FALSE(b->isEmpty());
    EXPECT_TRUE(b->valid());
    b->touch();
    EXPECT_EQ(1, impl->touched);

    b.reset();
    EXPECT_EQ(0, FakeArt::live);
    EXPECT_EQ(nullptr, ArtRegistry::__map);
}

// The three holders come from adopt, copy and __accessCtor. Leaving the inner scope lowers the
// count from 3 to 1 without deleting the implementation.
TEST_F(SharedHandle, CopiesShareAndTheLastCopyDeletesTheImplementation)
{
    FakeArt* impl = new FakeArt(handleAt(1));
    {
        Art a(impl);
        {
            Art b(a);
            Art c = __accessCtor(impl);
            EXPECT_EQ(3, ArtRegistry::count(handleAt(1)));
            c.touch();
            EXPECT_EQ(1, a.__impl()->touched);
        }
        EXPECT_EQ(1, ArtRegistry::count(handleAt(1)));
        EXPECT_EQ(1, FakeArt::live);
    }
    EXPECT_EQ(0, FakeArt::live);
}

// The second FakeArt for handle 7 is deleted on adopt (live stays 1), and second is rewritten to
// point at first.
TEST_F(SharedHandle, ADuplicateImplementationIsDeletedAndTheCallerRedirected)
{
    FakeArt* first = new FakeArt(handleAt(7));
    Art a(first);
    FakeArt* second = new FakeArt(handleAt(7));
    Art b(second);
    EXPECT_EQ(first, second);
    EXPECT_EQ(1, FakeArt::live);
    EXPECT_EQ(2, ArtRegistry::count(handleAt(7)));
    EXPECT_EQ(first, b.__impl());
}

TEST_F(SharedHandle, DistinctHandlesKeepDistinctEntries)
{
    FakeArt* p1 = new FakeArt(handleAt(1));
    FakeArt* p2 = new FakeArt(handleAt(2));
    Art a(p1), b(p2);
    EXPECT_NE(a.__impl(), b.__impl());
    EXPECT_EQ(2u, ArtRegistry::__map->size());
    // Assigning b over a releases the only hold on handle 1, which deletes p1, and handle 2 gains
    // a second holder.
    a = b;
    EXPECT_EQ(1, FakeArt::live);
    EXPECT_EQ(0, ArtRegistry::count(handleAt(1)));
    EXPECT_EQ(2, ArtRegistry::count(handleAt(2)));
    EXPECT_EQ(p2, a.__impl());
}

// Each case must leave every derived handle empty and create no map, while impl stays with the
// caller, who deletes it at the end of the case.
TEST_F(SharedHandle, NullImplementationOrNullHandleStaysEmptyAndOutOfTheRegistry)
{
    struct Case {
        const char* what;
        bool withImpl;
    } const cases[] = {{"null implementation", false}, {"null host handle", true}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        FakeArt* impl = c.withImpl ? new FakeArt(nullptr) : nullptr;
        FakeArt* const before = impl;
        {
            Art a(impl);
            Art copy(a);
            Art assigned;
            assigned = a;
            EXPECT_TRUE(a.isEmpty());
            EXPECT_TRUE(copy.isEmpty());
            EXPECT_TRUE(assigned.isEmpty());
            EXPECT_FALSE(a.valid());
            EXPECT_FALSE(a.dispose());
            EXPECT_EQ(nullptr, ArtRegistry::__map);
        }
        // Not taken: it still belongs to the caller.
        EXPECT_EQ(before, impl);
        delete impl;
    }
}

TEST_F(SharedHandle, SelfAssignmentKeepsTheCount)
{
    FakeArt* impl = new FakeArt(handleAt(3));
    Art a(impl);
    Art& same = a;
    a = same;
    EXPECT_EQ(1, ArtRegistry::count(handleAt(3)));
    Art b(a);
    b = same;
    Art& alsoB = b;
    // Neither b = same nor this true self-assignment changes anything, because both sides already
    // hold the same entry, so the count stays 2.
    b = alsoB;
    EXPECT_EQ(2, ArtRegistry::count(handleAt(3)));
    EXPECT_TRUE(a.valid());
}

// The empty right-hand side makes a drop its only hold, which deletes the implementation and then
// the map, now empty.
TEST_F(SharedHandle, AssigningAnEmptyHandleReleasesTheOldEntry)
{
    FakeArt* impl = new FakeArt(handleAt(4));
    Art a(impl);
    Art empty;
    a = empty;
    EXPECT_TRUE(a.isEmpty());
    EXPECT_EQ(0, FakeArt::live);
    EXPECT_EQ(nullptr, ArtRegistry::__map);
}

// dispose acts on the one shared implementation, so all three holders read invalid while staying
// non-empty, and a second dispose returns false.
TEST_F(SharedHandle, DisposeThroughOneCopyInvalidatesEveryCopy)
{
    FakeArt* impl = new FakeArt(handleAt(5));
    Art a(impl);
    Art b(a);
    Art c;
    c = a;
    EXPECT_TRUE(b.dispose());
    for (Art const* x : {&a, &b, &c}) {
        EXPECT_FALSE(x->valid());
        EXPECT_FALSE(x->isEmpty());
    }
    EXPECT_FALSE(a.dispose());
}

// After destroy, the entry lives on with no implementation. Adopting a fresh one for the same
// handle fills that entry instead of deleting fresh, so a, still holding the entry, now reaches
// fresh.
TEST_F(SharedHandle, AnImplementationForADestroyedEntryBecomesTheSharedOne)
{
    FakeArt* old = new FakeArt(handleAt(6));
    Art a(old);
    a.destroy();
    EXPECT_TRUE(a.isEmpty());
    EXPECT_EQ(0, FakeArt::live);

    // The host handed out the same handle again while a copy still holds the entry.
    FakeArt* fresh = new FakeArt(handleAt(6));
    FakeArt* const given = fresh;
    Art b(fresh);
    EXPECT_EQ(given, fresh);
    EXPECT_FALSE(b.isEmpty());
    EXPECT_EQ(fresh, a.__impl());
    EXPECT_EQ(2, ArtRegistry::count(handleAt(6)));
    EXPECT_EQ(1, FakeArt::live);
}

TEST_F(SharedHandle, AnImplementationMayLetGoOfOtherHandlesWhenItGoes)
{
    // The parent's implementation holds the only handle of the child: deleting the parent
    // empties the registry from inside the release of the parent's entry.
    FakeArt* child = new FakeArt(handleAt(20));
    FakeArt* parent = new FakeArt(handleAt(21));
    {
        Art c(child);
        // The copy owned by parent keeps the child's count at 1 after c leaves scope.
        parent->child = new Art(c);
    }
    EXPECT_EQ(1, ArtRegistry::count(handleAt(20)));
    {
        Art p(parent);
        EXPECT_EQ(2u, ArtRegistry::__map->size());
    }
    EXPECT_EQ(0, FakeArt::live);
    EXPECT_EQ(nullptr, ArtRegistry::__map);
}

// Each round ends by deleting the map, and the next round's adopt must build it again.
TEST_F(SharedHandle, TheRegistryIsMadeAgainAfterItWasDeleted)
{
    for (int round = 0; round < 2; ++round) {
        FakeArt* impl = new FakeArt(handleAt(8));
        Art a(impl);
        ASSERT_NE(nullptr, ArtRegistry::__map);
        EXPECT_EQ(1, ArtRegistry::count(handleAt(8)));
    }
}

TEST_F(SharedHandle, CopiesCountInTheirEntryWhileOtherKeysComeAndGo)
{
    // Copies reach their entry without a search; entries of other keys entering and leaving the
    // map (and the map being made again) must not leave a copy counting in a stale one.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::unique_ptr<Art>> others;
        for (std::uintptr_t n = 100; n < 140; ++n) {
            FakeArt* impl = new FakeArt(handleAt(n));
            others.emplace_back(new Art(impl));
        }
        FakeArt* impl = new FakeArt(handleAt(9));
        std::unique_ptr<Art> a(new Art(impl));
        Art b(*a);
        // Clearing the 40 others deletes their entries and leaves the entry for handle 9 as the
        // only one in the map.
        others.clear();
        Art c;
        c = b;
        EXPECT_EQ(3, ArtRegistry::count(handleAt(9)));
        EXPECT_EQ(1u, ArtRegistry::__map->size());
        // The count goes from 3 to 2 here, rises to 3 for d's scope and falls back to 2. b = c
        // shares the entry b already holds, so the count stays 2.
        a.reset();
        {
            Art d(c);
            EXPECT_EQ(3, ArtRegistry::count(handleAt(9)));
        }
        EXPECT_EQ(2, ArtRegistry::count(handleAt(9)));
        EXPECT_EQ(1, FakeArt::live);
        b = c;
        EXPECT_EQ(2, ArtRegistry::count(handleAt(9)));
    }
}

TEST_F(SharedHandle, CopiesOfARetiredEntryCountThereWhileTheKeyServesANewOne)
{
    FakeArt* old = new FakeArt(handleAt(30));
    std::unique_ptr<Art> a(new Art(old));
    Art b(*a);
    // retire takes handle 30 out of the live map, so count reads 0 while a and b keep holding the
    // old entry in the retired store.
    ArtRegistry::retire(handleAt(30));
    EXPECT_EQ(0, ArtRegistry::count(handleAt(30)));
    ASSERT_NE(nullptr, ArtRegistry::__retired);

    // The host hands the handle out again for new art.
    FakeArt* fresh = new FakeArt(handleAt(30));
    // A new adopt for the retired key makes a new live entry instead of joining the old one, so c
    // and b reach different implementations.
    Art c(fresh);
    EXPECT_EQ(fresh, c.__impl());
    EXPECT_EQ(old, b.__impl());
    {
        // d copies a holder of the retired entry and e a holder of the new one, so only e counts
        // toward the key and the count reads 2 (c and e).
        Art d(b), e(c);
        EXPECT_EQ(2, ArtRegistry::count(handleAt(30)));
    }
    a.reset();
    EXPECT_EQ(2, FakeArt::live);
    b = c;  // the last holder of the retired entry lets go
    EXPECT_EQ(1, FakeArt::live);
    EXPECT_EQ(nullptr, ArtRegistry::__retired);
    EXPECT_EQ(2, ArtRegistry::count(handleAt(30)));
}

// Artboards are keyed by an id, where 0 is a valid key.
class FakeArtboard {
public:
    static int live;
    explicit FakeArtboard(int id) : _id(id) { ++live; }
    virtual ~FakeArtboard() { --live; }
    int artboardID() const { return _id; }

private:
    int _id;
};
int FakeArtboard::live = 0;

// __IntSharedData is used directly, with no public wrapper, and keyed by the int that artboardID
// returns.
typedef nuv::core::__IntSharedData<int, FakeArtboard> ArtboardData;

TEST(SharedHandleIntKey, IdZeroIsAValidKey)
{
    // Running ids 0, 1 and -1 checks that 0 is not treated as an empty key. Each scope exit must
    // delete the implementation and the map.
    for (int id : {0, 1, -1}) {
        SCOPED_TRACE(id);
        FakeArtboard* impl = new FakeArtboard(id);
        {
            ArtboardData a, b;
            EXPECT_TRUE(a.adopt(impl, &FakeArtboard::artboardID));
            b.share(a);
            EXPECT_FALSE(a.isEmpty());
            EXPECT_EQ(2, ArtboardData::Registry::count(id));
        }
        EXPECT_EQ(0, FakeArtboard::live);
        EXPECT_EQ(nullptr, ArtboardData::Registry::__map);
    }
}

TEST(SharedHandleIntKey, AdoptingAgainLetsGoOfTheOldEntry)
{
    FakeArtboard* one = new FakeArtboard(1);
    FakeArtboard* two = new FakeArtboard(2);
    {
        ArtboardData a;
        a.adopt(one, &FakeArtboard::artboardID);
        // Adopting two while holding one releases the old entry, which deletes one, so live drops
        // to 1.
        a.adopt(two, &FakeArtboard::artboardID);
        EXPECT_EQ(two, a.impl());
        EXPECT_EQ(1, FakeArtboard::live);
        // Re-adopting its own implementation must not drop it on the way.
        a.adopt(two, &FakeArtboard::artboardID);
        // Sharing its own wrapper must leave the count at 1 and the implementation alive.
        a.share(a.wrapper);
        EXPECT_EQ(1, ArtboardData::Registry::count(2));
        EXPECT_EQ(1, FakeArtboard::live);
    }
    EXPECT_EQ(0, FakeArtboard::live);
}

}  // namespace

// Both a and b are touched once, so their fields agree. destroy on copy deletes i1 for a and copy
// alike, leaving both with no field. They still match each other but no longer match b, whose
// field is 1.
TEST_F(SharedHandle, EqualityByImplementationAndLevelByLevel)
{
    FakeArt* i1 = new FakeArt(handleAt(1));
    FakeArt* i2 = new FakeArt(handleAt(2));
    Art a(i1), b(i2), empty, alsoEmpty;
    Art copy(a);
    EXPECT_TRUE(empty.sameImpl(alsoEmpty));
    EXPECT_FALSE(empty.sameImpl(a));
    EXPECT_FALSE(a.sameImpl(empty));
    EXPECT_TRUE(a.sameImpl(copy));
    EXPECT_FALSE(a.sameImpl(b));

    // Level by level down to a field: a zero field counts as missing, like a null host handle.
    EXPECT_TRUE(a.sameTouch(b));
    a.touch();
    EXPECT_FALSE(a.sameTouch(b));
    b.touch();
    EXPECT_TRUE(a.sameTouch(b));
    EXPECT_TRUE(empty.sameTouch(alsoEmpty));
    EXPECT_FALSE(empty.sameTouch(a));

    // Destroyed implementations: copies of the destroyed one stay equal to each other, not to a live one.
    copy.destroy();
    EXPECT_TRUE(a.sameImpl(copy));
    EXPECT_TRUE(a.sameTouch(copy));
    EXPECT_FALSE(a.sameTouch(b));
}
