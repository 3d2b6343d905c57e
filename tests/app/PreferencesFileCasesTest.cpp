// The preferences file as a hostile or broken system leaves it: what is on the disk after a
// session, and what the user is told (each thing once).
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "framework/json/Node.h"
#include "tests/app/AppFixture.h"

namespace {

// A first launch into an empty preferences folder shows this text, so session() strips it from
// what it returns.
const char* const kWelcome = "Welcome to Ostrelle! \nPlugin successfully installed.";

// lstat is used so a symlink is reported as a link and not followed. readlink does not terminate
// its result with NUL, so only n bytes are taken, and none if it fails.
std::string kindOf(std::string const& path)
{
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0)
        return "missing";
    if (S_ISLNK(st.st_mode)) {
        char target[4096];
        ssize_t n = ::readlink(path.c_str(), target, sizeof target);
        return "link to " + std::string(target, n > 0 ? (size_t)n : 0);
    }
    return S_ISREG(st.st_mode) ? "file" : S_ISDIR(st.st_mode) ? "folder" : S_ISFIFO(st.st_mode) ? "pipe" : "other";
}

// Returns the folder's names without "." and "..", sorted so comparisons don't depend on readdir
// order. A folder that cannot be opened gives an empty list.
std::vector<std::string> namesIn(std::string const& folder)
{
    std::vector<std::string> names;
    if (DIR* d = ::opendir(folder.c_str())) {
        while (dirent* e = ::readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                names.push_back(e->d_name);
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The folder of the end-to-end tests that hands a freed inode to the next file made
// (tests/e2e/share/ReusedInodes.c), its calls made here by name: a file ending in freed that a
// rename over it frees is kept in stash, and the next ".new" file opened with O_EXCL is that file.
class ReusedInodes {
public:
    // RTLD_LOCAL keeps the library's open and rename from replacing the process's own. They are
    // reachable only through the two pointers, which stay null if loading fails. The three
    // environment variables tell the library which folder, stash and freed name to act on.
    ReusedInodes(std::string const& share, std::string const& stash, std::string const& freed)
        : _lib(::dlopen(NUV_TEST_BINARY_DIR "/ReusedInodes.so", RTLD_NOW | RTLD_LOCAL))
    {
        std::filesystem::create_directories(stash);
        ::setenv("REUSED_INODES_SHARE", share.c_str(), 1);
        ::setenv("REUSED_INODES_STASH", stash.c_str(), 1);
        ::setenv("REUSED_INODES_FREED", freed.c_str(), 1);
        if (_lib) {
            open = reinterpret_cast<int (*)(const char*, int, ...)>(::dlsym(_lib, "open"));
            rename = reinterpret_cast<int (*)(const char*, const char*)>(::dlsym(_lib, "rename"));
        }
    }
    // The environment variables are unset before the library is closed, so later code does not see
    // them.
    ~ReusedInodes()
    {
        for (const char* name : {"REUSED_INODES_SHARE", "REUSED_INODES_STASH", "REUSED_INODES_FREED"})
            ::unsetenv(name);
        if (_lib)
            ::dlclose(_lib);
    }
    int (*open)(const char*, int, ...) = nullptr;
    int (*rename)(const char*, const char*) = nullptr;

private:
    void* _lib;
};

// Returns 0 when stat fails, and a missing file compares equal to any other missing file.
ino_t inodeOf(std::string const& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

class PrefsFileCases : public AppTest {
protected:
    std::string folder() const { return prefsFolder() + "/Kelvara/Ostrelle 16"; }
    std::string file() const { return folder() + "/Preferences"; }

    // A launch and a quit, with meanwhile done in between; what the user was told, the welcome of
    // a first launch aside.
    std::vector<std::string> session(std::function<void()> const& meanwhile = nullptr)
    {
        // Launch alerts and those raised up to the quit are gathered in order. User alerts are
        // cleared so the next session starts with none. The welcome text is removed wherever it
        // occurs.
        std::vector<std::string> told;
        launch();
        for (auto const& a : launchAlerts)
            told.push_back(a.text);
        if (meanwhile)
            meanwhile();
        quit();
        for (auto const& a : host::userAlerts())
            told.push_back(a.text);
        host::clearUserAlerts();
        told.erase(std::remove(told.begin(), told.end(), kWelcome), told.end());
        return told;
    }

    // The expected message for a preferences file that was set aside under name inside the folder.
    std::string kept(std::string const& name) const
    {
        return "The preferences file \"" + file() + "\" could not be read. It has been kept as \"" + folder() + "/" +
               name + "\", and Ostrelle uses its default settings.";
    }
    // The expected message for a failed save, with why as its reason.
    std::string failed(std::string const& why) const
    {
        return "Ostrelle could not save its preferences to \"" + file() + "\": " + why +
               ". Changes to its settings will not be kept.";
    }
    bool holdsPreferences(std::string const& path) const
    {
        // Parsing with exceptions off gives a discarded value for bad text, which is not an
        // object. Having "vCheckDue" under "Prefs" is taken as the sign of preferences the host
        // wrote itself.
        nlohmann::json j = nlohmann::json::parse(read(path), nullptr, false);
        return j.is_object() && j["Prefs"].is_object() && j["Prefs"].contains("vCheckDue");
    }
};

TEST_F(PrefsFileCases, NothingTheUserKeptIsLostAndEachProblemIsToldOnce)
{
    // This suffix follows the reason when the file is not a regular file. Such a file is neither
    // set aside nor replaced.
    const std::string leftAlone = ", so it is left as it is and the default settings are used";
    // Good preferences, but more than a preferences file ever holds.
    const std::string oversize = [] {
        std::string s = "{\"Prefs\": {\"pad\": [";
        while (s.size() < (5u << 20))
            s += "[],";
        return s + "[]]}}";
    }();
    const std::string thesis = R"({"title": "MY THESIS", "chapters": ["one", "two"]})";
    const std::string mistyped = R"({"Pref": {"userName": "edited by hand"}})";
    const std::string unparsable = R"({"Prefs": {"userName": edited by hand}})";
    // Its settings go into the environment here, while no request thread of a session reads it.
    ReusedInodes reusing(folder(), prefsFolder() + "/freed", "/Preferences");
    // Preferences followed by more than blanks, as a first launch would find them.
    const std::string followed[] = {
        R"({"Prefs": {"userName": "first"}}{"Prefs": {"userName": "second"}})",
        "{\"Prefs\": {\"userName\": \"first\"}}\n[\"notes\"]\n",
        "{\"Prefs\": {\"userName\": \"first\"}}\nUSER=bob\n",
        "{\"Prefs\": {\"userName\": \"first\"}}\n<<<<<<< HEAD\n{\"Prefs\": {\"userName\": \"bob\"}}\n=======\n",
    };
    // A file of preferences of exactly 4 MB, the most a load reads.
    const std::string atBound = [] {
        // The prefix, the padding of x's and the 3 closing bytes add up to exactly 4 << 20 =
        // 4,194,304 bytes. For example, a 47-byte prefix gets 4,194,254 x's.
        std::string s = "{\"Prefs\": {\"userName\": \"at the bound\", \"pad\": \"";
        s.append((4u << 20) - s.size() - 3, 'x');
        return s + "\"}}";
    }();
    const std::string tooLarge = "its settings take more than the 4 MB a preferences file may hold";
    // The setup stores the current session number here, so a meanwhile step can act in only one of
    // a case's sessions.
    int sessionNumber = 0;
    // Text added at the end of the file, as a shell's >> adds it.
    auto append = [&](std::string const& text) {
        return [&, text] {
            int fd = ::open(file().c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
            ASSERT_LE(0, fd);
            ASSERT_EQ((ssize_t)text.size(), ::write(fd, text.data(), text.size()));
            ASSERT_EQ(0, ::close(fd));
        };
    };
    // The aside must be the host's file with the appended text at its end, so it starts with '{'.
    // A fresh preferences file must take the original's place.
    auto keptWithItsEnd = [&](std::string const& end) {
        return [&, end] {
            std::string aside = read(file() + ".unreadable");
            ASSERT_GT(aside.size(), end.size());
            EXPECT_EQ(end, aside.substr(aside.size() - end.size()));
            EXPECT_EQ('{', aside[0]);
            EXPECT_TRUE(holdsPreferences(file()));
        };
    };
    // The file made a link to a file of the user's in the folder, and what a session leaves.
    auto linkTo = [&](std::string const& name, std::string const& bytes) {
        write(folder() + "/" + name, bytes);
        ::unlink(file().c_str());
        ASSERT_EQ(0, ::symlink(name.c_str(), file().c_str()));
    };
    // The link itself must survive. The target's old bytes go beside the target as ".unreadable",
    // and fresh preferences are written through the link into the target.
    auto keptWhereTheLinkLeads = [&](std::string const& name, std::string const& bytes) {
        return [&, name, bytes] {
            EXPECT_EQ("link to " + name, kindOf(file()));
            EXPECT_EQ(bytes, read(folder() + "/" + name + ".unreadable"));
            EXPECT_TRUE(holdsPreferences(folder() + "/" + name));
        };
    };
    auto keptBeside = [&](std::string const& bytes) {
        return [&, bytes] {
            EXPECT_EQ(bytes, read(file() + ".unreadable"));
            EXPECT_TRUE(holdsPreferences(file()));
        };
    };
    // setup runs before each of the case's sessions with the 1-based session number. names is the
    // sorted listing expected afterwards. told is the concatenation of every session's alerts.
    // plainUser runs the whole case through asPlainUser.
    struct Case {
        const char* what;
        int sessions;
        std::function<void(int session)> setup;
        std::vector<std::string> names;  // in the folder afterwards
        std::function<void()> check;
        std::vector<std::string> told;
        std::function<void()> meanwhile = nullptr;  // while the host runs
        bool plainUser = false;                     // as a user without the superuser's rights
    } const cases[] = {
        {"unreadable, its aside name taken by a folder", 1,
         [&](int) {
             // The aside name ".unreadable" is already taken by a folder. The bad file must go to
             // ".unreadable-2", with no "-1" in between, and the folder must stay as it is.
             write(file(), "{\"Prefs\": oops");
             std::filesystem::create_directory(file() + ".unreadable");
         },
         {"Preferences", "Preferences.unreadable", "Preferences.unreadable-2"},
         [&] {
             EXPECT_EQ("folder", kindOf(file() + ".unreadable"));
             EXPECT_EQ("{\"Prefs\": oops", read(file() + ".unreadable-2"));
             EXPECT_TRUE(holdsPreferences(file()));
         },
         {kept("Preferences.unreadable-2")}},
        {"unreadable twice in a row", 2, [&](int n) { write(file(), "not json " + std::to_string(n)); },
         {"Preferences", "Preferences.unreadable", "Preferences.unreadable-2"},
         [&] {
             // Each session writes new bad text. The second aside finds ".unreadable" taken by the
             // first and gets "-2", and each session tells once.
             EXPECT_EQ("not json 1", read(file() + ".unreadable"));
             EXPECT_EQ("not json 2", read(file() + ".unreadable-2"));
         },
         {kept("Preferences.unreadable"), kept("Preferences.unreadable-2")}},
        {"a pipe", 1, [&](int) { ASSERT_EQ(0, ::mkfifo(file().c_str(), 0600)); }, {"Preferences"},
         [&] { EXPECT_EQ("pipe", kindOf(file())); }, {failed("it is a pipe" + leftAlone)}},
        {"a link to /dev/zero", 1, [&](int) { ASSERT_EQ(0, ::symlink("/dev/zero", file().c_str())); }, {"Preferences"},
         [&] { EXPECT_EQ("link to /dev/zero", kindOf(file())); },
         {failed("it leads to \"/dev/zero\", which is not a regular file" + leftAlone)}},
        {"larger than 4 MB", 1, [&](int) { write(file(), oversize); }, {"Preferences", "Preferences.unreadable"},
         [&] {
             // == is used inside EXPECT_TRUE so a mismatch does not print 5 MB of text.
             EXPECT_TRUE(read(file() + ".unreadable") == oversize);
             EXPECT_TRUE(holdsPreferences(file()));
         },
         {kept("Preferences.unreadable")}},
        {"a link to the file", 1,
         [&](int) {
             // Preferences are read through the link without any alert. A SaveCount above 7 shows
             // that the quit saved through the link into real.json, not over the link.
             write(folder() + "/real.json", R"({"Prefs": {"userName": "linked", "SaveCount": 7}})");
             ASSERT_EQ(0, ::symlink("real.json", file().c_str()));
         },
         {"Preferences", "real.json"},
         [&] {
             EXPECT_EQ("link to real.json", kindOf(file()));
             nlohmann::json p = nlohmann::json::parse(read(folder() + "/real.json"))["Prefs"];
             EXPECT_EQ("linked", p["userName"]);
             EXPECT_GT(p["SaveCount"], 7);  // saved through the link
         },
         {}},
        {"a link to nothing", 1, [&](int) { ASSERT_EQ(0, ::symlink("made.json", file().c_str())); },
         {"Preferences", "made.json"},
         [&] {
             // A link to a name that does not exist yet is kept. The save creates its target.
             EXPECT_EQ("link to made.json", kindOf(file()));
             EXPECT_TRUE(holdsPreferences(folder() + "/made.json"));
         },
         {}},
        {"a folder", 1, [&](int) { std::filesystem::create_directory(file()); }, {"Preferences"},
         [&] {
             // A folder in the file's place is reported once and left empty, and no aside is made.
             EXPECT_EQ("folder", kindOf(file()));
             EXPECT_TRUE(namesIn(file()).empty());
         },
         {failed("it is a folder" + leftAlone)}},
        {"\"Prefs\" not an object", 4,
         [&](int n) {
             // Session n writes the n-th of 5, null, [1] and "x" as "Prefs". Each of the four
             // files is set aside in turn as ".unreadable", "-2", "-3" and "-4", and the "Mine"
             // key survives only in the asides.
             const char* prefs[] = {"5", "null", "[1]", "\"x\""};
             write(file(), std::string("{\"Prefs\": ") + prefs[n - 1] + ", \"Mine\": \"keep me\"}");
         },
         {"Preferences", "Preferences.unreadable", "Preferences.unreadable-2", "Preferences.unreadable-3",
          "Preferences.unreadable-4"},
         [&] {
             EXPECT_EQ("{\"Prefs\": 5, \"Mine\": \"keep me\"}", read(file() + ".unreadable"));
             EXPECT_EQ("{\"Prefs\": \"x\", \"Mine\": \"keep me\"}", read(file() + ".unreadable-4"));
             EXPECT_TRUE(holdsPreferences(file()));
         },
         {kept("Preferences.unreadable"), kept("Preferences.unreadable-2"), kept("Preferences.unreadable-3"),
          kept("Preferences.unreadable-4")}},
        {"unreadable by its user (mode 000, then 200)", 3,
         [&](int n) {
             // Session 1 makes the file mode 000 and session 2 makes it 0200 (write only). Session
             // 3 writes nothing and just checks the file the host left. The case runs as a plain
             // user because the superuser can read regardless of mode bits.
             if (n == 3)
                 return;
             write(file(), R"({"Prefs": {"userName": "hidden"}})");
             ASSERT_EQ(0, ::chmod(file().c_str(), n == 1 ? 0 : 0200));
         },
         {"Preferences", "Preferences.unreadable", "Preferences.unreadable-2"},
         [&] {
             struct stat st;
             ASSERT_EQ(0, ::stat(file().c_str(), &st));
             // The file written after each set-aside must be readable and writable by its owner
             // only.
             EXPECT_EQ(0600u, st.st_mode & 07777);
             EXPECT_TRUE(holdsPreferences(file()));
         },
         {kept("Preferences.unreadable"), kept("Preferences.unreadable-2")}, nullptr, true},
        {"a link to a text file of the user", 1, [&](int) { linkTo("notes.txt", "my notes"); },
         {"Preferences", "notes.txt", "notes.txt.unreadable"}, keptWhereTheLinkLeads("notes.txt", "my notes"),
         {kept("notes.txt.unreadable")}},
        {"a link to a JSON document of the user", 1, [&](int) { linkTo("thesis.json", thesis); },
         {"Preferences", "thesis.json", "thesis.json.unreadable"}, keptWhereTheLinkLeads("thesis.json", thesis),
         {kept("thesis.json.unreadable")}},
        // Anything but preferences that takes the file's place is kept, JSON or not.
        {"replaced by a link to a text file while the host runs", 1, [&](int) {},
         {"Preferences", "notes.txt", "notes.txt.unreadable"}, keptWhereTheLinkLeads("notes.txt", "my notes"),
         {kept("notes.txt.unreadable")}, [&] { linkTo("notes.txt", "my notes"); }},
        {"replaced by a link to a JSON document of the user while the host runs", 1, [&](int) {},
         {"Preferences", "thesis.json", "thesis.json.unreadable"}, keptWhereTheLinkLeads("thesis.json", thesis),
         {kept("thesis.json.unreadable")}, [&] { linkTo("thesis.json", thesis); }},
        {"a hand edit with a mistyped key saved over it while the host runs", 1, [&](int) {},
         {"Preferences", "Preferences.unreadable"}, keptBeside(mistyped), {kept("Preferences.unreadable")},
         [&] {
             // An editor-style save writes a temporary and renames it over the file, giving the
             // file a new inode. The top key "Pref" is not "Prefs".
             write(file() + ".new", mistyped);
             ASSERT_EQ(0, ::rename((file() + ".new").c_str(), file().c_str()));
         }},
        // The host's own file no longer holds what the host read: its inode tells nothing.
        {"a hand edit that does not parse written into the file while the host runs", 1, [&](int) {},
         {"Preferences", "Preferences.unreadable"}, keptBeside(unparsable), {kept("Preferences.unreadable")},
         [&] {
             // Writing in place keeps the inode, so the host cannot tell from the inode alone that
             // the contents were replaced.
             ino_t hosts = inodeOf(file());
             write(file(), unparsable);
             ASSERT_EQ(hosts, inodeOf(file()));
         }},
        {"a hand edit that does not parse given the inode another host's save freed", 1, [&](int) {},
         {"Preferences", "Preferences.unreadable"}, keptBeside(unparsable), {kept("Preferences.unreadable")},
         [&] {
             // Another host's save renames "saved" over the file, and the library moves the freed
             // inode into the stash. The editor's O_EXCL temporary then gets that inode back, so
             // after its rename the file has the host's original inode with foreign contents.
             ino_t hosts = inodeOf(file());
             std::filesystem::create_directories(prefsFolder() + "/freed");
             ASSERT_TRUE(reusing.open && reusing.rename) << ::dlerror();
             write(folder() + "/saved", R"({"Prefs": {"userName": "other host"}})");
             ASSERT_EQ(0, reusing.rename((folder() + "/saved").c_str(), file().c_str()));
             // The editor saves through a temporary, which is the file freed.
             int fd = reusing.open((file() + ".new").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
             ASSERT_LE(0, fd);
             ASSERT_EQ((ssize_t)unparsable.size(), ::write(fd, unparsable.data(), unparsable.size()));
             ASSERT_EQ(0, ::close(fd));
             ASSERT_EQ(0, ::rename((file() + ".new").c_str(), file().c_str()));
             ASSERT_EQ(hosts, inodeOf(file()));
         }},
        {"more than blanks after the preferences", 4, [&](int n) { write(file(), followed[n - 1]); },
         {"Preferences", "Preferences.unreadable", "Preferences.unreadable-2", "Preferences.unreadable-3",
          "Preferences.unreadable-4"},
         [&] {
             // Text after the first JSON value makes the whole file unreadable. Each of the four
             // variants is set aside. The new file must not contain "first", so none of the
             // set-aside settings are carried over.
             EXPECT_EQ(followed[0], read(file() + ".unreadable"));
             EXPECT_EQ(followed[3], read(file() + ".unreadable-4"));
             EXPECT_TRUE(holdsPreferences(file()));
             EXPECT_EQ(std::string::npos, read(file()).find("first"));
         },
         {kept("Preferences.unreadable"), kept("Preferences.unreadable-2"), kept("Preferences.unreadable-3"),
          kept("Preferences.unreadable-4")}},
        {"a line appended to the file while the host runs", 1, [&](int) {},
         {"Preferences", "Preferences.unreadable"}, keptWithItsEnd("}\nUSER=bob\n"),
         {kept("Preferences.unreadable")}, append("\nUSER=bob\n")},
        {"preferences appended to the file while the host runs", 1, [&](int) {},
         {"Preferences", "Preferences.unreadable"}, keptWithItsEnd("}{\"Prefs\": {\"userName\": \"bob\"}}"),
         {kept("Preferences.unreadable")}, append("{\"Prefs\": {\"userName\": \"bob\"}}")},
        // The host's own file is never larger than a load reads: such settings are not saved.
        {"a file of exactly 4 MB", 1, [&](int) { write(file(), atBound); }, {"Preferences"},
         [&] { EXPECT_TRUE(read(file()) == atBound); }, {failed(tooLarge)},
         [&] { EXPECT_EQ("at the bound", myPrefs->userName); }},
        {"a setting whose saved text passes 4 MB, saved twice, then loaded again", 2,
         [&](int n) { sessionNumber = n; }, {"Preferences"},
         [&] {
             // The oversized setting must never reach disk. The file still holds preferences and
             // no run of x's, and the expected alerts hold the failure once for both sessions.
             EXPECT_TRUE(holdsPreferences(file()));
             EXPECT_EQ(std::string::npos, read(file()).find("xxxx"));
         },
         {failed(tooLarge)},
         [&] {
             // The large setting is added and saved only in the first session.
             if (sessionNumber != 1)
                 return;
             nuv::core::StringPref big;
             // 4 << 20 = 4,194,304 x's as one string. With the quotes and the rest of the
             // preferences, the saved text passes the 4 MB bound.
             ASSERT_TRUE(myPrefs->preferences.getOrCreateStringPref("big", std::string(4u << 20, 'x'), big));
             EXPECT_FALSE(myPrefs->setPrefs());
         }},
        {"replaced by another host's save while the host runs", 1, [&](int) {}, {"Preferences"},
         [&] {
             // A file another host saved holds readable preferences. It is replaced by this host's
             // save with nothing set aside and nothing told, so "other host" is gone.
             EXPECT_TRUE(holdsPreferences(file()));
             EXPECT_EQ(std::string::npos, read(file()).find("other host"));
         },
         {},
         [&] {
             write(folder() + "/saved", R"({"Prefs": {"userName": "other host"}})");
             ASSERT_EQ(0, ::rename((folder() + "/saved").c_str(), file().c_str()));
         }},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty preferences folder, which removes asides, links and
        // targets left by the previous case.
        std::filesystem::remove_all(prefsFolder());
        std::filesystem::create_directories(folder());
        auto run = [&] {
            std::vector<std::string> told;
            for (int n = 1; n <= c.sessions; ++n) {
                c.setup(n);
                for (std::string const& t : session(c.meanwhile))
                    told.push_back(t);
            }
            EXPECT_EQ(c.names, namesIn(folder()));
            c.check();
            EXPECT_EQ(c.told, told);
        };
        // asPlainUser runs the whole case, setup and checks included.
        if (c.plainUser)
            asPlainUser(run);
        else
            run();
    }
}

// Settings the file cannot hold: the save fails, the file stays as it was and the user is told.
TEST_F(PrefsFileCases, SettingsTooDeepToWriteKeepTheFileAndAreTold)
{
    // The folder exists before launch, so the first quit writes a normal preferences file.
    std::filesystem::create_directories(folder());
    launch();
    std::string before = read(file());
    ASSERT_TRUE(holdsPreferences(file()));
    // A chain of MaxDepth nested "d" dictionaries is added under "deep". Counting the levels above
    // it, the tree is deeper than the writer accepts.
    nuv::core::DictionaryPref level;
    ASSERT_TRUE(myPrefs->preferences.getOrCreateDictPref("deep", nullptr, level));
    for (unsigned int depth = 0; depth < nuv::json::Node::MaxDepth; ++depth) {
        nuv::core::DictionaryPref inner;
        ASSERT_TRUE(level.getOrCreateDictMember("d", nullptr, inner));
        level = inner;
    }
    // The quit's save fails, so the file must keep the bytes read before the nesting was added. No
    // aside is made.
    quit();
    std::vector<std::string> told;
    for (auto const& a : host::userAlerts())
        told.push_back(a.text);
    host::clearUserAlerts();
    EXPECT_EQ((std::vector<std::string>{failed("its settings are nested too deeply to be written")}), told);
    EXPECT_EQ(before, read(file()));
    EXPECT_EQ((std::vector<std::string>{"Preferences"}), namesIn(folder()));
}

namespace {

// A tiny file system of its own at a folder, unmounted when done; only the superuser may mount.
struct TinyDisk {
    // A 64 KiB tmpfs mounted over the folder is small enough to fill. The mount hides whatever the
    // folder held before, and mounted stays false for a non-root user.
    explicit TinyDisk(std::string const& at) : path(at)
    {
        mounted = ::geteuid() == 0 && ::mount("tmpfs", at.c_str(), "tmpfs", 0, "size=64k,mode=0700") == 0;
    }
    ~TinyDisk()
    {
        // MNT_DETACH lets the unmount succeed even while something in the folder is still open.
        if (mounted)
            ::umount2(path.c_str(), MNT_DETACH);
    }
    // Takes what space is left.
    void fill() const
    {
        // 4 KiB blocks of zeros are written until a write stops returning a positive count, which
        // leaves the tmpfs without free space.
        int fd = ::open((path + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        char block[4096] = {0};
        while (::write(fd, block, sizeof block) > 0) {
        }
        ::close(fd);
    }
    std::string path;
    bool mounted = false;
};

}  // namespace

// A full disk: the save fails, the file stays as it was, and the user is told once.
TEST_F(PrefsFileCases, AFullDiskKeepsTheFileAndIsToldOnce)
{
    std::filesystem::create_directories(folder());
    TinyDisk disk(folder());
    if (!disk.mounted)
        GTEST_SKIP() << "a full disk is imitated by a tiny tmpfs, which only the superuser may mount";
    // A full disk fails the save whether the earlier file was valid or "{oops". Either way the
    // file keeps its bytes, no aside appears and only "filler" is added.
    for (std::string const& before : {std::string(R"({"Prefs": {"userName": "kept"}})"), std::string("{oops")}) {
        SCOPED_TRACE(before);
        ::unlink((folder() + "/filler").c_str());
        write(file(), before);
        disk.fill();
        EXPECT_EQ((std::vector<std::string>{failed("No space left on device")}), session());
        EXPECT_EQ(before, read(file()));
        EXPECT_EQ((std::vector<std::string>{"Preferences", "filler"}), namesIn(folder()));
    }
    // Told again once a save has succeeded in between, and only then.
    ::unlink((folder() + "/filler").c_str());
    write(file(), R"({"Prefs": {"userName": "kept"}})");
    // The user is told at the first failure and not again at the second. A successful save in
    // between rearms the message, so the failure after it is told once more, for two alerts in
    // all.
    launch();
    disk.fill();
    EXPECT_FALSE(myPrefs->setPrefs());
    EXPECT_FALSE(myPrefs->setPrefs());
    ::unlink((folder() + "/filler").c_str());
    EXPECT_TRUE(myPrefs->setPrefs());
    disk.fill();
    EXPECT_FALSE(myPrefs->setPrefs());
    quit();
    std::vector<std::string> told;
    for (auto const& a : host::userAlerts())
        told.push_back(a.text);
    host::clearUserAlerts();
    EXPECT_EQ((std::vector<std::string>{failed("No space left on device"), failed("No space left on device")}), told);
}
