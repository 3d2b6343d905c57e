// After a take-over, users at their host programs on one shared folder: a lock without a user
// name has one owner. Each checks the document's bytes, the lock and what every user was told.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/e2e/SharedFolderTest.h"

namespace fs = std::filesystem;

namespace {

const char* const kAlert = "alert]";
const char* const kAskedAboutAlice = "The file \"plan.ai\" was opened by alice \n";

class TakeOver : public SharedFolderTest {
protected:
    std::string lock() const { return shared("plan.ai.ailk"); }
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
