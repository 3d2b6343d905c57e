// Lock paths as other programs, other users and crashed hosts leave them, and document names as
// users choose them: the host never hangs or reads without bound, nothing that is not this host's
// lock is destroyed, and the user is told once why a document is open without a lock.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/LockLine.h"
#include "tests/app/AppFixture.h"

namespace fs = std::filesystem;

namespace {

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
        if (name.compare(0, 6, ".ailk-") == 0)
            names.push_back(name);
    }
    return names;
}

fs::file_type typeAt(std::string const& path)
{
    std::error_code ec;
    return fs::symlink_status(path, ec).type();
}

void edits(host::Host* host, int n)
{
    for (int i = 0; i < n; ++i) {
        host->editDocument();
        host->advance(1.0 / 60);
    }
}

}  // namespace

TEST_F(AppTest, WhateverIsAtTheLockPathTheHostNeitherHangsNorDestroysIt)
{
    struct Case {
        const char* name;
        std::function<void(std::string const& lock, std::string const& dir)> make;
        bool folder;
    };
    std::string binary = "%PDF-1.6\n%\xe2\xe3\xcf\xd3\n1 0 obj\n";
    // Small, with TABs, but of many lines: not a lock, whatever the TABs say.
    for (int i = 0; i < 2000; ++i)
        binary += (char)(i % 256);
    Case cases[] = {
        {"named pipe", [](std::string const& lock, std::string const&) { ASSERT_EQ(0, mkfifo(lock.c_str(), 0644)); }, false},
        {"link to a device", [](std::string const& lock, std::string const&) { ASSERT_EQ(0, symlink("/dev/zero", lock.c_str())); }, false},
        {"link to a pipe",
         [](std::string const& lock, std::string const& dir) {
             ASSERT_EQ(0, mkfifo((dir + "/pipe").c_str(), 0644));
             ASSERT_EQ(0, symlink((dir + "/pipe").c_str(), lock.c_str()));
         },
         false},
        // Its size says nothing, and reading it gives more than any lock: a file growing while read.
        {"link to a growing file", [](std::string const& lock, std::string const&) { ASSERT_EQ(0, symlink("/proc/self/maps", lock.c_str())); }, false},
        {"dangling link", [](std::string const& lock, std::string const& dir) { ASSERT_EQ(0, symlink((dir + "/nowhere").c_str(), lock.c_str())); }, false},
        {"folder",
         [](std::string const& lock, std::string const&) {
             fs::create_directory(lock);
             std::ofstream(lock + "/inside") << "kept";
         },
         true},
        {"huge file",
         [](std::string const& lock, std::string const&) {
             int fd = ::open(lock.c_str(), O_WRONLY | O_CREAT, 0644);
             ASSERT_GE(fd, 0);
             ASSERT_EQ(0, ftruncate(fd, 64 << 20));
             close(fd);
         },
         false},
        {"document of that name", [&binary](std::string const& lock, std::string const&) { std::ofstream(lock, std::ios::binary) << binary; }, false},
        {"text longer than any lock", [](std::string const& lock, std::string const&) { std::ofstream(lock) << std::string(3000, 'w'); }, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        std::string lock = shared("plan.ai.ailk");
        c.make(lock, _dir);
        fs::file_type before = typeAt(lock);
        // A file in the folder itself must come through unchanged.
        bool own = fs::is_regular_file(fs::symlink_status(lock));
        uintmax_t size = own ? fs::file_size(lock) : 0;
        std::string contents = own && size < 100000 ? read(lock) : "";
        launch();
        open("plan.ai");
        edits(host, 3);
        EXPECT_TRUE(QuestionScript::asked.empty());
        std::string expected = c.folder ? "A folder named \"plan.ai.ailk\" is where the lock file of \"plan.ai\" belongs. It "
                                          "is left as it is; the document is open but not locked."
                                        : notALock("plan.ai.ailk");
        EXPECT_EQ(std::vector<std::string>{expected}, alertTexts("message"));
        EXPECT_EQ(1u, host->documents().size());
        EXPECT_TRUE(app()->vLock.empty());
        EXPECT_TRUE(app()->vROFile.empty());
        ASSERT_TRUE(host->closeDocument(host->currentDocument()));
        tick();
        quit();
        EXPECT_EQ(before, typeAt(lock));
        if (own) {
            EXPECT_EQ(size, fs::file_size(lock));
            if (!contents.empty()) {
                EXPECT_EQ(contents, read(lock));
            }
        }
        if (c.folder) {
            EXPECT_EQ("kept", read(lock + "/inside"));
        }
        EXPECT_FALSE(exists(_dir + "/nowhere"));
        EXPECT_TRUE(strays(shared("")).empty());
        fs::remove_all(lock);
        fs::remove(_dir + "/pipe");
    }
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
    std::string name = std::string(255 - 5 - 3 + 1, 'n') + ".ai";
    launch();
    open(name);
    edits(host, 3);
    std::vector<std::string> messages = alertTexts("message");
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ("The lock file of \"" + std::string(100, 'n') + "\xE2\x80\xA6\" could not be written (File name too long). "
              "The document is open but not locked.", messages[0]);
    EXPECT_TRUE(app()->vLock.empty());
    EXPECT_TRUE(strays(shared("")).empty());
}

TEST_F(AppTest, TheQuestionIsReadableWhateverTheLockHolds)
{
    struct Case {
        const char* name;
        std::string lock;
        std::string shown;
    };
    std::string nul("bo\0b", 4);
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
    ASSERT_EQ(0, rename(shared("elsewhere").c_str(), lock.c_str()));
    ASSERT_TRUE(host->closeDocument(host->currentDocument()));
    tick();
    EXPECT_EQ(theirs, read(lock));
    EXPECT_TRUE(app()->vLock.empty());
    fs::remove(lock);

    // A document saved over this user's own lock path stays when the locked document closes.
    AIDocumentHandle plan = open("plan.ai");
    open("other.ai");
    ASSERT_TRUE(host->saveDocumentAs(lock));
    tick();
    ASSERT_TRUE(host->closeDocument(plan));
    tick();
    EXPECT_EQ("art of other.ai\n", read(lock));
    ASSERT_TRUE(host->closeDocument(host->currentDocument()));
    tick();
    EXPECT_EQ("art of other.ai\n", read(lock));
    EXPECT_FALSE(exists(lock + ".ailk"));
    EXPECT_TRUE(app()->vLock.empty());

    // A document named like a lock, open here, is never taken for the lock of another document.
    host::clearUserAlerts();
    AIDocumentHandle named = open("plan.ai.ailk");
    open("plan.ai");
    EXPECT_EQ(std::vector<std::string>{notALock("plan.ai.ailk")}, alertTexts("message"));
    ASSERT_TRUE(host->closeDocument(host->currentDocument()));
    tick();
    ASSERT_TRUE(host->closeDocument(named));
    tick();
    EXPECT_EQ("art of other.ai\n", read(lock));
}

TEST_F(AppTest, LocksAreReadableByEveryUserWhateverTheUmask)
{
    mode_t saved = umask(077);
    launch();
    open("plan.ai");
    write(shared("theirs.ai.ailk"), otherLock("bob", "theirs.ai"));
    QuestionScript::answers = {nuv::plugin::OkButtonAlertResponse};
    open("theirs.ai");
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
        edits(host, 2);
        if (c.wins) {
            EXPECT_TRUE(isLockLine(read(lock), "alice", "plan.ai")) << read(lock);
            EXPECT_EQ(std::vector<std::string>{lock}, app()->vLock);
            EXPECT_TRUE(alertTexts("message").empty());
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
    ASSERT_EQ(0, chmod(lock.c_str(), 0));
    asPlainUser([&] {
        launch();
        QuestionScript::answers = {nuv::plugin::CancelButtonAlertResponse};
        open("plan.ai");
        ASSERT_EQ(1u, QuestionScript::asked.size());
        std::string const& dialog = QuestionScript::asked[0];
        EXPECT_NE(std::string::npos, dialog.find("\"plan.ai\" was opened by another user \n")) << dialog;
        for (const char* button : {"Acquire Ownership", "View Only", "Close (Cancel)"})
            EXPECT_NE(std::string::npos, dialog.find(std::string("button \"") + button + "\"")) << dialog;
        EXPECT_TRUE(alertTexts("message").empty());
        EXPECT_TRUE(app()->vLock.empty());
        ASSERT_TRUE(host->closeDocument(host->currentDocument()));
        tick();

        // Taken over when the user says so: the lock the user was shown, by its file.
        QuestionScript::answers = {nuv::plugin::OkButtonAlertResponse};
        open("plan.ai");
        EXPECT_EQ(std::vector<std::string>{lock}, app()->vLock);
    });
    EXPECT_TRUE(isLockLine(read(lock), "alice", "plan.ai")) << read(lock);
}

TEST_F(AppTest, ALockThatCannotBeWrittenIsReportedOnce)
{
    write(shared("plan.ai"), "art\n");
    asPlainUser([&] {
        ASSERT_EQ(0, chmod(shared("").c_str(), 0555));
        launch();
        open("plan.ai");
        edits(host, 3);
        EXPECT_EQ(std::vector<std::string>{"The lock file of \"plan.ai\" could not be written (Permission denied). The "
                                           "document is open but not locked."},
                  alertTexts("message"));
        EXPECT_TRUE(app()->vLock.empty());
        EXPECT_EQ(1u, host->documents().size());
        chmod(shared("").c_str(), 0755);
    });
    EXPECT_FALSE(exists(shared("plan.ai.ailk")));
}
