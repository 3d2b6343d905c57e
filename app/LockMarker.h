#pragma once
// Serialises, among all hosts sharing a folder, every step that takes a file off a lock path (a
// take-over, a set-aside, a removal, and a creation where the folder has no hard links): while one
// host holds the marker it compares the entry at the lock path with the one it read and acts on
// that entry alone. The marker is an empty file beside the lock, made with O_EXCL and removed
// after; one left by a host that died is taken over once it has stood unchanged for a few seconds.
#include <sys/types.h>

#include <string>

namespace vesk {

class LockMarker {
public:
    // Waits (a few seconds at the most) for the marker of lockPath.
    explicit LockMarker(std::string const& lockPath);
    ~LockMarker();
    LockMarker(LockMarker const&) = delete;
    LockMarker& operator=(LockMarker const&) = delete;

    bool held() const { return _held; }
    // Why it is not held: the folder's refusal, or ETIMEDOUT.
    int error() const { return _error; }

    // The marker's name: short and hidden, so that it fits wherever the lock's name fits.
    static std::string pathFor(std::string const& lockPath);

    // How long a marker must stand unchanged, as this host sees it, before it counts as left by a
    // host that died. The host's own clock is used, not the file's time: clocks of the machines
    // sharing a folder differ.
    static const int staleMilliseconds = 3000;

private:
    bool __breakStale(dev_t device, ino_t inode);

    std::string _path;
    bool _held = false;
    int _error = 0;
    dev_t _device = 0;
    ino_t _inode = 0;
};

}  // namespace vesk
