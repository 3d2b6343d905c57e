#include "app/LockMarker.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "app/LockFile.h"

namespace vesk {

namespace {

using Clock = std::chrono::steady_clock;

// A marker just made by another account may not be open to all yet: its maker sets the mode
// right after making it.
const std::chrono::milliseconds kModeGrace(100);

// FNV-1a: the same name on every host for the same lock, whatever the build.
std::string nameHash(std::string const& name)
{
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : name) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", (unsigned long long)h);
    return hex;
}

std::string helperPath(std::string const& lockPath, char const* suffix)
{
    std::string::size_type slash = lockPath.rfind('/');
    std::string name = slash == std::string::npos ? lockPath : lockPath.substr(slash + 1);
    return LockFile::folderOf(lockPath) + "/.ailk-" + nameHash(name) + suffix;
}

std::chrono::milliseconds waitLimit()
{
#ifdef OSTRELLE_TESTS
    return std::chrono::milliseconds(LockMarker::__testWaitMilliseconds);
#else
    return std::chrono::milliseconds(LockMarker::waitMilliseconds);
#endif
}

}  // namespace

#ifdef OSTRELLE_TESTS
int LockMarker::__testWaitMilliseconds = LockMarker::waitMilliseconds;
#endif

const int LockMarker::busy;
const int LockMarker::waitMilliseconds;

std::string LockMarker::pathFor(std::string const& lockPath) { return helperPath(lockPath, ".busy"); }

std::string LockMarker::temporaryFor(std::string const& lockPath) { return helperPath(lockPath, ".new"); }

LockMarker::LockMarker(std::string const& lockPath) : _path(pathFor(lockPath))
{
    Clock::time_point start = Clock::now();
    std::chrono::microseconds pause(500);
    for (;;) {
        Try tried = __tryOnce();
        if (tried == Held)
            return;
        Clock::duration waited = Clock::now() - start;
        if (tried == Failed || (tried == Refused && waited >= kModeGrace))
            return;
        if (waited >= waitLimit()) {
            _error = busy;
            return;
        }
        // The marker was removed by its holder meanwhile: at once again.
        if (tried == Again)
            continue;
        std::this_thread::sleep_for(pause);
        if (pause < std::chrono::milliseconds(20))
            pause *= 2;
    }
}

LockMarker::~LockMarker()
{
    if (_fd < 0)
        return;
    // Removed before it is let go: whoever waits on this file finds it gone and starts over. A
    // marker this account may not remove (another's, in a sticky folder) stays, and serves.
    ::unlink(_path.c_str());
    ::close(_fd);
}

LockMarker::Try LockMarker::__tryOnce()
{
    _error = 0;
    bool made = false;
    int fd = ::open(_path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(_path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            return Again;
        made = fd >= 0;
    } else if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        // Another account's marker that is not writable for this one: a lock needs reading only.
        int refused = errno;
        fd = ::open(_path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT)
            return Again;
        if (fd < 0) {
            _error = refused;
            return Refused;
        }
    }
    if (fd < 0) {
        _error = errno;
        return Failed;
    }
    struct stat mine;
    int looked = ::fstat(fd, &mine) == 0 ? 0 : errno;
    if (looked != 0 || !S_ISREG(mine.st_mode)) {
        // Only a regular file serves as the marker: a pipe or device there is left alone.
        _error = looked != 0 ? looked : ENOTSUP;
        ::close(fd);
        return Failed;
    }
    // Any account may take it, whatever this one's umask.
    if (made)
        ::fchmod(fd, 0666);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int refused = errno;
        ::close(fd);
        if (refused == EWOULDBLOCK)
            return Busy;
        // Not waiting still asks a share's server, which may hold the call (an NFS server in its
        // grace period) until a signal ends it.
        if (refused == EINTR || refused == ESTALE)
            return Again;
        _error = refused;
        return Failed;
    }
    // Locked; but if its holder removed it meanwhile, this file is no longer the marker.
    struct stat now;
    int e = ::lstat(_path.c_str(), &now) == 0 ? 0 : errno;
    if (e != 0 && e != ENOENT && e != ESTALE) {
        _error = e;
        ::close(fd);
        return Failed;
    }
    if (e != 0 || now.st_dev != mine.st_dev || now.st_ino != mine.st_ino) {
        ::close(fd);
        return Again;
    }
    _fd = fd;
    return Held;
}

}  // namespace vesk
