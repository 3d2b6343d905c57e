// Handles of the host's text engine: one that outlived its entry, or never was one, finds nothing,
// whatever entry takes the freed place; with reuse on, a freed handle value comes back.
#include <cstdint>
#include <vector>

#include "tests/text/TextFixture.h"

namespace {

using host::text::Kind;
using host::text::Span;

void* offset(void* ref, std::intptr_t by) { return reinterpret_cast<void*>(reinterpret_cast<std::intptr_t>(ref) + by); }

TEST_F(TextFixture, AFreedHandleFindsNothingWhenItsPlaceIsTakenAgain)
{
    std::vector<void*> gone;
    for (int i = 0; i < 300; ++i)
        gone.push_back(engine().newRange(Span{0, i, i}));
    for (void* r : gone)
        ASSERT_EQ(ATE::kNoError, engine().release(r, Kind::TextRange));
    // As many new entries take the freed places.
    std::vector<void*> taken;
    for (int i = 0; i < 300; ++i)
        taken.push_back(engine().newRange(Span{0, 0, 0}));
    for (void* r : gone) {
        EXPECT_EQ(nullptr, engine().object(r));
        EXPECT_EQ(0, engine().refCount(r));
        EXPECT_EQ(ATE::kBadParameter, engine().addRef(r, Kind::TextRange));
        EXPECT_EQ(ATE::kBadParameter, engine().release(r, Kind::TextRange));
    }
    for (void* r : taken) {
        EXPECT_EQ(1, engine().refCount(r));
        // Near a living handle, and never handed out.
        for (std::intptr_t by : {(std::intptr_t)1, (std::intptr_t)8, (std::intptr_t)-8, (std::intptr_t)1 << 40})
            EXPECT_EQ(nullptr, engine().object(offset(r, by)));
    }
    for (void* made : {(void*)nullptr, (void*)0x10, (void*)0x1234, (void*)~(std::uintptr_t)0xf})
        EXPECT_EQ(nullptr, engine().object(made));
    for (void* r : taken)
        engine().release(r, Kind::TextRange);
}

TEST_F(TextFixture, WithReuseOnAFreedHandleComesBackWhileItsPlaceIsFree)
{
    engine().reuseFreedHandles(true);
    void* a = engine().newRange(Span{0, 0, 0});
    engine().release(a, Kind::TextRange);
    void* b = engine().newRange(Span{0, 1, 1});
    EXPECT_EQ(a, b);
    EXPECT_EQ(1, engine().refCount(b));
    // Freed while on, its place taken while off: a new entry made when on again gets a handle
    // of its own instead of one that names a living entry.
    engine().release(b, Kind::TextRange);
    engine().reuseFreedHandles(false);
    void* c = engine().newRange(Span{0, 2, 2});
    engine().reuseFreedHandles(true);
    void* d = engine().newRange(Span{0, 3, 3});
    EXPECT_NE(c, d);
    EXPECT_EQ(1, engine().refCount(c));
    EXPECT_EQ(1, engine().refCount(d));
    EXPECT_EQ(2, engine().object(c)->span.start);
    EXPECT_EQ(3, engine().object(d)->span.start);
    engine().reuseFreedHandles(false);
    engine().release(c, Kind::TextRange);
    engine().release(d, Kind::TextRange);
}

}  // namespace
