// Replays the lock-file fuzzer's seed corpus through the fuzz target itself, so that every build
// with the sanitizers runs it.
#include <gtest/gtest.h>

#include "tests/fuzz/fuzz_lockfile.cpp"
#include "tests/support/FuzzCorpus.h"

TEST(LockFileFuzzCorpus, EverySeedRunsThroughTheFuzzTarget)
{
    auto seeds = fuzzCorpus("lockfile");
    ASSERT_GE(seeds.size(), 10u);
    for (auto const& seed : seeds)
        EXPECT_EQ(0, LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(seed.second.data()), seed.second.size()))
            << seed.first;
}
