// The faults a careless lock plug-in would have, each shown by the case that would expose it.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/LockLine.h"
#include "app/LockMarker.h"
#include "platform/host/MenuSuite.h"
#include "platform/host/SuiteCatalogue.h"
#include "tests/app/AppFixture.h"

namespace {

// Finds a menu item by exact text with a linear scan, returning null when there is none; callers
// pass the result straight to the host without checking it.
AIMenuItemHandle menuItem(std::string const& text)
{
    for (AIMenuItemHandle i : host::menuItems())
        if (i->text == text)
            return i;
    return nullptr;
}

// Uses lstat so that a symbolic link yields its own inode. A missing path gives 0, which never
// matches a real inode.
ino_t inode(std::string const& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

// The lock appears after the document was opened, and vLock is cleared so the plug-in keeps no
// record of owning it. A plain write must then report LockExists and leave the other user's line
// intact.
TEST_F(AppTest, ANewLockIsCreatedOnlyWhereNoFileIs)
{
    launch();
    open("plan.ai");
    std::string lock = shared("plan.ai.ailk");
    // Another user's lock appears after this user looked: the plain write must not overwrite it.
    write(lock, otherLock("bob", "plan.ai"));
    app()->vLock.clear();
    EXPECT_EQ(vesk::Plugin::LockExists, app()->writeLockFile(lock));
    EXPECT_EQ(otherLock("bob", "plan.ai"), read(lock));
}

TEST_F(AppTest, ADanglingLinkAtTheLockPathIsNeverFollowed)
{
    launch();
    std::string lock = shared("plan.ai.ailk");
    std::string target = _dir + "/created-through-link";
    // The link points at a file that does not exist yet; creating through it would make that
    // target appear.
    ASSERT_EQ(0, symlink(target.c_str(), lock.c_str()));
    open("plan.ai");
    EXPECT_FALSE(exists(target));
    // The link itself is set aside, and this user's lock takes its place.
    EXPECT_EQ(target, std::filesystem::read_symlink(lock + ".unreadable-1").string());
    EXPECT_TRUE(isLockLine(read(lock), "alice", "plan.ai")) << read(lock);
}

TEST_F(AppTest, ALockIsNeverWrittenThroughASymbolicLink)
{
    launch();
    std::string victim = _dir + "/victim.txt";
    write(victim, "keep me");
    std::string lock = shared("plan.ai.ailk");
    ASSERT_EQ(0, symlink(victim.c_str(), lock.c_str()));
    open("plan.ai");
    // The linked-to file keeps its content. The two alerts must arrive in this order, and the lock
    // path afterwards holds a regular file.
    EXPECT_EQ("keep me", read(victim));
    EXPECT_EQ((std::vector<std::string>{"Cannot read existing lock file, creating new one.",
                                        "The file that was at \"plan.ai.ailk\" is kept beside it as "
                                        "\"plan.ai.ailk.unreadable-1\"."}),
              alertTexts("message"));
    EXPECT_FALSE(std::filesystem::is_symlink(lock));
    EXPECT_TRUE(isLockLine(read(lock), "alice", "plan.ai"));
    EXPECT_EQ(victim, std::filesystem::read_symlink(lock + ".unreadable-1").string());
}

TEST_F(AppTest, AcquiringOwnershipRenamesANewFileOverTheOldLock)
{
    launch();
    std::string lock = shared("plan.ai.ailk");
    write(lock, otherLock("bob", "plan.ai"));
    // A second name for the old file shows whether it was rewritten in place.
    std::string old = _dir + "/old-lock";
    // The hard link shares the old inode. If the lock were rewritten in place, old would show the
    // new line; a rename over the path leaves old with the previous content and gives lock a new
    // inode.
    ASSERT_EQ(0, link(lock.c_str(), old.c_str()));
    ino_t before = inode(lock);
    // The queued OK answer accepts taking over ownership when the plug-in asks.
    QuestionScript::answers = {nuv::plugin::OkButtonAlertResponse};
    open("plan.ai");
    EXPECT_NE(before, inode(lock));
    EXPECT_EQ(otherLock("bob", "plan.ai"), read(old));
    EXPECT_TRUE(isLockLine(read(lock), "alice", "plan.ai"));
    // Neither ".ailk."-style side files nor names starting ".ailk-" may remain, so any temporary
    // file used for the rename must be gone.
    for (auto const& e : std::filesystem::directory_iterator(shared(""))) {
        EXPECT_EQ(std::string::npos, e.path().filename().string().find(".ailk.")) << e.path() << " left behind";
        EXPECT_NE(0, e.path().filename().string().compare(0, 6, ".ailk-")) << e.path() << " left behind";
    }
}

TEST_F(AppTest, AnotherUsersLockIsNeverDeleted)
{
    launch();
    open("plan.ai");
    std::string lock = shared("plan.ai.ailk");
    // bob acquired ownership meanwhile.
    write(lock, otherLock("bob", "plan.ai"));
    // This user closes while the file holds another user's line. After the tick the file is
    // unchanged and vLock has no entry left.
    ASSERT_TRUE(host->closeDocument(host->currentDocument()));
    tick();
    EXPECT_EQ(otherLock("bob", "plan.ai"), read(lock));
    EXPECT_TRUE(app()->vLock.empty());

    // The same in a resolve pass: the entry of a document no longer open is forgotten, the file kept.
    open("other.ai");
    // A stale entry for plan.ai's lock is recorded although plan.ai is no longer open.
    app()->vLock.push_back(lock);
    // Another document coming to the front runs the pass.
    open("third.ai");
    EXPECT_EQ(otherLock("bob", "plan.ai"), read(lock));
    // The resolve pass drops the stale entry but keeps its file, leaving only the two open
    // documents' locks in open order.
    EXPECT_EQ((std::vector<std::string>{shared("other.ai.ailk"), shared("third.ai.ailk")}), app()->vLock);
}

TEST_F(AppTest, AFailedLockWriteIsNotRecorded)
{
    launch();
    open("plan.ai");
    std::string nowhere = _dir + "/missing-folder/plan.ai.ailk";
    // The folder does not exist, so the write fails. It must report LockNotWritten without
    // recording the path, both plainly and with the second argument true.
    EXPECT_EQ(vesk::Plugin::LockNotWritten, app()->writeLockFile(nowhere));
    EXPECT_FALSE(app()->vLockExists(nowhere));
    EXPECT_EQ(vesk::Plugin::LockNotWritten, app()->writeLockFile(nowhere, true));
    EXPECT_FALSE(app()->vLockExists(nowhere));
}

TEST_F(AppTest, TheUserNameInALockIsCleanAndNeverEmpty)
{
    struct Case {
        std::string preference;
        std::string host;
        std::string written;
    };
    // Each tab, carriage return and newline becomes one space, so "a\r\nb" gives "a  b". An empty
    // or whitespace-only preference falls back to the host user name, which is cleaned the same
    // way.
    for (Case const& c : {Case{"eve\tadams\n", "alice", "eve adams"}, Case{"a\r\nb", "alice", "a  b"},
                          Case{"", "alice", "alice"}, Case{" \t ", "host\tuser", "host user"}}) {
        SCOPED_TRACE(c.preference);
        // Each case launches, quits and removes the lock, so no round sees the previous round's
        // file.
        launch(c.host);
        myPrefs->userName = c.preference;
        open("plan.ai");
        EXPECT_TRUE(isLockLine(read(shared("plan.ai.ailk")), c.written, "plan.ai")) << read(shared("plan.ai.ailk"));
        quit();
        std::filesystem::remove(shared("plan.ai.ailk"));
    }
}

TEST_F(AppTest, ReadOnlyBelongsToTheViewOnlyDocumentAlone)
{
    launch();
    AIDocumentHandle mine = open("mine.ai");
    write(shared("theirs.ai.ailk"), otherLock("bob", "theirs.ai"));
    write(shared("theirs.ai"), "art\n");
    // Cancel on the question keeps theirs.ai open View Only; no tick runs between the steps that
    // follow.
    QuestionScript::answers = {nuv::plugin::CancelButtonAlertResponse};
    // No timer tick between these steps: no reconciliation pass has run yet.
    AIDocumentHandle theirs = host->openDocument(shared("theirs.ai"));
    ASSERT_NE(nullptr, theirs);
    ASSERT_TRUE(host->switchDocument(0));
    ASSERT_EQ(mine, host->currentDocument());
    ASSERT_TRUE(host->editDocument());
    // Running the menu update while the owned document is front must not carry theirs.ai's
    // read-only state over to it.
    host::updateMenuItem(*host, menuItem("Disable Ostrelle"));
    EXPECT_TRUE(mine->modified) << "the edits of an owned document were marked saved";
    host::clearUserAlerts();
    ASSERT_TRUE(host->closeDocument(mine));
    // Closing the owned document raises no alert and removes its lock.
    EXPECT_TRUE(alertTexts("message").empty());
    EXPECT_FALSE(exists(shared("mine.ai.ailk")));

    // theirs.ai is current now and stays unmodified.
    ASSERT_EQ(theirs, host->currentDocument());
    ASSERT_TRUE(host->editDocument());
    // theirs.ai stays View Only, so an edit leaves it unmodified.
    EXPECT_FALSE(theirs->modified);
    tick();
}

TEST_F(AppTest, CloseCancelClosesTheDeclinedDocumentEvenWhenAnotherIsCurrent)
{
    launch();
    open("mine.ai");
    write(shared("theirs.ai.ailk"), otherLock("bob", "theirs.ai"));
    write(shared("theirs.ai"), "art\n");
    // The Other answer asks for the document to be closed. The close happens at the next tick,
    // after mine.ai has become current again.
    QuestionScript::answers = {nuv::plugin::OtherButtonAlertResponse};
    ASSERT_NE(nullptr, host->openDocument(shared("theirs.ai")));
    ASSERT_TRUE(host->switchDocument(0));
    tick();
    // The closed document must be theirs.ai, not the current one. mine.ai keeps its lock, and the
    // other user's lock on theirs.ai is untouched.
    ASSERT_EQ(1u, host->documents().size());
    EXPECT_EQ("mine.ai", host->documents()[0]->name);
    EXPECT_EQ("mine.ai", host->currentDocument()->name);
    EXPECT_TRUE(exists(shared("mine.ai.ailk")));
    EXPECT_EQ(otherLock("bob", "theirs.ai"), read(shared("theirs.ai.ailk")));
    // mine.ai closes as a real close: its lock goes.
    ASSERT_TRUE(host->closeDocument(host->currentDocument()));
    tick();
    EXPECT_FALSE(exists(shared("mine.ai.ailk")));
}

TEST_F(AppTest, TheCloseTimerNeverStaysArmedWithLockingOff)
{
    launch();
    write(shared("theirs.ai.ailk"), otherLock("bob", "theirs.ai"));
    write(shared("theirs.ai"), "art\n");
    // Switched on again, the user is asked again, and keeps it open View Only this time.
    QuestionScript::answers = {nuv::plugin::OtherButtonAlertResponse, nuv::plugin::CancelButtonAlertResponse};
    ASSERT_NE(nullptr, host->openDocument(shared("theirs.ai")));
    // The close is pending when locking is switched off before any tick; the close timer must not
    // be left armed.
    ASSERT_TRUE(host::selectMenuItem(*host, menuItem("Disable Ostrelle")));
    tick();
    EXPECT_FALSE(app()->fileCloseDelayer.active());
    ASSERT_TRUE(host::selectMenuItem(*host, menuItem("Enable Ostrelle")));
    tick();
    tick();
    // Switching locking on asks a second time, and the Cancel answer keeps the document open
    // through two ticks.
    EXPECT_EQ(1u, host->documents().size()) << "closed later";
    EXPECT_EQ(2u, QuestionScript::asked.size());
}

namespace {
// Replaces the suite's Close for the test, so every close fails with an error.
AIErr refuseClose(AIDocumentHandle) { return kSPBadParameterError; }
}  // namespace

TEST_F(AppTest, AFailedAutomaticCloseDoesNotSwallowTheNextClose)
{
    launch();
    write(shared("theirs.ai.ailk"), otherLock("bob", "theirs.ai"));
    write(shared("theirs.ai"), "art\n");
    QuestionScript::answers = {nuv::plugin::OtherButtonAlertResponse};
    ASSERT_NE(nullptr, host->openDocument(shared("theirs.ai")));
    AIDocumentListSuite& list = host::suiteTable<AIDocumentListSuite>();
    auto close = list.Close;
    // Close is swapped only around the tick that runs the automatic close and is restored right
    // after it.
    list.Close = refuseClose;
    tick();
    list.Close = close;
    // After the failed close, autoClosed stays false and the document remains open.
    EXPECT_FALSE(app()->autoClosed);
    ASSERT_EQ(1u, host->documents().size());
    // The next close the user makes is a real one: its lock goes.
    open("mine.ai");
    // This user's close that follows must be treated as a real one, so its lock is removed.
    ASSERT_TRUE(host->closeDocument(host->currentDocument()));
    tick();
    EXPECT_FALSE(exists(shared("mine.ai.ailk")));
}

namespace {

// bob's lock lands at the second document count the plug-in asks for while opening: after the
// look for a lock, before this user's is created.
std::string gRaceLock;
// Counts calls to the hooked Count; gRealCount holds the suite's original function so that every
// call still forwards to it.
int gCounts = 0;
AIErr (*gRealCount)(ASInt32*) = nullptr;

AIErr racingCount(ASInt32* n)
{
    // Exactly on the second call the other user's lock is written. Clearing gRaceLock stops any
    // repeat and tells the test afterwards that the race was staged.
    if (++gCounts == 2 && !gRaceLock.empty()) {
        std::ofstream(gRaceLock) << otherLock("bob", "plan.ai");
        gRaceLock.clear();
    }
    return gRealCount(n);
}

}  // namespace

TEST_F(AppTest, ALockCreatedMeanwhileIsReadAndTheUserAsked)
{
    launch();
    write(shared("plan.ai"), "art\n");
    AIDocumentListSuite& list = host::suiteTable<AIDocumentListSuite>();
    gRealCount = list.Count;
    gRaceLock = shared("plan.ai.ailk");
    gCounts = 0;
    // The hook is installed only for the openDocument call and restored straight after, so later
    // ticks count normally.
    list.Count = racingCount;
    QuestionScript::answers = {nuv::plugin::CancelButtonAlertResponse};
    AIDocumentHandle doc = host->openDocument(shared("plan.ai"));
    list.Count = gRealCount;
    ASSERT_NE(nullptr, doc);
    tick();
    ASSERT_TRUE(gRaceLock.empty()) << "the race was not staged";
    // The lock that appeared mid-open is read and asked about once. Cancel leaves the file alone,
    // records no own lock and lists the document as View Only.
    EXPECT_EQ(1u, QuestionScript::asked.size());
    EXPECT_EQ(otherLock("bob", "plan.ai"), read(shared("plan.ai.ailk")));
    EXPECT_TRUE(app()->vLock.empty());
    EXPECT_EQ(std::vector<std::string>{shared("plan.ai")}, app()->vROFile);
}

TEST_F(AppTest, AnEmptyLockBeingWrittenIsWaitedForNeverTakenAsFree)
{
    launch();
    std::string lock = shared("plan.ai.ailk");
    // A host without hard links creates the file first and writes its line after.
    write(lock, "");
    std::thread writer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // Opening with in|out requires the file to exist and does not truncate it, so the same
        // file gets its line in place after 300 ms.
        std::ofstream(lock, std::ios::in | std::ios::out) << otherLock("bob", "plan.ai");
    });
    QuestionScript::answers = {nuv::plugin::CancelButtonAlertResponse};
    open("plan.ai");
    writer.join();
    // The plug-in must wait for the line, ask exactly once naming the writer, and not set the
    // empty file aside as unreadable.
    ASSERT_EQ(1u, QuestionScript::asked.size());
    EXPECT_NE(std::string::npos, QuestionScript::asked[0].find("was opened by bob")) << QuestionScript::asked[0];
    EXPECT_EQ(otherLock("bob", "plan.ai"), read(lock));
    EXPECT_FALSE(exists(lock + ".unreadable-1"));
}

TEST_F(AppTest, AMarkerLeftByAHostThatDiedIsTakenOver)
{
    launch();
    std::string lock = shared("plan.ai.ailk");
    write(lock, otherLock("bob", "plan.ai"));
    std::string marker = vesk::LockMarker::pathFor(lock);
    // An empty marker that nobody holds is left at the marker path.
    write(marker, "");
    QuestionScript::answers = {nuv::plugin::OkButtonAlertResponse};
    open("plan.ai");
    EXPECT_TRUE(isLockLine(read(lock), "alice", "plan.ai")) << read(lock);
    // With OK, this user takes the lock over and the leftover marker is removed.
    EXPECT_FALSE(exists(marker));
}

TEST_F(AppTest, TheMarkerHasOneHolderAtATimeAmongProcessesBehindADeadHostsMarker)
{
    std::string lock = shared("plan.ai.ailk"), inside = shared("inside");
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Each of the three rounds starts from a leftover marker file.
        write(vesk::LockMarker::pathFor(lock), "");
        // Hosts taking the marker in turns: while one holds it, nobody else is inside.
        std::vector<pid_t> hosts;
        for (int h = 0; h < 6; ++h) {
            // Six forked processes each take the marker 40 times. Creating "inside" with O_EXCL
            // fails if another holder is already inside, which counts as an overlap.
            pid_t pid = fork();
            if (pid == 0) {
                int overlaps = 0;
                for (int i = 0; i < 40; ++i) {
                    vesk::LockMarker marker(lock);
                    // Exit code 2 means the marker could not be held; _exit skips the test
                    // framework's handlers in the child.
                    if (!marker.held())
                        _exit(2);
                    int fd = ::open(inside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
                    if (fd < 0) {
                        ++overlaps;
                        continue;
                    }
                    ::close(fd);
                    std::this_thread::yield();
                    ::unlink(inside.c_str());
                }
                // Exit 1 reports at least one overlap; every child must exit 0.
                _exit(overlaps ? 1 : 0);
            }
            ASSERT_GT(pid, 0);
            hosts.push_back(pid);
        }
        for (pid_t pid : hosts) {
            int status = -1;
            ASSERT_EQ(pid, waitpid(pid, &status, 0));
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        }
        // The last holder removes the marker file, so none is left at the end of a round.
        EXPECT_FALSE(exists(vesk::LockMarker::pathFor(lock)));
    }
}

TEST_F(AppTest, AMarkerHeldPastTheWaitIsToldAsAnotherHostBusyWithTheLock)
{
    launch();
    struct ShortWait {
        // Shortens the marker wait to 300 ms and restores the default when the test ends, even on
        // failure.
        ShortWait() { vesk::LockMarker::__testWaitMilliseconds = 300; }
        ~ShortWait() { vesk::LockMarker::__testWaitMilliseconds = vesk::LockMarker::waitMilliseconds; }
    } shortWait;
    // Another host holds the marker of a lock and keeps it: for an opening, then for a closing.
    auto holdMarker = [&](std::string const& lock) {
        // flock locks belong to the open file description, so this descriptor blocks the plug-in's
        // own open of the same marker in this process.
        int fd = ::open(vesk::LockMarker::pathFor(lock).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        EXPECT_EQ(0, flock(fd, LOCK_EX));
        return fd;
    };
    int held = holdMarker(shared("plan.ai.ailk"));
    open("plan.ai");
    ::close(held);
    // Opening waits past the shortened wait, then tells this alert and writes no lock.
    EXPECT_EQ(std::vector<std::string>{"The lock file of \"plan.ai\" could not be written (another user's host is busy "
                                       "with it). The document is open but not locked."},
              alertTexts("message"));
    EXPECT_FALSE(exists(shared("plan.ai.ailk")));
    // Open as when the lock cannot be written: the user may change it.
    host->editDocument();
    tick();
    // The unlocked document stays editable, so an edit marks it modified.
    EXPECT_TRUE(host->currentDocument()->modified);

    open("other.ai");
    ASSERT_TRUE(isLockLine(read(shared("other.ai.ailk")), "alice", "other.ai"));
    held = holdMarker(shared("other.ai.ailk"));
    ASSERT_TRUE(host->closeDocument(host->currentDocument()));
    tick();
    ::close(held);
    EXPECT_EQ("The lock file of \"other.ai\" could not be removed (another user's host is busy with it). Other users "
              "opening the document will be asked about it until it is removed.",
              alertTexts("message").back());
    // The held marker blocks removal at closing, and the lock keeps this user's line.
    EXPECT_TRUE(isLockLine(read(shared("other.ai.ailk")), "alice", "other.ai"));
}

TEST_F(AppTest, ALockTakenBehindTheUsersBackIsToldOnceAndTheDocumentIsViewOnly)
{
    launch();
    open("plan.ai");
    std::string lock = shared("plan.ai.ailk");
    // Another host took it over (a new file renamed over this user's).
    write(_dir + "/bobs", otherLock("bob", "plan.ai"));
    // The rename replaces this user's lock with a new file holding another user's line.
    ASSERT_EQ(0, rename((_dir + "/bobs").c_str(), lock.c_str()));
    // Found at the next pass (another document comes to the front), and told once.
    open("other.ai");
    ASSERT_TRUE(host->switchDocument(0));
    tick();
    // Two more edit-and-tick cycles must not repeat the alert, and the document stays unmodified.
    for (int i = 0; i < 2; ++i) {
        host->editDocument();
        tick();
    }
    EXPECT_EQ(std::vector<std::string>{"Your lock on \"plan.ai\" has been taken over or removed by someone else. The "
                                       "document stays open View Only."},
              alertTexts("message"));
    EXPECT_FALSE(host->currentDocument()->modified);
    ASSERT_TRUE(host->closeDocument(host->currentDocument()));
    tick();
    // Closing leaves the other user's lock in place.
    EXPECT_EQ(otherLock("bob", "plan.ai"), read(lock));
}

TEST_F(AppTest, SwitchingLockingOnAsksAboutADocumentThatIsNotTheCurrentOne)
{
    launch();
    // Locking is off while theirs.ai opens, so no question is asked then.
    ASSERT_TRUE(host::selectMenuItem(*host, menuItem("Disable Ostrelle")));
    write(shared("theirs.ai.ailk"), otherLock("bob", "theirs.ai"));
    open("theirs.ai");
    open("mine.ai");
    QuestionScript::answers = {nuv::plugin::CancelButtonAlertResponse};
    // Switching locking on checks every open document, not only the current one.
    ASSERT_TRUE(host::selectMenuItem(*host, menuItem("Enable Ostrelle")));
    tick();
    ASSERT_EQ(1u, QuestionScript::asked.size());
    EXPECT_NE(std::string::npos, QuestionScript::asked[0].find("The file \"theirs.ai\" was opened by bob"));
    EXPECT_EQ(std::vector<std::string>{shared("theirs.ai")}, app()->vROFile);
    EXPECT_EQ(std::vector<std::string>{shared("mine.ai.ailk")}, app()->vLock);
    EXPECT_EQ(otherLock("bob", "theirs.ai"), read(shared("theirs.ai.ailk")));
    // mine.ai stays current and editable; theirs.ai is View Only.
    EXPECT_EQ(shared("mine.ai"), host->currentDocument()->path);
    // mine.ai stays current and editable; only theirs.ai is listed as View Only.
    EXPECT_FALSE(app()->readOnlyMode);
}

TEST_F(AppTest, ALockStaysWhileAnotherWindowOfTheHostHasTheFile)
{
    launch();
    AIDocumentHandle first = open("plan.ai");
    AIDocumentHandle second = open("copy.ai");
    // A host that lets two windows show one file (this one refuses a Save As onto an open file).
    second->path = shared("plan.ai");
    second->name = "plan.ai";
    tick();
    std::string lock = read(shared("plan.ai.ailk"));
    ASSERT_TRUE(host->closeDocument(first));
    // The lock stays while either window has the file, and is removed only after both close.
    EXPECT_EQ(lock, read(shared("plan.ai.ailk")));
    tick();
    EXPECT_EQ(lock, read(shared("plan.ai.ailk")));
    EXPECT_TRUE(app()->vLockExists(shared("plan.ai.ailk")));
    EXPECT_TRUE(alertTexts("message").empty());
    ASSERT_TRUE(host->closeDocument(second));
    tick();
    EXPECT_FALSE(exists(shared("plan.ai.ailk")));
    EXPECT_FALSE(app()->vLockExists(shared("plan.ai.ailk")));
}

TEST_F(AppTest, ALockTheFolderKeptAtSwitchingOffGoesWithItsDocument)
{
    write(shared("plan.ai"), "art\n");
    // Runs as an ordinary user, since permission bits do not restrict the superuser.
    asPlainUser([&] {
        launch();
        open("plan.ai");
        // A read-only folder makes removing the lock fail when locking is switched off.
        ASSERT_EQ(0, chmod(shared("").c_str(), 0555));
        ASSERT_TRUE(host::selectMenuItem(*host, menuItem("Disable Ostrelle")));
        EXPECT_EQ(std::vector<std::string>{"The lock file of \"plan.ai\" could not be removed (Permission denied). Other "
                                           "users opening the document will be asked about it until it is removed."},
                  alertTexts("message"));
        EXPECT_TRUE(isLockLine(read(shared("plan.ai.ailk")), "alice", "plan.ai"));
        ASSERT_EQ(0, chmod(shared("").c_str(), 0755));
        // Tried again at closing, with locking off.
        ASSERT_TRUE(host->closeDocument(host->currentDocument()));
        tick();
        // Once the folder is writable again, closing with locking off retries the removal and
        // raises no second alert.
        EXPECT_FALSE(exists(shared("plan.ai.ailk")));
        EXPECT_EQ(1u, alertTexts("message").size());
    });
}

TEST_F(AppTest, ASaveAsOverALockTheUserCannotReadIsToldAsAnotherUsers)
{
    std::string lock = shared("plan.ai.ailk");
    write(lock, otherLock("bob", "plan.ai"));
    // Mode 0 makes the lock unreadable to the plain user.
    ASSERT_EQ(0, chmod(lock.c_str(), 0));
    asPlainUser([&] {
        launch();
        open("mine.ai");
        ASSERT_TRUE(host->saveDocumentAs(shared("plan.ai")));
        tick();
        std::vector<std::string> told = alertTexts("message");
        ASSERT_EQ(1u, told.size());
        // The one alert must begin with this text, and the lock's time sits between the two
        // checked pieces.
        EXPECT_EQ(0u, told[0].find("\"plan.ai\" was saved over the file that another user has had open since ")) << told[0];
        EXPECT_NE(std::string::npos, told[0].find(": the file now holds your version. The lock stays another user's, so "
                                                  "the document stays open View Only."))
            << told[0];
        EXPECT_EQ(std::vector<std::string>{shared("plan.ai")}, app()->vROFile);
        EXPECT_TRUE(app()->readOnlyMode);
        // The document is View Only and no own lock is recorded.
        EXPECT_TRUE(app()->vLock.empty());
    });
    ASSERT_EQ(0, chmod(lock.c_str(), 0644));
    // After the mode is restored, the other user's lock reads back unchanged.
    EXPECT_EQ(otherLock("bob", "plan.ai"), read(lock));
}
