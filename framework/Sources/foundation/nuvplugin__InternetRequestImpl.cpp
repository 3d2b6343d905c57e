#include "framework/Sources/foundation/nuvplugin__InternetRequestImpl.h"

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "framework/cocoa/__x3b1d7e42CocoaInternetGET.h"
#include "framework/cocoa/x3b1d7e42CocoaCallback.h"
#include "platform/appkit/NSArray.h"
#include "platform/appkit/NSRunLoop.h"
#include "platform/appkit/NSThread.h"
#include "platform/appkit/NSURLConnection.h"

namespace nuv {
namespace plugin {

namespace {
const SEL kRun("run:");
const SEL kDeliverSuccess("__deliverSuccess:");
const SEL kDeliverFailure("__deliverFailure:");
// The main run loop runs only the callbacks' hand-overs in this mode, while shut-down waits.
const char* const kShutdownMode = "NUVInternetRequestShutdownMode";

std::atomic<bool> gShutDown(false);

// The threads of this plug-in's requests, each with the Cocoa object it runs (both retained), so
// that shut-down can cancel them and wait until they have left the plug-in's code. Kept until
// the main thread sees them finished.
struct Workers {
    std::mutex lock;
    std::vector<std::pair<NSThread*, __x3b1d7e42CocoaInternetGET*>> threads;

    // Lets go of the finished threads; answers those still running, retained for the caller.
    std::vector<std::pair<NSThread*, __x3b1d7e42CocoaInternetGET*>> prune()
    {
        std::vector<std::pair<NSThread*, __x3b1d7e42CocoaInternetGET*>> finished, running;
        {
            std::lock_guard<std::mutex> l(lock);
            // One look at each thread: it may finish while we go through them.
            for (auto const& t : threads)
                (t.first->isFinished() ? finished : running).push_back(t);
            threads = running;
            for (auto const& t : running) {
                t.first->retain();
                t.second->retain();
            }
        }
        // Outside the lock: the last release of a Cocoa object may delete a record.
        for (auto const& t : finished) {
            t.first->release();
            t.second->release();
        }
        return running;
    }

    ~Workers()
    {
        // Also the references to a thread still running (one that shut-down stopped waiting for):
        // the thread holds its own to both objects until it is done, and letting ours go is what
        // frees them once it is, rather than leaving them to leak at exit.
        for (auto const& t : threads) {
            t.first->release();
            t.second->release();
        }
    }
};

Workers& workers()
{
    static Workers w;
    return w;
}

void release(std::vector<std::pair<NSThread*, __x3b1d7e42CocoaInternetGET*>> const& threads)
{
    for (auto const& t : threads) {
        t.first->release();
        t.second->release();
    }
}

}  // namespace

__InternetRequestImpl::__InternetRequestImpl(std::string const& url, nuv::utils::Callback* successCallback,
                                             nuv::utils::Callback* failureCallback, bool asynchronous)
    : _asynchronous(asynchronous),
      _running(false),
      successCallback(successCallback),
      failureCallback(failureCallback),
      _url(url),
      _errorCode(0),
      cocoaRequest(nullptr),
      successTarget(nullptr),
      failureTarget(nullptr),
      _workers(0),
      _orphaned(false)
{
}

void __InternetRequestImpl::__attach(__x3b1d7e42CocoaInternetGET* cocoa)
{
    cocoaRequest = cocoa;
    // Each target owns its callback from here on; a target that cannot be made leaves it to us.
    successTarget = alloc<x3b1d7e42CocoaCallback>()->initWithCallback(successCallback);
    if (!successTarget) {
        delete successCallback;
        successCallback = nullptr;
    }
    failureTarget = alloc<x3b1d7e42CocoaCallback>()->initWithCallback(failureCallback);
    if (!failureTarget) {
        delete failureCallback;
        failureCallback = nullptr;
    }
}

__InternetRequestImpl::~__InternetRequestImpl()
{
    stop();
    if (cocoaRequest) {
        cocoaRequest->__forgetImpl();
        cocoaRequest->release();
    }
    if (successTarget)
        successTarget->release();
    if (failureTarget)
        failureTarget->release();
}

bool __InternetRequestImpl::asynchronous() const { return _asynchronous; }

bool __InternetRequestImpl::running() const { return _running.load(); }

std::string __InternetRequestImpl::content() const
{
    std::lock_guard<std::mutex> l(_lock);
    return _content;
}

int32_t __InternetRequestImpl::errorCode() const
{
    std::lock_guard<std::mutex> l(_lock);
    return _errorCode;
}

std::string __InternetRequestImpl::error() const
{
    std::lock_guard<std::mutex> l(_lock);
    return _error;
}

void __InternetRequestImpl::run()
{
    // Past the plug-in's shut-down no request starts: its thread could outlive the module.
    if (gShutDown.load())
        return;
    bool idle = false;
    if (!_running.compare_exchange_strong(idle, true))
        return;
    {
        std::lock_guard<std::mutex> l(_lock);
        ++_workers;
    }
    // The Cocoa object may outlive the record once the owner lets go inside the callback: hold it
    // until the call is over, and touch no member afterwards.
    NSObject* cocoa = cocoaRequest ? cocoaRequest->retain() : nullptr;
    if (!cocoa) {
        __runEnded();
        return;
    }
    if (_asynchronous) {
        release(workers().prune());
        // A thread object of our own (not a detached one) so that shut-down can tell when it is done.
        NSThread* thread = alloc<NSThread>()->initWithTarget_selector_object(cocoa, kRun, nullptr);
        if (thread && thread->start()) {
            std::lock_guard<std::mutex> l(workers().lock);
            workers().threads.emplace_back(thread, static_cast<__x3b1d7e42CocoaInternetGET*>(cocoa->retain()));
        } else {
            if (thread)
                thread->release();
            __setError(-1, "Unknown NSURLConnection error");
            executeFailureCb();
            stop();
            __runEnded();
        }
    } else {
        cocoa->performSelector_withObject(kRun, nullptr);
    }
    cocoa->release();
}

void __InternetRequestImpl::executeSuccessCb() { __execute(true); }

void __InternetRequestImpl::executeFailureCb() { __execute(false); }

void __InternetRequestImpl::__execute(bool success)
{
    if (!(success ? successCallback : failureCallback) || !cocoaRequest)
        return;
    if (NSThread::isMainThread()) {
        // A synchronous request's callback runs at once.
        cocoaRequest->performSelectorOnMainThread_withObject_waitUntilDone(success ? kDeliverSuccess : kDeliverFailure,
                                                                           nullptr, true);
        return;
    }
    // Also in the shut-down mode, so that a shut-down waiting for this thread can let it go on.
    NSArray* modes = NSArray::arrayWithObjects({NSRunLoopCommonModes, NSString::stringWithUTF8String(kShutdownMode)});
    cocoaRequest->performSelectorOnMainThread_withObject_waitUntilDone_modes(success ? kDeliverSuccess : kDeliverFailure,
                                                                             nullptr, true, modes);
}

void __InternetRequestImpl::__deliver(bool success)
{
    if (gShutDown.load())
        return;
    {
        std::lock_guard<std::mutex> l(_lock);
        if (_orphaned)
            return;
    }
    x3b1d7e42CocoaCallback* target = success ? successTarget : failureTarget;
    if (target)
        target->execute(nullptr);
}

void __InternetRequestImpl::stop()
{
    {
        std::lock_guard<std::mutex> l(_lock);
        _errorCode = 0;
        _error.clear();
        _content.clear();
    }
    // Last, so that a new run cannot start before the results of this one are cleared.
    _running.store(false);
}

void __InternetRequestImpl::__setContent(std::string const& content)
{
    std::lock_guard<std::mutex> l(_lock);
    _content = content;
}

void __InternetRequestImpl::__setError(int32_t code, std::string const& error)
{
    std::lock_guard<std::mutex> l(_lock);
    _errorCode = code;
    _error = error;
}

void __InternetRequestImpl::__runEnded()
{
    bool last;
    {
        std::lock_guard<std::mutex> l(_lock);
        --_workers;
        last = _workers == 0 && _orphaned;
    }
    if (last)
        delete this;
}

int32_t __InternetRequestImpl::__translateError(int32_t platformCode, bool post)
{
    switch (platformCode) {
    case 0:
        return 0;
    case -1:
        return post ? 10 : -1;
    case -999:
        return 20;
    case -1000:
        return 30;
    case -1002:
        return 40;
    case -1001:
        return 50;
    case -1009:
        return 60;
    case -1006:
        return 70;
    case -1003:
        return 80;
    case -1004:
        return 90;
    case -1005:
        return 100;
    case -1007:
        return 110;
    case -1010:
        return 120;
    case -1011:
    case -1017:
        return 130;
    case -1013:
        return 140;
    case -1205:
        return 150;
    case -1204:
        return 160;
    case -1201:
        return 170;
    case -1203:
        return 180;
    case -1100:
        return 190;
    default:
        return 10;
    }
}

void __InternetRequestImpl::__dispose(__InternetRequestImpl* record)
{
    if (!record)
        return;
    {
        std::lock_guard<std::mutex> l(record->_lock);
        if (record->_workers > 0) {
            record->_orphaned = true;
            return;
        }
    }
    delete record;
}

void __InternetRequestImpl::__shutdownRequests(double limitSeconds)
{
    gShutDown.store(true);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    NSString* mode = nullptr;
    for (;;) {
        std::vector<std::pair<NSThread*, __x3b1d7e42CocoaInternetGET*>> running = workers().prune();
        if (running.empty())
            break;
        // Again on every round: a thread may begin its transfer only after the first cancel.
        for (auto const& t : running)
            NSURLConnection::__cancelSynchronousRequest(t.second->__request());
        release(running);
        if (std::chrono::steady_clock::now() >= deadline)
            break;
        // A thread waiting to hand its callback over goes on; the callback itself does not run.
        if (!mode)
            mode = alloc<NSString>()->initWithUTF8String(kShutdownMode);
        NSRunLoop::mainRunLoop()->runPass(mode);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (mode)
        mode->release();
}

void __InternetRequestImpl::__startupRequests() { gShutDown.store(false); }

bool __InternetRequestImpl::__shutDown() { return gShutDown.load(); }

}  // namespace plugin
}  // namespace nuv
