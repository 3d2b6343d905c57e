// Replays the fuzzer's seed corpus through the fuzz target itself, so that every build with the
// sanitizers runs it.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_json.cpp"

TEST(JsonFuzzCorpus, EverySeedRunsThroughTheFuzzTarget)
{
    std::string dir = std::string(NUV_TEST_SOURCE_DIR) + "/tests/fuzz/corpus/json";
    std::vector<std::string> files;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.')
                files.push_back(dir + "/" + e->d_name);
        closedir(d);
    }
    std::sort(files.begin(), files.end());
    ASSERT_GE(files.size(), 12u) << dir;
    for (std::string const& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        std::string data = bytes.str();
        EXPECT_EQ(0, LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(data.data()), data.size())) << path;
    }
}
