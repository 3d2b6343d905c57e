// Lock paths as other programs, other users and crashed hosts leave them, and document names as
// users choose them: the host never hangs or reads without bound, nothing that is not this host's
// lock is destroyed, and the user is told once why a document is open without a lock.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/LockLine.h"
#include "platform/host/MenuSuite.h"
#include "tests/app/AppFixture.h"

namespace fs = std::filesystem;

namespace {

// The message expected when the lock path holds something the plug-in leaves untouched.
std::string notALock(std::string const& lockName)
{
    return "\"" + lockName + "\" is not a lock file that can be read. It is left as it is; the document is open but not "
           "locked.";
}

// The names in the shared folder other than the documents' and their locks: helpers left behind.
std::vector<std::string> strays(std::string const& folder)
{
    std::vector<std::string> names;
    for (auto const& e : fs::directory_iterator(folder)) {
        std::string name = e.path().filename().string();
        // Only names starting with .ailk- count, whatever kind of entry they are.
        if (name.compare(0, 6, ".ailk-") == 0)
            names.push_back(name);
    }
    return names;
}

// What is at a path, to compare before and after: its kind, and a link's target, a regular file's
// size and contents or a folder's names.
std::string signature(std::string const& path)
{
    std::error_code ec;
    fs::file_status st = fs::symlink_status(path, ec);
    // The numeric file type comes first, so a link, a file and a folder never compare equal; with
    // ec, a missing path gives its not-found type instead of throwing.
    std::string out = std::to_string((int)st.type());
    if (st.type() == fs::file_type::symlink) {
        out += " -> " + fs::read_symlink(path, ec).string();
    } else if (st.type() == fs::file_type::regular) {
        // The contents are reduced to a size and a hash, so a 10 MB file still gives a short
        // signature.
        std::string bytes(fs::file_size(path, ec), '\0');
        std::ifstream(path, std::ios::binary).read(&bytes[0], (std::streamsize)bytes.size());
        out += " " + std::to_string(bytes.size()) + " " + std::to_string(std::hash<std::string>()(bytes));
    } else if (st.type() == fs::file_type::directory) {
        // A folder is described by its entry names only, not by their contents.
        for (auto const& e : fs::directory_iterator(path, ec))
            out += " " + e.path().filename().string();
    }
    return out;
}

// Each edit is followed by one frame of host time, so the plug-in runs a pass after every edit;
// several passes show whether a message is repeated.
void edits(host::Host* host, int n)
{
    for (int i = 0; i < n; ++i) {
        host->editDocument();
        host->advance(1.0 / 60);
    }
}

}  // namespace

// For each case the lock path is filled, the default user opens the document, then a second user
// opens it, and every path is removed again before the next case.
TEST_F(AppTest, WhateverIsAtTheLockPathNothingIsLostAndTheNextUserIsAskedAboutTheOwner)
{
    // Left alone: the document opens unlocked and the user is told so. Set aside: kept beside the
    // lock under a new name and this user's lock written. A lock: the question names its owner.
    enum Outcome { LeftAlone, SetAside, Asked };
    // make builds whatever sits at the lock path, given the lock path and the temporary folder.
    struct Case {
        const char* name;
        std::function<void(std::string const& lock, std::string const& dir)> make;
        Outcome outcome;
    };
    // Returns a maker that writes the given content as a regular file at the lock path.
    auto text = [](std::string const& content) {
        return [content](std::string const& lock, std::string const&) { std::ofstream(lock, std::ios::binary) << content; };
    };
    std::string carol = otherLock("carol", "plan.ai");
    std::string garbage = "\x89PNG\r\n\x1a\n%PDF-1.6\n%\xe2\xe3\xcf\xd3\n1 0 obj\n";
    // Small, every byte but a TAB.
    for (int i = 0; i < 2000; ++i)
        garbage += (char)(i % 256 == '\t' ? ' ' : i % 256);
    // Some text doubled up to 10 MB.
    auto tenMegabytes = [](std::string text) {
        // Doubling a short string passes 10 << 20 bytes, and the result can be up to twice that;
        // the 30-byte text reaches 15728640 bytes after 19 doublings.
        while (text.size() < (size_t)(10 << 20))
            text += text;
        return text;
    };
    std::string linesWithoutTabs = tenMegabytes("not a lock, nothing but words\n");
    std::string carolLines = tenMegabytes(carol + "\n");
    std::string carolRepeated = tenMegabytes(carol);
    // Pipes, links to devices or pipes, and folders are left alone; dangling links, loops and
    // anything whose content is no lock are set aside; content whose first line is a lock counts
    // as that lock, however much follows it.
    Case cases[] = {
        {"named pipe", [](std::string const& lock, std::string const&) { ASSERT_EQ(0, mkfifo(lock.c_str(), 0644)); }, LeftAlone},
        {"link to a device", [](std::string const& lock, std::string const&) { ASSERT_EQ(0, symlink("/dev/zero", lock.c_str())); }, LeftAlone},
        {"link to a pipe",
         [](std::string const& lock, std::string const& dir) {
             // The pipe is made in the temporary folder outside the shared folder, so only the
             // link sits at the lock path.
             ASSERT_EQ(0, mkfifo((dir + "/pipe").c_str(), 0644));
             ASSERT_EQ(0, symlink((dir + "/pipe").c_str(), lock.c_str()));
         },
         LeftAlone},
        {"folder",
         [](std::string const& lock, std::string const&) {
             // A file inside makes the folder non-empty, so the signature shows that it survived
             // with its contents.
             fs::create_directory(lock);
             std::ofstream(lock + "/inside") << "kept";
         },
         LeftAlone},
        {"dangling link", [](std::string const& lock, std::string const& dir) { ASSERT_EQ(0, symlink((dir + "/nowhere").c_str(), lock.c_str())); }, SetAside},
        {"loop of links", [](std::string const& lock, std::string const&) { ASSERT_EQ(0, symlink(lock.c_str(), lock.c_str())); }, SetAside},
        // Its size says nothing, and reading it gives more than any lock: a file growing while read.
        {"link to a growing file", [](std::string const& lock, std::string const&) { ASSERT_EQ(0, symlink("/proc/self/maps", lock.c_str())); }, SetAside},
        {"link to a file that is no lock",
         [](std::string const& lock, std::string const& dir) {
             std::ofstream(dir + "/victim.txt") << "keep me";
             ASSERT_EQ(0, symlink((dir + "/victim.txt").c_str(), lock.c_str()));
         },
         SetAside},
        // Left long ago: a new one may be a lock still being written.
        {"empty file",
         [](std::string const& lock, std::string const&) {
             std::ofstream(lock, std::ios::binary).flush();
             fs::last_write_time(lock, fs::file_time_type::clock::now() - std::chrono::hours(1));
         },
         SetAside},
        {"name without a TAB", text("bob plan.ai yesterday"), SetAside},
        {"one-line text that is no lock", text("remember to ask bob\n"), SetAside},
        {"text longer than any lock", text(std::string(3000, 'w')), SetAside},
        {"garbage bytes", text(garbage), SetAside},
        {"10 MB without a lock line", text(linesWithoutTabs), SetAside},
        {"huge file of zeros",
         [](std::string const& lock, std::string const&) {
             // ftruncate to 1 << 20 bytes gives a file of zeros without writing any.
             int fd = ::open(lock.c_str(), O_WRONLY | O_CREAT, 0644);
             ASSERT_GE(fd, 0);
             ASSERT_EQ(0, ftruncate(fd, 1 << 20));
             close(fd);
         },
         SetAside},
        {"lock followed by further lines", text(carol + "\nsomething else\nand more\n"), Asked},
        {"lock line repeated to 10 MB", text(carolLines), Asked},
        {"lock line repeated to 10 MB without line ends", text(carolRepeated), Asked},
    };
    // The lock name is the document's name with .ailk appended; a set-aside entry takes
    // .unreadable-1 after that, the first free number.
    std::string lock = shared("plan.ai.ailk");
    std::string aside = shared("plan.ai.ailk.unreadable-1");
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(lock, _dir);
        // Recorded before launch, so the checks on disk can tell whether the entry was touched at
        // all.
        std::string before = signature(lock);

        // The first user opens the document and keeps it open.
        launch();
        // A View Only answer ready in case the open asks about an owner; only the Asked cases are
        // expected to raise the question.
        QuestionScript::answers = {nuv::plugin::CancelButtonAlertResponse};
        open("plan.ai");
        // More passes with edits, so a message repeated on later passes would show in the count
        // below.
        edits(host, 3);
        std::vector<std::string> told;
        if (c.outcome == LeftAlone)
            told = {fs::is_directory(lock) ? "A folder named \"plan.ai.ailk\" is where the lock file of \"plan.ai\" belongs. It "
                                             "is left as it is; the document is open but not locked."
                                           : notALock("plan.ai.ailk")};
        else if (c.outcome == SetAside)
            told = {"Cannot read existing lock file, creating new one.",
                    "The file that was at \"plan.ai.ailk\" is kept beside it as \"plan.ai.ailk.unreadable-1\"."};
        EXPECT_EQ(told, alertTexts("message"));
        EXPECT_EQ(c.outcome == Asked ? 1u : 0u, QuestionScript::asked.size());
        if (c.outcome == Asked && QuestionScript::asked.size() == 1) {
            EXPECT_NE(std::string::npos, QuestionScript::asked[0].find("\"plan.ai\" was opened by carol \n")) << QuestionScript::asked[0];
        }
        EXPECT_EQ(1u, host->documents().size());
        // Only the set-aside cases end with a lock written by this host; the asked cases were
        // answered View Only, and the left-alone cases hold none.
        EXPECT_EQ(c.outcome == SetAside ? std::vector<std::string>{lock} : std::vector<std::string>{}, app()->vLock);
        quit();

        // On disk: the lock path as it was, or this user's lock with the old entry beside it.
        if (c.outcome == SetAside) {
            // The plug-in's lock takes the path, and the entry set aside must match its earlier
            // signature, for example still a link with the same target.
            EXPECT_TRUE(isLockLine(read(lock), "alice", "plan.ai")) << read(lock);
            EXPECT_EQ(before, signature(aside));
        } else {
            EXPECT_EQ(before, signature(lock));
            EXPECT_FALSE(exists(aside));
        }
        // The dangling link's target must not have been created through the link.
        EXPECT_FALSE(exists(_dir + "/nowhere"));
        // The file a link pointed at, if the case made one, must keep its text.
        if (exists(_dir + "/victim.txt")) {
            EXPECT_EQ("keep me", read(_dir + "/victim.txt"));
        }
        EXPECT_TRUE(strays(shared("")).empty());

        // The next user is asked about whoever holds the lock, or told again.
        fs::remove_all(prefsFolder() + "/Kelvara");
        launch("bob");
        // Cleared after launch, so only the question raised by this open is counted.
        QuestionScript::asked.clear();
        QuestionScript::answers = {nuv::plugin::CancelButtonAlertResponse};
        open("plan.ai");
        if (c.outcome == LeftAlone) {
            EXPECT_TRUE(QuestionScript::asked.empty());
            EXPECT_EQ(told, alertTexts("message"));
        } else {
            ASSERT_EQ(1u, QuestionScript::asked.size());
            // In the set-aside cases the first user's lock is still on disk, so the second user is
            // asked about that user; in the lock cases, about the owner named in the file.
            std::string owner = c.outcome == SetAside ? "alice" : "carol";
            EXPECT_NE(std::string::npos, QuestionScript::asked[0].find("\"plan.ai\" was opened by " + owner + " \n"))
                << QuestionScript::asked[0];
            EXPECT_TRUE(alertTexts("message").empty());
        }
        quit();
        // remove_all on a link removes the link, not its target.
        for (std::string const& name : {lock, aside, _dir + "/pipe", _dir + "/victim.txt"})
            fs::remove_all(name);
        fs::remove_all(prefsFolder() + "/Kelvara");
        QuestionScript::asked.clear();
    }
}

// Numbered names already taken, by a file and by a dangling link, are skipped rather than replaced
// or followed, so the old content lands at the third number.
TEST_F(AppTest, ASetAsideFileNeverOverwritesNorFollowsWhatIsBesideIt)
{
    std::string lock = shared("plan.ai.ailk");
    write(lock, "junk");
    write(shared("plan.ai.ailk.unreadable-1"), "set aside before");
    // A link to nothing under the next name: renaming onto it must neither replace it nor create its target.
    ASSERT_EQ(0, symlink((_dir + "/through").c_str(), shared("plan.ai.ailk.unreadable-2").c_str()));
    launch();
    open("plan.ai");
    EXPECT_EQ((std::vector<std::string>{"Cannot read existing lock file, creating new one.",
                                        "The file that was at \"plan.ai.ailk\" is kept beside it as "
                                        "\"plan.ai.ailk.unreadable-3\"."}),
              alertTexts("message"));
    EXPECT_EQ("junk", read(shared("plan.ai.ailk.unreadable-3")));
    EXPECT_EQ("set aside before", read(shared("plan.ai.ailk.unreadable-1")));
    EXPECT_TRUE(fs::is_symlink(shared("plan.ai.ailk.unreadable-2")));
    EXPECT_FALSE(exists(_dir + "/through"));
    EXPECT_TRUE(isLockLine(read(lock), "alice", "plan.ai")) << read(lock);

    // Closed: only this user's lock goes; what was set aside stays.
    ASSERT_TRUE(host->closeDocument(host->currentDocument()));
    tick();
    EXPECT_FALSE(exists(lock));
    EXPECT_EQ("junk", read(shared("plan.ai.ailk.unreadable-3")));
}

// The old file begins with a valid lock line but carries more after it, so taking over the lock
// must set the file aside rather than write over it.
TEST_F(AppTest, AcquiringALockThatIsMoreThanALockKeepsTheOldFile)
{
    std::string lock = shared("plan.ai.ailk");
    std::string old = otherLock("carol", "plan.ai") + "\n" + std::string(5000, 'x') + "\n";
    write(lock, old);
    launch();
    QuestionScript::answers = {nuv::plugin::OkButtonAlertResponse};
    open("plan.ai");
    ASSERT_EQ(1u, QuestionScript::asked.size());
    // Read as every lock is, its lines joined: the rest follows the time.
    EXPECT_NE(std::string::npos, QuestionScript::asked[0].find("was opened by carol \n3:07 pm, Tue Mar 5, 2024\xE2\x90\x8Axxx"))
        << QuestionScript::asked[0];
    EXPECT_TRUE(isLockLine(read(lock), "alice", "plan.ai")) << read(lock);
    // The whole old file, extra lines included, is kept under the first free set-aside name.
    EXPECT_EQ(old, read(shared("plan.ai.ailk.unreadable-1")));
    EXPECT_EQ(std::vector<std::string>{"The file that was at \"plan.ai.ailk\" is kept beside it as \"plan.ai.ailk.unreadable-1\"."},
              alertTexts("message"));
    EXPECT_EQ(std::vector<std::string>{lock}, app()->vLock);
}

TEST_F(AppTest, TheLogSaysALockWasAddedOnlyWhenOneWas)
{
    launch();
    auto item = [](std::string const& text) -> AIMenuItemHandle {
        for (AIMenuItemHandle i : host::menuItems())
            if (i->text == text)
                return i;
        return nullptr;
    };
    // Disabled first, so the three documents open without locks; enabling makes the plug-in
    // resolve every open document at once.
    ASSERT_TRUE(host::selectMenuItem(*host, item("Disable Ostrelle")));
    open("mine.ai");
    open("theirs.ai");
    open("blocked.ai");
    // Prepared while the plug-in is disabled: one lock path holds another user's line and one is a
    // folder, so only mine.ai can get a new lock.
    write(shared("theirs.ai.ailk"), otherLock("bob", "theirs.ai"));
    fs::create_directory(shared("blocked.ai.ailk"));
    // The plug-in's log goes to standard output, captured around the menu selection.
    testing::internal::CaptureStdout();
    ASSERT_TRUE(host::selectMenuItem(*host, item("Enable Ostrelle")));
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, log.find("vectors resolved, lock added " + shared("mine.ai.ailk") + "\n")) << log;
    for (const char* name : {"theirs.ai.ailk", "blocked.ai.ailk"}) {
        EXPECT_EQ(std::string::npos, log.find("vectors resolved, lock added " + shared(name))) << log;
        EXPECT_NE(std::string::npos, log.find("vectors resolved, open without a lock " + shared(name) + "\n")) << log;
    }

    // Opened while another user holds it, and seen View Only: the opening says it has no lock.
    write(shared("plan.ai.ailk"), otherLock("bob", "plan.ai"));
    QuestionScript::answers = {nuv::plugin::CancelButtonAlertResponse};
    testing::internal::CaptureStdout();
    open("plan.ai");
    log = testing::internal::GetCapturedStdout();
    // The exact three-line sequence printed for an opening without a lock.
    EXPECT_NE(std::string::npos, log.find("--- doc opened: " + shared("plan.ai") + "\n--- it exists? 1\n--- opened without a lock\n"))
        << log;
    testing::internal::CaptureStdout();
    // A document without a lock path in use gets a lock, so no without-a-lock line appears.
    open("own.ai");
    log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::string::npos, log.find("--- opened without a lock")) << log;

    // A lock of a closed document that is not this user's file is forgotten, not deleted, and
    // the log says so.
    write(shared("gone.ai.ailk"), otherLock("bob", "gone.ai"));
    // The path is pushed into vLock by hand, as if this host had written it, though the file holds
    // another user's line.
    app()->vLock.push_back(shared("gone.ai.ailk"));
    testing::internal::CaptureStdout();
    // Switching documents and one tick give the plug-in a pass over vLock.
    ASSERT_TRUE(host->switchDocument(0));
    tick();
    log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(otherLock("bob", "gone.ai"), read(shared("gone.ai.ailk")));
    EXPECT_EQ(std::string::npos, log.find("lock deleted")) << log;
    EXPECT_NE(std::string::npos, log.find("vectors resolved, lock not deleted " + shared("gone.ai.ailk") + "\n")) << log;
}

TEST_F(AppTest, EveryDocumentNameWhoseLockFitsGetsOne)
{
    // The longest name whose lock name still fits in the folder, names with blanks at either end,
    // and a name beyond ASCII.
    std::string longest = std::string(255 - 5 - 3, 'n') + ".ai";
    for (std::string const& name : {std::string("plan.ai "), std::string(" plan.ai"), std::string("pl\xc3\xa4n.ai"), longest}) {
        SCOPED_TRACE(name);
        launch();
        open(name);
        std::string lock = shared(name + ".ailk");
        EXPECT_TRUE(isLockLine(read(lock), "alice", name)) << read(lock);
        EXPECT_EQ(std::vector<std::string>{lock}, app()->vLock);
        EXPECT_TRUE(alertTexts("message").empty());
        EXPECT_TRUE(strays(shared("")).empty());
        // Closing removes the lock each time, so every iteration starts from a folder without
        // locks.
        ASSERT_TRUE(host->closeDocument(host->currentDocument()));
        tick();
        EXPECT_FALSE(exists(lock));
        quit();
    }

    // Another user's lock on a name that ends in a blank is that user's, as on any other name.
    write(shared("plan.ai .ailk"), otherLock("bob", "plan.ai "));
    launch();
    QuestionScript::answers = {nuv::plugin::CancelButtonAlertResponse};
    open("plan.ai ");
    EXPECT_EQ(1u, QuestionScript::asked.size());
    EXPECT_EQ(otherLock("bob", "plan.ai "), read(shared("plan.ai .ailk")));
    EXPECT_TRUE(app()->vLock.empty());
}

TEST_F(AppTest, ALockThatCannotFitIsReportedOnce)
{
    // One byte longer than the longest name that fits: a 251-byte name whose lock name would be
    // 256 bytes, so writing the lock fails with the name-too-long error.
    std::string name = std::string(255 - 5 - 3 + 1, 'n') + ".ai";
    launch();
    open(name);
    edits(host, 3);
    std::vector<std::string> messages = alertTexts("message");
    ASSERT_EQ(1u, messages.size());
    // The name in the message is cut to its first 100 characters, followed by a marker.
    EXPECT_EQ("The lock file of \"" + std::string(100, 'n') + "\xE2\x80\xA6\" could not be written (File name too long). "
              "The document is open but not locked.", messages[0]);
    EXPECT_TRUE(app()->vLock.empty());
    EXPECT_TRUE(strays(shared("")).empty());
}

TEST_F(AppTest, TheQuestionIsReadableWhateverTheLockHolds)
{
    // lock is written to the lock file raw; shown is the fragment the dialog text must contain.
    struct Case {
        const char* name;
        std::string lock;
        std::string shown;
    };
    // The length argument keeps the embedded NUL, where a plain literal would end the string.
    std::string nul("bo\0b", 4);
    // Bytes that are not UTF-8, a NUL, an over-long user field and an escape sequence; each must
    // reach the dialog as readable text.
    Case cases[] = {
        {"another encoding", "J\xfcrgen\tPl\xe4n.ai\t3:07 pm, Tue Mar 5, 2024",
         "\"Pl\xc3\xa4n.ai\" was opened by J\xc3\xbcrgen \n3:07 pm"},
        {"NUL bytes", nul + "\tplan.ai\t3:07 pm, Tue Mar 5, 2024",
         "\"plan.ai\" was opened by bo\xe2\x90\x80" "b \n3:07 pm, Tue Mar 5, 2024. \n\nWould you like to override the lock?"},
        {"huge field", std::string(3000, 'x') + "\tplan.ai\t3:07 pm",
         "was opened by " + std::string(100, 'x') + "\xE2\x80\xA6 \n3:07 pm."},
        {"control characters", "bob\x1b[2J\tplan.ai\t3:07 pm", "was opened by bob\xe2\x90\x9b[2J \n"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        write(shared("plan.ai.ailk"), c.lock);
        QuestionScript::asked.clear();
        QuestionScript::answers = {nuv::plugin::CancelButtonAlertResponse};
        launch();
        open("plan.ai");
        ASSERT_EQ(1u, QuestionScript::asked.size());
        EXPECT_NE(std::string::npos, QuestionScript::asked[0].find(c.shown)) << QuestionScript::asked[0];
        // Reading the lock for the question leaves the file unchanged.
        EXPECT_EQ(c.lock, read(shared("plan.ai.ailk")));
        quit();
    }
}

TEST_F(AppTest, OnlyTheLockThisHostWroteIsEverRemoved)
{
    launch();
    // The same user name at another machine takes the document over: its lock is a new file.
    open("plan.ai");
    std::string lock = shared("plan.ai.ailk");
    std::string theirs = "alice\tplan.ai\t9:00 am, Wed Mar 6, 2024";
    write(shared("elsewhere"), theirs);
    // rename puts a new file at the lock path, so it is no longer the file this host wrote, even
    // though user and document match.
    ASSERT_EQ(0, rename(shared("elsewhere").c_str(), lock.c_str()));
    ASSERT_TRUE(host->closeDocument(host->currentDocument()));
    tick();
    EXPECT_EQ(theirs, read(lock));
    EXPECT_TRUE(app()->vLock.empty());
    fs::remove(lock);

    // A document saved over this user's own lock path stays when the locked document closes.
    AIDocumentHandle plan = open("plan.ai");
    open("other.ai");
    // Saving the second document as the lock path replaces the plan's lock with a document file.
    ASSERT_TRUE(host->saveDocumentAs(lock));
    tick();
    ASSERT_TRUE(host->closeDocument(plan));
    tick();
    // Closing plan leaves the file at the lock path, which is now a document.
    EXPECT_EQ("art of other.ai\n", read(lock));
    ASSERT_TRUE(host->closeDocument(host->currentDocument()));
    tick();
    EXPECT_EQ("art of other.ai\n", read(lock));
    EXPECT_FALSE(exists(lock + ".ailk"));
    EXPECT_TRUE(app()->vLock.empty());

    // A document named like a lock, open here, is never taken for the lock of another document.
    host::clearUserAlerts();
    // The document named plan.ai.ailk opens first, so when plan.ai opens, its lock path is an open
    // document and gets the not-a-lock message.
    AIDocumentHandle named = open("plan.ai.ailk");
    open("plan.ai");
    EXPECT_EQ(std::vector<std::string>{notALock("plan.ai.ailk")}, alertTexts("message"));
    ASSERT_TRUE(host->closeDocument(host->currentDocument()));
    tick();
    ASSERT_TRUE(host->closeDocument(named));
    tick();
    EXPECT_EQ("art of other.ai\n", read(lock));

    // Nor when no pass has seen it open yet: it is never set aside.
    host::clearUserAlerts();
    std::string sketch = shared("sketch.ai.ailk");
    write(sketch, "art of a sketch\n");
    write(shared("sketch.ai"), "art\n");
    // Opened directly through the host with no tick between the two, so the plug-in has had no
    // pass that saw the lock-named document open.
    ASSERT_NE(nullptr, host->openDocument(sketch));
    ASSERT_NE(nullptr, host->openDocument(shared("sketch.ai")));
    EXPECT_EQ(std::vector<std::string>{notALock("sketch.ai.ailk")}, alertTexts("message"));
    EXPECT_EQ("art of a sketch\n", read(sketch));
    EXPECT_FALSE(exists(sketch + ".unreadable-1"));
    tick();
}

TEST_F(AppTest, LocksAreReadableByEveryUserWhateverTheUmask)
{
    // umask 077 would clear the group and other bits on new files; locks must still come out as
    // 0644.
    mode_t saved = umask(077);
    launch();
    open("plan.ai");
    write(shared("theirs.ai.ailk"), otherLock("bob", "theirs.ai"));
    QuestionScript::answers = {nuv::plugin::OkButtonAlertResponse};
    open("theirs.ai");
    // Restored before the checks, since a failing ASSERT returns from the test and would leave the
    // umask changed.
    umask(saved);
    for (const char* name : {"plan.ai.ailk", "theirs.ai.ailk"}) {
        struct stat st;
        ASSERT_EQ(0, stat(shared(name).c_str(), &st));
        EXPECT_EQ(0644u, st.st_mode & 0777) << name;
    }
    EXPECT_TRUE(isLockLine(read(shared("theirs.ai.ailk")), "alice", "theirs.ai"));
}

TEST_F(AppTest, AcquireOwnershipTakesOverOnlyTheLockTheUserWasShown)
{
    std::string lock = shared("plan.ai.ailk");
    std::string carol = otherLock("carol", "plan.ai");
    struct Case {
        const char* name;
        std::function<void()> meanwhile;
        bool wins;
    };
    // meanwhile runs while the question is on screen; a new file renamed in or a rewrite in place
    // means the lock is no longer the one shown, so the answer loses, while a removal or no change
    // leaves it free to take.
    Case cases[] = {
        {"another user took it over",
         [&] {
             write(shared("carols"), carol);
             ASSERT_EQ(0, rename(shared("carols").c_str(), lock.c_str()));
         },
         false},
        {"the lock was rewritten in place", [&] { write(lock, carol); }, false},
        {"the owner closed it", [&] { fs::remove(lock); }, true},
        {"nothing happened", [] {}, true},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        write(lock, otherLock("bob", "plan.ai"));
        launch();
        QuestionScript::answers = {nuv::plugin::OkButtonAlertResponse};
        QuestionScript::meanwhile = c.meanwhile;
        open("plan.ai");
        // Edits after the answer, so the modified flag shows whether they were accepted.
        edits(host, 2);
        if (c.wins) {
            EXPECT_TRUE(isLockLine(read(lock), "alice", "plan.ai")) << read(lock);
            EXPECT_EQ(std::vector<std::string>{lock}, app()->vLock);
            EXPECT_TRUE(alertTexts("message").empty());
            // The winner's edits mark the document modified; the document of the one who loses
            // stays View Only and unmodified.
            EXPECT_TRUE(host->currentDocument()->modified);
        } else {
            EXPECT_EQ(carol, read(lock));
            EXPECT_TRUE(app()->vLock.empty());
            EXPECT_EQ(std::vector<std::string>{"Another user has just taken ownership of \"plan.ai\". The document "
                                               "stays open View Only."},
                      alertTexts("message"));
            EXPECT_EQ(std::vector<std::string>{shared("plan.ai")}, app()->vROFile);
            EXPECT_TRUE(app()->readOnlyMode);
            EXPECT_FALSE(host->currentDocument()->modified);
        }
        EXPECT_TRUE(strays(shared("")).empty());
        quit();
        // After quit, the other user's lock must still be in place.
        if (!c.wins) {
            EXPECT_EQ(carol, read(lock));
        }
        fs::remove(lock);
    }
}

TEST_F(AppTest, ALockOthersCannotReadIsStillSomeonesLock)
{
    std::string lock = shared("plan.ai.ailk");
    write(lock, otherLock("bob", "plan.ai"));
    write(shared("plan.ai"), "art\n");
    // Mode 0 hides the contents from everyone but root, which is why the part below runs as a
    // plain user.
    ASSERT_EQ(0, chmod(lock.c_str(), 0));
    asPlainUser([&] {
        launch();
        QuestionScript::answers = {nuv::plugin::CancelButtonAlertResponse};
        open("plan.ai");
        ASSERT_EQ(1u, QuestionScript::asked.size());
        std::string const& dialog = QuestionScript::asked[0];
        // Even unreadable, the lock raises the question, with the owner shown as another user and
        // all three buttons offered.
        EXPECT_NE(std::string::npos, dialog.find("\"plan.ai\" was opened by another user \n")) << dialog;
        for (const char* button : {"Acquire Ownership", "View Only", "Close (Cancel)"})
            EXPECT_NE(std::string::npos, dialog.find(std::string("button \"") + button + "\"")) << dialog;
        EXPECT_TRUE(alertTexts("message").empty());
        EXPECT_TRUE(app()->vLock.empty());
        ASSERT_TRUE(host->closeDocument(host->currentDocument()));
        tick();

        // Taken over when the user says so: the lock the user was shown, by its file.
        QuestionScript::answers = {nuv::plugin::OkButtonAlertResponse};
        // Acquiring writes this user's lock at the path, and vLock records it.
        open("plan.ai");
        EXPECT_EQ(std::vector<std::string>{lock}, app()->vLock);
    });
    // Checked by the parent, as root, after the child has finished.
    EXPECT_TRUE(isLockLine(read(lock), "alice", "plan.ai")) << read(lock);
}

TEST_F(AppTest, ALockThatCannotBeWrittenIsReportedOnce)
{
    write(shared("plan.ai"), "art\n");
    asPlainUser([&] {
        // Changed inside the child, so the plain user meets the folder without write bits that
        // root would ignore.
        ASSERT_EQ(0, chmod(shared("").c_str(), 0555));
        launch();
        open("plan.ai");
        edits(host, 3);
        EXPECT_EQ(std::vector<std::string>{"The lock file of \"plan.ai\" could not be written (Permission denied). The "
                                           "document is open but not locked."},
                  alertTexts("message"));
        EXPECT_TRUE(app()->vLock.empty());
        EXPECT_EQ(1u, host->documents().size());
        // Write bits are restored, so the folder can be cleaned up afterwards.
        chmod(shared("").c_str(), 0755);
    });
    // No lock file was left behind at any point.
    EXPECT_FALSE(exists(shared("plan.ai.ailk")));
}
