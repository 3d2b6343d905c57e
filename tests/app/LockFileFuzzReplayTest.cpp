// Replays the lock-file fuzzer's seed corpus through the fuzz target itself, so that every build
// with the sanitizers runs it.
#include <gtest/gtest.h>

#include "tests/fuzz/fuzz_lockfile.cpp"
#include "tests/support/FuzzCorpus.h"

TEST(LockFileFuzzCorpus, EverySeedRunsThroughTheFuzzTarget)
{
    replayFuzzCorpus("lockfile", 10, LLVMFuzzerTestOneInput);
}
