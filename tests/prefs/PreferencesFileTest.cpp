/*
 * Drives the Preferences document through real files in a temporary folder. It loads missing,
 * hand-written, foreign and broken files, saves in the fixed pretty layout, and reads the result
 * back. The root object's "Prefs" object carries SaveCount, __vn and __vs beside the user's keys,
 * and each successful save raises SaveCount by one. The failure cases limit file size, nest too
 * deeply, exceed the 4 MB bound or aim at a missing folder, and check that the old file stays
 * whole and no extra file remains. Further cases cover keeping unreadable files under free names,
 * removing leftovers of dead saves, symbolic links, iterator order and handles shared between
 * copies.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>

#include <climits>
#include <memory>

#include "framework/Sources/prefs/nuvpluginPersistentNumber.h"
#include "framework/Sources/prefs/nuvpluginPreferences.h"
#include "framework/core/prefs/Preferences.h"
#include "tests/prefs/PrefsTestSupport.h"

using nuv::core::BoolPref;
using nuv::core::DictionaryPref;
using nuv::core::NumberPref;
using nuv::core::PrefData;
using nuv::core::Preferences;
using nuv::core::StringPref;
using prefs_test::readText;
using prefs_test::TempFolder;
using prefs_test::writeText;

namespace {

// The exact text a new document saves: TAB indentation, a newline after each key before an
// object's brace, members in byte order, SaveCount 1 after the first save, and no trailing
// newline.
const std::string kFreshFile = "{\n\t\"Prefs\":\n\t{\n\t\t\"SaveCount\":1,\n\t\t\"__vn\":0,\n\t\t\"__vs\":\"\"\n\t}\n}";

}  // namespace

TEST(PreferencesFile, MissingFileLoadsAsANewDocumentAndSavesTheFreshLayout)
{
    TempFolder dir;
    Preferences prefs;
    EXPECT_TRUE(prefs.isEmpty());
    // A Preferences object is empty until loaded. Loading a path that does not exist answers true
    // with a new document whose counter is 0.
    ASSERT_TRUE(Preferences::load(dir.file("p.json"), prefs));
    EXPECT_FALSE(prefs.isEmpty());
    EXPECT_EQ(0, prefs.saveCount());
    EXPECT_EQ(0, prefs.versionNumber());
    EXPECT_EQ("", prefs.versionString());
    // The first save writes the counter as 1 and leaves saveCount at 1 in memory.
    ASSERT_TRUE(prefs.save(dir.file("p.json")));
    EXPECT_EQ(kFreshFile, readText(dir.file("p.json")));
    EXPECT_EQ(1, prefs.saveCount());
}

// Load, change, save: TABs, the pretty form, members in byte order, the counter raised by one per
// save, and what the application does not use left as it was.
TEST(PreferencesFile, RoundTripKeepsTheExactLayoutAndForeignMembers)
{
    TempFolder dir;
    std::string path = dir.file("p.json");
    // Compact input with a trailing CRLF, a foreign "Other" member, and "Prefs" keys out of byte
    // order.
    writeText(path, "{\"Other\":[1,{\"k\":\"v\"}],\"Prefs\":{\"SaveCount\":4,\"__vn\":2,\"__vs\":\"b\","
                    "\"name\":\"x\",\"extra\":{},\"ratio\":2.5}}\r\n");
    Preferences prefs;
    ASSERT_TRUE(Preferences::load(path, prefs));
    StringPref name;
    ASSERT_TRUE(prefs.getStringPref("name", name));
    // The new value holds a quote, which must be escaped as \" when written and unescaped when
    // read back.
    ASSERT_TRUE(name.setStringValue("y\"z"));
    BoolPref enabled;
    ASSERT_TRUE(prefs.getOrCreateBoolPref("enabled", true, enabled));
    ASSERT_TRUE(prefs.save(path));
    // The writer's layout: an empty line before an object inside an array, an empty object written
    // as braces around a blank line, no space after colons, and the trailing CRLF dropped.
    // SaveCount goes from 4 to 5.
    std::string expected =
        "{\n"
        "\t\"Other\":\n\t[\n\t\t1,\n\t\t\n\t\t{\n\t\t\t\"k\":\"v\"\n\t\t}\n\t],\n"
        "\t\"Prefs\":\n\t{\n"
        "\t\t\"SaveCount\":5,\n"
        "\t\t\"__vn\":2,\n"
        "\t\t\"__vs\":\"b\",\n"
        "\t\t\"enabled\":true,\n"
        "\t\t\"extra\":\n\t\t{\n\n\t\t},\n"
        "\t\t\"name\":\"y\\\"z\",\n"
        "\t\t\"ratio\":2.5\n"
        "\t}\n"
        "}";
    EXPECT_EQ(expected, readText(path));
    ASSERT_TRUE(prefs.save(path));
    EXPECT_EQ(6, prefs.saveCount());

    Preferences again;
    // A new load sees 6 in the file itself, not only in memory.
    ASSERT_TRUE(Preferences::load(path, again));
    EXPECT_EQ(6, again.saveCount());
    StringPref readBack;
    ASSERT_TRUE(again.getStringPref("name", readBack));
    EXPECT_EQ("y\"z", readBack.stringValue());
}

TEST(PreferencesFile, HandWrittenFileGainsTheDocumentMembers)
{
    TempFolder dir;
    std::string path = dir.file("p.json");
    writeText(path, "{\"Prefs\":{\"a\":1}}");
    Preferences prefs;
    ASSERT_TRUE(Preferences::load(path, prefs));
    std::vector<std::string> keys;
    for (Preferences::Iterator it = prefs.begin(); !it.atEnd(); ++it)
        keys.push_back(it.key());
    // The load adds SaveCount, __vn and __vs to an object that lacks them. Byte order puts 'S'
    // (0x53) before '_' (0x5F) before 'a' (0x61).
    EXPECT_EQ((std::vector<std::string>{"SaveCount", "__vn", "__vs", "a"}), keys);
}

TEST(PreferencesFile, EnabledFlagRoundTripsThroughAFile)
{
    TempFolder dir;
    std::string path = dir.file("p.json");
    {
        Preferences prefs;
        ASSERT_TRUE(Preferences::load(path, prefs));
        BoolPref enabled;
        ASSERT_TRUE(prefs.getOrCreateBoolPref("enabled", true, enabled));
        EXPECT_TRUE(enabled.boolValue());
        ASSERT_TRUE(prefs.save(path));
    }
    // Two TABs deep, because the key sits inside "Prefs".
    EXPECT_NE(std::string::npos, readText(path).find("\t\t\"enabled\":true"));
    Preferences prefs;
    ASSERT_TRUE(Preferences::load(path, prefs));
    BoolPref enabled;
    ASSERT_TRUE(prefs.getBoolPref("enabled", enabled));
    EXPECT_TRUE(enabled.boolValue());
    BoolPref notCreated;
    // The key exists, so getOrCreate answers true and binds to the stored true, ignoring the
    // default false.
    EXPECT_TRUE(prefs.getOrCreateBoolPref("enabled", false, notCreated));
    EXPECT_TRUE(notCreated.boolValue());
}

// Every integer comes back exactly, beyond the 53 bits of a double too.
TEST(PreferencesFile, IntegersKeepTheirExactSixtyFourBitValue)
{
    TempFolder dir;
    std::string path = dir.file("p.json");
    struct Case {
        const char* key;
        long long value;
    } const cases[] = {
        {"a", 9007199254740993LL}, {"b", LLONG_MAX}, {"c", LLONG_MIN}, {"d", -9007199254740993LL}, {"e", 0}};
    {
        Preferences prefs;
        Preferences::load(path, prefs);
        for (Case const& c : cases) {
            NumberPref n;
            ASSERT_TRUE(prefs.getOrCreateIntPref(c.key, c.value, n));
        }
        ASSERT_TRUE(prefs.save(path));
    }
    Preferences prefs;
    Preferences::load(path, prefs);
    for (Case const& c : cases) {
        NumberPref n;
        ASSERT_TRUE(prefs.getNumberPref(c.key, n));
        EXPECT_EQ(c.value, n.intValue()) << c.key;
    }
}

TEST(PreferencesFile, DoublesAreWrittenInFixedNotation)
{
    TempFolder dir;
    std::string path = dir.file("p.json");
    Preferences prefs;
    Preferences::load(path, prefs);
    struct Case {
        const char* key;
        double value;
        const char* written;
    } const cases[] = {{"a", 3.0, "3"}, {"b", 0.1234567890123456, "0.123456789012346"}, {"c", 1e-20, "0"}};
    for (Case const& c : cases) {
        NumberPref n;
        ASSERT_TRUE(prefs.getOrCreateFloatPref(c.key, c.value, n));
    }
    ASSERT_TRUE(prefs.save(path));
    std::string text = readText(path);
    for (Case const& c : cases)
        EXPECT_NE(std::string::npos, text.find(std::string("\"") + c.key + "\":" + c.written)) << c.key;
    Preferences again;
    Preferences::load(path, again);
    NumberPref three;
    ASSERT_TRUE(again.getNumberPref("a", three));
    EXPECT_EQ(3, three.intValue());
    // Because "3" has no point, it loads back as an integer node, not a float.
    EXPECT_FALSE(nuv::core::__accessImpl(three)->__node()->isFloat());
}

// A save goes to a new file that replaces the old one only once it is whole on the disk.
TEST(PreferencesFile, AFailedSaveLeavesTheOldFileAndAnswersFalse)
{
    TempFolder dir;
    std::string path = dir.file("p.json");
    Preferences prefs;
    Preferences::load(path, prefs);
    ASSERT_TRUE(prefs.save(path));
    std::string before = readText(path);
    StringPref big;
    ASSERT_TRUE(prefs.getOrCreateStringPref("big", std::string(256 * 1024, 'x'), big));

    // Writes stop part way once the file reaches the limit.
    struct rlimit old;
    // The file-size limit drops to 64 KB while a 256 KB string is saved. SIGXFSZ is ignored first,
    // so the oversized write fails with an error instead of ending the process.
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &old));
    struct sigaction ignore = {}, previous = {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previous);
    struct rlimit small = old;
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
    bool saved = prefs.save(path);
    // The limit and the handler are restored before any assertion, so a failing check cannot leave
    // them lowered for later tests.
    setrlimit(RLIMIT_FSIZE, &old);
    sigaction(SIGXFSZ, &previous, nullptr);

    EXPECT_FALSE(saved);
    EXPECT_EQ(before, readText(path));
    // ls -A counts every entry but . and .., so a count of 1 means only p.json is left.
    EXPECT_EQ(0, system(("test $(ls -A '" + dir.path + "' | wc -l) -eq 1").c_str())) << "a partial file was left";
    EXPECT_EQ(2, prefs.saveCount());  // raised all the same
    // The next save writes 3, continuing from the counter the failed save raised.
    ASSERT_TRUE(prefs.save(path));
    EXPECT_NE(std::string::npos, readText(path).find("\"SaveCount\":3"));

    // A missing folder also fails, and the counter still rises from 3 to 4.
    EXPECT_FALSE(prefs.save(dir.file("no/such/folder/p.json")));
    EXPECT_EQ(4, prefs.saveCount());
}

// A document nested deeper than the writer goes cannot be saved: the file stays as it was and
// the save says why. One level less is saved and read back.
TEST(PreferencesFile, ASaveThatCannotBeWrittenWholeLeavesTheFile)
{
    TempFolder dir;
    std::string path = dir.file("p.json");
    Preferences prefs;
    Preferences::load(path, prefs);
    DictionaryPref level;
    ASSERT_TRUE(prefs.getOrCreateDictPref("deep", nullptr, level));
    // The root, "Prefs" and "deep" are three of the containers the writer goes down.
    for (unsigned int depth = 3; depth < nuv::json::Node::MaxDepth; ++depth) {
        DictionaryPref inner;
        // Each pass adds a "d" one level deeper and rebinds level to it. After the loop the
        // document holds MaxDepth containers, the deepest the writer accepts.
        ASSERT_TRUE(level.getOrCreateDictMember("d", nullptr, inner));
        level = inner;
    }
    ASSERT_TRUE(prefs.save(path));
    std::string before = readText(path);
    Preferences again;
    Preferences::load(path, again);
    // The file at that depth loads back with counter 1, so the limit depth is also readable.
    EXPECT_EQ(1, again.saveCount());

    DictionaryPref tooDeep;
    // One more level makes MaxDepth + 1 containers, so the save is refused and saveError gives the
    // reason.
    ASSERT_TRUE(level.getOrCreateDictMember("d", nullptr, tooDeep));
    EXPECT_FALSE(prefs.save(path));
    EXPECT_EQ("its settings are nested too deeply to be written", prefs.saveError());
    EXPECT_TRUE(before == readText(path)) << "the file was changed";
    EXPECT_EQ(0, system(("test $(ls -A '" + dir.path + "' | wc -l) -eq 1").c_str())) << "a partial file was left";
}

// The file that could not be read is kept beside the new one under a free name, never over
// another; a blank file holds nothing to keep.
TEST(PreferencesFile, AnUnreadableFileIsKeptUnderAFreeNameBeforeItIsReplaced)
{
    TempFolder dir;
    std::string path = dir.file("p.json");
    struct Case {
        std::string garbage;
        std::string kept;
    } const cases[] = {
        {"{\"Prefs\": oops", path + ".unreadable"},
        {"[1,2,3]", path + ".unreadable-2"},
        {"\xff", path + ".unreadable-3"},
        // An object whose "Prefs" is no object holds no preferences either.
        {"{\"Prefs\": 5, \"Mine\": \"keep me\"}", path + ".unreadable-4"},
        {"{\"Prefs\": null}", path + ".unreadable-5"},
        {"{\"Prefs\": [1]}", path + ".unreadable-6"},
        {"{\"Prefs\": \"x\"}", path + ".unreadable-7"},
        // Preferences followed by anything but blanks are not this file's alone.
        {"{\"Prefs\": {}}{\"Prefs\": {\"a\": 1}}", path + ".unreadable-8"},
        {"{\"Prefs\": {}}\n[1, 2]", path + ".unreadable-9"},
        {"{\"Prefs\": {}}\nUSER=me\n", path + ".unreadable-10"},
        {"{\"Prefs\": {}}\n<<<<<<< HEAD\n{\"Prefs\": {\"a\": 2}}\n=======\n", path + ".unreadable-11"},
    };
    // Every case reuses the same path and no kept copy is ever removed, so each round takes the
    // next free suffix: .unreadable, then .unreadable-2, and so on.
    for (Case const& c : cases) {
        writeText(path, c.garbage);
        Preferences prefs;
        // An unreadable file still loads as a new document with counter 0; the copy is made when
        // saving, not when loading.
        ASSERT_TRUE(Preferences::load(path, prefs));
        EXPECT_EQ(0, prefs.saveCount());
        // Keeping the old file aside must print nothing to standard error.
        testing::internal::CaptureStderr();
        ASSERT_TRUE(prefs.save(path));
        EXPECT_EQ("", testing::internal::GetCapturedStderr());
        EXPECT_EQ(c.kept, prefs.keptAs());
        EXPECT_EQ(c.garbage, readText(c.kept));
        // The new file is the plain fresh layout. Even case 4's "Mine" is not carried over, unlike
        // an object that merely lacks "Prefs", as a later case shows.
        EXPECT_EQ(kFreshFile, readText(path));
        ASSERT_TRUE(prefs.save(path));  // the second save has nothing more to keep
        EXPECT_EQ("", prefs.keptAs());
    }
    // The first round's copy is still whole after all the later rounds.
    EXPECT_EQ("{\"Prefs\": oops", readText(path + ".unreadable"));
    // Blanks alone, or after the preferences, hold nothing more to keep.
    for (std::string const& blank : {std::string(" \n"), std::string("{\"Prefs\": {}}\n \t\f\v\r\n")}) {
        writeText(path, blank);
        Preferences prefs;
        Preferences::load(path, prefs);
        ASSERT_TRUE(prefs.save(path));
        EXPECT_EQ("", prefs.keptAs());
        // Blanks alone, or valid preferences followed only by space, TAB, form feed, vertical tab,
        // CR or LF, are accepted. .unreadable-12, the next free name after the eleven above, never
        // appears.
        EXPECT_NE(0, ::access((path + ".unreadable-12").c_str(), F_OK));
    }
}

// A save writes only what a load reads back, at most 4 MB: settings whose text would be larger
// are not saved, and the file stays as it was.
TEST(PreferencesFile, ASaveWritesNoFileLargerThanALoadReads)
{
    TempFolder dir;
    std::string path = dir.file("p.json");
    // 4u << 20 is 4 MiB, 4,194,304 bytes.
    const std::size_t bound = 4u << 20;
    Preferences prefs;
    Preferences::load(path, prefs);
    StringPref big;
    ASSERT_TRUE(prefs.getOrCreateStringPref("big", "", big));
    ASSERT_TRUE(prefs.save(path));
    std::size_t rest = readText(path).size();
    // The text at the bound to the byte, saved twice over itself and read back.
    std::string atBound(bound - rest, 'x');
    ASSERT_TRUE(big.setStringValue(atBound));
    // Saving twice over a file at the bound shows that the old file counts nothing against the new
    // one and that nothing is kept aside.
    for (int save = 0; save < 2; ++save) {
        ASSERT_TRUE(prefs.save(path)) << prefs.saveError();
        EXPECT_EQ("", prefs.keptAs());
        ASSERT_EQ(bound, readText(path).size());
    }
    std::string before = readText(path);
    Preferences again;
    Preferences::load(path, again);
    // Counter 3: one save with the empty string and two at the bound.
    EXPECT_EQ(3, again.saveCount());
    StringPref readBack;
    ASSERT_TRUE(again.getStringPref("big", readBack));
    EXPECT_TRUE(atBound == readBack.stringValue());

    // One byte over the bound, so both saves are refused with the size message and the file is
    // unchanged.
    ASSERT_TRUE(big.setStringValue(atBound + "x"));
    for (int save = 0; save < 2; ++save) {
        EXPECT_FALSE(prefs.save(path));
        EXPECT_EQ("its settings take more than the 4 MB a preferences file may hold", prefs.saveError());
        EXPECT_TRUE(before == readText(path)) << "the file was changed";
    }
    EXPECT_EQ(0, system(("test $(ls -A '" + dir.path + "' | wc -l) -eq 1").c_str())) << "another file was left";
    Preferences last;
    Preferences::load(path, last);
    // The file's counter is still 3, so neither refused save wrote anything.
    EXPECT_EQ(3, last.saveCount());
}

// A save's new file is named after its host and process: those of a host on this machine that
// has died (a kill during a save) are removed by the next save, others are left alone.
TEST(PreferencesFile, TheNextSaveRemovesWhatADeadHostsSaveLeft)
{
    TempFolder dir;
    std::string path = dir.file("p.json");
    char name[256] = {0};
    // The buffer is zeroed and gethostname gets one byte less, so the name is always terminated.
    ASSERT_EQ(0, ::gethostname(name, sizeof name - 1));
    std::string host;
    for (const char* c = name; *c; ++c)
        host += std::isalnum((unsigned char)*c) || *c == '.' || *c == '_' ? *c : '_';
    // A child that exits at once gives a process id known to be dead once waitpid has reaped it.
    pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    std::string dead = std::to_string(child), alive = std::to_string(::getpid());
    // To be removed: the dead pid with this host, and a name with the dead pid and no host part.
    std::vector<std::string> gone = {"p.json.saving-" + host + "-" + dead + "-1", "p.json.saving-" + dead + "-2"};
    // To be kept: this live process's pid, another host's name even with the dead pid, a name
    // outside the pattern, and a leftover of another file.
    std::vector<std::string> kept = {"p.json.saving-" + host + "-" + alive + "-99",
                                     "p.json.saving-other_host-" + dead + "-1", "p.json.saving-notes",
                                     "q.json.saving-" + host + "-" + dead + "-1"};
    for (auto const* names : {&gone, &kept})
        for (std::string const& n : *names)
            writeText(dir.file(n), "{}");
    Preferences prefs;
    Preferences::load(path, prefs);
    ASSERT_TRUE(prefs.save(path));
    for (std::string const& n : gone)
        EXPECT_NE(0, ::access(dir.file(n).c_str(), F_OK)) << n;
    for (std::string const& n : kept)
        EXPECT_EQ(0, ::access(dir.file(n).c_str(), F_OK)) << n;
}

// A link is kept and the file it leads to is saved; a link to nothing leads to the file made.
TEST(PreferencesFile, ASaveGoesWhereALinkLeads)
{
    TempFolder dir;
    ASSERT_EQ(0, ::mkdir(dir.file("elsewhere").c_str(), 0700));
    std::string path = dir.file("p.json");
    // One target is relative, resolved from the link's folder, and the other absolute; both are
    // tried.
    for (std::string const& target : {std::string("elsewhere/real.json"), dir.file("elsewhere/abs.json")}) {
        ::unlink(path.c_str());
        // The target does not exist yet, so the first load starts a new document and the first
        // save creates the file where the link points.
        ASSERT_EQ(0, ::symlink(target.c_str(), path.c_str()));
        for (int round = 0; round < 2; ++round) {
            Preferences prefs;
            ASSERT_TRUE(Preferences::load(path, prefs));
            ASSERT_TRUE(prefs.save(path));
            // The second round loads what the first saved through the link, so the counter reaches
            // 2.
            EXPECT_EQ(round + 1, prefs.saveCount());
        }
        struct stat st;
        // lstat does not follow the link, so S_ISLNK checks that the link itself survived the save
        // rather than being replaced by a regular file.
        ASSERT_EQ(0, ::lstat(path.c_str(), &st));
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << target;
        EXPECT_NE(std::string::npos, readText(path).find("\"SaveCount\":2")) << target;
    }
}

// An object without "Prefs" holds no preferences: it is kept aside at the first save, and its
// members stay in the file all the same.
TEST(PreferencesFile, AnObjectWithoutPrefsKeepsItsMembers)
{
    TempFolder dir;
    std::string path = dir.file("p.json");
    writeText(path, "{\"Mine\":true}");
    Preferences prefs;
    Preferences::load(path, prefs);
    ASSERT_TRUE(prefs.save(path));
    EXPECT_EQ(path + ".unreadable", prefs.keptAs());
    EXPECT_EQ("{\"Mine\":true}", readText(path + ".unreadable"));
    // "Mine" stays in the new file beside the fresh "Prefs" and ahead of it, since 'M' (0x4D)
    // sorts before 'P' (0x50).
    EXPECT_EQ("{\n\t\"Mine\":true,\n\t\"Prefs\":\n\t{\n\t\t\"SaveCount\":1,\n\t\t\"__vn\":0,\n\t\t\"__vs\":\"\"\n\t}\n}",
              readText(path));
}

// A get-or-create on a key of another kind cannot store its value: it answers false.
TEST(PreferencesFile, GetOrCreateOnAKeyOfAnotherKindAnswersFalse)
{
    TempFolder dir;
    std::string path = dir.file("p.json");
    writeText(path, "{\"Prefs\":{\"n\":\"text\",\"i\":4}}");
    Preferences prefs;
    Preferences::load(path, prefs);
    NumberPref n;
    // "n" holds a string: the handle stays unbound, and the stored text survives the save.
    EXPECT_FALSE(prefs.getOrCreateIntPref("n", 5, n));
    EXPECT_TRUE(n.isEmpty());
    BoolPref b;
    // "i" holds a number, which neither the bool get-or-create nor getBoolPref accepts.
    EXPECT_FALSE(prefs.getOrCreateBoolPref("i", true, b));
    EXPECT_FALSE(prefs.getBoolPref("i", b));
    NumberPref i;
    // The stored 4 wins over the default 9.
    ASSERT_TRUE(prefs.getOrCreateIntPref("i", 9, i));
    EXPECT_EQ(4, i.intValue());
    ASSERT_TRUE(prefs.save(path));
    EXPECT_NE(std::string::npos, readText(path).find("\"n\":\"text\""));
}

TEST(PreferencesFile, AddAndRemoveValues)
{
    TempFolder dir;
    std::string path = dir.file("p.json");
    Preferences prefs;
    Preferences::load(path, prefs);
    StringPref s("v", "s");
    ASSERT_TRUE(prefs.addPref(s));
    StringPref taken("w", "s");
    // A second handle with the same key is refused, and removePref refuses it too, since it is not
    // the stored member.
    EXPECT_FALSE(prefs.addPref(taken));
    EXPECT_FALSE(prefs.removePref(taken));
    EXPECT_FALSE(prefs.addPref(s));  // already a member
    // s stays bound to the member it added, so a later write is what gets saved.
    ASSERT_TRUE(s.setStringValue("later"));
    ASSERT_TRUE(prefs.save(path));
    EXPECT_NE(std::string::npos, readText(path).find("\"s\":\"later\""));

    std::unique_ptr<PrefData> counter;
    ASSERT_TRUE(prefs.getPref("SaveCount", counter));
    EXPECT_EQ(PrefData::NumberPrefType, counter->dataType());
    // Even the counter can be removed, and the next save does not restore it.
    ASSERT_TRUE(prefs.removePref(*counter));
    std::unique_ptr<PrefData> missing(counter.get());
    counter.release();
    // getPref on an absent key answers false and leaves the pointer as it was, still the removed
    // number.
    EXPECT_FALSE(prefs.getPref("nothing", missing));
    EXPECT_EQ(PrefData::NumberPrefType, missing->dataType());
    ASSERT_TRUE(prefs.save(path));
    EXPECT_EQ(std::string::npos, readText(path).find("SaveCount"));

    s.setKey("renamed");
    // After setKey, removePref with s answers false.
    EXPECT_FALSE(prefs.removePref(s));
}

TEST(PreferencesHandle, CopiesShareAndReloadMovesOnlyOneHandle)
{
    TempFolder dir;
    std::string path = dir.file("p.json");
    Preferences first;
    Preferences::load(path, first);
    BoolPref flag;
    ASSERT_TRUE(first.getOrCreateBoolPref("flag", true, flag));
    ASSERT_TRUE(first.save(path));
    // The copy shares first's document: first's second save shows in second's counter as 2.
    Preferences second(first);
    ASSERT_TRUE(first.save(path));
    EXPECT_EQ(2, second.saveCount());

    ASSERT_TRUE(flag.setBoolValue(false));  // in memory only
    // reload moves only first to a new document read from the file, where flag is still true.
    ASSERT_TRUE(first.reload(path));
    EXPECT_FALSE(flag.boolValue());  // bound before the reload: the old document's value
    BoolPref fresh;
    ASSERT_TRUE(first.getBoolPref("flag", fresh));
    EXPECT_TRUE(fresh.boolValue());
    // fresh and flag belong to different documents, so they are not equal.
    EXPECT_FALSE(fresh == flag);
    BoolPref old;
    ASSERT_TRUE(second.getBoolPref("flag", old));
    // second still holds the old document, so its flag is the same as the one bound before the
    // reload.
    EXPECT_TRUE(old == flag);
    EXPECT_EQ(2, second.saveCount());

    Preferences empty;
    // A Preferences never loaded refuses saves, version changes and get-or-create, and its counter
    // stays at 0.
    EXPECT_FALSE(empty.save(path));
    EXPECT_EQ(0, empty.saveCount());
    EXPECT_FALSE(empty.setVersionNumber(1));
    BoolPref untouched;
    EXPECT_FALSE(empty.getOrCreateBoolPref("x", true, untouched));
    EXPECT_TRUE(untouched.isEmpty());
}

TEST(PreferencesIterator, WalksKeysInByteOrder)
{
    TempFolder dir;
    Preferences empty;
    EXPECT_TRUE(empty.begin().atEnd());
    // An empty document's begin is already at its end and equals an iterator built on it.
    EXPECT_TRUE(empty.begin() == Preferences::Iterator(empty));

    Preferences prefs;
    Preferences::load(dir.file("p.json"), prefs);
    Preferences::Iterator it = prefs.begin();
    std::vector<std::string> keys;
    for (; !it.atEnd(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ((std::vector<std::string>{"SaveCount", "__vn", "__vs"}), keys);
    // At the end the key is empty and value gives no handle.
    EXPECT_EQ("", it.key());
    EXPECT_FALSE(it.value());

    Preferences::Iterator a = prefs.begin();
    // Post-increment hands back the old position and moves a on to "__vn"; the pre-decrement below
    // brings it back to "SaveCount".
    Preferences::Iterator b = a++;
    EXPECT_TRUE(b == prefs.begin());
    EXPECT_TRUE(a != b);
    EXPECT_EQ("__vn", a.key());
    --a;
    EXPECT_TRUE(a == b);
    std::unique_ptr<PrefData> v = a.value();
    ASSERT_TRUE(v);
    EXPECT_EQ(PrefData::NumberPrefType, v->dataType());
    // The value handle carries its member's key.
    EXPECT_EQ("SaveCount", v->key());
}
