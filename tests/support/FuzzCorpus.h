#pragma once
// The seeds of a fuzz target's corpus (tests/fuzz/corpus/NAME), for replaying them through the
// target in the ordinary test run.
#include <dirent.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Each seed's path and bytes, in the order of the paths.
inline std::vector<std::pair<std::string, std::string>> fuzzCorpus(std::string const& name)
{
    std::string dir = std::string(NUV_TEST_SOURCE_DIR) + "/tests/fuzz/corpus/" + name;
    std::vector<std::string> files;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.')
                files.push_back(dir + "/" + e->d_name);
        closedir(d);
    }
    std::sort(files.begin(), files.end());
    std::vector<std::pair<std::string, std::string>> seeds;
    for (std::string const& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        seeds.emplace_back(path, bytes.str());
    }
    return seeds;
}

// Runs every seed of the corpus (at least least of them) through the target, which answers 0.
inline void replayFuzzCorpus(std::string const& name, std::size_t least, int (*target)(const uint8_t*, size_t))
{
    auto seeds = fuzzCorpus(name);
    ASSERT_GE(seeds.size(), least) << name;
    for (auto const& seed : seeds)
        EXPECT_EQ(0, target(reinterpret_cast<const uint8_t*>(seed.second.data()), seed.second.size())) << seed.first;
}
