/*
 * Tests __Interned, which keeps one Dict per host reference in a registry keyed by that reference
 * and counts its holders. The Dictionary handle takes a hold through acquire in each constructor,
 * gives it back with drop, and moves it with reacquire on assignment. The last release deletes the
 * Dict and, once the registry is empty, the map. The fixture resets the live counter and, after
 * every test, expects no Dict and no map left.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "framework/Sources/foundation/nuvpluginInterned.h"

struct _FakeDictionary;
typedef _FakeDictionary* FakeDictRef;

namespace {

FakeDictRef refAt(std::uintptr_t n)
{
    // The fake references are distinct multiples of 16 and are only used as keys, never
    // dereferenced; refAt(0) would be null.
    return reinterpret_cast<FakeDictRef>(n * 16);
}

// Implementation side of an interned class: one object per host reference.
class Dict : public nuv::plugin::__Interned<Dict, FakeDictRef> {
public:
    static int live;
    explicit Dict(FakeDictRef ref) : __Interned(ref) { ++live; }
    ~Dict() override { --live; }
};
int Dict::live = 0;
typedef Dict::Registry DictRegistry;

// Public side, written the way ai::Dictionary, UID, Font and the text classes are.
class Dictionary {
public:
    Dictionary() : __impl(nullptr) {}
    explicit Dictionary(FakeDictRef ref) : __impl(Dict::acquire(ref)) {}
    // Joining by an implementation goes through its host reference, so it lands on the same
    // registry entry as joining by that reference.
    explicit Dictionary(Dict const& impl) : __impl(Dict::acquire(impl.ref())) {}
    Dictionary(Dictionary const& other) : __impl(Dict::acquire(other.__impl)) {}
    virtual ~Dictionary() { Dict::drop(__impl); }
    virtual Dictionary& operator=(Dictionary const& other)
    {
        if (this != &other)
            Dict::reacquire(__impl, other.__impl);
        return *this;
    }
    virtual bool isEmpty() const { return __impl == nullptr; }
    friend Dict* __accessImpl(Dictionary const& d) { return d.__impl; }

private:
    Dict* __impl;
};

class Interned : public ::testing::Test {
protected:
    void SetUp() override { Dict::live = 0; }
    void TearDown() override
    {
        EXPECT_EQ(0, Dict::live);
        EXPECT_EQ(nullptr, DictRegistry::__map);
    }
};

TEST_F(Interned, OneImplementationPerReferenceCountedByItsHolders)
{
    {
        Dictionary a(refAt(1));
        Dictionary b(refAt(1));
        Dictionary c(*__accessImpl(a));
        Dictionary d(c);
        EXPECT_EQ(__accessImpl(a), __accessImpl(b));
        EXPECT_EQ(__accessImpl(a), __accessImpl(c));
        // Four holders reached by reference, by implementation and by copy share one Dict, counted
        // 4 times.
        EXPECT_EQ(4, DictRegistry::count(refAt(1)));
        EXPECT_EQ(1, Dict::live);

        Dictionary other(refAt(2));
        EXPECT_NE(__accessImpl(a), __accessImpl(other));
        EXPECT_EQ(2, Dict::live);
    }
}

TEST_F(Interned, ANullReferenceGivesAnEmptyObject)
{
    // Both a null reference and a null implementation give null without creating a registry map.
    EXPECT_EQ(nullptr, Dict::acquire(FakeDictRef(nullptr)));
    EXPECT_EQ(nullptr, Dict::acquire(static_cast<Dict*>(nullptr)));
    Dictionary a(nullptr);
    Dictionary b(a);
    EXPECT_TRUE(a.isEmpty());
    EXPECT_TRUE(b.isEmpty());
    EXPECT_EQ(nullptr, DictRegistry::__map);
}

TEST_F(Interned, AssignmentMovesTheHold)
{
    Dictionary a(refAt(1));
    Dictionary b(refAt(2));
    Dictionary& alsoA = a;
    a = alsoA;
    EXPECT_EQ(1, DictRegistry::count(refAt(1)));

    a = b;
    // Moving a's hold to ref 2 empties ref 1's entry, deleting its Dict so that one stays live.
    EXPECT_EQ(0, DictRegistry::count(refAt(1)));
    EXPECT_EQ(2, DictRegistry::count(refAt(2)));
    EXPECT_EQ(1, Dict::live);

    // Both already share one implementation: the count must not touch zero on the way.
    a = b;
    EXPECT_EQ(2, DictRegistry::count(refAt(2)));
    EXPECT_EQ(1, Dict::live);

    // Assigning an empty handle releases the hold without taking a new one.
    a = Dictionary();
    EXPECT_TRUE(a.isEmpty());
    EXPECT_EQ(1, DictRegistry::count(refAt(2)));
}

TEST_F(Interned, AcquireAndReleaseByHand)
{
    Dict* d = Dict::acquire(refAt(3));
    ASSERT_NE(nullptr, d);
    EXPECT_EQ(d, Dict::acquire(refAt(3)));
    EXPECT_EQ(d, Dict::acquire(d));
    // Each acquire counts, whether by reference or by implementation, so three releases are
    // needed. Only the third deletes the Dict and the emptied map.
    EXPECT_EQ(3, DictRegistry::count(refAt(3)));
    d->release();
    d->release();
    EXPECT_EQ(1, Dict::live);
    d->release();
    EXPECT_EQ(0, Dict::live);
    EXPECT_EQ(nullptr, DictRegistry::__map);
}

}  // namespace
