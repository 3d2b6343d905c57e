// The marker that serialises the steps on a lock path, as a file server's hosts meet it: a host
// that stalls under it keeps it, one that dies under it holds nobody up and leaves nothing for
// good, and another account's marker in a sticky folder serves everyone. Over a slow share
// (tests/e2e/share/SlowShare.c), each case a few seconds.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "tests/e2e/SharedFolderTest.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

const char* const kTaken = "Another user has just taken ownership of \"plan.ai\". The document stays open View Only.";
// Milliseconds far below the marker's wait: a host that waits it out takes longer.
const long kAtOnce = 3000;

class Marker : public SharedFolderTest {
protected:
    void SetUp() override
    {
        SharedFolderTest::SetUp();
        if (!IsSkipped())
            skipUnlessBuilt("SlowShare.so");
    }

    std::string lock() const { return shared("plan.ai.ailk"); }

    // The names in the shared folder.
    std::set<std::string> names() const
    {
        std::set<std::string> found;
        for (auto const& e : fs::directory_iterator(shared("")))
            found.insert(e.path().filename().string());
        return found;
    }

    // The shared folder gets the sticky bit and is the plain user's to write in; root's host dies
    // there while setting a file aside: its marker and its lock line stay, and nobody else may
    // remove them. Made by an older host, the marker is writable for root alone. roots names them.
    void leaveRootsInAStickyFolder(std::set<std::string>* roots)
    {
        ASSERT_EQ(0, chmod(dir.c_str(), 0755));
        ASSERT_EQ(0, chmod(shared("").c_str(), 01777));
        for (std::string const& mine : {dir + "/alice", dir + "/bob", shared("plan.ai")})
            ASSERT_EQ(0, chown(mine.c_str(), kPlainUserId, kPlainUserId));
        std::ofstream(lock()) << "not a lock\n";
        dieAt("rename");
        fs::remove(lock());
        fs::remove(lock() + ".unreadable-1");
        *roots = names();
        roots->erase("plan.ai");
        ASSERT_FALSE(roots->empty());
        for (std::string const& name : *roots)
            ASSERT_EQ(0, chmod(shared(name).c_str(), 0644));
    }

    // What a command said, and how many milliseconds it took.
    static std::string timed(HostsimSession& host, std::string const& command, long* took)
    {
        Clock::time_point start = Clock::now();
        std::string said = host.run(command);
        *took = (long)std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        return said;
    }
};

}  // namespace

TEST_F(Marker, AHostStalledUnderTheMarkerKeepsItAndNobodySavesOverItsOwner)
{
    std::ofstream(lock()) << "erin\tplan.ai\t3:07 pm, Tue Mar 5, 2024";
    std::string stalled = dir + "/stalled";
    // Alice's host stops for 5 seconds between comparing the lock and putting hers in its place.
    HostsimSession alice("alice", dir + "/alice",
                         slowShare({"SLOW_SHARE_STALL=rename:.ailk:5000", "SLOW_SHARE_STALLED=" + stalled}));
    HostsimSession bob("bob", dir + "/bob", slowShare());
    ASSERT_TRUE(alice.started() && bob.started());
    alice.run("answer \"Acquire Ownership\"");
    bob.run("answer \"Acquire Ownership\"");
    alice.send("open " + shared("plan.ai"));
    for (int i = 0; i < 3000 && !fs::exists(stalled); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(stalled));
    // Bob is shown erin's lock and acquires it while alice's host is stalled.
    std::string saidBob = bob.run("open " + shared("plan.ai"));
    std::string saidAlice = alice.collect();
    std::string now = readFile(lock());
    EXPECT_TRUE(isLockLine(now, "alice", "plan.ai")) << now << "\n" << saidAlice << saidBob;
    EXPECT_TRUE(has(saidBob, "was opened by erin")) << saidBob;
    EXPECT_TRUE(has(saidBob, kTaken)) << saidBob;
    EXPECT_FALSE(has(saidBob, "could not be written")) << saidBob;
    EXPECT_FALSE(has(saidAlice, "[message alert]")) << saidAlice;

    // Only alice's changes are saved.
    alice.run("edit");
    alice.run("save");
    bob.run("edit");
    EXPECT_TRUE(has(bob.run("docs"), "* 0 plan.ai (unmodified)"));
    bob.run("save");
    EXPECT_EQ("the plan\nedit\n", readFile(shared("plan.ai")));
    EXPECT_EQ(now, readFile(lock()));
    EXPECT_EQ(0, bob.quit());
    EXPECT_EQ(0, alice.quit());
    EXPECT_EQ(std::set<std::string>{"plan.ai"}, names());
}

TEST_F(Marker, AHostKilledUnderTheMarkerHoldsNobodyUpAndLeavesNothingForGood)
{
    dieAt("link");
    ASSERT_FALSE(fs::exists(lock()));
    HostsimSession bob("bob", dir + "/bob", slowShare());
    ASSERT_TRUE(bob.started());
    long took = 0;
    std::string said = timed(bob, "open " + shared("plan.ai"), &took);
    EXPECT_LT(took, kAtOnce);
    EXPECT_TRUE(isLockLine(readFile(lock()), "bob", "plan.ai")) << readFile(lock());
    EXPECT_FALSE(has(said, "[message alert]")) << said;
    EXPECT_FALSE(has(said, "[dialog]")) << said;
    bob.run("close");
    EXPECT_EQ(0, bob.quit());
    EXPECT_EQ(std::set<std::string>{"plan.ai"}, names());
}

TEST_F(Marker, AnotherAccountsMarkerInAStickyFolderServesEveryone)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs a second account: the hosts run as nobody while the marker is root's";
    std::set<std::string> roots;
    ASSERT_NO_FATAL_FAILURE(leaveRootsInAStickyFolder(&roots));

    HostsimSession::Options plain = slowShare();
    plain.plainUser = true;
    HostsimSession alice("alice", dir + "/alice", plain), bob("bob", dir + "/bob", plain);
    ASSERT_TRUE(alice.started() && bob.started());
    bob.run("answer \"Acquire Ownership\"");
    long took[4] = {};
    std::string said = timed(alice, "open " + shared("plan.ai"), &took[0]);
    EXPECT_TRUE(isLockLine(readFile(lock()), "alice", "plan.ai")) << readFile(lock());
    said += timed(bob, "open " + shared("plan.ai"), &took[1]);
    EXPECT_TRUE(has(said, "was opened by alice")) << said;
    EXPECT_TRUE(isLockLine(readFile(lock()), "bob", "plan.ai")) << readFile(lock());
    said += timed(bob, "close", &took[2]);
    EXPECT_FALSE(fs::exists(lock()));
    said += timed(alice, "close", &took[3]);
    for (long t : took)
        EXPECT_LT(t, kAtOnce);
    EXPECT_FALSE(has(said, "[message alert]")) << said;
    EXPECT_EQ(0, alice.quit());
    EXPECT_EQ(0, bob.quit());
    std::set<std::string> left = names();
    left.erase("plan.ai");
    EXPECT_EQ(roots, left);
}

TEST_F(Marker, AHostKilledUnderAnotherAccountsMarkerInAStickyFolderLeavesNothingForGood)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs a second account: the hosts run as nobody while the marker is root's";
    std::set<std::string> roots;
    ASSERT_NO_FATAL_FAILURE(leaveRootsInAStickyFolder(&roots));
    // The plain user's host dies putting its lock in place, beside root's files it may not remove.
    ASSERT_NO_FATAL_FAILURE(dieAt("link", true));
    ASSERT_FALSE(fs::exists(lock()));
    ASSERT_GT(names().size(), roots.size() + 1);

    // The next host of that account removes what the dead one left.
    HostsimSession::Options plain = slowShare();
    plain.plainUser = true;
    HostsimSession alice("alice", dir + "/alice", plain);
    ASSERT_TRUE(alice.started());
    std::string said = alice.run("open " + shared("plan.ai"));
    EXPECT_TRUE(isLockLine(readFile(lock()), "alice", "plan.ai")) << readFile(lock()) << said;
    std::set<std::string> left = names();
    left.erase("plan.ai");
    left.erase("plan.ai.ailk");
    EXPECT_EQ(roots, left);
    alice.run("close");
    EXPECT_EQ(0, alice.quit());
}
