// After a take-over, users at their host programs on one shared folder: a lock without a user
// name has one owner, one user at two hosts never owns a document twice where the folder reuses a
// freed inode, and a document made View Only never saves over its owner's work, each save told
// as it was. Each checks the document's bytes, the lock and what every user was told.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/e2e/SharedFolderTest.h"

namespace fs = std::filesystem;

namespace {

const char* const kAlert = "alert]";
const char* const kTakenOver = "[message alert] Your lock on \"plan.ai\" has been taken over or removed by someone "
                               "else. The document stays open View Only.";
const char* const kAskedAboutAlice = "The file \"plan.ai\" was opened by alice \n";
const char* const kAskedAboutBob = "The file \"plan.ai\" was opened by bob \n";

class TakeOver : public SharedFolderTest {
protected:
    std::string lock() const { return shared("plan.ai.ailk"); }

    // Lock lines tell the minute: steps that need two lines alike start early in one.
    static void earlyInAMinute()
    {
        std::time_t now = std::time(nullptr);
        std::tm local;
        localtime_r(&now, &local);
        if (local.tm_sec >= 56)
            std::this_thread::sleep_for(std::chrono::seconds(61 - local.tm_sec));
    }
};

}  // namespace

TEST_F(TakeOver, ALockWithoutAUserNameIsReplacedByTheFirstToOpenAndTheNextAreAskedAboutHer)
{
    std::ofstream(lock()) << "\tplan.ai\t3:07 pm, Tue Mar 5, 2024";
    HostsimSession alice("alice", user("alice")), bob("bob", user("bob")), carol("carol", user("carol"));
    std::string opened = steps(alice, {"open " + shared("plan.ai"), "wait 50"});
    EXPECT_FALSE(has(opened, "[dialog]")) << opened;
    EXPECT_FALSE(has(opened, kAlert)) << opened;
    std::string alicesLock = readFile(lock());
    ASSERT_TRUE(isLockLine(alicesLock, "alice", "plan.ai")) << alicesLock;

    bob.run("answer \"View Only\"");
    std::string asked = steps(bob, {"open " + shared("plan.ai"), "wait 50"});
    EXPECT_TRUE(has(asked, kAskedAboutAlice)) << asked;
    carol.run("answer \"Close (Cancel)\"");
    asked = steps(carol, {"open " + shared("plan.ai"), "wait 50"});
    EXPECT_TRUE(has(asked, kAskedAboutAlice)) << asked;
    EXPECT_TRUE(has(carol.run("docs"), "no documents open"));

    // Only alice's changes reach the file.
    steps(alice, {"edit", "save"});
    std::string viewing = steps(bob, {"edit", "edit", "save"});
    EXPECT_TRUE(has(viewing, "no changes to save")) << viewing;
    EXPECT_EQ("the plan\nedit\n", readFile(shared("plan.ai")));
    EXPECT_EQ(alicesLock, readFile(lock()));
    // The lock goes with its owner's document, not with another's.
    bob.run("close");
    EXPECT_EQ(alicesLock, readFile(lock()));
    alice.run("close");
    EXPECT_FALSE(fs::exists(lock()));
    EXPECT_EQ(0, carol.quit());
    EXPECT_EQ(0, bob.quit());
    EXPECT_EQ(0, alice.quit());
}

TEST_F(TakeOver, OneUserAtTwoHostsNeverOwnsTheDocumentTwiceWhereTheFolderReusesAFreedInode)
{
    skipUnlessBuilt("ReusedInodes.so");
    if (IsSkipped())
        return;
    std::string stash = dir + "/freed";
    fs::create_directories(stash);
    fs::create_directories(user("alice2"));
    HostsimSession::Options reusing =
        preloaded("ReusedInodes.so", {"REUSED_INODES_SHARE=" + shared(""), "REUSED_INODES_STASH=" + stash});
    earlyInAMinute();
    HostsimSession first("alice", user("alice"), reusing), second("alice", user("alice2"), reusing),
        carol("carol", user("carol"), reusing);
    first.run("open " + shared("plan.ai"));
    first.run("edit");
    // alice at her second machine takes the document, closes it and opens it again within the
    // minute: the same user, file and minute, in whatever file the folder hands out.
    second.run("answer \"Acquire Ownership\"");
    std::string asked = second.run("open " + shared("plan.ai"));
    EXPECT_TRUE(has(asked, kAskedAboutAlice)) << asked;
    second.run("close");
    second.run("open " + shared("plan.ai"));
    std::string secondsLock = readFile(lock());
    ASSERT_TRUE(isLockLine(secondsLock, "alice", "plan.ai")) << secondsLock;

    // The first host's next pass finds its lock taken over: View Only, its changes let go.
    std::string told = steps(first, {"new scratch", "close", "wait 50"});
    EXPECT_EQ(1u, count(told, kTakenOver)) << told;
    std::string saved = steps(first, {"edit", "save"});
    EXPECT_TRUE(has(saved, "no changes to save")) << saved;
    EXPECT_TRUE(has(first.run("docs"), "plan.ai (unmodified)"));
    steps(second, {"edit", "edit", "save"});
    EXPECT_EQ("the plan\nedit\nedit\n", readFile(shared("plan.ai")));
    // Closing there leaves the second host's lock, and carol is asked about it.
    first.run("close");
    EXPECT_EQ(secondsLock, readFile(lock()));
    carol.run("answer \"View Only\"");
    asked = carol.run("open " + shared("plan.ai"));
    EXPECT_TRUE(has(asked, kAskedAboutAlice)) << asked;
    EXPECT_EQ(0, carol.quit());
    EXPECT_EQ(0, first.quit());
    EXPECT_EQ(secondsLock, readFile(lock()));
    EXPECT_EQ(0, second.quit());
    EXPECT_FALSE(fs::exists(lock()));
}

TEST_F(TakeOver, AViewOnlyDocumentNeverSavesOverTheOwnersWorkAndEverySaveIsToldAsItWas)
{
    std::ofstream(shared("other.ai")) << "other\n";
    struct Case {
        const char* what;
        // alice's steps after bob has saved; plan.ai is current after them.
        std::vector<std::string> pass;
        // What she is told on the way, and how many alerts and questions there are in all.
        std::string told;
        size_t said;
        // Her save is written over bob's: no pass saw the lock go.
        bool savedOver;
        // Locking is off while bob takes the document.
        bool lockingOff;
    };
    std::string savedOver = "[message alert] \"plan.ai\" was saved over the file that bob has had open since ";
    const Case cases[] = {
        {"a new document made and closed", {"new scratch", "close"}, kTakenOver, 1, false, false},
        {"another document opened, then plan.ai again",
         {"open " + shared("other.ai"), "switch 0"},
         kTakenOver,
         1,
         false,
         false},
        {"locking switched on with another document current",
         {"open " + shared("other.ai"), "answer \"View Only\"", "menu \"Enable Ostrelle\"", "switch 0"},
         kAskedAboutBob,
         2,
         false,
         true},
        {"a save before any pass", {}, savedOver, 1, true, false},
    };
    HostsimSession alice("alice", user("alice")), bob("bob", user("bob"));
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(shared("plan.ai"), std::ios::trunc) << "the plan\n";
        steps(alice, {"open " + shared("plan.ai"), "edit"});
        if (c.lockingOff)
            alice.run("menu \"Disable Ostrelle\"");
        if (!c.lockingOff)
            bob.run("answer \"Acquire Ownership\"");
        bob.run("open " + shared("plan.ai"));
        std::string bobSaid = steps(bob, {"edit", "edit", "save"});
        std::string bobsLock = readFile(lock());
        ASSERT_TRUE(isLockLine(bobsLock, "bob", "plan.ai")) << bobsLock;
        std::string told = steps(alice, c.pass);
        told += steps(alice, {"save", "wait 50"});
        EXPECT_EQ(1u, count(told, c.told)) << told;
        EXPECT_EQ(c.said, count(told, kAlert) + count(told, "[dialog]")) << told;
        EXPECT_EQ(c.savedOver ? "the plan\nedit\n" : "the plan\nedit\nedit\n", readFile(shared("plan.ai")));
        // View Only now: further changes are let go, and the lock stays bob's.
        std::string later = steps(alice, {"edit", "save", "docs"});
        EXPECT_TRUE(has(later, "no changes to save")) << later;
        EXPECT_TRUE(has(later, "* 0 plan.ai (unmodified)")) << later;
        EXPECT_EQ(bobsLock, readFile(lock()));
        // bob, who still owns the document, is told nothing.
        bobSaid += steps(bob, {"edit", "wait 50"});
        EXPECT_FALSE(has(bobSaid, kAlert)) << bobSaid;
        EXPECT_FALSE(has(bobSaid, "[dialog]")) << bobSaid;
        while (!has(alice.run("docs"), "no documents open"))
            alice.run("close");
        EXPECT_EQ(bobsLock, readFile(lock()));
        bob.run("close");
        ASSERT_FALSE(fs::exists(lock()));
    }
    EXPECT_EQ(0, alice.quit());
    EXPECT_EQ(0, bob.quit());
}
