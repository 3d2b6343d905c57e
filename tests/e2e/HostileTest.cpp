// Two users at two host programs racing for one document, hostile lock paths on the shared
// folder, and the host program behaving as the host does. Bounded: a few rounds, and every wait
// for the program ends after a minute.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/e2e/SharedFolderTest.h"

namespace fs = std::filesystem;

namespace {

// The prompt a terminal session prints while a question waits; collectUntil reads output up to it,
// so both users are held at the question before either one answers.
const char* const kAnswerPrompt = "answer (number or title, or type TEXT)> ";
// The message given to the user who answered Acquire Ownership but lost the race.
const char* const kTaken = "Another user has just taken ownership of \"plan.ai\". The document stays open View Only.";

class Hostile : public SharedFolderTest {};

}  // namespace

TEST_F(Hostile, TwoUsersAcquiringAtOnceLeaveExactlyOneOwnerEachRound)
{
    // With terminal set, questions wait at kAnswerPrompt for a typed answer instead of taking
    // answers queued in advance.
    HostsimSession::Options atTerminal;
    atTerminal.terminal = true;
    std::string lock = shared("plan.ai.ailk");
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        // Each round starts from carol's lock, so both users meet it and are asked; trunc replaces
        // whatever the last round left.
        std::ofstream(lock, std::ios::trunc) << "carol\tplan.ai\t3:07 pm, Tue Mar 5, 2024";
        HostsimSession alice("alice", dir + "/alice", atTerminal);
        HostsimSession bob("bob", dir + "/bob", atTerminal);
        ASSERT_TRUE(alice.started() && bob.started());
        alice.send("open " + shared("plan.ai"));
        bob.send("open " + shared("plan.ai"));
        // Both are shown carol's lock, and both answer "Acquire Ownership" at once.
        std::string askedAlice = alice.collectUntil(kAnswerPrompt), askedBob = bob.collectUntil(kAnswerPrompt);
        ASSERT_TRUE(has(askedAlice, "was opened by carol")) << askedAlice;
        ASSERT_TRUE(has(askedBob, "was opened by carol")) << askedBob;
        // The order alternates: alice sends first on even rounds and bob on odd rounds, so neither
        // sender order is favoured.
        HostsimSession& first = round % 2 ? bob : alice;
        HostsimSession& second = round % 2 ? alice : bob;
        // Answer 1 chooses the question's first button by number, which is Acquire Ownership here.
        first.send("1");
        second.send("1");
        std::string saidAlice = alice.collect(), saidBob = bob.collect();

        std::string now = readFile(lock);
        bool aliceOwns = isLockLine(now, "alice", "plan.ai"), bobOwns = isLockLine(now, "bob", "plan.ai");
        // A comparison of two bools with != is an exclusive or, so the check fails if carol's lock
        // is still there, if the line is unreadable, or if both names somehow own it.
        ASSERT_TRUE(aliceOwns != bobOwns) << now;
        HostsimSession& loser = aliceOwns ? bob : alice;
        // Only the user who lost is told kTaken; the owner must not be told.
        EXPECT_EQ(aliceOwns, has(saidBob, kTaken)) << saidBob;
        EXPECT_EQ(bobOwns, has(saidAlice, kTaken)) << saidAlice;
        // The one told stays View Only, and quitting leaves the owner's lock.
        loser.run("edit");
        // After edit the document is still unmodified, so the loser's copy stays View Only.
        EXPECT_TRUE(has(loser.run("docs"), "* 0 plan.ai (unmodified)"));
        EXPECT_EQ(0, loser.quit());
        // The loser quitting leaves the owner's lock byte for byte as it was.
        EXPECT_EQ(now, readFile(lock));
        EXPECT_EQ(0, (aliceOwns ? alice : bob).quit());
        EXPECT_FALSE(fs::exists(lock));
        // Any name starting with ".ailk-" would be a leftover from writing the lock; compare
        // returns 0 only when a name has that prefix.
        for (auto const& e : fs::directory_iterator(shared("")))
            EXPECT_NE(0, e.path().filename().string().compare(0, 6, ".ailk-")) << e.path() << " left behind";
    }
}

TEST_F(Hostile, HostileLockPathsHangNoHostAndMakeNoOwner)
{
    std::string lock = shared("plan.ai.ailk");
    for (const char* kind : {"pipe", "folder"}) {
        SCOPED_TRACE(kind);
        std::string k = kind;
        // Opening a FIFO for reading blocks until a writer appears, so a host that read the lock
        // the plain way would hang here.
        if (k == "pipe")
            ASSERT_EQ(0, mkfifo(lock.c_str(), 0644));
        else if (k == "folder")
            fs::create_directory(lock);
        else
            fs::create_symlink(dir + "/nowhere", lock);
        HostsimSession alice("alice", dir + "/alice");
        HostsimSession bob("bob", dir + "/bob");
        alice.send("open " + shared("plan.ai"));
        bob.send("open " + shared("plan.ai"));
        // Both opens are sent before either output is collected, so the two hosts meet the path at
        // the same time.
        std::string a = alice.collect(), b = bob.collect();
        for (std::string const* out : {&a, &b}) {
            EXPECT_FALSE(has(*out, "[dialog]")) << *out;
            // Neither user is asked anything; each one is told that the document is open without a
            // lock.
            EXPECT_TRUE(has(*out, "the document is open but not locked.")) << *out;
        }
        EXPECT_TRUE(has(alice.run("docs"), "* 0 plan.ai (unmodified)"));
        EXPECT_EQ(0, alice.quit());
        EXPECT_EQ(0, bob.quit());
        // symlink_status does not follow the path, so this checks that the hostile object itself
        // is still there with its type unchanged.
        fs::file_type type = fs::symlink_status(lock).type();
        EXPECT_EQ(k == "pipe" ? fs::file_type::fifo : fs::file_type::directory, type);
        // remove_all removes either a FIFO or a folder, which clears the path for the next kind.
        fs::remove_all(lock);
    }
}

namespace {

// The names set aside beside the lock.
std::vector<std::string> setAside(std::string const& folder)
{
    // The prefix "plan.ai.ailk.unreadable-" is 24 characters long, so compare(0, 24, …) matches
    // every numbered name set aside.
    std::vector<std::string> names;
    for (auto const& e : fs::directory_iterator(folder))
        if (e.path().filename().string().compare(0, 24, "plan.ai.ailk.unreadable-") == 0)
            names.push_back(e.path().filename().string());
    return names;
}

}  // namespace

TEST_F(Hostile, ADanglingLinkIsSetAsideAndTheSecondUserIsAskedAboutTheFirst)
{
    std::string lock = shared("plan.ai.ailk");
    std::string nowhere = dir + "/nowhere";
    // The link's target is never created, so the lock path exists only as a dangling link.
    fs::create_symlink(nowhere, lock);
    HostsimSession alice("alice", dir + "/alice");
    HostsimSession bob("bob", dir + "/bob");
    ASSERT_TRUE(alice.started() && bob.started());
    std::string opened = alice.run("open " + shared("plan.ai"));
    EXPECT_TRUE(has(opened, "[message alert] Cannot read existing lock file, creating new one.")) << opened;
    EXPECT_TRUE(has(opened, "[message alert] The file that was at \"plan.ai.ailk\" is kept beside it as "
                            "\"plan.ai.ailk.unreadable-1\".")) << opened;
    EXPECT_TRUE(isLockLine(readFile(lock), "alice", "plan.ai")) << readFile(lock);
    // The renamed link still points at the same target; it was moved, not replaced with a copy.
    EXPECT_EQ(nowhere, fs::read_symlink(shared("plan.ai.ailk.unreadable-1")).string());
    // Bob's answer is queued so the question about alice's lock does not wait.
    bob.run("answer \"View Only\"");
    std::string asked = bob.run("open " + shared("plan.ai"));
    EXPECT_TRUE(has(asked, "was opened by alice \n")) << asked;
    EXPECT_EQ(0, bob.quit());
    EXPECT_TRUE(isLockLine(readFile(lock), "alice", "plan.ai")) << readFile(lock);
    EXPECT_EQ(0, alice.quit());
    // After alice quits, nothing is left at the lock path, not even a link. Meanwhile the
    // set-aside link remains, and its target was never created by following it.
    EXPECT_FALSE(fs::exists(fs::symlink_status(lock)));
    EXPECT_TRUE(fs::is_symlink(shared("plan.ai.ailk.unreadable-1")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(nowhere)));
}

TEST_F(Hostile, TwoUsersMeetingADanglingLinkAtOnceLeaveExactlyOneOwner)
{
    std::string lock = shared("plan.ai.ailk");
    std::string nowhere = dir + "/nowhere";
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Links set aside in earlier rounds are removed first, so the check below counts only this
        // round's.
        for (std::string const& name : setAside(shared("")))
            fs::remove(shared(name));
        fs::create_symlink(nowhere, lock);
        HostsimSession alice("alice", dir + "/alice");
        HostsimSession bob("bob", dir + "/bob");
        ASSERT_TRUE(alice.started() && bob.started());
        // Both answers are queued before the race, so whichever user is asked about the other is
        // answered without waiting.
        alice.run("answer \"View Only\"");
        bob.run("answer \"View Only\"");
        alice.send("open " + shared("plan.ai"));
        bob.send("open " + shared("plan.ai"));
        std::string saidAlice = alice.collect(), saidBob = bob.collect();

        std::string now = readFile(lock);
        bool aliceOwns = isLockLine(now, "alice", "plan.ai"), bobOwns = isLockLine(now, "bob", "plan.ai");
        ASSERT_TRUE(aliceOwns != bobOwns) << now;
        // The other one was asked about the owner, or told that the owner has just taken it.
        std::string const& loserSaid = aliceOwns ? saidBob : saidAlice;
        std::string owner = aliceOwns ? "alice" : "bob";
        // The loser either read the owner's finished lock and was asked, or lost between reading
        // and writing it and was told kTaken.
        EXPECT_TRUE(has(loserSaid, "was opened by " + owner + " \n") ||
                    has(loserSaid, "Another user has just taken ownership of \"plan.ai\". The document stays open View Only."))
            << loserSaid;
        // The link was set aside once, as it was.
        std::vector<std::string> aside = setAside(shared(""));
        // Exactly one set-aside name: the second user must not rename the lock the first user has
        // just written.
        ASSERT_EQ(1u, aside.size());
        EXPECT_EQ(nowhere, fs::read_symlink(shared(aside[0])).string());
        HostsimSession& loser = aliceOwns ? bob : alice;
        loser.run("edit");
        EXPECT_TRUE(has(loser.run("docs"), "* 0 plan.ai (unmodified)"));
        EXPECT_EQ(0, loser.quit());
        EXPECT_EQ(now, readFile(lock));
        EXPECT_EQ(0, (aliceOwns ? alice : bob).quit());
        EXPECT_FALSE(fs::exists(fs::symlink_status(lock)));
        EXPECT_FALSE(fs::exists(fs::symlink_status(nowhere)));
        for (auto const& e : fs::directory_iterator(shared("")))
            EXPECT_NE(0, e.path().filename().string().compare(0, 6, ".ailk-")) << e.path() << " left behind";
    }
}

TEST_F(Hostile, SaveWritesOnlyChangesAndOpenTakesOnlyFiles)
{
    HostsimSession alice("alice", dir + "/alice");
    alice.run("open " + shared("plan.ai"));
    // Someone else's version lands on disk; saving an unchanged document leaves it.
    std::ofstream(shared("plan.ai"), std::ios::trunc) << "changed elsewhere\n";
    // With nothing edited, save writes nothing, so the outside version survives.
    EXPECT_TRUE(has(alice.run("save"), "hostsim: no changes to save"));
    EXPECT_EQ("changed elsewhere\n", readFile(shared("plan.ai")));

    // A View Only document never overwrites the owner's file.
    HostsimSession bob("bob", dir + "/bob");
    bob.run("answer \"View Only\"");
    bob.run("open " + shared("plan.ai"));
    alice.run("edit");
    alice.run("save");
    std::string saved = readFile(shared("plan.ai"));
    // Alice's edited copy was saved over the outside version: her buffer held "the plan\n", and
    // edit added "edit\n".
    EXPECT_EQ("the plan\nedit\n", saved);
    bob.run("edit");
    bob.run("save");
    // Bob's save, from a View Only copy, leaves alice's saved bytes untouched.
    EXPECT_EQ(saved, readFile(shared("plan.ai")));

    fs::create_directory(shared("folder.ai"));
    // A folder named like a document is refused, and no lock is made for it.
    EXPECT_TRUE(has(alice.run("open " + shared("folder.ai")), "hostsim: error: is a folder, not a document: " + shared("folder.ai")));
    EXPECT_TRUE(fs::is_directory(shared("folder.ai")));
    EXPECT_FALSE(fs::exists(shared("folder.ai.ailk")));
    EXPECT_EQ(0, bob.quit());
    EXPECT_EQ(0, alice.quit());
}

TEST_F(Hostile, PrefsTypeQuietAndAFailedUpdateCheck)
{
    // A relative preferences folder is the one under the current folder, never the home folder's.
    std::string relative = fs::relative(dir + "/carol", fs::current_path()).string();
    // The path must really be relative, so the preferences folder is resolved against the current
    // folder.
    ASSERT_NE('/', relative[0]);
    HostsimSession::Options quiet;
    quiet.arguments = {"--quiet"};
    HostsimSession carol("carol", relative, quiet);
    EXPECT_TRUE(has(carol.banner(), "[message alert] Welcome to Ostrelle!")) << carol.banner();
    EXPECT_TRUE(fs::exists(dir + "/carol/Kelvara/Ostrelle 16/Preferences"));

    // The user-name dialog driven through: the name typed is the one the lock carries.
    carol.run("type \"Carol Ann\"");
    carol.run("answer OK");
    std::string dialog = carol.run("menu \"Kelvara Plugins/Ostrelle...\"");
    EXPECT_TRUE(has(dialog, "hostsim: typed \"Carol Ann\"")) << dialog;
    std::string opened = carol.run("open " + shared("plan.ai"));
    // The lock records the typed name with its space, not the session name carol.
    EXPECT_TRUE(isLockLine(readFile(shared("plan.ai.ailk")), "Carol Ann", "plan.ai")) << readFile(shared("plan.ai.ailk"));
    // --quiet: none of the plug-in's debug lines.
    for (const char* debug : {"docOpenedCB", "readLockFile", "writeLockFile", "--- lock file written", "resolveFileVectors"})
        EXPECT_FALSE(has(opened + dialog, debug)) << debug << "\n" << opened;

    // An update check asked for without a network says so.
    carol.run("answer \"Check for updates\"");
    std::string said = carol.run("menu \"About Kelvara Plugins/Ostrelle...\"");
    // This polls up to 20 times at 100 ms each, because the offline alert can arrive after the
    // menu command has returned.
    for (int i = 0; i < 20 && !has(said, "appears to be offline."); ++i)
        said += carol.run("wait 100");
    EXPECT_TRUE(has(said, "[message alert] Unable to establish internet connection to check for Ostrelle plugin update: "
                          "The Internet connection appears to be offline.")) << said;
    EXPECT_EQ(0, carol.quit());
}
