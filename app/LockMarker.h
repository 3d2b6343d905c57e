#pragma once
// Serialises, among all hosts sharing a folder, every step that takes a file off a lock path or
// puts one there (a creation, a take-over, a set-aside, a removal): while one host holds the
// marker it compares the entry at the lock path with the one it read and acts on that entry alone.
// The marker is an empty file beside the lock, held with an advisory lock (flock) that the system,
// or the file server of a share, lets go when the holding process ends: there is no stale marker
// to break, and a host that stalls under it keeps it. The holder removes the file before letting
// go, and a taker that finds the name no longer naming the file it locked starts over, so no
// marker is left behind; one that cannot be removed (another account's, in a sticky folder) stays
// and serves as it is.
#include <string>

namespace vesk {

class LockMarker {
public:
    // Waits (waitMilliseconds at the most) for the marker of lockPath.
    explicit LockMarker(std::string const& lockPath);
    ~LockMarker();
    LockMarker(LockMarker const&) = delete;
    LockMarker& operator=(LockMarker const&) = delete;

    bool held() const { return _fd >= 0; }
    // Why it is not held: the folder's refusal (an errno value), or busy.
    int error() const { return _error; }

    // Another host held the marker for all of waitMilliseconds.
    static const int busy = -2;
    // Long enough for a few hosts' turns over a slow share, or a short stall of the one holding it.
    static const int waitMilliseconds = 10000;
#ifdef OSTRELLE_TESTS
    // Tests that wait it out shorten it.
    static int __testWaitMilliseconds;
#endif

    // The marker's name: short and hidden, so that it fits wherever the lock's name fits.
    static std::string pathFor(std::string const& lockPath);
    // The name a holder writes a new lock under before putting it in place: one per lock, so that
    // the next holder removes one left by a host that died.
    static std::string temporaryFor(std::string const& lockPath);

private:
    // Busy: held by another host. Again: gone or made meanwhile (or interrupted), to be tried at
    // once. Refused: an existing marker this account may not open. _error says why for Refused
    // and Failed.
    enum Try { Held, Busy, Again, Refused, Failed };

    // Opens and locks the marker without waiting.
    Try __tryOnce();

    std::string _path;
    int _fd = -1;
    int _error = 0;
};

}  // namespace vesk
