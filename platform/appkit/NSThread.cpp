#include "platform/appkit/NSThread.h"

#include <atomic>
#include <system_error>
#include <thread>

#include "platform/appkit/NSAutoreleasePool.h"

namespace {
const std::thread::id gMainThread = std::this_thread::get_id();
std::atomic<NSUInteger> gDetached{0};
}  // namespace

bool NSThread::isMainThread() { return std::this_thread::get_id() == gMainThread; }

bool NSThread::detachNewThreadSelector_toTarget_withObject(SEL selector, NSObject* target, NSObject* argument)
{
    if (!target)
        return false;
    target->retain();
    if (argument)
        argument->retain();
    gDetached.fetch_add(1);
    try {
        std::thread([selector, target, argument] {
            NSAutoreleasePool* pool = NSAutoreleasePool::push();
            target->performSelector_withObject(selector, argument);
            pool->drain();
            if (argument)
                argument->release();
            target->release();
            gDetached.fetch_sub(1);
        }).detach();
        return true;
    } catch (...) {
        // No thread to be had: nothing runs, as when Foundation cannot start one.
        gDetached.fetch_sub(1);
        if (argument)
            argument->release();
        target->release();
        return false;
    }
}

NSUInteger NSThread::detachedThreadCount() { return gDetached.load(); }
