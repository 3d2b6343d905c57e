#include "app/LockFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vesk {

namespace {

// Readable by the other users of the folder whatever the writer's umask: they read it to know who
// has the document.
const mode_t kLockMode = 0644;

std::string folderOf(std::string const& path)
{
    std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A short name beside the lock, so that a lock name that fits in the folder never fails for the
// name of its helper.
std::string helperTemplate(std::string const& path) { return folderOf(path) + "/.ailk-XXXXXX"; }

bool writeAll(int fd, std::string const& text)
{
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += (size_t)n;
    }
    return true;
}

void describe(LockFile& f, struct stat const& st)
{
    f.device = st.st_dev;
    f.inode = st.st_ino;
    f.size = st.st_size;
    f.modified = st.st_mtim;
}

// The line in a new file of the lock's mode, ready to be linked in; fd is closed. mark describes it.
bool fillFile(int fd, std::string const& line, LockFile* mark, int* error)
{
    struct stat st;
    bool ok = ::fchmod(fd, kLockMode) == 0 && writeAll(fd, line) && ::fstat(fd, &st) == 0;
    int e = errno;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        if (error)
            *error = e ? e : errno;
        return false;
    }
    if (mark) {
        *mark = LockFile();
        mark->kind = LockFile::Regular;
        describe(*mark, st);
        mark->bytes = line;
    }
    return true;
}

// "" when it could not be written.
std::string writeTemporary(std::string const& path, std::string const& line, LockFile* mark, int* error)
{
    std::string temp = helperTemplate(path);
    int fd = ::mkstemp(&temp[0]);
    if (fd < 0) {
        if (error)
            *error = errno;
        return "";
    }
    if (!fillFile(fd, line, mark, error)) {
        ::unlink(temp.c_str());
        return "";
    }
    return temp;
}

// A unique name beside the lock to move a file to.
std::string reserveAside(std::string const& path, int* error)
{
    std::string aside = helperTemplate(path);
    int fd = ::mkstemp(&aside[0]);
    if (fd < 0) {
        if (error)
            *error = errno;
        return "";
    }
    ::close(fd);
    return aside;
}

bool noHardLinks(int e) { return e == EPERM || e == EOPNOTSUPP || e == EXDEV || e == ENOSYS || e == EMLINK; }

// The temporary file linked in under the lock's name only if nothing is there. Where the file
// system has no hard links, an exclusive create with the line.
LockFile::Result linkIn(std::string const& temp, std::string const& path, std::string const& line, LockFile* mark,
                        int* error)
{
    if (::link(temp.c_str(), path.c_str()) == 0)
        return LockFile::Written;
    int e = errno;
    if (e == EEXIST)
        return LockFile::Exists;
    if (!noHardLinks(e)) {
        if (error)
            *error = e;
        return LockFile::NotWritten;
    }
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kLockMode);
    if (fd < 0) {
        if (errno == EEXIST)
            return LockFile::Exists;
        if (error)
            *error = errno;
        return LockFile::NotWritten;
    }
    if (!fillFile(fd, line, mark, error)) {
        ::unlink(path.c_str());
        return LockFile::NotWritten;
    }
    return LockFile::Written;
}

// What was moved aside goes back under its name, unless something has taken the name since: then
// it stays where it is, so that nothing is lost. True when it is back.
bool putBack(std::string const& aside, std::string const& path)
{
    if (::link(aside.c_str(), path.c_str()) == 0) {
        ::unlink(aside.c_str());
        return true;
    }
    struct stat st;
    if (noHardLinks(errno) && ::lstat(path.c_str(), &st) != 0 && errno == ENOENT)
        return ::rename(aside.c_str(), path.c_str()) == 0;
    return false;
}

// Moves whatever is at path (a link as the link itself) to the first free name path.unreadable-N,
// never over anything. False with error ENOENT when nothing was there any more.
bool moveToFreeName(std::string const& path, std::string* moved, int* error)
{
    for (int n = 1; n <= 10000; ++n) {
        std::string name = path + ".unreadable-" + std::to_string(n);
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
            *moved = name;
            return true;
        }
        int e = errno;
        if (e == EEXIST)
            continue;
        if (e == EINVAL || e == ENOSYS || e == EOPNOTSUPP) {
            // No exclusive rename on this file system: the name is taken by an exclusive create
            // first, and only that empty file is renamed over.
            int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd < 0 && errno == EEXIST)
                continue;
            if (fd < 0) {
                *error = errno;
                return false;
            }
            ::close(fd);
            if (::rename(path.c_str(), name.c_str()) == 0) {
                *moved = name;
                return true;
            }
            e = errno;
            ::unlink(name.c_str());
        }
        *error = e;
        return false;
    }
    *error = EEXIST;
    return false;
}

}  // namespace

LockFile LockFile::inspect(std::string const& path)
{
    LockFile f;
    struct stat ls;
    if (::lstat(path.c_str(), &ls) != 0) {
        f.error = errno;
        f.kind = (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG) ? Nothing : Failed;
        return f;
    }
    f.link = S_ISLNK(ls.st_mode);
    f.entryDevice = ls.st_dev;
    f.entryInode = ls.st_ino;
    struct stat st = ls;
    if (f.link && ::stat(path.c_str(), &st) != 0) {
        // A link to nothing, or a loop of links: something is there, and it holds no lock.
        f.error = errno;
        f.kind = (errno == ENOENT || errno == ENOTDIR || errno == ELOOP) ? Dangling : Special;
        describe(f, ls);
        return f;
    }
    describe(f, st);
    if (S_ISDIR(st.st_mode)) {
        f.kind = Folder;
        return f;
    }
    if (!S_ISREG(st.st_mode)) {
        f.kind = Special;
        return f;
    }
    // Never blocks, even if a pipe has taken the file's place since it was looked at.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        f.error = errno;
        f.kind = (errno == EACCES || errno == EPERM) ? Unreadable : errno == ENOENT ? Nothing : Failed;
        return f;
    }
    struct stat os;
    if (::fstat(fd, &os) != 0) {
        f.error = errno;
        f.kind = Failed;
        ::close(fd);
        return f;
    }
    describe(f, os);
    if (!S_ISREG(os.st_mode)) {
        f.kind = S_ISDIR(os.st_mode) ? Folder : Special;
        ::close(fd);
        return f;
    }
    // One byte more than a lock may have tells a file that is too large, or grows while read.
    char buffer[maxBytes + 1];
    size_t got = 0;
    while (got < sizeof buffer) {
        ssize_t n = ::read(fd, buffer + got, sizeof buffer - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            f.error = errno;
            f.kind = Failed;
            ::close(fd);
            return f;
        }
        if (n == 0)
            break;
        got += (size_t)n;
    }
    ::close(fd);
    f.bytes.assign(buffer, got);
    f.kind = got > maxBytes || (size_t)os.st_size > maxBytes ? TooLarge : Regular;
    return f;
}

LockFile::Result LockFile::create(std::string const& path, std::string const& line, LockFile* mark, int* error)
{
    LockFile written;
    std::string temp = writeTemporary(path, line, &written, error);
    if (temp.empty())
        return NotWritten;
    Result r = linkIn(temp, path, line, &written, error);
    ::unlink(temp.c_str());
    if (r == Written && mark)
        *mark = written;
    return r;
}

LockFile::Result LockFile::replace(std::string const& path, LockFile const& shown, std::string const& line, LockFile* mark,
                                   int* error, std::string* keptAs)
{
    LockFile written;
    std::string temp = writeTemporary(path, line, &written, error);
    if (temp.empty())
        return NotWritten;
    std::string aside;
    int e = 0;
    bool moved;
    if (keptAs) {
        moved = moveToFreeName(path, &aside, &e);
    } else {
        aside = reserveAside(path, error);
        if (aside.empty()) {
            ::unlink(temp.c_str());
            return NotWritten;
        }
        moved = ::rename(path.c_str(), aside.c_str()) == 0;
        if (!moved) {
            e = errno;
            ::unlink(aside.c_str());
        }
    }
    bool keep = false;
    Result r;
    if (!moved) {
        // Gone meanwhile: the lock is free for whoever links a new one in first.
        if (e == ENOENT) {
            r = linkIn(temp, path, line, &written, error);
        } else {
            if (error)
                *error = e;
            r = NotWritten;
        }
    } else if (!inspect(aside).sameEntryAs(shown)) {
        // Not the lock the user was shown: another user has just taken the document.
        keep = !putBack(aside, path);
        r = Exists;
    } else {
        r = linkIn(temp, path, line, &written, error);
        if (r == NotWritten)
            keep = !putBack(aside, path);
        else
            // Written, or another user linked a lock in meanwhile: either way the one shown is over.
            keep = keptAs != nullptr || ::unlink(aside.c_str()) != 0;
    }
    if (keptAs && keep)
        *keptAs = aside;
    ::unlink(temp.c_str());
    if (r == Written && mark)
        *mark = written;
    return r;
}

bool LockFile::removeIfSame(std::string const& path, LockFile const& mark)
{
    struct stat ls;
    if (::lstat(path.c_str(), &ls) != 0 || !S_ISREG(ls.st_mode) || !inspect(path).sameAs(mark))
        return false;
    // What is removed is what was compared: the file is moved aside first and checked again.
    std::string aside = reserveAside(path, nullptr);
    if (aside.empty())
        return false;
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        ::unlink(aside.c_str());
        return false;
    }
    if (!inspect(aside).sameAs(mark)) {
        putBack(aside, path);
        return false;
    }
    return ::unlink(aside.c_str()) == 0;
}

std::string LockFile::text() const
{
    std::string out;
    std::string::size_type at = 0;
    while (at < bytes.size()) {
        std::string::size_type end = bytes.find('\n', at);
        std::string::size_type stop = end == std::string::npos ? bytes.size() : end;
        for (std::string::size_type i = at; i < stop; ++i)
            if (bytes[i] != '\r')
                out.push_back(bytes[i]);
        out.push_back('\n');
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    return out;
}

bool LockFile::oneLine() const
{
    std::string::size_type end = bytes.find('\n');
    return end == std::string::npos || end == bytes.size() - 1;
}

std::string LockFile::lockText() const
{
    if (kind != Regular && kind != TooLarge)
        return "";
    if (kind == Regular && oneLine())
        return text();
    // Only the first line counts, and no more of it than a lock may hold.
    std::string::size_type end = bytes.find('\n');
    LockFile first;
    first.bytes = bytes.substr(0, end == std::string::npos || end > maxBytes ? maxBytes : end);
    return first.text();
}

bool LockFile::holdsLock() const
{
    std::string line = lockText();
    if (line.find('\t') == std::string::npos)
        return false;
    // A longer file is a lock only by a first line that names its owner.
    return plainLock() || line[0] != '\t';
}

bool LockFile::plainLock() const { return kind == Regular && oneLine() && bytes.find('\t') != std::string::npos; }

bool LockFile::sameAs(LockFile const& other) const
{
    return kind == other.kind && device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
           bytes == other.bytes;
}

bool LockFile::sameEntryAs(LockFile const& other) const
{
    if (link != other.link)
        return false;
    // A link is never changed in place: the same link is the same entry, whatever it names now.
    if (link)
        return entryDevice == other.entryDevice && entryInode == other.entryInode;
    return sameAs(other);
}

}  // namespace vesk
