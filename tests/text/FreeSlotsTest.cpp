// The text engine's free-slot index against a std::set doing the same steps, across the sizes
// where a level is added above the bits.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "platform/host/text/FreeSlots.h"

namespace {

using host::text::FreeSlots;

TEST(FreeSlots, TakesTheLowestFreeSlotAsASetWould)
{
    struct Case {
        std::string name;
        size_t range;  // slots below this
        int steps;
    };
    const Case cases[] = {
        {"one word", 64, 2000},
        {"two levels", 4096, 20000},
        {"three levels", 300000, 20000},
    };
    for (Case const& c : cases) {
        std::mt19937 random(7);
        FreeSlots slots;
        std::set<size_t> ref;
        for (int k = 0; k < c.steps; ++k) {
            size_t slot = random() % c.range;
            switch (random() % 4) {
            case 0:
            case 1:
                slots.add(slot);
                ref.insert(slot);
                break;
            case 2:
                slots.remove(slot);
                ref.erase(slot);
                break;
            default:
                ASSERT_EQ(ref.empty(), slots.empty()) << c.name << " step " << k;
                if (!ref.empty()) {
                    ASSERT_EQ(*ref.begin(), slots.takeLowest()) << c.name << " step " << k;
                    ref.erase(ref.begin());
                }
            }
            ASSERT_EQ(ref.count(slot) == 1, slots.contains(slot)) << c.name << " step " << k;
        }
        // Emptied lowest first, every level agrees to the end.
        for (size_t expected : ref)
            ASSERT_EQ(expected, slots.takeLowest()) << c.name;
        EXPECT_TRUE(slots.empty()) << c.name;
    }
}

TEST(FreeSlots, GrowsUnderSlotsAlreadyFree)
{
    // A top level added when the bits grow must say which words below already hold free slots.
    FreeSlots slots;
    slots.add(5);
    slots.add(70000);
    slots.add(3);
    EXPECT_EQ(3u, slots.takeLowest());
    EXPECT_EQ(5u, slots.takeLowest());
    EXPECT_EQ(70000u, slots.takeLowest());
    EXPECT_TRUE(slots.empty());
    EXPECT_FALSE(slots.contains(1u << 30));
}

}  // namespace
