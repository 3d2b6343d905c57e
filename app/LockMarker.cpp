#include "app/LockMarker.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "app/LockFile.h"

namespace vesk {

namespace {

using Clock = std::chrono::steady_clock;

// Long enough to outlast one stale marker and a few hosts' turns before this one.
const std::chrono::milliseconds kWaitLimit(LockMarker::staleMilliseconds * 3);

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

}  // namespace

std::string LockMarker::pathFor(std::string const& lockPath)
{
    std::string::size_type slash = lockPath.rfind('/');
    std::string name = slash == std::string::npos ? lockPath : lockPath.substr(slash + 1);
    return LockFile::folderOf(lockPath) + "/.ailk-" + nameHash(name) + ".busy";
}

const int LockMarker::staleMilliseconds;

LockMarker::LockMarker(std::string const& lockPath) : _path(pathFor(lockPath))
{
    Clock::time_point start = Clock::now();
    Clock::time_point seenSince = start;
    dev_t seenDevice = 0;
    ino_t seenInode = 0;
    std::chrono::microseconds pause(500);
    for (;;) {
        int fd = ::open(_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            struct stat st;
            if (::fstat(fd, &st) == 0) {
                _device = st.st_dev;
                _inode = st.st_ino;
            }
            ::close(fd);
            _held = true;
            return;
        }
        if (errno != EEXIST) {
            _error = errno;
            return;
        }
        Clock::time_point now = Clock::now();
        struct stat st;
        if (::lstat(_path.c_str(), &st) != 0)
            continue;
        if (st.st_dev != seenDevice || st.st_ino != seenInode) {
            seenDevice = st.st_dev;
            seenInode = st.st_ino;
            seenSince = now;
        } else if (now - seenSince >= std::chrono::milliseconds(staleMilliseconds)) {
            __breakStale(seenDevice, seenInode);
            seenInode = 0;
            continue;
        }
        if (now - start >= kWaitLimit) {
            _error = ETIMEDOUT;
            return;
        }
        std::this_thread::sleep_for(pause);
        if (pause < std::chrono::milliseconds(10))
            pause *= 2;
    }
}

LockMarker::~LockMarker()
{
    if (!_held)
        return;
    // Only this host's marker: one taken over meanwhile as stale is the other host's now.
    struct stat st;
    if (::lstat(_path.c_str(), &st) == 0 && st.st_dev == _device && st.st_ino == _inode)
        ::unlink(_path.c_str());
}

bool LockMarker::__breakStale(dev_t device, ino_t inode)
{
    // Moved away first and checked: another host may have broken it and made its own meanwhile.
    std::string away = LockFile::reserveName(_path, nullptr);
    if (away.empty())
        return false;
    if (::rename(_path.c_str(), away.c_str()) != 0) {
        ::unlink(away.c_str());
        return false;
    }
    struct stat st;
    if (::lstat(away.c_str(), &st) == 0 && st.st_dev == device && st.st_ino == inode) {
        ::unlink(away.c_str());
        return true;
    }
    // A live marker: back where it was, never over one made since.
    LockFile::moveNoReplace(away, _path, nullptr);
    ::unlink(away.c_str());
    return false;
}

}  // namespace vesk
