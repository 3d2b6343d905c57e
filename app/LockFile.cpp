#include "app/LockFile.h"

#include <cerrno>
#include <chrono>
#include <memory>
#include <thread>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/LockLine.h"
#include "app/LockMarker.h"
#include "framework/utils/Files.h"

namespace vesk {

namespace {

// Readable by the other users of the folder whatever the writer's umask: they read it to know who
// has the document.
const mode_t kLockMode = 0644;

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

// The line in a new file of the lock's mode, ready to be linked in; fd is closed. mark describes it
// and keeps the file open.
bool fillFile(int fd, std::string const& line, LockFile* mark, int* error)
{
    struct stat st;
    // Closing is what tells a write the file server refused; the file stays open all the same.
    int kept = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    bool ok = kept >= 0 && ::fchmod(fd, kLockMode) == 0 && writeAll(fd, line) && ::fstat(fd, &st) == 0;
    int e = errno;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        if (kept >= 0)
            ::close(kept);
        if (error)
            *error = e ? e : errno;
        return false;
    }
    std::shared_ptr<const int> open(new int(kept), [](const int* held) {
        ::close(*held);
        delete held;
    });
    if (mark) {
        *mark = LockFile();
        mark->kind = LockFile::Regular;
        describe(*mark, st);
        mark->bytes = line;
        mark->openFile = open;
    }
    return true;
}

// Whether the marker is held; if not, error tells why.
bool heldOrTold(LockMarker const& marker, int* error)
{
    if (!marker.held() && error)
        *error = marker.error();
    return marker.held();
}

// Written under the lock's marker, at the lock's own temporary name, so that one left by a host
// that died is removed by the next; "" when it could not be written.
std::string writeTemporary(std::string const& path, std::string const& line, LockFile* mark, int* error)
{
    auto cleared = [](std::string const& name) { return ::unlink(name.c_str()) == 0 || errno == ENOENT; };
    std::string temp = LockMarker::temporaryFor(path);
    // Another account's, in a sticky folder: this account's own name beside it, which its next
    // holder removes in the same way.
    if (!cleared(temp))
        temp += "-" + std::to_string(::geteuid());
    int fd = cleared(temp) ? ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kLockMode) : -1;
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

bool noHardLinks(int e) { return e == EPERM || e == EOPNOTSUPP || e == EXDEV || e == ENOSYS || e == EMLINK; }

bool noExclusiveRename(int e) { return e == EINVAL || e == ENOSYS || e == EOPNOTSUPP; }

// The longest name the folder takes.
size_t nameMax(std::string const& folder)
{
    long n = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return n > 0 ? (size_t)n : 255;
}

// path.unreadable-N, the lock's own name cut (on a character boundary) where the whole would not
// fit in the folder.
std::string asideName(std::string const& path, int n, size_t max)
{
    std::string folder = LockFile::folderOf(path);
    std::string::size_type slash = path.rfind('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string suffix = ".unreadable-" + std::to_string(n);
    base = LockLine::fit(base, max > suffix.size() ? max - suffix.size() : 0);
    return (slash == std::string::npos ? std::string() : folder + "/") + base + suffix;
}

}  // namespace

const int LockFile::asideNames;
const int LockFile::settleMilliseconds;

std::string LockFile::folderOf(std::string const& path)
{
    std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

LockFile::Result LockFile::moveNoReplace(std::string const& from, std::string const& to, int* error)
{
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return Written;
    }
    int e = errno;
    if (e == EEXIST)
        return Exists;
    if (noHardLinks(e)) {
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
            return Written;
        e = errno;
        if (e == EEXIST)
            return Exists;
        if (noExclusiveRename(e)) {
            // Neither: a look and a rename, which the callers make safe by holding the marker.
            struct stat st;
            if (::lstat(to.c_str(), &st) == 0)
                return Exists;
            e = errno;
            if (e == ENOENT && ::rename(from.c_str(), to.c_str()) == 0)
                return Written;
            e = errno;
        }
    }
    if (error)
        *error = e;
    return NotWritten;
}

namespace {

// Keeps the entry at path (a link as the link itself) under the first free aside name as well,
// never over anything; the entry stays at path where the folder has hard links.
bool keepAside(std::string const& path, std::string* kept, int* error)
{
    size_t max = nameMax(LockFile::folderOf(path));
    bool linked = false;
    return nuv::utils::keepAside(
        path, [&](int n) { return asideName(path, n, max); }, LockFile::asideNames, *kept, linked, *error,
        [](std::string const& from, std::string const& to, int& e) {
            LockFile::Result r = LockFile::moveNoReplace(from, to, &e);
            return r == LockFile::Written  ? nuv::utils::Placed::Done
                   : r == LockFile::Exists ? nuv::utils::Placed::Taken
                                           : nuv::utils::Placed::Failed;
        });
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
    // What the open file is, where it was opened; what was looked at otherwise.
    struct stat os = st;
    nuv::utils::FileRead read = nuv::utils::readRegularFile(path, maxBytes, f.bytes, os, f.error);
    describe(f, os);
    switch (read) {
    case nuv::utils::FileRead::NotOpened:
        f.kind = (f.error == EACCES || f.error == EPERM) ? Unreadable : f.error == ENOENT ? Nothing : Failed;
        break;
    case nuv::utils::FileRead::NotRegular:
        f.kind = S_ISDIR(os.st_mode) ? Folder : Special;
        break;
    case nuv::utils::FileRead::Failed:
        f.kind = Failed;
        break;
    case nuv::utils::FileRead::Read:
        f.kind = f.bytes.size() > maxBytes || (size_t)os.st_size > maxBytes ? TooLarge : Regular;
        break;
    }
    return f;
}

LockFile LockFile::inspectSettled(std::string const& path)
{
    LockFile f = inspect(path);
    auto start = std::chrono::steady_clock::now();
    const auto fresh = std::chrono::milliseconds(settleMilliseconds);
    for (;;) {
        if (f.kind != Regular || f.size != 0)
            return f;
        auto age = std::chrono::system_clock::now() -
                   std::chrono::system_clock::time_point(std::chrono::seconds(f.modified.tv_sec) +
                                                         std::chrono::nanoseconds(f.modified.tv_nsec));
        if (age > fresh || std::chrono::steady_clock::now() - start > fresh)
            return f;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        f = inspect(path);
    }
}

LockFile::Result LockFile::create(std::string const& path, std::string const& line, LockFile* mark, int* error)
{
    LockMarker marker(path);
    if (!heldOrTold(marker, error))
        return NotWritten;
    LockFile written;
    std::string temp = writeTemporary(path, line, &written, error);
    if (temp.empty())
        return NotWritten;
    // Put in place whole, line and all, and only where nothing is.
    Result r = moveNoReplace(temp, path, error);
    // Written, the temporary is gone already.
    if (r != Written)
        ::unlink(temp.c_str());
    if (r == Written && mark)
        *mark = written;
    return r;
}

LockFile::Result LockFile::replace(std::string const& path, LockFile const& shown, std::string const& line, LockFile* mark,
                                   int* error, std::string* keptAs, LockFile* now)
{
    LockMarker marker(path);
    if (!heldOrTold(marker, error))
        return NotWritten;
    LockFile current = inspect(path);
    if (!current.sameEntryAs(shown)) {
        if (now)
            *now = current;
        return Exists;
    }
    LockFile written;
    std::string temp = writeTemporary(path, line, &written, error);
    if (temp.empty())
        return NotWritten;
    Result r = NotWritten;
    if (current.kind == Nothing) {
        r = moveNoReplace(temp, path, error);
    } else if (keptAs && !keepAside(path, keptAs, error)) {
        r = NotWritten;
    } else {
        // One step from the old file to the new one: the path is never empty meanwhile, so no
        // host that only creates where nothing is can slip in.
        struct stat st;
        bool stillThere = ::lstat(path.c_str(), &st) == 0;
        if (!stillThere)
            r = moveNoReplace(temp, path, error);
        else if (::rename(temp.c_str(), path.c_str()) == 0)
            r = Written;
        else if (error)
            *error = errno;
    }
    if (r != Written)
        ::unlink(temp.c_str());
    if (r == Written && mark)
        *mark = written;
    return r;
}

bool LockFile::removeIfSame(std::string const& path, LockFile const& mark, int* error)
{
    LockMarker marker(path);
    if (!heldOrTold(marker, error))
        return false;
    LockFile current = inspect(path);
    if (current.link || !current.sameAs(mark))
        return false;
    if (::unlink(path.c_str()) == 0)
        return true;
    if (error)
        *error = errno;
    return false;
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
    if (bytes.size() <= maxBytes)
        return text();
    // No more than a lock may hold.
    LockFile bounded;
    bounded.bytes = bytes.substr(0, maxBytes);
    return bounded.text();
}

bool LockFile::holdsLock() const
{
    // The first TAB within the bound, its lines joined, as reading a lock takes it.
    std::string line = lockText();
    if (line.find('\t') == std::string::npos)
        return false;
    // More than a lock is one only by an owner's name before the TAB.
    return plainLock() || line[0] != '\t';
}

bool LockFile::plainLock() const { return kind == Regular && oneLine() && bytes.find('\t') != std::string::npos; }

bool LockFile::sameAs(LockFile const& other) const
{
    // Not the time: a backup or sync tool touches a file without making it another one.
    return kind == other.kind && device == other.device && inode == other.inode && size == other.size &&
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
