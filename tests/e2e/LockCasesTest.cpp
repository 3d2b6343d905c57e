// Users at their host programs meeting the lock cases of a shared folder one by one: reopening,
// locks as other hosts write them, a drawing named like a lock, Save As and locking switched on,
// a lock touched by a backup tool, and the messages each case gives.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/e2e/SharedFolderTest.h"

namespace fs = std::filesystem;

namespace {

const char* const kViewOnly = "[error alert] This document is being edited by another user and should not be modified.";
const char* const kNotLocked = "It is left as it is; the document is open but not locked.";

class LockCases : public SharedFolderTest {
protected:
    std::string lock() const { return shared("plan.ai.ailk"); }
    // After two changes, whether the user's copy counts as changed (a View Only one never does).
    static bool edits(HostsimSession& host)
    {
        host.run("edit");
        host.run("edit");
        return has(host.run("docs"), "(modified)");
    }
    // The shared folder and the users' folders handed to the plain user.
    void forPlainUser() const
    {
        if (geteuid() != 0)
            return;
        for (auto const& e : fs::recursive_directory_iterator(dir))
            ASSERT_EQ(0, lchown(e.path().c_str(), kPlainUserId, kPlainUserId));
        ASSERT_EQ(0, chown(dir.c_str(), kPlainUserId, kPlainUserId));
    }
};

}  // namespace

TEST_F(LockCases, ReopeningAlwaysReadsTheLockPath)
{
    HostsimSession alice("alice", user("alice")), bob("bob", user("bob"));
    alice.run("open " + shared("plan.ai"));
    bob.run("answer \"Acquire Ownership\"");
    bob.run("open " + shared("plan.ai"));
    bob.run("close");
    // Alice's lock is gone: at her reopening she locks the document again, and the next is asked.
    alice.run("close");
    alice.run("open " + shared("plan.ai"));
    EXPECT_TRUE(isLockLine(readFile(lock()), "alice", "plan.ai")) << readFile(lock());
    EXPECT_TRUE(edits(alice));
    bob.run("answer \"View Only\"");
    std::string asked = bob.run("open " + shared("plan.ai"));
    EXPECT_TRUE(has(asked, "was opened by alice \n")) << asked;
    EXPECT_FALSE(edits(bob));
    EXPECT_EQ(0, bob.quit());
    EXPECT_EQ(0, alice.quit());
}

TEST_F(LockCases, ALockThatStaysAtCloseIsToldAndReopeningAsks)
{
    forPlainUser();
    HostsimSession::Options plain;
    plain.plainUser = true;
    HostsimSession alice("alice", user("alice"), plain), bob("bob", user("bob"), plain);
    alice.run("open " + shared("plan.ai"));
    ASSERT_EQ(0, chmod(shared("").c_str(), 0555));
    std::string closed = alice.run("close");
    ASSERT_EQ(0, chmod(shared("").c_str(), 0755));
    EXPECT_EQ(1u, count(closed, "[message alert] The lock file of \"plan.ai\" could not be removed (Permission denied)."))
        << closed;
    // Bob takes the lock that stayed; alice's reopening asks her about bob.
    bob.run("answer \"Acquire Ownership\"");
    bob.run("open " + shared("plan.ai"));
    alice.run("answer \"View Only\"");
    std::string asked = alice.run("open " + shared("plan.ai"));
    EXPECT_TRUE(has(asked, "was opened by bob \n")) << asked;
    EXPECT_FALSE(edits(alice));
    EXPECT_TRUE(edits(bob));

    // What is no lock, in a folder this user may not change: told once, and never as set aside.
    std::ofstream(shared("notes.ai")) << "notes\n";
    std::ofstream(shared("notes.ai.ailk")) << "not a lock\n";
    forPlainUser();
    ASSERT_EQ(0, chmod(shared("").c_str(), 0555));
    std::string said = alice.run("open " + shared("notes.ai"));
    for (int i = 0; i < 4; ++i)
        said += alice.run("switch " + std::to_string(i % 2));
    ASSERT_EQ(0, chmod(shared("").c_str(), 0755));
    EXPECT_EQ(1u, count(said, "[message alert] \"notes.ai.ailk\" is not a lock file that can be read, and it could "
                              "not be set aside (Permission denied). " + std::string(kNotLocked)))
        << said;
    EXPECT_FALSE(has(said, "Cannot read existing lock file")) << said;
    EXPECT_EQ(0, alice.quit());
    EXPECT_EQ(0, bob.quit());
    EXPECT_FALSE(fs::exists(lock()));
}

TEST_F(LockCases, LocksAreReadWhateverTheirFieldsHold)
{
    // A user name of 1,400 CJK characters: the lock is cut to what every host reads whole.
    std::string longName;
    for (int i = 0; i < 1400; ++i)
        longName += "\xE5\x90\x8D";
    HostsimSession named(longName, user("named")), bob("bob", user("bob"));

    // A user name holding a line feed, as a host that writes the name as it holds it does.
    std::ofstream(lock()) << "bob\nsmith\tplan.ai\t3:07 pm, Tue Mar 5, 2024";
    bob.run("answer \"View Only\"");
    std::string asked = bob.run("open " + shared("plan.ai"));
    EXPECT_TRUE(has(asked, "was opened by bob\xE2\x90\x8Asmith \n")) << asked;
    EXPECT_TRUE(has(asked, kViewOnly)) << asked;
    bob.run("close");
    EXPECT_EQ("bob\nsmith\tplan.ai\t3:07 pm, Tue Mar 5, 2024", readFile(lock()));
    fs::remove(lock());

    named.run("open " + shared("plan.ai"));
    std::string line = readFile(lock());
    EXPECT_LE(line.size(), 4096u);
    EXPECT_EQ(0u, line.find("\xE5\x90\x8D"));
    bob.run("answer \"View Only\"");
    asked = bob.run("open " + shared("plan.ai"));
    EXPECT_TRUE(has(asked, "was opened by \xE5\x90\x8D")) << asked.substr(0, 300);
    EXPECT_EQ(line, readFile(lock()));
    EXPECT_FALSE(edits(bob));
    EXPECT_TRUE(edits(named));
    bob.run("close");
    named.run("close");
    EXPECT_FALSE(fs::exists(fs::symlink_status(lock())));
    EXPECT_FALSE(fs::exists(lock() + ".unreadable-1"));

    // A TAB in the document's name: the file-name field is cleaned as the user name is.
    std::ofstream(shared("plan\tv2.ai")) << "the plan\n";
    bob.run("open \"" + shared("plan\tv2.ai") + "\"");
    named.run("answer \"View Only\"");
    std::string question = named.run("open \"" + shared("plan\tv2.ai") + "\"");
    EXPECT_TRUE(has(question, "The file \"plan v2.ai\" was opened by bob \n")) << question;
    EXPECT_EQ(0, named.quit());
    EXPECT_EQ(0, bob.quit());
}

TEST_F(LockCases, ADrawingNamedLikeALockThatIsInUseStays)
{
    std::ofstream(lock()) << "alice's drawing\n";
    HostsimSession alice("alice", user("alice")), bob("bob", user("bob"));
    alice.run("open " + lock());
    ASSERT_TRUE(isLockLine(readFile(lock() + ".ailk"), "alice", "plan.ai.ailk")) << readFile(lock() + ".ailk");
    // Opened again and again: never a lock of its own, nobody else's document moved.
    for (int i = 0; i < 2; ++i) {
        std::string opened = bob.run("open " + shared("plan.ai"));
        EXPECT_TRUE(has(opened, "\"plan.ai.ailk\" is not a lock file that can be read. " + std::string(kNotLocked)))
            << opened;
        EXPECT_FALSE(has(opened, "[dialog]")) << opened;
        bob.run("close");
    }
    EXPECT_EQ("alice's drawing\n", readFile(lock()));
    EXPECT_FALSE(fs::exists(lock() + ".unreadable-1"));
    alice.run("edit");
    alice.run("save");
    EXPECT_EQ(0, bob.quit());
    EXPECT_EQ(0, alice.quit());
    EXPECT_EQ("alice's drawing\nedit\n", readFile(lock()));
}

TEST_F(LockCases, SaveAsOverALockTellsAndLockingSwitchedOnAsksAsAnOpeningDoes)
{
    std::ofstream(shared("b.ai")) << "bob's\n";
    HostsimSession alice("alice", user("alice")), bob("bob", user("bob"));
    bob.run("open " + shared("b.ai"));
    std::string bobsLock = readFile(shared("b.ai.ailk"));
    alice.run("open " + shared("plan.ai"));
    // Written before anything can ask: told at once, and View Only.
    std::string saved = steps(alice, {"save-as " + shared("b.ai"), "wait 50"});
    EXPECT_TRUE(has(saved, "[message alert] \"b.ai\" was saved over the file that bob has had open since ")) << saved;
    EXPECT_FALSE(has(saved, "[dialog]")) << saved;
    EXPECT_FALSE(edits(alice));
    EXPECT_EQ(bobsLock, readFile(shared("b.ai.ailk")));
    EXPECT_FALSE(fs::exists(lock()));
    alice.run("close");

    // Locking off while the document opens; switched on, the user is asked.
    alice.run("menu \"Disable Ostrelle\"");
    alice.run("open " + shared("b.ai"));
    alice.run("answer \"View Only\"");
    std::string switched = steps(alice, {"menu \"Enable Ostrelle\"", "wait 50"});
    EXPECT_TRUE(has(switched, "The file \"b.ai\" was opened by bob \n")) << switched;
    EXPECT_FALSE(edits(alice));
    EXPECT_TRUE(edits(bob));
    EXPECT_EQ(bobsLock, readFile(shared("b.ai.ailk")));
    EXPECT_EQ(0, alice.quit());
    EXPECT_EQ(0, bob.quit());
}

TEST_F(LockCases, ALockTouchedByABackupToolIsRemovedAtClose)
{
    HostsimSession alice("alice", user("alice"));
    alice.run("open " + shared("plan.ai"));
    fs::last_write_time(lock(), fs::last_write_time(lock()) - std::chrono::hours(1));
    alice.run("close");
    EXPECT_FALSE(fs::exists(lock()));
    EXPECT_EQ(0, alice.quit());
}

TEST_F(LockCases, EachMessageIsTrueAndSaidOnce)
{
    // A name whose set-aside name would be too long for the folder.
    std::string name = std::string(241, 'p') + ".ai";
    std::ofstream(shared(name)) << "the plan\n";
    std::ofstream(shared(name + ".ailk")) << "not a lock\n";
    HostsimSession alice("alice", user("alice"));
    std::string said = steps(alice, {"open " + shared(name), "open " + shared("plan.ai")});
    for (int i = 0; i < 6; ++i)
        said += alice.run("switch " + std::to_string(i % 2));
    EXPECT_EQ(1u, count(said, "[message alert] Cannot read existing lock file, creating new one.")) << said;
    EXPECT_EQ(1u, count(said, "is kept beside it as \"ppp")) << said;
    EXPECT_TRUE(isLockLine(readFile(shared(name + ".ailk")), "alice", name));
    EXPECT_FALSE(has(said, "could not be written"));
    alice.run("close");
    alice.run("close");

    // Every set-aside name taken.
    std::ofstream(lock()) << "not a lock\n";
    for (int n = 1; n <= 999; ++n)
        std::ofstream(lock() + ".unreadable-" + std::to_string(n));
    said = steps(alice, {"open " + shared("plan.ai"), "switch 0", "edit"});
    EXPECT_EQ(1u, count(said, "\"plan.ai.ailk\" is not a lock file that can be read, and it could not be set aside "
                              "(every name up to \"plan.ai.ailk.unreadable-999\" is taken). " +
                                  std::string(kNotLocked)))
        << said;
    EXPECT_FALSE(has(said, "Cannot read existing lock file")) << said;
    alice.run("close");
    EXPECT_EQ("not a lock\n", readFile(lock()));
    for (int n = 1; n <= 999; ++n)
        fs::remove(lock() + ".unreadable-" + std::to_string(n));

    // A log being appended to while it is set aside: no user is named, and it is left.
    std::atomic<bool> stop(false);
    std::ofstream out(lock(), std::ios::app);
    std::thread log([&] {
        while (!stop) {
            out << "a log line\n" << std::flush;
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    });
    said = alice.run("open " + shared("plan.ai"));
    stop = true;
    log.join();
    EXPECT_FALSE(has(said, "Another user")) << said;
    // Left unlocked while it changes; a later pass that finds it still may set it aside, and then
    // says where the log went.
    bool toldChanging = has(said, "\"plan.ai.ailk\" changed each time it was looked at. " + std::string(kNotLocked));
    if (isLockLine(readFile(lock()), "alice", "plan.ai")) {
        EXPECT_TRUE(has(said, "is kept beside it as \"plan.ai.ailk.unreadable-1\"")) << said;
        EXPECT_NE(std::string::npos, readFile(lock() + ".unreadable-1").find("a log line\n")) << said;
    } else {
        EXPECT_TRUE(toldChanging) << said;
        EXPECT_NE(std::string::npos, readFile(lock()).find("a log line\n")) << said;
    }
    EXPECT_EQ(0, alice.quit());
}
