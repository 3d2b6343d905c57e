#pragma once
// What is at a lock path, and the file operations on it that never block, never read without
// bound, never follow a link into anything but a regular file and never remove or replace a file
// other than the one they were shown.
#include <sys/types.h>

#include <ctime>
#include <memory>
#include <string>

namespace vesk {

class LockFile {
public:
    enum Kind {
        Nothing,     // no entry at the path, or a name that cannot exist
        Regular,     // a regular file, read whole (at most maxBytes)
        Folder,      // a folder, or a link to one
        Unreadable,  // a regular file this user may not read
        Special,     // a pipe, device or socket, or a link to one
        Dangling,    // a symbolic link that names nothing (or a loop of links)
        TooLarge,    // a regular file larger than any lock; bytes holds its beginning
        Failed,      // could not be looked at
    };

    enum Result {
        Written,     // the new line is in place
        Exists,      // something was already there (create) or is there now (replace): left alone
        NotWritten,  // the folder refused it; error tells why
    };

    // A lock line is a user name, a file name and a date: a few hundred bytes.
    static const size_t maxBytes = 4096;

    // Set-aside names path.unreadable-1 to -asideNames are tried before giving up.
    static const int asideNames = 999;

    // Looks at the path without blocking: a link is followed only to see what it names, and only
    // a regular file is opened and read, never beyond maxBytes + 1.
    static LockFile inspect(std::string const& path);

    // How long an empty file counts as a lock still being written by a host without hard links.
    static const int settleMilliseconds = 3000;

    // As inspect, but an empty file younger than a few seconds is a lock being written by a host
    // without hard links: it is looked at again until it holds its line or is old enough to be
    // something else.
    static LockFile inspectSettled(std::string const& path);

    // Puts a new file holding line at path when nothing is there: never visible without its line.
    // On success mark describes the file written and holds it open.
    static Result create(std::string const& path, std::string const& line, LockFile* mark, int* error);
    // Puts a new file holding line at path in place of the entry shown (Nothing: where nothing
    // is), and of nothing else: under the folder's marker the entry is compared with shown and
    // replaced in one rename. Exists means another entry is there now; now then describes it.
    // With keptAs, the entry replaced is kept under the first free name path.unreadable-N (a link
    // as the link itself) and keptAs names it; without, it is gone.
    static Result replace(std::string const& path, LockFile const& shown, std::string const& line, LockFile* mark,
                          int* error, std::string* keptAs = nullptr, LockFile* now = nullptr);
    // Removes the file at path when it is still the one marked; false leaves whatever is there
    // (error tells why when the folder refused).
    static bool removeIfSame(std::string const& path, LockFile const& mark, int* error = nullptr);

    // The folder of a path ("." for a bare name).
    static std::string folderOf(std::string const& path);
    // Moves from to to only where nothing is at to; without hard links or an exclusive rename, a
    // look and a rename (safe only while holding the marker).
    static Result moveNoReplace(std::string const& from, std::string const& to, int* error);

    Kind kind = Nothing;
    int error = 0;
    // The entry at the path itself: a link is told by the link, not by what it names.
    bool link = false;
    dev_t entryDevice = 0;
    ino_t entryInode = 0;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified = {0, 0};
    std::string bytes;
    // A lock this host wrote, kept open (by every copy of its description) while the host holds
    // it: no other file is given the inode of a file still open, so where the folder hands a freed
    // inode to the next file made, the same device and inode still tell this very file.
    std::shared_ptr<const int> openFile;

    // The text as reading a lock gives it back: each line without carriage returns, followed by
    // one line feed.
    std::string text() const;
    // One line, as every lock is (a line end after it is allowed): a file of several lines is
    // something else, whatever it holds.
    bool oneLine() const;
    // What reading the file as a lock gives: its lines joined, as text() gives them back, no more
    // than the read bound; "" for what is not a regular file.
    std::string lockText() const;
    // A lock this user may read: a TAB within the read bound, and for more than one plain line,
    // an owner's name before it.
    bool holdsLock() const;
    // Exactly a lock and nothing more: a readable one-line file holding a TAB.
    bool plainLock() const;
    // The same file with the same contents (whatever its time).
    bool sameAs(LockFile const& other) const;
    // The same entry at the path: the same link, or the same file with the same contents.
    bool sameEntryAs(LockFile const& other) const;
};

}  // namespace vesk
