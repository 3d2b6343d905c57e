#include "platform/system/CFRunLoop.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "platform/appkit/NSString.h"
#include "platform/system/CFObject.h"

const CFStringRef kCFRunLoopDefaultMode = nuvBridgeToCFString(alloc<NSString>()->initWithUTF8String("kCFRunLoopDefaultMode"));

namespace {

std::atomic<int> gRunning{0};

class RunLoop : public nuvsys::CFObject {
public:
    CFTypeID cfTypeID() const override { return nuvsys::kCFRunLoopTypeID; }

    void perform(std::function<void()> work)
    {
        std::lock_guard<std::mutex> l(_lock);
        _queue.push_back(std::move(work));
        _wake.notify_all();
    }

    void run()
    {
        std::unique_lock<std::mutex> l(_lock);
        ++_depth;
        ++gRunning;
        for (;;) {
            _wake.wait(l, [&] { return _stopped || !_queue.empty(); });
            if (_stopped) {
                _stopped = false;
                break;
            }
            std::function<void()> work = std::move(_queue.front());
            _queue.pop_front();
            l.unlock();
            work();
            work = nullptr;
            l.lock();
        }
        --gRunning;
        --_depth;
    }

    void stop()
    {
        std::lock_guard<std::mutex> l(_lock);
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

void CFRunLoopRun() { loopOf(CFRunLoopGetCurrent())->run(); }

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
