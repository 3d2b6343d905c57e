// Everyday flows around the locks, two or three users at their host programs: new documents,
// switching locking on and off, and Save As over a document another user or window has. Each
// checks the files on disk and what every user was told.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "tests/e2e/SharedFolderTest.h"

namespace fs = std::filesystem;

namespace {

const char* const kAlert = "alert]";

class EverydayFlows : public SharedFolderTest {
protected:
    std::string lock(std::string const& name) const { return shared(name + ".ailk"); }
    void document(std::string const& name) const { std::ofstream(shared(name)) << name << "\n"; }
    // Whatever the user's host tells at its next steps.
    static std::string nextSteps(HostsimSession& host) { return steps(host, {"edit", "wait 50"}); }
};

}  // namespace

TEST_F(EverydayFlows, ANeverSavedDocumentHasNoFileAndSoNoLock)
{
    document("other.ai");
    HostsimSession bob("bob", user("bob"));
    bob.run("open " + shared("plan.ai"));
    std::string bobsLock = readFile(lock("plan.ai"));
    ASSERT_TRUE(isLockLine(bobsLock, "bob", "plan.ai")) << bobsLock;

    // alice works in the shared folder: new documents named like its files, by their full paths or
    // through a folder, are not those files, whatever she would answer.
    HostsimSession::Options inShared;
    inShared.folder = dir + "/shared";
    HostsimSession alice("alice", user("alice"), inShared);
    alice.run("answer \"Acquire Ownership\"");
    std::string made = steps(alice, {"new " + shared("plan.ai"), "new ../shared/e.ai", "new plan.ai", "new other.ai",
                                     "edit", "wait 50"});
    EXPECT_FALSE(has(made, "[dialog]")) << made;
    EXPECT_FALSE(has(made, kAlert)) << made;
    EXPECT_FALSE(fs::exists(lock("other.ai")));
    EXPECT_FALSE(fs::exists(lock("e.ai")));
    std::string docs = alice.run("docs");
    EXPECT_TRUE(has(docs, "0 " + shared("plan.ai") + " (unmodified) never saved") &&
                has(docs, "1 ../shared/e.ai (unmodified) never saved") &&
                has(docs, "2 plan.ai (unmodified) never saved") && has(docs, "3 other.ai (modified) never saved"))
        << docs;
    std::string closed = steps(alice, {"close", "close", "close", "close", "wait 50"});
    EXPECT_FALSE(has(closed, kAlert)) << closed;

    EXPECT_EQ(bobsLock, readFile(lock("plan.ai")));
    EXPECT_EQ("the plan\n", readFile(shared("plan.ai")));
    EXPECT_FALSE(fs::exists(lock("other.ai")));
    // bob still owns his document, and the next user is asked about him.
    EXPECT_FALSE(has(nextSteps(bob), kAlert));
    EXPECT_TRUE(has(bob.run("docs"), "* 0 plan.ai (modified)"));
    HostsimSession carol("carol", user("carol"));
    carol.run("answer \"Close (Cancel)\"");
    std::string asked = steps(carol, {"open " + shared("plan.ai"), "wait 50"});
    EXPECT_TRUE(has(asked, "The file \"plan.ai\" was opened by bob \n")) << asked;
    EXPECT_EQ(bobsLock, readFile(lock("plan.ai")));
    EXPECT_EQ(0, carol.quit());
    EXPECT_EQ(0, alice.quit());
    EXPECT_EQ(0, bob.quit());
    EXPECT_FALSE(fs::exists(lock("plan.ai")));
}

TEST_F(EverydayFlows, SwitchingLockingOnAsksAboutEachDocumentAnotherUserHolds)
{
    std::vector<std::string> names = {"plan.ai", "a.ai", "b.ai"};
    document("a.ai");
    document("b.ai");
    HostsimSession bob("bob", user("bob"));
    // Without the sanitizers a question's window may come at the address of the one just answered.
    // Under them, which keep freed memory aside, it never does: there this does not show that the
    // host program tells a dialog from one already answered by its session.
    HostsimSession alice("alice", user("alice"));
    alice.run("menu \"Disable Ostrelle\"");
    for (std::string const& name : names) {
        alice.run("open " + shared(name));
        alice.run("edit");
        bob.run("open " + shared(name));
    }
    std::vector<std::string> bobsLocks;
    for (std::string const& name : names)
        bobsLocks.push_back(readFile(lock(name)));

    for (size_t i = 0; i < names.size(); ++i)
        alice.run("answer \"View Only\"");
    std::string switched = steps(alice, {"menu \"Enable Ostrelle\"", "wait 50"});
    EXPECT_EQ(names.size(), count(switched, "[dialog]")) << switched;
    EXPECT_EQ(0u, count(switched, "no answer")) << switched;
    for (std::string const& name : names)
        EXPECT_TRUE(has(switched, "The file \"" + name + "\" was opened by bob \n")) << name << "\n" << switched;
    EXPECT_EQ(names.size(), count(alice.run("docs"), ".ai ("));

    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(bobsLocks[i], readFile(lock(names[i])));
    EXPECT_FALSE(has(nextSteps(bob), kAlert));
    EXPECT_EQ(0, alice.quit());
    EXPECT_EQ(0, bob.quit());
    for (std::string const& name : names)
        EXPECT_FALSE(fs::exists(lock(name)));
}

TEST_F(EverydayFlows, ALockGoesWithLockingSwitchedOffAndWithItsDocument)
{
    HostsimSession alice("alice", user("alice"));
    HostsimSession bob("bob", user("bob"));
    alice.run("open " + shared("plan.ai"));
    ASSERT_TRUE(isLockLine(readFile(lock("plan.ai")), "alice", "plan.ai"));
    std::string off = steps(alice, {"menu \"Disable Ostrelle\"", "wait 50"});
    EXPECT_FALSE(has(off, kAlert)) << off;
    EXPECT_FALSE(fs::exists(lock("plan.ai")));

    // bob is not asked about a lock nobody holds; alice closing leaves his lock alone.
    std::string opened = bob.run("open " + shared("plan.ai"));
    EXPECT_FALSE(has(opened, "[dialog]")) << opened;
    std::string bobsLock = readFile(lock("plan.ai"));
    EXPECT_TRUE(isLockLine(bobsLock, "bob", "plan.ai")) << bobsLock;
    std::string closed = steps(alice, {"close", "wait 50"});
    EXPECT_FALSE(has(closed, kAlert)) << closed;
    EXPECT_EQ(bobsLock, readFile(lock("plan.ai")));
    EXPECT_FALSE(has(nextSteps(bob), kAlert));
    bob.run("close");
    EXPECT_FALSE(fs::exists(lock("plan.ai")));

    // Switched on again, alice is not asked about a lock of her own from before.
    alice.run("menu \"Enable Ostrelle\"");
    std::string again = alice.run("open " + shared("plan.ai"));
    EXPECT_FALSE(has(again, "[dialog]")) << again;
    EXPECT_TRUE(isLockLine(readFile(lock("plan.ai")), "alice", "plan.ai"));
    // Off with the document open, then quitting: nothing is left behind.
    alice.run("menu \"Disable Ostrelle\"");
    EXPECT_EQ(0, alice.quit());
    EXPECT_FALSE(fs::exists(lock("plan.ai")));
    EXPECT_EQ(0, bob.quit());
}

TEST_F(EverydayFlows, SaveAsOverAFileAnotherUserHoldsIsToldAtOnce)
{
    HostsimSession bob("bob", user("bob"));
    HostsimSession alice("alice", user("alice"));
    bob.run("open " + shared("plan.ai"));
    std::string bobsLock = readFile(lock("plan.ai"));
    ASSERT_TRUE(isLockLine(bobsLock, "bob", "plan.ai")) << bobsLock;
    std::string since = bobsLock.substr(std::string("bob\tplan.ai\t").size());
    std::string told = "[message alert] \"plan.ai\" was saved over the file that bob has had open since " + since +
                       ": the file now holds your version. The lock stays bob's, so the document stays open View Only.\n";

    // View Only, saved under its own name: the write cannot be asked about first (see the plug-in).
    alice.run("answer \"View Only\"");
    alice.run("open " + shared("plan.ai"));
    alice.run("edit");
    std::string saved = steps(alice, {"save-as " + shared("plan.ai"), "wait 50"});
    EXPECT_TRUE(has(saved, told)) << saved;
    EXPECT_EQ("the plan\nedit\n", readFile(shared("plan.ai")));
    EXPECT_EQ(bobsLock, readFile(lock("plan.ai")));
    alice.run("edit");
    EXPECT_TRUE(has(alice.run("docs"), "plan.ai (unmodified)"));
    std::string closed = alice.run("close");
    EXPECT_TRUE(has(closed, "[message alert] This document is being edited by another user. Your changes up to your "
                            "last save are in the file; any made since will not be saved.\n"))
        << closed;
    EXPECT_FALSE(has(closed, "Any changes you may have made will not be saved.")) << closed;

    // A document of her own, saved as bob's: told the same; her own lock goes with her old name.
    document("mine.ai");
    alice.run("open " + shared("mine.ai"));
    ASSERT_TRUE(isLockLine(readFile(lock("mine.ai")), "alice", "mine.ai"));
    std::string savedAs = steps(alice, {"save-as " + shared("plan.ai"), "wait 50"});
    EXPECT_EQ(1u, count(savedAs, kAlert)) << savedAs;
    EXPECT_TRUE(has(savedAs, told)) << savedAs;
    EXPECT_FALSE(has(savedAs, "[dialog]")) << savedAs;
    EXPECT_FALSE(fs::exists(lock("mine.ai")));
    EXPECT_EQ(bobsLock, readFile(lock("plan.ai")));
    EXPECT_EQ("mine.ai\n", readFile(shared("plan.ai")));
    EXPECT_EQ(0, alice.quit());
    EXPECT_EQ(bobsLock, readFile(lock("plan.ai")));

    // bob's host has nothing of its own to tell: his lock was never touched.
    EXPECT_FALSE(has(nextSteps(bob), kAlert));
    EXPECT_EQ(0, bob.quit());
    EXPECT_FALSE(fs::exists(lock("plan.ai")));
}

TEST_F(EverydayFlows, SaveAsOntoADocumentOpenInAnotherWindowIsRefused)
{
    document("other.ai");
    HostsimSession alice("alice", user("alice"));
    alice.run("open " + shared("plan.ai"));
    alice.run("open " + shared("other.ai"));
    alice.run("edit");
    std::string refused = steps(alice, {"save-as " + shared("plan.ai"), "wait 50"});
    EXPECT_TRUE(has(refused, "hostsim: error: \"plan.ai\" is open in another window: close it first\n")) << refused;
    EXPECT_FALSE(has(refused, kAlert)) << refused;
    EXPECT_EQ("the plan\n", readFile(shared("plan.ai")));
    EXPECT_EQ("other.ai\n", readFile(shared("other.ai")));
    std::string docs = alice.run("docs");
    EXPECT_TRUE(has(docs, "  0 plan.ai (unmodified) " + shared("plan.ai")) &&
                has(docs, "* 1 other.ai (modified) " + shared("other.ai")))
        << docs;
    EXPECT_TRUE(isLockLine(readFile(lock("plan.ai")), "alice", "plan.ai"));
    EXPECT_TRUE(isLockLine(readFile(lock("other.ai")), "alice", "other.ai"));

    // Closing one window takes only its own lock; the next user is asked about the other.
    alice.run("close");
    EXPECT_FALSE(fs::exists(lock("other.ai")));
    EXPECT_TRUE(isLockLine(readFile(lock("plan.ai")), "alice", "plan.ai"));
    HostsimSession bob("bob", user("bob"));
    bob.run("answer \"Close (Cancel)\"");
    std::string asked = steps(bob, {"open " + shared("plan.ai"), "wait 50"});
    EXPECT_TRUE(has(asked, "The file \"plan.ai\" was opened by alice \n")) << asked;
    EXPECT_EQ(0, bob.quit());
    EXPECT_EQ(0, alice.quit());
    EXPECT_FALSE(fs::exists(lock("plan.ai")));
}
