// Lock files as users meet them: opening writes one, closing deletes it, another user's lock asks
// the question and each answer does what it says.
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "app/LockLine.h"
#include "framework/core/windows/Alerts.h"
#include "platform/host/MenuSuite.h"
#include "tests/app/AppFixture.h"

using nuv::plugin::AlertResponse;

TEST_F(AppTest, OpeningWritesTheUsersLockAndClosingDeletesIt)
{
    // Opening a saved file is expected to leave a lock line owned by "alice" at the document's
    // path with ".ailk" appended, and to record that path in vLock. Closing the document is
    // expected to remove both the file and the entry.
    launch();
    open("plan.ai");
    std::string lock = shared("plan.ai.ailk");
    ASSERT_TRUE(exists(lock));
    // Streaming the lock's text after the expectation prints what was actually written when the
    // line does not match.
    EXPECT_TRUE(isLockLine(read(lock), "alice", "plan.ai")) << read(lock);
    EXPECT_EQ(std::vector<std::string>{lock}, app()->vLock);
    // No lock existed before opening, so no question may be recorded.
    EXPECT_TRUE(QuestionScript::asked.empty());
    // The lock is written beside and linked in whole; nothing else is left in the folder.
    std::vector<std::string> names;
    // The names are sorted before comparing, because directory iteration order is unspecified. Any
    // temporary or partial file left behind by writing the lock would show up as an extra name
    // here.
    for (auto const& e : std::filesystem::directory_iterator(shared("")))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ((std::vector<std::string>{"plan.ai", "plan.ai.ailk"}), names);

    // The checks come only after a tick, so removal of the lock may happen in deferred work rather
    // than inside closeDocument itself.
    ASSERT_TRUE(host->closeDocument(host->currentDocument()));
    tick();
    EXPECT_FALSE(exists(lock));
    EXPECT_TRUE(app()->vLock.empty());
}

// A document that was never saved has no path in the shared folder. Nothing may be written there,
// and vLock stays empty.
TEST_F(AppTest, ANewNeverSavedDocumentGetsNoLock)
{
    launch();
    host->createDocument("Untitled-1");
    tick();
    EXPECT_TRUE(app()->vLock.empty());
    EXPECT_TRUE(std::filesystem::is_empty(shared("")));
}

// A lock owned by bob is already on disk. The scripted Cancel answer is taken by the one question,
// and its dialog description is recorded in QuestionScript::asked.
TEST_F(AppTest, AnotherUsersLockAsksTheQuestionWithItsDetails)
{
    launch();
    write(shared("plan.ai.ailk"), otherLock("bob", "plan.ai"));
    // Answers are consumed one per question, in order. Across these tests, Ok means Acquire
    // Ownership, Cancel means View Only, and Other means Close (Cancel).
    QuestionScript::answers = {nuv::plugin::CancelButtonAlertResponse};
    open("plan.ai");
    ASSERT_EQ(1u, QuestionScript::asked.size());
    std::string const& dialog = QuestionScript::asked[0];
    // The label must carry the owner and the time exactly as they stand in the other user's lock
    // line, including the embedded newlines and the trailing space after the time.
    EXPECT_NE(std::string::npos, dialog.find("label \"The file \"plan.ai\" was opened by bob \n3:07 pm, Tue Mar 5, 2024. "
                                             "\n\nWould you like to override the lock?\"")) << dialog;
    // All three buttons must be present, but their order in the dialog is not checked.
    size_t acquire = dialog.find("button \"Acquire Ownership\""), view = dialog.find("button \"View Only\""),
           close = dialog.find("button \"Close (Cancel)\"");
    EXPECT_NE(std::string::npos, acquire) << dialog;
    EXPECT_NE(std::string::npos, view) << dialog;
    EXPECT_NE(std::string::npos, close) << dialog;
    // The three fields parsed from the other user's lock are kept on the app object after the
    // question.
    EXPECT_EQ("bob", app()->lockOwner);
    EXPECT_EQ("plan.ai", app()->lockFileName);
    EXPECT_EQ("3:07 pm, Tue Mar 5, 2024", app()->lockTime);
}

// With Ok, alice's line is expected to replace bob's in the same file. The document stays open and
// is not listed as read-only.
TEST_F(AppTest, AcquireOwnershipWritesTheUsersLockOverTheOther)
{
    launch();
    std::string lock = shared("plan.ai.ailk");
    write(lock, otherLock("bob", "plan.ai"));
    QuestionScript::answers = {nuv::plugin::OkButtonAlertResponse};
    open("plan.ai");
    EXPECT_TRUE(isLockLine(read(lock), "alice", "plan.ai")) << read(lock);
    EXPECT_EQ(std::vector<std::string>{lock}, app()->vLock);
    EXPECT_EQ(1u, host->documents().size());
    EXPECT_TRUE(app()->vROFile.empty());
}

// The first open is answered with Cancel (View Only) and the second with Ok (Acquire). The
// document is closed in between so that the second open asks again.
TEST_F(AppTest, AcquiringAFileOnceOpenedViewOnlyMakesItEditable)
{
    launch();
    write(shared("plan.ai.ailk"), otherLock("bob", "plan.ai"));
    QuestionScript::answers = {nuv::plugin::CancelButtonAlertResponse, nuv::plugin::OkButtonAlertResponse};
    open("plan.ai");
    ASSERT_TRUE(host->closeDocument(host->currentDocument()));
    // Reopened before any reconciliation pass forgot the View Only entry.
    AIDocumentHandle doc = host->openDocument(shared("plan.ai"));
    ASSERT_NE(nullptr, doc);
    // Two recorded questions show that the reopen asked again instead of reusing the earlier View
    // Only answer.
    EXPECT_EQ(2u, QuestionScript::asked.size());
    // After acquiring, an edit must mark the document modified. Compare the View Only test, where
    // the same edit leaves it unmodified. The read-only entry from the first open must also be
    // gone.
    ASSERT_TRUE(host->editDocument());
    tick();
    EXPECT_TRUE(doc->modified);
    EXPECT_TRUE(app()->vROFile.empty());
    EXPECT_TRUE(isLockLine(read(shared("plan.ai.ailk")), "alice", "plan.ai"));
}

// View Only shows the error alert and lists the path in vROFile. It also sets readOnlyMode, starts
// artNotifier and writes no lock of the user's own.
TEST_F(AppTest, ViewOnlyKeepsTheDocumentUnmodifiedAndWarnsAtClosing)
{
    launch();
    std::string lock = shared("plan.ai.ailk");
    write(lock, otherLock("bob", "plan.ai"));
    QuestionScript::answers = {nuv::plugin::CancelButtonAlertResponse};
    open("plan.ai");
    EXPECT_EQ(std::vector<std::string>{"This document is being edited by another user and should not be modified. If you "
                                       "must make changes, first Save As... under a new name."},
              alertTexts("error"));
    EXPECT_EQ(std::vector<std::string>{shared("plan.ai")}, app()->vROFile);
    EXPECT_TRUE(app()->readOnlyMode);
    EXPECT_TRUE(app()->artNotifier.active());
    EXPECT_TRUE(app()->vLock.empty());

    // The edit goes through, but after the tick the document must still read as unmodified.
    ASSERT_TRUE(host->editDocument());
    tick();
    EXPECT_FALSE(host->currentDocument()->modified);

    // Closing a View Only document shows the "will not be saved" message. Bob's lock must be left
    // byte for byte as it was.
    ASSERT_TRUE(host->closeDocument(host->currentDocument()));
    tick();
    EXPECT_EQ(std::vector<std::string>{"This document is being edited by another user. Any changes you may have made "
                                       "will not be saved."},
              alertTexts("message"));
    EXPECT_EQ(otherLock("bob", "plan.ai"), read(lock));
}

// Other (Close (Cancel)) does not close the document inside openDocument. The document is still
// listed and fileCloseDelayer is armed; the close happens at the next tick, which also disarms the
// delayer.
TEST_F(AppTest, CloseCancelClosesTheDocumentAtTheNextTickAndLeavesTheLock)
{
    launch();
    std::string lock = shared("plan.ai.ailk");
    write(lock, otherLock("bob", "plan.ai"));
    QuestionScript::answers = {nuv::plugin::OtherButtonAlertResponse};
    // The file is written by hand and opened directly through the host, rather than through the
    // open() helper.
    write(shared("plan.ai"), "art\n");
    ASSERT_NE(nullptr, host->openDocument(shared("plan.ai")));
    EXPECT_EQ(1u, host->documents().size());
    EXPECT_TRUE(app()->fileCloseDelayer.active());
    tick();
    EXPECT_TRUE(host->documents().empty());
    EXPECT_FALSE(app()->fileCloseDelayer.active());
    EXPECT_FALSE(app()->autoClosed);
    EXPECT_EQ(otherLock("bob", "plan.ai"), read(lock));
    EXPECT_TRUE(app()->vLock.empty());
}

// With alerts switched off, no question is recorded. The document is still closed at the tick,
// exactly as if Close (Cancel) had been chosen.
TEST_F(AppTest, AlertsSwitchedOffAnswerCloseCancel)
{
    launch();
    write(shared("plan.ai.ailk"), otherLock("bob", "plan.ai"));
    nuv::core::alerts::setState(false);
    write(shared("plan.ai"), "art\n");
    ASSERT_NE(nullptr, host->openDocument(shared("plan.ai")));
    tick();
    // Alerts are switched back on before the expectations, so that later code in the fixture runs
    // with them on.
    nuv::core::alerts::setState(true);
    EXPECT_TRUE(QuestionScript::asked.empty());
    EXPECT_TRUE(host->documents().empty());
}

// Each case runs its own launch and quit. It then removes the lock, its aside and the Kelvara
// preferences folder, so the next case starts from the same state.
TEST_F(AppTest, AnUnreadableLockIsReplacedWithTheUsersOwn)
{
    struct Case {
        const char* name;
        std::string content;
    };
    for (Case const& c : {Case{"empty", ""}, Case{"no tab", "bob plan.ai yesterday"}}) {
        SCOPED_TRACE(c.name);
        launch();
        std::string lock = shared("plan.ai.ailk");
        write(lock, c.content);
        // Left long ago: a new empty one may be a lock still being written.
        std::filesystem::last_write_time(lock, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
        open("plan.ai");
        EXPECT_TRUE(QuestionScript::asked.empty());
        // Two messages are expected: one that the lock could not be read, and one naming the
        // aside. The aside gets the suffix ".unreadable-1" and holds the unreadable bytes
        // unchanged.
        EXPECT_EQ((std::vector<std::string>{"Cannot read existing lock file, creating new one.",
                                            "The file that was at \"plan.ai.ailk\" is kept beside it as "
                                            "\"plan.ai.ailk.unreadable-1\"."}),
                  alertTexts("message"));
        EXPECT_TRUE(isLockLine(read(lock), "alice", "plan.ai")) << read(lock);
        EXPECT_EQ(c.content, read(lock + ".unreadable-1"));
        EXPECT_EQ(std::vector<std::string>{lock}, app()->vLock);
        quit();
        std::filesystem::remove(lock);
        std::filesystem::remove(lock + ".unreadable-1");
        std::filesystem::remove_all(prefsFolder() + "/Kelvara");
    }
}

// A line with an empty owner parses successfully (see the "empty owner" case in LockLineTest).
// Even so, it is replaced silently, with neither a question nor a message.
TEST_F(AppTest, ALockWithAnEmptyOwnerIsReplacedWithoutAQuestion)
{
    launch();
    std::string lock = shared("plan.ai.ailk");
    write(lock, "\tplan.ai\t3:07 pm, Tue Mar 5, 2024");
    open("plan.ai");
    EXPECT_TRUE(QuestionScript::asked.empty());
    EXPECT_TRUE(alertTexts("message").empty());
    // Her own line in its place: the next users are asked about her.
    EXPECT_TRUE(isLockLine(read(lock), "alice", "plan.ai")) << read(lock);
    EXPECT_EQ(std::vector<std::string>{lock}, app()->vLock);
}

// Save As onto a name whose lock has an empty owner takes that lock silently. The source name's
// lock must not remain as "mine.ai.ailk".
TEST_F(AppTest, ASaveAsOntoALockWithAnEmptyOwnerReplacesItWithoutAWord)
{
    launch();
    std::string lock = shared("plan.ai.ailk");
    write(lock, "\tplan.ai\t3:07 pm, Tue Mar 5, 2024");
    open("mine.ai");
    ASSERT_TRUE(host->saveDocumentAs(shared("plan.ai")));
    tick();
    EXPECT_TRUE(alertTexts("message").empty());
    EXPECT_TRUE(app()->vROFile.empty());
    EXPECT_FALSE(app()->readOnlyMode);
    EXPECT_TRUE(isLockLine(read(lock), "alice", "plan.ai")) << read(lock);
    EXPECT_EQ(std::vector<std::string>{lock}, app()->vLock);
    EXPECT_FALSE(exists(shared("mine.ai.ailk")));
}

// After Save As and a tick, the lock exists only under the new name, its file field names the new
// file, and vLock holds just the new path.
TEST_F(AppTest, SaveAsMovesTheLockToTheNewName)
{
    launch();
    open("plan.ai");
    ASSERT_TRUE(host->saveDocumentAs(shared("plan-v2.ai")));
    tick();
    EXPECT_FALSE(exists(shared("plan.ai.ailk")));
    EXPECT_TRUE(isLockLine(read(shared("plan-v2.ai.ailk")), "alice", "plan-v2.ai")) << read(shared("plan-v2.ai.ailk"));
    EXPECT_EQ(std::vector<std::string>{shared("plan-v2.ai.ailk")}, app()->vLock);
}

// Saving a View Only document under a new name gives the user a lock on the new file. Bob's lock
// on the old name is untouched, and all View Only state is cleared.
TEST_F(AppTest, ViewOnlyThenSaveAsOwnsTheNewFile)
{
    launch();
    write(shared("plan.ai.ailk"), otherLock("bob", "plan.ai"));
    QuestionScript::answers = {nuv::plugin::CancelButtonAlertResponse};
    open("plan.ai");
    ASSERT_TRUE(host->saveDocumentAs(shared("mine.ai")));
    tick();
    EXPECT_TRUE(isLockLine(read(shared("mine.ai.ailk")), "alice", "mine.ai"));
    EXPECT_EQ(otherLock("bob", "plan.ai"), read(shared("plan.ai.ailk")));
    EXPECT_TRUE(app()->vROFile.empty());
    EXPECT_FALSE(app()->readOnlyMode);
    EXPECT_FALSE(app()->artNotifier.active());
}

// Saving over a file bob holds produces exactly one message. A later View Only open of that file
// must still warn once at closing; the earlier Save As may neither suppress that warning nor
// double it.
TEST_F(AppTest, ASaveAsOverAnotherUsersFileIsForgottenWithItsViewOnly)
{
    launch();
    write(shared("plan.ai.ailk"), otherLock("bob", "plan.ai"));
    open("mine.ai");
    ASSERT_TRUE(host->saveDocumentAs(shared("plan.ai")));
    tick();
    ASSERT_EQ(1u, alertTexts("message").size());
    // Saved under a name of her own, as the View Only advises, then bob's file opened View Only.
    ASSERT_TRUE(host->saveDocumentAs(shared("plan2.ai")));
    tick();
    QuestionScript::answers = {nuv::plugin::CancelButtonAlertResponse};
    open("plan.ai");
    // This discards the View Only error alert from the open, so only the closing message is
    // compared.
    host::clearUserAlerts();
    ASSERT_TRUE(host->closeDocument(host->currentDocument()));
    tick();
    EXPECT_EQ(std::vector<std::string>{"This document is being edited by another user. Any changes you may have made "
                                       "will not be saved."},
              alertTexts("message"));
}

// Disabling locking removes this host's locks and writes none while documents open. Re-enabling
// writes locks for every document already open, and the menu item's text toggles between the two
// labels.
TEST_F(AppTest, LockingSwitchedOffAndOnFromTheMenu)
{
    launch();
    // The helper looks up a menu item by its exact text and returns nullptr when no item has that
    // text. The ASSERT_NE checks therefore also show which label is currently showing.
    auto item = [](std::string const& text) -> AIMenuItemHandle {
        for (AIMenuItemHandle i : host::menuItems())
            if (i->text == text)
                return i;
        return nullptr;
    };
    ASSERT_NE(nullptr, item("Disable Ostrelle"));
    ASSERT_TRUE(host::selectMenuItem(*host, item("Disable Ostrelle")));
    EXPECT_FALSE(myPrefs->enabled);
    ASSERT_NE(nullptr, item("Enable Ostrelle"));
    open("a.ai");
    open("b.ai");
    EXPECT_FALSE(exists(shared("a.ai.ailk")));
    EXPECT_FALSE(exists(shared("b.ai.ailk")));

    ASSERT_TRUE(host::selectMenuItem(*host, item("Enable Ostrelle")));
    EXPECT_TRUE(myPrefs->enabled);
    EXPECT_NE(nullptr, item("Disable Ostrelle"));
    EXPECT_TRUE(isLockLine(read(shared("a.ai.ailk")), "alice", "a.ai"));
    EXPECT_TRUE(isLockLine(read(shared("b.ai.ailk")), "alice", "b.ai"));

    // Off again: this host's locks go, and nothing is written.
    ASSERT_TRUE(host::selectMenuItem(*host, item("Disable Ostrelle")));
    EXPECT_FALSE(exists(shared("a.ai.ailk")));
    EXPECT_FALSE(exists(shared("b.ai.ailk")));
    EXPECT_TRUE(app()->vLock.empty());
    // Closing a document after disabling must not bring back any lock.
    ASSERT_TRUE(host->closeDocument(host->currentDocument()));
    tick();
    EXPECT_FALSE(exists(shared("a.ai.ailk")));
    EXPECT_FALSE(exists(shared("b.ai.ailk")));
}
