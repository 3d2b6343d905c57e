// Three and four users at their host programs opening one document at the same moment, round
// after round, over what a shared folder may hold at the lock path: exactly one of them may
// change the document each round, its lock is the one at the lock path, and no user's lock line
// is anywhere else.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "tests/e2e/SharedFolderTest.h"

namespace fs = std::filesystem;

namespace {

enum Start { PlainLock, NoLockLine, LinkToNothing, Oversize, NothingThere };

const char* const kUsers[] = {"alice", "bob", "carol", "dave", "frank", "gina"};

class Owners : public SharedFolderTest {
protected:
    std::string lock() const { return shared("plan.ai.ailk"); }

    void place(Start start) const
    {
        switch (start) {
        case PlainLock:
            std::ofstream(lock(), std::ios::trunc) << "erin\tplan.ai\t3:07 pm, Tue Mar 5, 2024";
            break;
        case NoLockLine:
            std::ofstream(lock(), std::ios::trunc) << "not a lock\n";
            break;
        case LinkToNothing:
            fs::create_symlink(dir + "/nowhere", lock());
            break;
        case Oversize:
            std::ofstream(lock(), std::ios::trunc) << std::string(5000, 'x');
            break;
        case NothingThere:
            break;
        }
    }

    // Every file of the shared folder but the document and its lock, with what it holds.
    std::vector<std::pair<std::string, std::string>> others() const
    {
        std::vector<std::pair<std::string, std::string>> found;
        for (auto const& e : fs::directory_iterator(shared(""))) {
            std::string name = e.path().filename().string();
            if (name != "plan.ai" && name != "plan.ai.ailk")
                found.emplace_back(name, fs::is_symlink(e.symlink_status()) ? std::string() : readFile(e.path()));
        }
        return found;
    }

    // The first users' host programs, started side by side.
    void startHosts(HostsimSession::Options const& options = {}, size_t users = 4)
    {
        for (size_t u = 0; u < users; ++u)
            hosts.emplace_back(new HostsimSession(kUsers[u], dir + "/" + kUsers[u], options));
        for (auto& h : hosts)
            ASSERT_TRUE(h->started());
        // A second document to switch to: switching is when a host looks at its locks again.
        all(hosts.size(), "new scratch");
    }

    // The same command to the first users at once; what each said.
    std::vector<std::string> all(size_t users, std::string const& command, int round = 0)
    {
        for (size_t u = 0; u < users; ++u)
            hosts[(u + round) % users]->send(command);
        std::vector<std::string> said;
        for (size_t u = 0; u < users; ++u)
            said.push_back(hosts[u]->collect());
        return said;
    }

    // Rounds of the first users opening plan.ai at once over start.
    void race(Start start, size_t users, int rounds)
    {
        for (int round = 0; round < rounds; ++round) {
            SCOPED_TRACE("round " + std::to_string(round) + " of " + std::to_string(users) + " users");
            place(start);
            for (auto const& left : leftBehind)
                std::ofstream(shared(left.first), std::ios::trunc) << left.second;
            // Each is asked once about the lock it finds and takes it over; what is no lock is
            // set aside without a question, and a question then is left unanswered (closing).
            if (start == PlainLock)
                all(users, "answer \"Acquire Ownership\"");
            std::vector<std::string> said = all(users, "open " + shared("plan.ai"), round);
            // A host whose lock was taken behind its back learns of it when it switches documents.
            std::vector<std::string> edited = all(users, "switch 0");
            all(users, "switch 1");
            all(users, "edit");
            std::vector<std::string> docs = all(users, "docs");
            std::string story;
            for (size_t u = 0; u < users; ++u)
                story += std::string(kUsers[u]) + ":\n" + said[u] + edited[u] + docs[u];
            std::vector<size_t> editing;
            for (size_t u = 0; u < users; ++u)
                if (has(docs[u], "plan.ai (modified)"))
                    editing.push_back(u);
            std::string now = readFile(lock());
            ASSERT_EQ(1u, editing.size()) << now << "\n" << story;
            EXPECT_TRUE(isLockLine(now, kUsers[editing[0]], "plan.ai")) << now;
            for (auto const& other : others())
                for (const char* user : kUsers)
                    EXPECT_FALSE(isLockLine(other.second, user, "plan.ai")) << other.first << " holds " << other.second;
            all(users, "switch 1");
            all(users, "close");
            EXPECT_FALSE(fs::exists(fs::symlink_status(lock())));
            // What was no lock is kept once, beside it.
            std::vector<std::pair<std::string, std::string>> kept = others();
            ASSERT_EQ(start == PlainLock || start == NothingThere ? 0u : 1u, kept.size());
            for (auto const& k : kept)
                fs::remove(shared(k.first));
        }
    }

    void TearDown() override
    {
        for (auto& h : hosts)
            EXPECT_EQ(0, h->quit());
        hosts.clear();
        SharedFolderTest::TearDown();
    }

    std::vector<std::unique_ptr<HostsimSession>> hosts;
    // Files a host left when it died, put back before each round.
    std::vector<std::pair<std::string, std::string>> leftBehind;
};

}  // namespace

TEST_F(Owners, ExactlyOneOwnerWhateverIsAtTheLockPath)
{
    startHosts();
    for (Start start : {PlainLock, NoLockLine, LinkToNothing, Oversize}) {
        SCOPED_TRACE(start);
        race(start, 3, 3);
        race(start, 4, 3);
    }
}

TEST_F(Owners, ExactlyOneOwnerOnAShareWithoutHardLinks)
{
    skipUnlessBuilt("NoHardLinks.so");
    if (IsSkipped())
        return;
    startHosts(preloaded("NoHardLinks.so"));
    race(NothingThere, 4, 8);
    race(NoLockLine, 4, 4);
}

TEST_F(Owners, SixUsersOverASlowShareWhereAHostDiedUnderTheMarker)
{
    skipUnlessBuilt("SlowShare.so");
    if (IsSkipped())
        return;
    // A host that dies putting its lock in place leaves the marker and its own lock line beside it.
    dieAt("link");
    leftBehind = others();
    ASSERT_FALSE(fs::exists(fs::symlink_status(lock())));
    ASSERT_FALSE(leftBehind.empty());
    startHosts(slowShare(), 6);
    for (Start start : {NothingThere, NoLockLine, PlainLock}) {
        SCOPED_TRACE(start);
        race(start, 6, rounds(2));
    }
}
