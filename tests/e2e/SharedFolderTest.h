#pragma once
// Two users' host programs over one temporary shared folder holding plan.ai; skipped where the
// host program or the plug-in is not built. The folder goes afterwards.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/HostsimSession.h"

inline std::string readFile(std::string const& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline bool isLockLine(std::string const& text, std::string const& user, std::string const& file)
{
    static const std::regex when("(1[0-2]|[1-9]):[0-5][0-9] (am|pm), (Sun|Mon|Tue|Wed|Thu|Fri|Sat) "
                                 "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) ([1-9]|[12][0-9]|3[01]), [0-9]{4}");
    std::string prefix = user + "\t" + file + "\t";
    return text.compare(0, prefix.size(), prefix) == 0 && std::regex_match(text.substr(prefix.size()), when);
}

inline bool has(std::string const& text, std::string const& part) { return text.find(part) != std::string::npos; }

// Rounds of a race: few in CI, more with OSTRELLE_E2E_ROUNDS set (a search for rare faults by hand).
inline int rounds(int inCI)
{
    const char* more = std::getenv("OSTRELLE_E2E_ROUNDS");
    return more && std::atoi(more) > 0 ? std::atoi(more) : inCI;
}

// How many times part stands in text.
inline size_t count(std::string const& text, std::string const& part)
{
    size_t n = 0;
    for (std::string::size_type at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

class SharedFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        struct stat st;
        if (stat((binaryDir() + "/hostsim").c_str(), &st) != 0 || stat((binaryDir() + "/Ostrelle.so").c_str(), &st) != 0)
            GTEST_SKIP() << "hostsim and Ostrelle.so are not built in " << binaryDir();
        char tmpl[] = "/tmp/ostrelle-e2e-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(tmpl));
        dir = tmpl;
        std::filesystem::create_directories(dir + "/shared");
        std::filesystem::create_directories(dir + "/alice");
        std::filesystem::create_directories(dir + "/bob");
        std::ofstream(shared("plan.ai")) << "the plan\n";
    }

    void TearDown() override
    {
        std::error_code ec;
        if (!dir.empty())
            std::filesystem::remove_all(dir, ec);
    }

    std::string shared(std::string const& name) const { return dir + "/shared/" + name; }
    // A user's own folder.
    std::string user(std::string const& name) const { return dir + "/" + name; }
    // The commands in order, and all the host printed meanwhile (a.run(x) + a.run(y) runs them in
    // either order).
    static std::string steps(HostsimSession& host, std::vector<std::string> const& commands)
    {
        std::string out;
        for (std::string const& c : commands)
            out += host.run(c);
        return out;
    }

    // Skips the test where the library lib (preloaded into host programs) is not built; the
    // caller returns when IsSkipped().
    static void skipUnlessBuilt(std::string const& lib)
    {
        struct stat st;
        if (stat((binaryDir() + "/" + lib).c_str(), &st) != 0)
            GTEST_SKIP() << lib << " is not built";
    }

    // Host programs with the built library lib preloaded, and its settings.
    static HostsimSession::Options preloaded(std::string const& lib, std::vector<std::string> const& settings = {})
    {
        HostsimSession::Options o;
        o.environment = {"LD_PRELOAD=" + binaryDir() + "/" + lib, "ASAN_OPTIONS=verify_asan_link_order=0"};
        o.environment.insert(o.environment.end(), settings.begin(), settings.end());
        return o;
    }

    // The shared folder as a file server serves it: every file call on it takes a millisecond (a
    // round trip), with further settings of the preloaded SlowShare (tests/e2e/share/SlowShare.c).
    HostsimSession::Options slowShare(std::vector<std::string> const& settings = {}) const
    {
        HostsimSession::Options o = preloaded("SlowShare.so", {"SLOW_SHARE_DIR=" + shared(""), "SLOW_SHARE_DELAY_US=1000"});
        o.environment.insert(o.environment.end(), settings.begin(), settings.end());
        return o;
    }

    // A host that opens plan.ai and dies at the first call of the kind given (link, rename) on
    // the lock path, under the marker; as the plain user with plainUser.
    void dieAt(std::string const& call, bool plainUser = false)
    {
        HostsimSession::Options o = slowShare({"SLOW_SHARE_STALL=" + call + ":.ailk:kill"});
        o.plainUser = plainUser;
        std::string prefs = dir + "/hal";
        std::filesystem::create_directories(prefs);
        if (plainUser) {
            ASSERT_EQ(0, chown(prefs.c_str(), kPlainUserId, kPlainUserId));
        }
        HostsimSession dying("hal", prefs, o);
        ASSERT_TRUE(dying.started());
        dying.run("open " + shared("plan.ai"));
    }

    std::string dir;
};
