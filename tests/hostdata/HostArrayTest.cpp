/*
 * Tests the host-backed Array wrapper against the fixture's host model. Each test builds arrays
 * through the public handle and acts on them, either through Array or through the IllustratorArray
 * reached with __accessImpl. It then checks the values the host actually stores, or the host's
 * call counters. Counting calls shows where work stops before reaching the host, for example on
 * refused indices or empty arrays.
 */
#include <cmath>

#include "tests/hostdata/HostDataFixture.h"

#include "framework/core/art/Art.h"
#include "framework/core/art/UID.h"

using nuv::core::ai::Array;
using nuv::core::ai::Dictionary;
using nuv::core::ai::Entry;
using nuv::plugin::IllustratorArray;

class HostArrayTest : public HostDataFixture {
protected:
    // A host array of the integers, through the public handle.
    Array of(std::vector<long long> const& values)
    {
        Array a;
        for (long long v : values)
            a.appendEntry(Entry::FromInt(v));
        return a;
    }
    // Reads the host's own storage, not the wrapper. Any entry that is not an integer shows as
    // -999, so a string or real out of place stands out in the expected vector.
    std::vector<long long> ints(Array const& a)
    {
        std::vector<long long> out;
        for (host::DataValue const& v : *data().array(a.aiArrayRef()))
            out.push_back(v.type == kIntegerEntryType ? v.integer : -999);
        return out;
    }
};

TEST_F(HostArrayTest, SwapRefusesEqualAndOutOfRangeIndices)
{
    Array a = of({1, 2, 3});
    // Equal indices and an index equal to count() are both refused, and the array is left as it
    // was.
    EXPECT_FALSE(a.swapEntries(2, 2));
    EXPECT_FALSE(a.swapEntries(0, a.count()));
    EXPECT_FALSE(a.swapEntries(a.count(), 0));
    EXPECT_EQ((std::vector<long long>{1, 2, 3}), ints(a));
    EXPECT_TRUE(a.swapEntries(0, 2));
    EXPECT_EQ((std::vector<long long>{3, 2, 1}), ints(a));
}

// Each case sorts c.in from lo to hi inclusive. For example, {9, 8, 7, 6} with lo 1 and hi 2 only
// reorders 8 and 7, giving {9, 7, 8, 6}.
TEST_F(HostArrayTest, QuickSortTable)
{
    struct Case {
        std::vector<long long> in;
        uint32_t lo, hi;
        std::vector<long long> out;
    } cases[] = {
        {{3, 1, 2, 3, 0}, 0, 4, {0, 1, 2, 3, 3}},
        {{5}, 0, 0, {5}},
        {{4, 3, 2, 1}, 3, 1, {4, 3, 2, 1}},   // lo above hi
        {{9, 8, 7, 6}, 1, 2, {9, 7, 8, 6}},   // a part only
        {{-2, 7, -9, 0, 7, 1}, 0, 5, {-9, -2, 0, 1, 7, 7}},
        {{2, 1}, 0, 99, {1, 2}},              // hi held below count()
        {{2, 2, 1, 2, 2, 1, 2}, 0, 6, {1, 1, 2, 2, 2, 2, 2}},
        {{7, 7, 7}, 0, 2, {7, 7, 7}},
    };
    for (Case const& c : cases) {
        Array a = of(c.in);
        nuv::core::ai::__accessImpl(a)->quickSort(c.lo, c.hi);
        EXPECT_EQ(c.out, ints(a));
    }
    // Entries that are not integers sort as 0.
    Array mixed = of({3, -1});
    mixed.appendEntry(Entry::FromString("x"));
    nuv::core::ai::__accessImpl(mixed)->quickSort(0, 2);
    std::vector<long long> got = ints(mixed);
    // With the string keyed as 0, it lands between -1 and 3, and ints() shows it as -999.
    EXPECT_EQ((std::vector<long long>{-1, -999, 3}), got);
}

// Equal keys split between the two parts: the host reads grow as n log n, not n squared.
TEST_F(HostArrayTest, QuickSortOfEqualValuesReadsNLogN)
{
    for (uint32_t n : {256u, 2048u}) {
        SCOPED_TRACE(n);
        Array a = of(std::vector<long long>(n, 4));
        int before = calls("Array GetIntegerEntry");
        nuv::core::ai::__accessImpl(a)->quickSort(0, n - 1);
        double logn = std::log2((double)n);
        // The bound is 3·n·log2 n reads. For n = 2048, log2 is 11, so at most 67584 reads, far
        // below the roughly four million a quadratic sort would need.
        EXPECT_LE(calls("Array GetIntegerEntry") - before, (int)(3 * n * logn));
    }
}

TEST_F(HostArrayTest, QuickSortOfAnEmptyArrayAsksTheHostNothingMore)
{
    Array a;
    IllustratorArray* impl = nuv::core::ai::__accessImpl(a);
    int before = calls("Array GetIntegerEntry");
    impl->quickSort(0, impl->count() - 1);  // count() - 1 wraps to the largest unsigned number
    // The wrapped hi must start no work: no entry reads and no swaps reach the host.
    EXPECT_EQ(before, calls("Array GetIntegerEntry"));
    EXPECT_EQ(0, calls("SwapEntries"));
}

TEST_F(HostArrayTest, ClearAndDelete)
{
    Array empty;
    int before = calls("Array DeleteEntry");
    EXPECT_TRUE(empty.clear());
    // Clearing an empty array sends no deletes to the host and still reports success.
    EXPECT_EQ(before, calls("Array DeleteEntry"));
    Array a = of({1, 2, 3});
    EXPECT_TRUE(a.deleteEntry(1));
    EXPECT_EQ((std::vector<long long>{1, 3}), ints(a));
    // After the first delete only two entries remain, so index 2 is out of range.
    EXPECT_FALSE(a.deleteEntry(2));
    data().failDeletes = true;
    // With failDeletes set, clear reports failure and both entries stay, as the count below shows.
    EXPECT_FALSE(a.clear());
    data().failDeletes = false;
    EXPECT_EQ(2u, a.count());
    EXPECT_TRUE(a.clear());
    EXPECT_EQ(0u, a.count());
}

TEST_F(HostArrayTest, DuplicateMakesANewHostArray)
{
    Array a = of({1, 2});
    Array copy = a.duplicate();
    // The copy is a separate host array with equal values, held by one host reference.
    EXPECT_NE(a.aiArrayRef(), copy.aiArrayRef());
    EXPECT_NE(a, copy);
    EXPECT_EQ(ints(a), ints(copy));
    EXPECT_EQ(1, count(copy.aiArrayRef()));
    // A null handle still duplicates into a new empty array, while the original stays null.
    Array none((_AIArray*)nullptr);
    Array fresh = none.duplicate();
    EXPECT_NE(nullptr, fresh.aiArrayRef());
    EXPECT_EQ(0u, fresh.count());
    EXPECT_EQ(0u, none.count());
    EXPECT_EQ(nullptr, none.aiArrayRef());
}

TEST_F(HostArrayTest, TypedEntriesByIndex)
{
    Array a = of({0, 0, 0, 0});
    long long i = 0;
    double r = 0;
    std::string s;
    bool b = false;
    // 4294967297 is 2^32 + 1. The host keeps 32 bits, so it reads back as 1.
    EXPECT_TRUE(a.setIntEntry(0, 4294967297LL));
    EXPECT_TRUE(a.getIntEntry(0, i));
    EXPECT_EQ(1, i);
    EXPECT_TRUE(a.setIntEntry(0, -1));
    EXPECT_TRUE(a.getIntEntry(0, i));
    EXPECT_EQ(-1, i);
    // A NaN real is stored as 0, which is what reads back.
    EXPECT_TRUE(a.setFloatEntry(1, std::nan("")));
    EXPECT_TRUE(a.getFloatEntry(1, r));
    EXPECT_EQ(0.0, r);
    EXPECT_TRUE(a.setStringEntry(2, "\xC3\xA9t\xC3\xA9"));
    EXPECT_TRUE(a.getStringEntry(2, s));
    EXPECT_EQ("\xC3\xA9t\xC3\xA9", s);
    EXPECT_TRUE(a.setBoolEntry(3, true));
    EXPECT_TRUE(a.getBoolEntry(3, b));
    EXPECT_TRUE(b);
    EXPECT_FALSE(a.getIntEntry(1, i));  // a real
    EXPECT_FALSE(a.setIntEntry(4, 1));  // out of range
    EXPECT_FALSE(a.getIntEntry(4, i));
    // The failed reads leave i at its last value.
    EXPECT_EQ(-1, i);
    // A C string the host holds reads as a string too.
    (*data().array(a.aiArrayRef()))[0] = host::DataValue::ofString("c", false);
    EXPECT_TRUE(a.getStringEntry(0, s));
    EXPECT_EQ("c", s);
}

TEST_F(HostArrayTest, NestedArraysAndDictionariesAreShared)
{
    Array outer;
    _AIArray* inner = nullptr;
    {
        Array in = of({7});
        Dictionary d;
        d.setIntEntry("k", 1);
        ASSERT_TRUE(outer.appendEntry(Entry::FromArray(in)));
        ASSERT_TRUE(outer.appendEntry(Entry::FromDict(d)));
        inner = in.aiArrayRef();
    }
    IllustratorArray* impl = nuv::core::ai::__accessImpl(outer);
    IllustratorArray* x = impl->getArrayEntry(0);
    IllustratorArray* y = impl->getArrayEntry(0);
    // Both reads hand out the same wrapper. Each read adds to its registry count, so each needs
    // its own release.
    EXPECT_EQ(x, y);
    EXPECT_EQ(2, ArrayRegistry::count(inner));
    EXPECT_EQ(2, count(inner));  // the outer array's and the wrapper's
    x->release();
    y->release();
    Dictionary d;
    long long k = 0;
    EXPECT_TRUE(outer.getDictEntry(1, d));
    EXPECT_TRUE(d.getIntEntry("k", k));
    EXPECT_EQ(1, k);
    Array in;
    EXPECT_FALSE(outer.getArrayEntry(1, in));
    // Replacing entry 0 drops outer's hold on the inner array, the last one left once both
    // wrappers were released.
    EXPECT_TRUE(outer.setDictEntry(0, d));
    EXPECT_EQ(0, count(inner));  // replaced: gone
}

TEST_F(HostArrayTest, ArtEntries)
{
    AIArtHandle h = doc().newArt(kArtTypePath, AIRealRect{0, 10, 10, 0});
    doc().placeArt(h, kPaintOrderAbove, nullptr);
    nuv::core::Art art(h);
    Array a = of({0});
    // The placed path is valid art. Its entry also reads back as a UID, while index 1 (out of
    // range) and an empty Art are refused.
    EXPECT_TRUE(a.setArtEntry(0, art));
    nuv::core::Art back;
    EXPECT_TRUE(a.getArtEntry(0, back));
    EXPECT_EQ(art, back);
    nuv::core::UID uid;
    EXPECT_TRUE(a.getUIDEntry(0, uid));
    EXPECT_FALSE(a.setArtEntry(1, art));
    EXPECT_FALSE(a.setArtEntry(0, nuv::core::Art()));
}
