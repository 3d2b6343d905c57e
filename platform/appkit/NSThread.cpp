/*
 * Runs one selector on a detached std::thread and records which thread is the main one.
 * initWithTarget_selector_object retains the target and the argument. start moves _state from 0 to
 * 1 once, retains the thread object for the running thread and counts it in gDetached. main sends
 * the selector inside an autorelease pool, then releases the target, the argument and the thread
 * object and sets _state to 2. detachNewThreadSelector_toTarget_withObject chains these calls and
 * drops its own reference, so after a successful start only the running thread's retain keeps the
 * object alive.
 */
#include "platform/appkit/NSThread.h"

#include <atomic>
#include <system_error>
#include <thread>

#include "platform/appkit/NSAutoreleasePool.h"

namespace {
// Set during static initialization, so this holds the id of the thread that runs this library's
// static initializers.
const std::thread::id gMainThread = std::this_thread::get_id();
// Incremented before the thread is spawned and decremented at the end of main, or at once when
// spawning throws.
std::atomic<NSUInteger> gDetached{0};
}  // namespace

bool NSThread::isMainThread() { return std::this_thread::get_id() == gMainThread; }

bool NSThread::detachNewThreadSelector_toTarget_withObject(SEL selector, NSObject* target, NSObject* argument)
{
    NSThread* thread = alloc<NSThread>()->initWithTarget_selector_object(target, selector, argument);
    if (!thread)
        return false;
    bool started = thread->start();
    // When start failed, this drops the last reference to the thread object.
    thread->release();
    return started;
}

NSUInteger NSThread::detachedThreadCount() { return gDetached.load(); }

NSThread* NSThread::initWithTarget_selector_object(NSObject* target, SEL selector, NSObject* argument)
{
    if (!NSObject::init())
        return nullptr;
    // A null target fails the init and gives back the allocation, so the caller gets nil.
    if (!target) {
        release();
        return nullptr;
    }
    _target = target->retain();
    _selector = selector;
    _argument = argument ? argument->retain() : nullptr;
    _state.store(0);
    return this;
}

NSThread::~NSThread()
{
    // Never started: the references are still ours.
    if (_argument)
        _argument->release();
    if (_target)
        _target->release();
}

bool NSThread::start()
{
    int fresh = 0;
    // The exchange only succeeds from 0 (new), so a second or racing start answers false.
    if (!_target || !_state.compare_exchange_strong(fresh, 1))
        return false;
    // The running thread holds the thread object until it is done.
    retain();
    // Counted before the thread exists, so main's decrement can never come before this increment.
    gDetached.fetch_add(1);
    try {
        std::thread([this] { main(); }).detach();
        return true;
    } catch (...) {
        // No thread to be had: nothing runs, as when Foundation cannot start one.
        gDetached.fetch_sub(1);
        // Back to new, so a later start may try again.
        _state.store(0);
        release();
        return false;
    }
}

void NSThread::main()
{
    NSAutoreleasePool* pool = NSAutoreleasePool::push();
    _target->performSelector_withObject(_selector, _argument);
    pool->drain();
    // The fields are cleared before the releases, so the destructor, which runs on the final
    // release, releases nothing twice.
    NSObject* argument = _argument;
    NSObject* target = _target;
    _argument = nullptr;
    _target = nullptr;
    if (argument)
        argument->release();
    target->release();
    gDetached.fetch_sub(1);
    // Set only after the target and argument are released, which is what isFinished promises.
    _state.store(2);
    // This may free the object, so nothing touches a member after it.
    release();
}

bool NSThread::isExecuting() const { return _state.load() == 1; }

bool NSThread::isFinished() const { return _state.load() == 2; }
