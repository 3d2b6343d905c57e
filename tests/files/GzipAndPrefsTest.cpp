/*
 * Tests ungzip on files compressed here with zlib. It also tests the preferences folder path taken
 * from XDG_CONFIG_HOME or HOME, and the NSString methods that split off a path's last component.
 * Each TEST_F runs in the fixture's temporary root with its variables pointed there.
 */
#include <boost/iostreams/filter/gzip.hpp>
#include <sys/stat.h>
#include <zlib.h>

#include "framework/core/foundation/Files.h"
#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/appkit/NSString.h"
#include "tests/files/FilesFixture.h"

namespace files = nuv::core::files;

namespace {

// Writes the bytes as a gzip file at level 9; a failed assert returns from this helper only, so
// the calling test goes on.
void gzipFile(std::string const& p, std::string const& bytes)
{
    gzFile gz = gzopen(p.c_str(), "wb9");
    ASSERT_NE(nullptr, gz);
    ASSERT_EQ(static_cast<int>(bytes.size()), gzwrite(gz, bytes.data(), static_cast<unsigned>(bytes.size())));
    ASSERT_EQ(Z_OK, gzclose(gz));
}

}  // namespace

TEST_F(FilesTest, UngzipRestoresTheBytes)
{
    // Fifty thousand lines mix CRLF with a NUL before a line feed, so the output must match byte
    // for byte. The size check confirms the file really holds compressed data, and writing over a
    // longer file must replace it whole.
    std::string bytes;
    for (int i = 0; i < 50000; ++i)
        bytes += "line " + std::to_string(i) + (i % 3 ? "\r\n" : std::string("\0\n", 2));
    gzipFile(path("data.gz"), bytes);
    ASSERT_NE(bytes.size(), static_cast<size_t>(files::getSize(path("data.gz"))));
    write(path("out"), "older and longer content than nothing at all");
    EXPECT_TRUE(files::ungzip(path("data.gz"), path("out")));
    EXPECT_EQ(bytes, read(path("out")));

    gzipFile(path("empty.gz"), "");
    EXPECT_TRUE(files::ungzip(path("empty.gz"), path("out")));
    EXPECT_EQ("", read(path("out")));
}

TEST_F(FilesTest, UngzipFailures)
{
    EXPECT_FALSE(files::ungzip(path("missing.gz"), path("out")));
    EXPECT_TRUE(present(path("out"))) << "the destination is made first and stays, empty";
    EXPECT_EQ("", read(path("out")));

    gzipFile(path("data.gz"), "abc");
    EXPECT_FALSE(files::ungzip(path("data.gz"), path("no/such/out")));

    // Not gzip data: the decompressor's own error reaches the caller.
    write(path("plain"), "this is not gzip data at all");
    EXPECT_THROW(files::ungzip(path("plain"), path("out")), boost::iostreams::gzip_error);
}

// platformPrefsPath joins the config folder and the name, and with create false it makes nothing.
// With create true under mask 077 the folder comes out 040770, so its mode does not follow the
// mask, and a second call with the folder in place answers the same path.
TEST_F(FilesTest, PreferencesPathFollowsTheConfigFolder)
{
    std::string p = files::platformPrefsPath("Kelvara", false);
    EXPECT_EQ(path("config/Kelvara"), p);
    EXPECT_FALSE(present(p)) << "nothing is made without create";

    ::umask(077);
    EXPECT_EQ(p, files::platformPrefsPath("Kelvara", true));
    EXPECT_EQ(040770u, modeOf(p));
    EXPECT_EQ(p, files::platformPrefsPath("Kelvara", true)) << "again, with the folder in place";

    // Without XDG_CONFIG_HOME (or with a relative one) the folder is .config in the home folder.
    std::filesystem::create_directories(path("home/.config"));
    for (const char* config : {static_cast<const char*>(nullptr), "relative/config"}) {
        if (config)
            ::setenv("XDG_CONFIG_HOME", config, 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(path("home/.config/X"), files::platformPrefsPath("X", false));
    }
}

// A config folder that does not exist gives an empty path and is not made even with create; with
// neither variable set the answer is empty too.
TEST_F(FilesTest, PreferencesPathIsEmptyWithoutAPreferencesFolder)
{
    ::setenv("XDG_CONFIG_HOME", path("absent").c_str(), 1);
    EXPECT_EQ("", files::platformPrefsPath("X", true));
    EXPECT_FALSE(present(path("absent")));
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("HOME");
    EXPECT_EQ("", files::platformPrefsPath("X", false));
}

// A trailing slash is dropped before splitting, "/" is both its own last component and folder, a
// bare name has an empty folder, a doubled slash counts as one, and multibyte UTF-8 components
// come back whole.
TEST(NSStringPaths, LastComponentAndItsFolder)
{
    NSAutoreleasePool* pool = NSAutoreleasePool::push();
    struct Case {
        const char* path;
        const char* last;
        const char* folder;
    } cases[] = {
        {"/tmp/scratch.tiff", "scratch.tiff", "/tmp"},
        {"/tmp/lock/", "lock", "/tmp"},
        {"/tmp/", "tmp", "/"},
        {"/tmp", "tmp", "/"},
        {"/", "/", "/"},
        {"scratch", "scratch", ""},
        {"a//b", "b", "a"},
        {"", "", ""},
        {"/d\xC3\xA9j\xC3\xA0/\xF0\x9F\x93\x84", "\xF0\x9F\x93\x84", "/d\xC3\xA9j\xC3\xA0"},
    };
    for (auto const& c : cases) {
        NSString* s = NSString::stringWithUTF8String(c.path);
        EXPECT_STREQ(c.last, s->lastPathComponent()->UTF8String()) << c.path;
        EXPECT_STREQ(c.folder, s->stringByDeletingLastPathComponent()->UTF8String()) << c.path;
    }
    pool->drain();
}

TEST_F(FilesTest, UngzipIntoAFullDeviceIsNoSuccess)
{
    if (!present("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    gzipFile(path("data.gz"), "abc");
    // The full device takes none of the output, and that must not be answered as success.
    EXPECT_FALSE(files::ungzip(path("data.gz"), "/dev/full"));
}
