// Replays the fuzzer's seed corpus through the fuzz target itself, so that every build with the
// sanitizers runs it.
#include <gtest/gtest.h>

#include "tests/fuzz/fuzz_json.cpp"
#include "tests/support/FuzzCorpus.h"

TEST(JsonFuzzCorpus, EverySeedRunsThroughTheFuzzTarget)
{
    replayFuzzCorpus("json", 12, LLVMFuzzerTestOneInput);
}
