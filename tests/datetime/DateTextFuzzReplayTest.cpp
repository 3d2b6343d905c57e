// Replays the date and time fuzzer's seed corpus through the fuzz target itself, so that every
// build with the sanitizers runs it.
#include <gtest/gtest.h>

#include "tests/fuzz/fuzz_datetime.cpp"
#include "tests/support/FuzzCorpus.h"

TEST(DateTextFuzzCorpus, EverySeedRunsThroughTheFuzzTarget)
{
    auto seeds = fuzzCorpus("datetime");
    ASSERT_GE(seeds.size(), 10u);
    for (auto const& seed : seeds)
        EXPECT_EQ(0, LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(seed.second.data()), seed.second.size()))
            << seed.first;
}
