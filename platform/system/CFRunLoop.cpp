/*
 * Gives each thread one RunLoop, made lazily by CFRunLoopGetCurrent and held in a thread_local
 * that releases it when the thread exits. Other threads queue closures with runLoopPerform. run
 * waits on a condition variable, pops one closure at a time and calls it with the lock dropped, so
 * queued work may queue more work or stop the loop. CFRunLoopStop only raises a flag while a run
 * is in progress (depth above zero), and a global counter tracks active runs for runLoopsRunning.
 */
#include "platform/system/CFRunLoop.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "platform/appkit/NSString.h"
#include "platform/system/CFObject.h"

const CFStringRef kCFRunLoopDefaultMode = nuvBridgeToCFString(alloc<NSString>()->initWithUTF8String("kCFRunLoopDefaultMode"));

namespace {

std::atomic<int> gRunning{0};

constexpr std::chrono::steady_clock::time_point Forever = std::chrono::steady_clock::time_point::max();

class RunLoop : public nuvsys::CFObject {
public:
    CFTypeID cfTypeID() const override { return nuvsys::kCFRunLoopTypeID; }

    void perform(std::function<void()> work)
    {
        std::lock_guard<std::mutex> l(_lock);
        _queue.push_back(std::move(work));
        _wake.notify_all();
    }

    // Runs until stopped, until `deadline` or, when `once`, until one piece of work ran.
    int32_t run(std::chrono::steady_clock::time_point deadline, bool once)
    {
        std::unique_lock<std::mutex> l(_lock);
        ++_depth;
        ++gRunning;
        int32_t why = kCFRunLoopRunTimedOut;
        for (;;) {
            // The predicate copes with spurious wakeups and lets work queued before the run starts
            // execute at once.
            auto ready = [&] { return _stopped || !_queue.empty(); };
            if (deadline == Forever)
                _wake.wait(l, ready);
            else if (!_wake.wait_until(l, deadline, ready))
                break;
            if (_stopped) {
                // Clearing the flag means one stop ends one run; the next run starts unstopped.
                _stopped = false;
                why = kCFRunLoopRunStopped;
                break;
            }
            std::function<void()> work = std::move(_queue.front());
            _queue.pop_front();
            // Unlocking while the work runs lets it call perform or stop on this loop without
            // deadlocking.
            l.unlock();
            work();
            // The closure is destroyed before the lock is retaken, so whatever it captured is
            // freed outside the lock.
            work = nullptr;
            l.lock();
            if (once) {
                why = kCFRunLoopRunHandledSource;
                break;
            }
        }
        --gRunning;
        --_depth;
        return why;
    }

    void stop()
    {
        std::lock_guard<std::mutex> l(_lock);
        // Depth zero means no run is active, so the request is dropped.
        if (_depth > 0) {
            _stopped = true;
            _wake.notify_all();
        }
    }

private:
    std::mutex _lock;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _queue;
    int _depth = 0;
    bool _stopped = false;
};

RunLoop* loopOf(CFRunLoopRef ref) { return dynamic_cast<RunLoop*>(reinterpret_cast<NSObject*>(ref)); }

// The thread's loop, released when the thread ends.
struct ThreadLoop {
    RunLoop* loop = nullptr;
    ~ThreadLoop()
    {
        if (loop)
            loop->release();
    }
};

thread_local ThreadLoop tLoop;

}  // namespace

CFRunLoopRef CFRunLoopGetCurrent()
{
    nuvsys::hid::noteThread();
    if (!tLoop.loop)
        tLoop.loop = alloc<RunLoop>();
    return reinterpret_cast<CFRunLoopRef>(static_cast<NSObject*>(tLoop.loop));
}

void CFRunLoopRun() { loopOf(CFRunLoopGetCurrent())->run(Forever, false); }

int32_t CFRunLoopRunInMode(CFStringRef, CFTimeInterval seconds, Boolean returnAfterSourceHandled)
{
    // A year stands for longer spans (and keeps the sum in range); NaN and negative mean now.
    double span = seconds > 0 ? std::min(seconds, 365.0 * 24 * 3600) : 0;
    // The double seconds become steady_clock ticks: 0.5 puts the deadline 500 ms ahead, and 1e12
    // has already been cut to 31,536,000 seconds so the addition stays in range.
    auto deadline = std::chrono::steady_clock::now() +
                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(span));
    return loopOf(CFRunLoopGetCurrent())->run(deadline, returnAfterSourceHandled != 0);
}

void CFRunLoopStop(CFRunLoopRef ref)
{
    if (RunLoop* loop = loopOf(ref))
        loop->stop();
}

CFTypeID CFRunLoopGetTypeID() { return nuvsys::kCFRunLoopTypeID; }

namespace nuvsys {

void runLoopPerform(CFRunLoopRef ref, std::function<void()> work)
{
    if (RunLoop* loop = loopOf(ref))
        loop->perform(std::move(work));
}

int runLoopsRunning() { return gRunning.load(); }

}  // namespace nuvsys
