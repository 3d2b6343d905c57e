// Two users at two host programs with the built plug-in, sharing one folder, as people would use
// it. The lock files are checked byte for byte and the alerts by their texts.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/e2e/SharedFolderTest.h"

namespace {

// Adds nothing to SharedFolderTest, so each test starts with a fresh temporary folder where
// shared/plan.ai holds "the plan\n" and alice and bob have their own folders, and is skipped where
// hostsim or Ostrelle.so is not built.
class TwoUsers : public SharedFolderTest {};

}  // namespace

TEST_F(TwoUsers, OpenWritesTheLockAndCloseDeletesIt)
{
    HostsimSession alice("alice", dir + "/alice");
    ASSERT_TRUE(alice.started());
    // The welcome alert shows here because alice starts with an empty folder of her own; the
    // restart test below checks that it is gone once her preferences exist.
    EXPECT_TRUE(has(alice.banner(), "[message alert] Welcome to Ostrelle! \nPlugin successfully installed.\n"))
        << alice.banner();
    alice.run("open " + shared("plan.ai"));
    // isLockLine needs the exact prefix "alice\tplan.ai\t" and then a full regex match of the rest
    // against the time pattern, so even a trailing newline in the lock file would fail this check.
    EXPECT_TRUE(isLockLine(readFile(shared("plan.ai.ailk")), "alice", "plan.ai")) << readFile(shared("plan.ai.ailk"));
    // The leading "*" marks the current document, here index 0, followed by its state and full
    // path.
    EXPECT_TRUE(has(alice.run("docs"), "* 0 plan.ai (unmodified) " + shared("plan.ai")));
    alice.run("close");
    EXPECT_FALSE(std::filesystem::exists(shared("plan.ai.ailk")));
    EXPECT_EQ(0, alice.quit());
}

TEST_F(TwoUsers, TheSecondUserNeverTakesTheFirstUsersLock)
{
    HostsimSession alice("alice", dir + "/alice");
    HostsimSession bob("bob", dir + "/bob");
    alice.run("open " + shared("plan.ai"));
    // The lock is kept as bytes so that each later check can show that nothing bob does rewrites
    // it.
    std::string lock = readFile(shared("plan.ai.ailk"));
    ASSERT_TRUE(isLockLine(lock, "alice", "plan.ai")) << lock;

    // Nobody answers the question: the dialog ends without a button, which counts as
    // "Close (Cancel)", and bob's copy closes at the next timer tick.
    std::string opened = bob.run("open " + shared("plan.ai"));
    EXPECT_TRUE(has(opened, "[dialog]\n")) << opened;
    EXPECT_TRUE(has(opened, "hostsim: no answer: the dialog is closed")) << opened;
    bob.run("wait 50");
    EXPECT_TRUE(has(bob.run("docs"), "no documents open"));
    EXPECT_EQ(lock, readFile(shared("plan.ai.ailk")));

    // bob quitting leaves alice's lock; alice closing removes it.
    EXPECT_EQ(0, bob.quit());
    // bob's copy had already closed, so quitting has no lock of his to delete, and alice's lock is
    // still byte-for-byte the same.
    EXPECT_EQ(lock, readFile(shared("plan.ai.ailk")));
    alice.run("close");
    EXPECT_FALSE(std::filesystem::exists(shared("plan.ai.ailk")));
    EXPECT_EQ(0, alice.quit());
}

TEST_F(TwoUsers, TheQuestionAndItsThreeAnswers)
{
    HostsimSession alice("alice", dir + "/alice");
    alice.run("open " + shared("plan.ai"));
    std::string lock = readFile(shared("plan.ai.ailk"));
    ASSERT_TRUE(isLockLine(lock, "alice", "plan.ai")) << lock;
    // when is everything after the user and file fields, so the expected question can be built
    // with alice's own time in it.
    std::string when = lock.substr(std::string("alice\tplan.ai\t").size());

    {
        // "View Only": the document stays open and unmodified; closing warns; alice's lock stays.
        HostsimSession bob("bob", dir + "/bob");
        bob.run("answer \"View Only\"");
        std::string opened = bob.run("open " + shared("plan.ai"));
        EXPECT_TRUE(has(opened, "label \"The file \"plan.ai\" was opened by alice \n" + when +
                                    ". \n\nWould you like to override the lock?\"")) << opened;
        // The buttons are listed in this order, and that order is what "answer 1" further down
        // relies on to pick Acquire Ownership.
        EXPECT_TRUE(has(opened, "  1: Acquire Ownership\n  2: View Only\n  3: Close (Cancel)\n")) << opened;
        EXPECT_TRUE(has(opened, "[error alert] This document is being edited by another user and should not be "
                                "modified. If you must make changes, first Save As... under a new name.\n"))
            << opened;
        // An edit after choosing View Only is dropped, so the document still shows as unmodified.
        bob.run("edit");
        EXPECT_TRUE(has(bob.run("docs"), "* 0 plan.ai (unmodified)"));
        EXPECT_TRUE(has(bob.run("close"), "[message alert] This document is being edited by another user. Any "
                                          "changes you may have made will not be saved.\n"));
        // View Only never writes a lock, so alice's line survives both the open and the close.
        EXPECT_EQ(lock, readFile(shared("plan.ai.ailk")));
        EXPECT_EQ(0, bob.quit());
    }
    {
        // "Close (Cancel)": bob's copy closes; alice's lock stays.
        HostsimSession bob("bob", dir + "/bob");
        bob.run("answer \"Close (Cancel)\"");
        bob.run("open " + shared("plan.ai"));
        bob.run("wait 50");
        EXPECT_TRUE(has(bob.run("docs"), "no documents open"));
        EXPECT_EQ(lock, readFile(shared("plan.ai.ailk")));
        EXPECT_EQ(0, bob.quit());
    }
    {
        // "Acquire Ownership": bob's line replaces alice's; alice closing leaves bob's lock.
        HostsimSession bob("bob", dir + "/bob");
        // The answer is given by button number rather than by label; 1 is Acquire Ownership in the
        // list checked above.
        bob.run("answer 1");
        bob.run("open " + shared("plan.ai"));
        EXPECT_TRUE(isLockLine(readFile(shared("plan.ai.ailk")), "bob", "plan.ai"));
        // alice's close finds a lock that is no longer hers and leaves it in place.
        alice.run("close");
        EXPECT_TRUE(isLockLine(readFile(shared("plan.ai.ailk")), "bob", "plan.ai"));
        bob.run("close");
        EXPECT_FALSE(std::filesystem::exists(shared("plan.ai.ailk")));
        EXPECT_EQ(0, bob.quit());
    }
    EXPECT_EQ(0, alice.quit());
}

TEST_F(TwoUsers, SaveAsMovesTheLock)
{
    HostsimSession alice("alice", dir + "/alice");
    alice.run("open " + shared("plan.ai"));
    alice.run("edit");
    EXPECT_TRUE(has(alice.run("docs"), "plan.ai (modified)"));
    // Saving under a new name should move the lock as well: the old .ailk is gone and the new one
    // names plan-final.ai.
    alice.run("save-as " + shared("plan-final.ai"));
    alice.run("wait 50");
    EXPECT_FALSE(std::filesystem::exists(shared("plan.ai.ailk")));
    EXPECT_TRUE(isLockLine(readFile(shared("plan-final.ai.ailk")), "alice", "plan-final.ai"));
    // Each edit appends a line "edit\n", so one edit followed by save-as gives the original text
    // plus that line.
    EXPECT_EQ("the plan\nedit\n", readFile(shared("plan-final.ai")));
    alice.run("close");
    EXPECT_FALSE(std::filesystem::exists(shared("plan-final.ai.ailk")));
    EXPECT_EQ(0, alice.quit());
}

TEST_F(TwoUsers, AnUnreadableLockIsReplaced)
{
    // There are two unreadable forms: an empty file, and text with no tab to split into user, file
    // and time.
    for (std::string content : {std::string(""), std::string("garbage without tabs")}) {
        std::ofstream(shared("plan.ai.ailk"), std::ios::trunc) << content;
        // Left long ago: a new empty one may be a lock still being written.
        std::filesystem::last_write_time(shared("plan.ai.ailk"),
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
        HostsimSession bob("bob", dir + "/bob");
        std::string out = bob.run("open " + shared("plan.ai"));
        EXPECT_TRUE(has(out, "[message alert] Cannot read existing lock file, creating new one.\n")) << out;
        EXPECT_TRUE(isLockLine(readFile(shared("plan.ai.ailk")), "bob", "plan.ai"));
        EXPECT_EQ(0, bob.quit());
        // The open left bob's lock in place, and it is removed here so that the next content is
        // written over a clean path.
        std::filesystem::remove(shared("plan.ai.ailk"));
    }
}

TEST_F(TwoUsers, LockingSwitchedOffAndOnFromTheMenuSurvivesARestart)
{
    {
        HostsimSession alice("alice", dir + "/alice");
        // The menu item reads "Disable" while locking is on; the same item reads "Enable" once it
        // is off.
        EXPECT_TRUE(has(alice.run("menu"), "Document Utilities\n  Disable Ostrelle\n"));
        alice.run("menu \"Disable Ostrelle\"");
        alice.run("open " + shared("plan.ai"));
        EXPECT_FALSE(std::filesystem::exists(shared("plan.ai.ailk")));
        EXPECT_EQ(0, alice.quit());
    }
    // A second session on the same folder shows that the off setting was kept, with no welcome and
    // the Enable item.
    HostsimSession alice("alice", dir + "/alice");
    EXPECT_FALSE(has(alice.banner(), "Welcome")) << alice.banner();
    EXPECT_TRUE(has(alice.run("menu"), "Document Utilities\n  Enable Ostrelle\n"));
    alice.run("open " + shared("plan.ai"));
    // With locking off, opening a document writes no lock.
    EXPECT_FALSE(std::filesystem::exists(shared("plan.ai.ailk")));
    alice.run("menu \"Enable Ostrelle\"");
    // Turning locking back on locks the document that is already open, without reopening it.
    EXPECT_TRUE(isLockLine(readFile(shared("plan.ai.ailk")), "alice", "plan.ai"));
    // The setting lives in a preferences file under the user's own folder, which also records the
    // user name.
    std::string prefs = readFile(dir + "/alice/Kelvara/Ostrelle 16/Preferences");
    EXPECT_TRUE(has(prefs, "\"userName\"") && has(prefs, "alice")) << prefs;
    EXPECT_EQ(0, alice.quit());
}

TEST_F(TwoUsers, RacingToOpenNeverMakesTwoOwners)
{
    for (int round = 0; round < 5; ++round) {
        HostsimSession alice("alice", dir + "/alice");
        HostsimSession bob("bob", dir + "/bob");
        // Both opens are sent before either reply is collected, so the two hosts race for the
        // lock.
        alice.send("open " + shared("plan.ai"));
        bob.send("open " + shared("plan.ai"));
        alice.collect();
        bob.collect();
        alice.run("wait 50");
        bob.run("wait 50");
        std::string lock = readFile(shared("plan.ai.ailk"));
        bool aliceOwns = isLockLine(lock, "alice", "plan.ai");
        bool bobOwns = isLockLine(lock, "bob", "plan.ai");
        // Exactly one of the two owns the lock: both owning is impossible since the file holds one
        // line, and neither owning would fail here too.
        EXPECT_TRUE(aliceOwns != bobOwns) << lock;
        // The one who does not own it was asked; nobody answered, so the document closed.
        EXPECT_EQ(aliceOwns, !has(alice.run("docs"), "no documents open"));
        EXPECT_EQ(bobOwns, !has(bob.run("docs"), "no documents open"));
        EXPECT_EQ(0, alice.quit());
        EXPECT_EQ(0, bob.quit());
        // remove does nothing when quitting has already deleted the lock, and otherwise clears it
        // before the next round.
        std::filesystem::remove(shared("plan.ai.ailk"));
    }
}

TEST_F(TwoUsers, BadCommandsAndPathsGetAClearMessage)
{
    HostsimSession alice("alice", dir + "/alice");
    // Each bad input gets its own hostsim error and the session carries on, so the single quit at
    // the end still returns 0.
    EXPECT_TRUE(has(alice.run("frobnicate"), "hostsim: error: unknown command \"frobnicate\""));
    EXPECT_TRUE(has(alice.run("open " + shared("missing.ai")), "hostsim: error: no such file"));
    EXPECT_TRUE(has(alice.run("switch 7"), "hostsim: error: no document 7"));
    EXPECT_TRUE(has(alice.run("close"), "hostsim: error: no document is open"));
    EXPECT_TRUE(has(alice.run("menu \"No Such Item\""), "hostsim: error: no menu item \"No Such Item\""));
    EXPECT_TRUE(has(alice.run("save"), "hostsim: error: no document is open"));
    EXPECT_TRUE(has(alice.run("wait x"), "hostsim: error: wait needs milliseconds"));
    EXPECT_TRUE(has(alice.run("open \"unbalanced"), "hostsim: unbalanced quotes"));
    EXPECT_EQ(0, alice.quit());
}

TEST_F(TwoUsers, NewDocumentsAndSwitchingBetweenDocuments)
{
    std::ofstream(shared("notes.ai")) << "notes\n";
    HostsimSession alice("alice", dir + "/alice");
    // A new document takes index 0 and has no path, so it is listed as never saved.
    alice.run("new Sketch");
    alice.run("open " + shared("plan.ai"));
    alice.run("open " + shared("notes.ai"));
    std::string docs = alice.run("docs");
    EXPECT_TRUE(has(docs, "  0 Sketch (unmodified) never saved\n")) << docs;
    EXPECT_TRUE(has(docs, "  1 plan.ai (unmodified) " + shared("plan.ai") + "\n")) << docs;
    // The document opened last becomes current and takes the next index.
    EXPECT_TRUE(has(docs, "* 2 notes.ai (unmodified) " + shared("notes.ai") + "\n")) << docs;
    alice.run("switch 1");
    alice.run("edit");
    docs = alice.run("docs");
    // Switching makes plan.ai current, so the edit lands there and not in notes.ai.
    EXPECT_TRUE(has(docs, "* 1 plan.ai (modified)")) << docs;
    EXPECT_TRUE(isLockLine(readFile(shared("plan.ai.ailk")), "alice", "plan.ai"));
    EXPECT_TRUE(isLockLine(readFile(shared("notes.ai.ailk")), "alice", "notes.ai"));
    // The new document has no file, so no lock anywhere.
    EXPECT_FALSE(std::filesystem::exists(shared("Sketch.ailk")));
    // save writes the current document, plan.ai, with its one appended edit.
    alice.run("save");
    EXPECT_EQ("the plan\nedit\n", readFile(shared("plan.ai")));
    EXPECT_EQ(0, alice.quit());
    // Quitting with documents still open deletes each of their locks.
    EXPECT_FALSE(std::filesystem::exists(shared("plan.ai.ailk")));
    EXPECT_FALSE(std::filesystem::exists(shared("notes.ai.ailk")));
}
