/*
 * SetUp makes the root with mkdtemp and sets the mask to 022. It records the current folder and
 * the three variables, makes only the config and home subfolders, and then points the variables
 * there; the data folder is left for the code under test to make. TearDown puts all of it back and
 * removes the root. The helpers below do raw file work without the library under test, so the
 * tests can check its results independently.
 */
#pragma once
// Each test gets its own temporary folder, removed afterwards, and the user's folders
// (XDG_CONFIG_HOME, XDG_DATA_HOME, HOME) pointed into it; the process's mask and current folder are
// put back as they were.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "nuvfiles.XXXXXX").string();
        ASSERT_NE(nullptr, ::mkdtemp(&pattern[0]));
        root = pattern;
        // umask hands back the previous mask for TearDown, and 022 gives every test the same known
        // mask.
        savedMask = ::umask(022);
        ASSERT_NE(nullptr, ::getcwd(savedCwd, sizeof savedCwd));
        for (const char* name : kEnv) {
            const char* v = std::getenv(name);
            // The flag records whether the variable was set at all, so TearDown unsets one that
            // was absent instead of setting it to an empty string.
            saved.push_back(v ? std::make_pair(true, std::string(v)) : std::make_pair(false, std::string()));
        }
        std::filesystem::create_directories(root + "/config");
        std::filesystem::create_directories(root + "/home");
        ::setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
        ::setenv("HOME", (root + "/home").c_str(), 1);
    }

    void TearDown() override
    {
        for (size_t i = 0; i < saved.size(); ++i) {
            if (saved[i].first)
                ::setenv(kEnv[i], saved[i].second.c_str(), 1);
            else
                ::unsetenv(kEnv[i]);
        }
        ::umask(savedMask);
        EXPECT_EQ(0, ::chdir(savedCwd));
        std::error_code ec;
        // Owner rights are given back before removal so that an entry left without them cannot
        // stop remove_all; errors go into ec instead of being thrown.
        std::filesystem::permissions(root, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(root, ec);
    }

    std::string path(std::string const& name) const { return root + "/" + name; }

    static void write(std::string const& p, std::string const& bytes)
    {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    static std::string read(std::string const& p)
    {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    static bool present(std::string const& p)
    {
        struct stat st;
        // lstat, so a dangling link counts as present; modeOf uses stat and follows links,
        // answering 0 when nothing is there.
        return ::lstat(p.c_str(), &st) == 0;
    }

    static unsigned modeOf(std::string const& p)
    {
        struct stat st;
        return ::stat(p.c_str(), &st) == 0 ? static_cast<unsigned>(st.st_mode) : 0u;
    }

    std::string root;

private:
    static constexpr const char* kEnv[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "HOME"};
    std::vector<std::pair<bool, std::string>> saved;
    mode_t savedMask = 022;
    char savedCwd[4096] = {0};
};
