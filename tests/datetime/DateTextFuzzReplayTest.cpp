// Replays the date and time fuzzer's seed corpus through the fuzz target itself, so that every
// build with the sanitizers runs it.
#include <gtest/gtest.h>

#include "tests/fuzz/fuzz_datetime.cpp"
#include "tests/support/FuzzCorpus.h"

TEST(DateTextFuzzCorpus, EverySeedRunsThroughTheFuzzTarget)
{
    replayFuzzCorpus("datetime", 10, LLVMFuzzerTestOneInput);
}
