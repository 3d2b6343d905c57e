/*
 * Tests the nuv::core::files helpers that look at single files and folders, using files the
 * fixture lays out in its temporary root. The helpers covered are the existence check, which drops
 * surrounding blanks and trailing separators, size and full mode word, text reading with carriage
 * returns dropped and a final line feed added, text writing byte for byte, and folder listing. The
 * last test calls nuv::utils::readRegularFile directly. It shows how the result kind, bytes, stat
 * and error are filled for a regular file, a pipe, a missing path, and a file whose size reads as
 * zero.
 */
#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/core/foundation/Files.h"
#include "framework/utils/Files.h"
#include "tests/files/FilesFixture.h"

namespace files = nuv::core::files;

// Both links have absolute targets inside the root, one at a real file and one at a name never
// made, so a dangling link is expected to count as absent while a live one counts as present.
TEST_F(FilesTest, ExistsCleansBlanksAndTrailingSeparators)
{
    write(path("f.txt"), "x");
    ASSERT_EQ(0, ::symlink(path("f.txt").c_str(), path("good").c_str()));
    ASSERT_EQ(0, ::symlink(path("gone").c_str(), path("dangling").c_str()));
    struct Case {
        std::string p;
        bool expected;
    } cases[] = {
        {" " + root + "/ ", true},
        {root + "\\", true},
        {"\t" + root + "//\\\n", true},
        {" \v\f" + path("f.txt") + "\r\n", true},
        {path("good"), true},
        {path("dangling"), false},
        {path("missing"), false},
        {"/", false},
        {"", false},
        {" \t\r\n ", false},
    };
    // On failure the path is printed between brackets so that blanks and line breaks in it can be
    // seen.
    for (auto const& c : cases)
        EXPECT_EQ(c.expected, files::exists(c.p)) << "[" << c.p << "]";
    // The working function takes the path as it is.
    EXPECT_FALSE(nuv::utils::fileExists(" " + root));
}

// getSize answers -1 for a missing path; getPermissions hands back st_mode whole, type bits
// included, so 0644 on a file reads back as 0100644 and 0755 on a folder as 040755.
TEST_F(FilesTest, SizeAndPermissionsReportTheWholeModeWord)
{
    write(path("five"), "12345");
    ::chmod(path("five").c_str(), 0644);
    ::mkdir(path("dir").c_str(), 0755);
    EXPECT_EQ(5, files::getSize(path("five")));
    EXPECT_EQ(-1, files::getSize(path("missing")));

    unsigned short mode = 0;
    EXPECT_TRUE(files::getPermissions(path("five"), mode));
    EXPECT_EQ(0100644, mode);
    EXPECT_TRUE(files::getPermissions(path("dir"), mode));
    EXPECT_EQ(040755, mode);
    // The output is set to a nonzero value first, so the check after the failed call proves the
    // call clears it rather than leaving it as it was.
    mode = 0123;
    EXPECT_FALSE(files::getPermissions(path("missing"), mode));
    EXPECT_EQ(0, mode);
}

TEST_F(FilesTest, TextReadingKeepsLineFeedsOnly)
{
    // Every carriage return is dropped, not only those in CRLF pairs ("a\rb\r" gives "ab\n"), a
    // last line without a line feed gets one, a text already ending in one gets none more, and a
    // NUL byte, built with an explicit length so it stays inside the string, is kept.
    struct Case {
        std::string bytes;
        std::string expected;
    } cases[] = {
        {"a\r\nb", "a\nb\n"},
        {"a\rb\r", "ab\n"},
        {"a\n", "a\n"},
        {"\n\n", "\n\n"},
        {"one\r\n\r\ntwo\r\n", "one\n\ntwo\n"},
        {std::string("n\0l", 3), std::string("n\0l\n", 4)},
        {"", ""},
    };
    // The same file is written again for each case; the fixture's write truncates, so no bytes of
    // an earlier case remain.
    for (auto const& c : cases) {
        write(path("t"), c.bytes);
        EXPECT_EQ(c.expected, files::getTextContents(path("t"))) << "[" << c.bytes << "]";
    }
    EXPECT_EQ("", files::getTextContents(path("missing")));
    // A folder gives an empty string, as a missing path does.
    EXPECT_EQ("", files::getTextContents(root));
}

// Writing "x" over a longer content must leave no tail. CRLF stays on disk as given, while reading
// the same file back through getTextContents adds the final line feed. The new file's mode is
// expected to be 0100644 under the fixture's 022 mask. An empty string still makes the file, and a
// missing parent or a folder as target answers false.
TEST_F(FilesTest, TextWritingStoresBytesAsGiven)
{
    write(path("t"), "a much longer old content");
    EXPECT_TRUE(files::setTextContents(path("t"), "x"));
    EXPECT_EQ("x", read(path("t")));
    EXPECT_EQ("x\n", files::getTextContents(path("t")));

    EXPECT_TRUE(files::setTextContents(path("crlf"), "a\r\nb"));
    EXPECT_EQ("a\r\nb", read(path("crlf")));
    EXPECT_EQ(0100644u, modeOf(path("crlf")));

    EXPECT_TRUE(files::setTextContents(path("empty"), ""));
    EXPECT_TRUE(present(path("empty")));
    EXPECT_FALSE(files::setTextContents(path("no/such/folder"), "x"));
    EXPECT_FALSE(files::setTextContents(root, "x"));
}

// The write is taken in by the buffer and fails only when the data is pushed out at closing; such
// a failure must not be answered as success.
TEST_F(FilesTest, TextWritingReportsAFailureAtClosing)
{
    if (!present("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    EXPECT_FALSE(files::setTextContents("/dev/full", "x"));
    // One byte waits in the stream buffer until closing, while a hundred thousand bytes may
    // already fail during the write itself; either path must answer false.
    EXPECT_FALSE(files::setTextContents("/dev/full", std::string(100000, 'x')));
}

// The list starts with "kept" to show that filesInDirectory appends rather than replacing, and
// only the entries after it are sorted, since listing order is not fixed. A hidden file, a
// dangling link and a subfolder are all named. A plain file or a missing path answers false and
// adds nothing.
TEST_F(FilesTest, ListingNamesEveryEntryButDots)
{
    std::filesystem::create_directories(path("d/sub"));
    write(path("d/.hidden"), "");
    write(path("d/a"), "");
    ASSERT_EQ(0, ::symlink("nowhere", path("d/link").c_str()));

    std::vector<std::string> names{"kept"};
    EXPECT_TRUE(files::filesInDirectory(path("d"), names));
    std::sort(names.begin() + 1, names.end());
    EXPECT_EQ((std::vector<std::string>{"kept", ".hidden", "a", "link", "sub"}), names);

    names.clear();
    EXPECT_FALSE(files::filesInDirectory(path("d/a"), names));
    EXPECT_FALSE(files::filesInDirectory(path("missing"), names));
    EXPECT_TRUE(names.empty());
}

// A bounded read answers the file to one byte past the bound, whatever size the file claims, and
// never blocks on or reads what is not a regular file.
TEST_F(FilesTest, ABoundedReadStopsOneBytePastTheBound)
{
    using nuv::utils::FileRead;
    write(path("ten"), "0123456789");
    // Opening a named pipe for reading would wait for a writer, so this entry checks that
    // readRegularFile answers NotRegular without blocking.
    ASSERT_EQ(0, ::mkfifo(path("pipe").c_str(), 0600));
    struct Case {
        std::string path;
        std::size_t bound;
        FileRead read;
        std::string bytes;
    } const cases[] = {
        {path("ten"), 10, FileRead::Read, "0123456789"},
        {path("ten"), 100, FileRead::Read, "0123456789"},
        {path("ten"), 4, FileRead::Read, "01234"},
        {path("ten"), 0, FileRead::Read, "0"},
        {path("pipe"), 10, FileRead::NotRegular, ""},
        {path("missing"), 10, FileRead::NotOpened, ""},
    };
    for (Case const& c : cases) {
        // bytes starts as "old" to show that every result replaces it, the empty ones for the pipe
        // and the missing path included.
        std::string bytes = "old";
        struct stat st = {};
        int error = 0;
        // With bound 4 the answer is "01234", one byte past; with bound 0 it is "0"; a bound at or
        // above ten gives the whole file. st is filled for what was opened and stays zeroed when
        // opening fails, and error is set, here to ENOENT, only then.
        EXPECT_EQ(c.read, nuv::utils::readRegularFile(c.path, c.bound, bytes, st, error)) << c.path << " " << c.bound;
        EXPECT_EQ(c.bytes, bytes) << c.path << " " << c.bound;
        EXPECT_EQ(c.read == FileRead::NotOpened ? ENOENT : 0, error) << c.path;
        EXPECT_EQ(c.read == FileRead::NotOpened ? 0 : c.read == FileRead::Read ? 10 : 0, st.st_size) << c.path;
    }
    // A file that says it is empty and is not: read to its end all the same.
    std::string status;
    struct stat st = {};
    int error = 0;
    // /proc/self/status reports size 0 through stat, yet under a one-mebibyte bound the read goes
    // on to the end: the text starts with "Name:", holds a "Pid:" line and ends in a line feed.
    ASSERT_EQ(FileRead::Read, nuv::utils::readRegularFile("/proc/self/status", 1 << 20, status, st, error));
    EXPECT_EQ(0, st.st_size);
    EXPECT_EQ(0u, status.find("Name:"));
    EXPECT_NE(std::string::npos, status.find("\nPid:"));
    EXPECT_EQ('\n', status.back());
}
