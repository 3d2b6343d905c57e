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

const char* const kAnswerPrompt = "answer (number or title, or type TEXT)> ";
const char* const kTaken = "Another user has just taken ownership of \"plan.ai\". The document stays open View Only.";

class Hostile : public SharedFolderTest {};

}  // namespace

TEST_F(Hostile, TwoUsersAcquiringAtOnceLeaveExactlyOneOwnerEachRound)
{
    HostsimSession::Options atTerminal;
    atTerminal.terminal = true;
    std::string lock = shared("plan.ai.ailk");
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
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
        HostsimSession& first = round % 2 ? bob : alice;
        HostsimSession& second = round % 2 ? alice : bob;
        first.send("1");
        second.send("1");
        std::string saidAlice = alice.collect(), saidBob = bob.collect();

        std::string now = readFile(lock);
        bool aliceOwns = isLockLine(now, "alice", "plan.ai"), bobOwns = isLockLine(now, "bob", "plan.ai");
        ASSERT_TRUE(aliceOwns != bobOwns) << now;
        HostsimSession& loser = aliceOwns ? bob : alice;
        EXPECT_EQ(aliceOwns, has(saidBob, kTaken)) << saidBob;
        EXPECT_EQ(bobOwns, has(saidAlice, kTaken)) << saidAlice;
        // The one told stays View Only, and quitting leaves the owner's lock.
        loser.run("edit");
        EXPECT_TRUE(has(loser.run("docs"), "* 0 plan.ai (unmodified)"));
        EXPECT_EQ(0, loser.quit());
        EXPECT_EQ(now, readFile(lock));
        EXPECT_EQ(0, (aliceOwns ? alice : bob).quit());
        EXPECT_FALSE(fs::exists(lock));
        for (auto const& e : fs::directory_iterator(shared("")))
            EXPECT_NE(0, e.path().filename().string().compare(0, 6, ".ailk-")) << e.path() << " left behind";
    }
}

TEST_F(Hostile, HostileLockPathsHangNoHostAndMakeNoOwner)
{
    std::string lock = shared("plan.ai.ailk");
    for (const char* kind : {"pipe", "dangling link", "folder"}) {
        SCOPED_TRACE(kind);
        std::string k = kind;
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
        std::string a = alice.collect(), b = bob.collect();
        for (std::string const* out : {&a, &b}) {
            EXPECT_FALSE(has(*out, "[dialog]")) << *out;
            EXPECT_TRUE(has(*out, "the document is open but not locked.")) << *out;
        }
        EXPECT_TRUE(has(alice.run("docs"), "* 0 plan.ai (unmodified)"));
        EXPECT_EQ(0, alice.quit());
        EXPECT_EQ(0, bob.quit());
        fs::file_type type = fs::symlink_status(lock).type();
        EXPECT_EQ(k == "pipe" ? fs::file_type::fifo : k == "folder" ? fs::file_type::directory : fs::file_type::symlink, type);
        EXPECT_FALSE(fs::exists(dir + "/nowhere"));
        fs::remove_all(lock);
    }
}

TEST_F(Hostile, SaveWritesOnlyChangesAndOpenTakesOnlyFiles)
{
    HostsimSession alice("alice", dir + "/alice");
    alice.run("open " + shared("plan.ai"));
    // Someone else's version lands on disk; saving an unchanged document leaves it.
    std::ofstream(shared("plan.ai"), std::ios::trunc) << "changed elsewhere\n";
    EXPECT_TRUE(has(alice.run("save"), "hostsim: no changes to save"));
    EXPECT_EQ("changed elsewhere\n", readFile(shared("plan.ai")));

    // A View Only document never overwrites the owner's file.
    HostsimSession bob("bob", dir + "/bob");
    bob.run("answer \"View Only\"");
    bob.run("open " + shared("plan.ai"));
    alice.run("edit");
    alice.run("save");
    std::string saved = readFile(shared("plan.ai"));
    EXPECT_EQ("the plan\nedit\n", saved);
    bob.run("edit");
    bob.run("save");
    EXPECT_EQ(saved, readFile(shared("plan.ai")));

    fs::create_directory(shared("folder.ai"));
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
    EXPECT_TRUE(isLockLine(readFile(shared("plan.ai.ailk")), "Carol Ann", "plan.ai")) << readFile(shared("plan.ai.ailk"));
    // --quiet: none of the plug-in's debug lines.
    for (const char* debug : {"docOpenedCB", "readLockFile", "writeLockFile", "--- lock file written", "resolveFileVectors"})
        EXPECT_FALSE(has(opened + dialog, debug)) << debug << "\n" << opened;

    // An update check asked for without a network says so.
    carol.run("answer \"Check for updates\"");
    std::string said = carol.run("menu \"About Kelvara Plugins/Ostrelle...\"");
    for (int i = 0; i < 20 && !has(said, "appears to be offline."); ++i)
        said += carol.run("wait 100");
    EXPECT_TRUE(has(said, "[message alert] Unable to establish internet connection to check for Ostrelle plugin update: "
                          "The Internet connection appears to be offline.")) << said;
    EXPECT_EQ(0, carol.quit());
}
