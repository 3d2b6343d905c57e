/*
 * Tests the folder-level operations of nuv::core::files in the fixture's temporary root. These are
 * making folders with an exact mode, copying bytes, moving an entry into a folder, renaming within
 * a folder, moving to the trash under the data folder, and the workspace move operation. Moves and
 * renames never replace an existing entry, and a refused call leaves source and destination as
 * they were. One test crosses to /dev/shm when that lies on another file system.
 */
#include <sys/stat.h>
#include <unistd.h>

#include "framework/core/foundation/Files.h"
#include "platform/appkit/NSArray.h"
#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/appkit/NSWorkspace.h"
#include "tests/files/FilesFixture.h"

namespace files = nuv::core::files;

// makeDirectory must give exactly the bits asked for whatever the mask: 0750 under mask 0777, 0770
// under 027, and 01777 under 022 with the sticky bit kept. The mask read back afterwards must
// equal the one set, so any change the call makes to it is undone. The counter gives each case its
// own folder, d0, d1 and so on.
TEST_F(FilesTest, MakeDirectoryGivesTheRequestedModeUnderAnyMask)
{
    struct Case {
        mode_t mask;
        unsigned short mode;
    } cases[] = {{0, 0777}, {022, 0777}, {077, 0777}, {0777, 0750}, {027, 0770}, {022, 01777}};
    int n = 0;
    for (auto const& c : cases) {
        std::string dir = path("d" + std::to_string(n++));
        ::umask(c.mask);
        EXPECT_TRUE(files::makeDirectory(dir, c.mode));
        // umask answers the mask in force while setting 022 again for the checks that follow.
        mode_t maskAfter = ::umask(022);
        EXPECT_EQ(c.mask, maskAfter) << "the mask is put back";
        EXPECT_EQ(040000u | c.mode, modeOf(dir)) << std::oct << c.mask;
    }
    // d0 was made 0777 under mask 0; asking for 0700 on it answers true and leaves the mode alone.
    EXPECT_TRUE(files::makeDirectory(path("d0"), 0700)) << "an existing folder is success";
    EXPECT_EQ(040777u, modeOf(path("d0"))) << "and is left as it was";
    // Missing parents are not made, so nothing named "no" may appear.
    EXPECT_FALSE(files::makeDirectory(path("no/such/parent/child"), 0777));
    EXPECT_FALSE(present(path("no")));
}

// A plain file where the folder should be is not a folder: answering success would have callers
// write into a folder that does not exist.
TEST_F(FilesTest, MakeDirectoryFailsOverAPlainFile)
{
    write(path("plain"), "keep");
    EXPECT_FALSE(files::makeDirectory(path("plain"), 0777));
    EXPECT_EQ("keep", read(path("plain")));

    ::mkdir(path("real").c_str(), 0755);
    ASSERT_EQ(0, ::symlink(path("real").c_str(), path("linked").c_str()));
    EXPECT_TRUE(files::makeDirectory(path("linked"), 0777)) << "a link to a folder is a folder";
}

// 300000 bytes of i*7 run through every byte value, NUL included. The source is 0600 while the new
// copy is expected at 0100644, so the copy takes the default mode, not the source's. Copying over
// a longer file must truncate it, and an empty source must empty the destination.
TEST_F(FilesTest, CopyDuplicatesTheBytes)
{
    std::string bytes;
    for (int i = 0; i < 300000; ++i)
        bytes.push_back(static_cast<char>(i * 7));
    write(path("src"), bytes);
    ::chmod(path("src").c_str(), 0600);
    write(path("dst"), "old content that is much longer than nothing");
    EXPECT_TRUE(files::copy(path("src"), path("dst")));
    EXPECT_EQ(bytes, read(path("dst")));
    EXPECT_TRUE(files::copy(path("src"), path("new")));
    EXPECT_EQ(bytes, read(path("new")));
    EXPECT_EQ(0100644u, modeOf(path("new"))) << "default permissions, not the source's";

    write(path("empty"), "");
    EXPECT_TRUE(files::copy(path("empty"), path("dst")));
    EXPECT_EQ("", read(path("dst")));

    // Onto itself (directly or through a link) the file keeps its bytes.
    ASSERT_EQ(0, ::symlink(path("src").c_str(), path("alias").c_str()));
    // alias is a link to src, so both names lead to one file; the copy must not empty that file
    // before it has read it.
    EXPECT_TRUE(files::copy(path("src"), path("alias")));
    EXPECT_EQ(bytes, read(path("src")));
}

TEST_F(FilesTest, CopyFailureLeavesTheDestinationAlone)
{
    write(path("dst"), "untouched");
    // A missing source leaves the existing destination's bytes in place, and a destination in a
    // missing folder answers false.
    EXPECT_FALSE(files::copy(path("missing"), path("dst")));
    EXPECT_EQ("untouched", read(path("dst")));
    write(path("src"), "x");
    EXPECT_FALSE(files::copy(path("src"), path("no/such/dst")));
}

// Reading a folder opens but yields nothing, and a full device takes no bytes: both are short
// transfers and must be reported.
TEST_F(FilesTest, CopyReportsShortReadsAndWrites)
{
    write(path("dst"), "untouched");
    ::mkdir(path("dir").c_str(), 0755);
    EXPECT_FALSE(files::copy(path("dir"), path("dst")));
    EXPECT_EQ("untouched", read(path("dst")));

    if (!present("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    // A large copy and a one-byte copy onto the full device must both answer false.
    write(path("src"), std::string(100000, 'x'));
    EXPECT_FALSE(files::copy(path("src"), "/dev/full"));
    write(path("small"), "x");
    EXPECT_FALSE(files::copy(path("small"), "/dev/full"));
}

// move takes a destination folder and keeps the entry's own last name, so "a/b.txt" into "c"
// becomes "c/b.txt". Trailing slashes on either side are accepted, and a whole tree moves with its
// inner content.
TEST_F(FilesTest, MovePutsTheEntryIntoTheFolder)
{
    std::filesystem::create_directories(path("a/tree/inner"));
    std::filesystem::create_directories(path("c"));
    write(path("a/b.txt"), "b");
    write(path("a/tree/inner/leaf"), "leaf");

    EXPECT_TRUE(files::move(path("a/b.txt"), path("c")));
    EXPECT_EQ("b", read(path("c/b.txt")));
    EXPECT_FALSE(present(path("a/b.txt")));
    EXPECT_TRUE(files::move(path("a/tree/"), path("c/")));
    EXPECT_EQ("leaf", read(path("c/tree/inner/leaf")));
    EXPECT_FALSE(present(path("a/tree")));
}

TEST_F(FilesTest, MoveRefusesWithoutTouchingAnything)
{
    std::filesystem::create_directories(path("a"));
    std::filesystem::create_directories(path("c"));
    write(path("a/b.txt"), "new");
    write(path("c/b.txt"), "old");
    // The refusals are an entry of the same name already in the destination, an empty source or
    // destination, a missing destination folder, a missing source, and a folder into itself. After
    // all of them both files still hold their bytes.
    EXPECT_FALSE(files::move(path("a/b.txt"), path("c"))) << "nothing is replaced";
    EXPECT_FALSE(files::move("", path("c")));
    EXPECT_FALSE(files::move(path("a/b.txt"), ""));
    EXPECT_FALSE(files::move(path("a/b.txt"), path("missing")));
    EXPECT_FALSE(files::move(path("a/none"), path("c")));
    EXPECT_FALSE(files::move(path("a"), path("a"))) << "a folder into itself";
    EXPECT_EQ("new", read(path("a/b.txt")));
    EXPECT_EQ("old", read(path("c/b.txt")));
}

// rename takes a path and a bare new name in the same folder, so "a/b.txt" with "c.txt" becomes
// "a/c.txt". An existing target, an empty name, an empty path or a missing source answers false,
// and both files keep their bytes.
TEST_F(FilesTest, RenameKeepsTheEntryInItsFolder)
{
    std::filesystem::create_directories(path("a/sub"));
    write(path("a/b.txt"), "b");
    EXPECT_TRUE(files::rename(path("a/b.txt"), "c.txt"));
    EXPECT_EQ("b", read(path("a/c.txt")));
    EXPECT_FALSE(present(path("a/b.txt")));

    write(path("a/d.txt"), "d");
    EXPECT_FALSE(files::rename(path("a/d.txt"), "c.txt")) << "nothing is replaced";
    EXPECT_FALSE(files::rename(path("a/d.txt"), ""));
    EXPECT_FALSE(files::rename("", "e.txt"));
    EXPECT_FALSE(files::rename(path("a/none"), "e.txt"));
    EXPECT_EQ("b", read(path("a/c.txt")));
    EXPECT_EQ("d", read(path("a/d.txt")));
}

// A new name is a name: with "/" in it the entry would leave its folder.
TEST_F(FilesTest, RenameRefusesANameWithASlash)
{
    std::filesystem::create_directories(path("a/sub"));
    write(path("a/b.txt"), "b");
    // The names would reach a subfolder, the parent, the root, or end in a separator; after each
    // refusal the file is still where it was.
    for (std::string name : {"sub/b.txt", "../b.txt", "/b.txt", "c/"}) {
        EXPECT_FALSE(files::rename(path("a/b.txt"), name)) << name;
        EXPECT_EQ("b", read(path("a/b.txt")));
    }
    EXPECT_FALSE(present(path("a/sub/b.txt")));
    EXPECT_FALSE(present(path("b.txt")));
}

// A bare name lives in the current folder; the rename must stay there and not reach the root.
TEST_F(FilesTest, RenameOfABareNameStaysInTheCurrentFolder)
{
    write(path("b.txt"), "b");
    ASSERT_EQ(0, ::chdir(root.c_str()));
    EXPECT_TRUE(files::rename("b.txt", "c.txt"));
    EXPECT_EQ("b", read(path("c.txt")));
    // "/c.txt" would be the result if the empty folder part of a bare name were taken as the root.
    EXPECT_FALSE(present("/c.txt"));
}

// The trash holds the entry under files and a .trashinfo note under info, below the data folder's
// Trash. The note's Path line percent-encodes the original path, so a space becomes %20 and %
// becomes %25. A second entry of the same name gets ".2", with its note named to match, and the
// first stays. An empty path, a path ending in "..", and "/" are refused without touching the
// parent. A missing path answers false and leaves no note.
TEST_F(FilesTest, TrashKeepsEveryEntryAndWhereItCameFrom)
{
    std::filesystem::create_directories(path("a/folder"));
    write(path("a/b c%.txt"), "first");
    EXPECT_TRUE(files::moveToTrash(path("a/b c%.txt")));
    EXPECT_FALSE(present(path("a/b c%.txt")));
    EXPECT_EQ("first", read(path("data/Trash/files/b c%.txt")));
    std::string note = read(path("data/Trash/info/b c%.txt.trashinfo"));
    EXPECT_NE(std::string::npos, note.find("[Trash Info]\nPath=" + root + "/a/b%20c%25.txt\nDeletionDate="))
        << note;

    write(path("a/b c%.txt"), "second");
    EXPECT_TRUE(files::moveToTrash(path("a/b c%.txt")));
    EXPECT_EQ("first", read(path("data/Trash/files/b c%.txt")));
    EXPECT_EQ("second", read(path("data/Trash/files/b c%.txt.2")));
    EXPECT_TRUE(present(path("data/Trash/info/b c%.txt.2.trashinfo")));

    EXPECT_TRUE(files::moveToTrash(path("a/folder/")));
    EXPECT_TRUE(present(path("data/Trash/files/folder")));
    EXPECT_FALSE(present(path("a/folder")));

    EXPECT_FALSE(files::moveToTrash(""));
    EXPECT_FALSE(files::moveToTrash(path("a/..")));
    EXPECT_FALSE(files::moveToTrash("/"));
    EXPECT_TRUE(present(path("a")));
    EXPECT_FALSE(files::moveToTrash(path("a/missing")));
    EXPECT_FALSE(present(path("data/Trash/info/missing.trashinfo")));
}

// With XDG_DATA_HOME unset, the trash goes under HOME's .local/share, here the fixture's home
// folder.
TEST_F(FilesTest, TrashFallsBackToTheHomeDataFolder)
{
    ::unsetenv("XDG_DATA_HOME");
    write(path("x"), "x");
    EXPECT_TRUE(files::moveToTrash(path("x")));
    EXPECT_EQ("x", read(path("home/.local/share/Trash/files/x")));
}

// The workspace call takes an operation name, a source folder, a destination folder and names
// inside the source. It sets the tag to -1 for an operation it refuses, "copy" here, and to 0
// after the move, which puts "x" into home.
TEST_F(FilesTest, WorkspaceRefusesUnknownOperationsAndReportsItsTag)
{
    NSAutoreleasePool* pool = NSAutoreleasePool::push();
    write(path("x"), "x");
    NSArray* names = NSArray::arrayWithObject(NSString::stringWithUTF8String("x"));
    NSString* folder = NSString::stringWithUTF8String(root.c_str());
    NSString* target = NSString::stringWithUTF8String(path("home").c_str());
    NSInteger tag = 5;
    EXPECT_FALSE(NSWorkspace::sharedWorkspace()->performFileOperation_source_destination_files_tag(
        NSString::stringWithUTF8String("copy"), folder, target, names, &tag));
    EXPECT_EQ(-1, tag);
    EXPECT_TRUE(NSWorkspace::sharedWorkspace()->performFileOperation_source_destination_files_tag(
        NSWorkspaceMoveOperation, folder, target, names, &tag));
    EXPECT_EQ(0, tag);
    EXPECT_TRUE(present(path("home/x")));
    pool->drain();
}

// Between file systems a move copies the whole entry (links as links) and removes the original.
TEST_F(FilesTest, MoveAcrossFileSystems)
{
    // The pid in the name keeps concurrent runs apart. The test is skipped unless /dev/shm exists
    // on a device other than the root's, since otherwise the move would not cross file systems.
    std::string other = "/dev/shm/nuvfiles." + std::to_string(::getpid());
    struct stat here;
    struct stat there;
    if (::stat("/dev/shm", &there) != 0 || ::stat(root.c_str(), &here) != 0 || here.st_dev == there.st_dev)
        GTEST_SKIP() << "no second file system at hand";
    ASSERT_EQ(0, ::mkdir(other.c_str(), 0700));
    std::filesystem::create_directories(path("a/tree/inner"));
    write(path("a/tree/inner/leaf"), "leaf");
    // The link target is relative, so it still resolves after the tree moves; the checks that
    // follow confirm it arrives as a link and not as a copy of the leaf.
    ASSERT_EQ(0, ::symlink("inner/leaf", path("a/tree/link").c_str()));
    write(path("a/file"), "file");

    EXPECT_TRUE(files::move(path("a/tree"), other));
    EXPECT_TRUE(files::move(path("a/file"), other));
    EXPECT_EQ("leaf", read(other + "/tree/inner/leaf"));
    EXPECT_EQ("leaf", read(other + "/tree/link"));
    EXPECT_TRUE(std::filesystem::is_symlink(other + "/tree/link"));
    EXPECT_EQ("file", read(other + "/file"));
    EXPECT_FALSE(present(path("a/tree")));
    EXPECT_FALSE(present(path("a/file")));

    write(path("a/file"), "again");
    EXPECT_FALSE(files::move(path("a/file"), other)) << "nothing is replaced there either";
    EXPECT_EQ("file", read(other + "/file"));
    EXPECT_EQ("again", read(path("a/file")));
    // This folder lies outside the root, so the fixture's TearDown would not remove it.
    std::filesystem::remove_all(other);
}
