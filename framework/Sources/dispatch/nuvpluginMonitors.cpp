#include "framework/Sources/dispatch/nuvpluginMonitors.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/cocoa/x3b1d7e42CocoaCallback.h"
#include "platform/appkit/NSApplication.h"
#include "platform/appkit/NSArray.h"
#include "platform/appkit/NSRunLoop.h"
#include "platform/appkit/NSString.h"
#include "platform/system/CFDictionary.h"
#include "platform/system/CFNumber.h"

namespace nuv {
namespace plugin {

pthread_mutex_t __keypressMonitorLock;
bool __keypressMonitorLockInit = false;
IOHIDManagerRef __keypressMonitor = nullptr;
CFRunLoopRef __keypressMonitorRunLoop = nullptr;
pthread_mutex_t __mouseMonitorLock;
bool __mouseMonitorLockInit = false;
IOHIDManagerRef __mouseMonitor = nullptr;
CFRunLoopRef __mouseMonitorRunLoop = nullptr;

namespace {

const SEL kExecute("execute:");
// While shut-down waits for the threads, the main run loop runs only their hand-overs, in this mode.
const char* const kShutdownMode = "NUVMonitorShutdownMode";

// What the main thread and a kind's threads share besides the named globals. The lock guards the
// manager and run-loop globals, the serving loop and the thread lists; `closing` is also read
// without it.
struct Kind {
    pthread_mutex_t& lock;
    bool& lockInit;
    IOHIDManagerRef& manager;
    CFRunLoopRef& runLoop;
    void* (*body)(void*);

    std::mutex state;
    std::condition_variable ended;
    std::atomic<bool> closing{false};
    // Monitors of the kind exist: the one thread serves while this holds and ends when it no
    // longer does; a new thread starts only when none is left to serve.
    bool wanted = false;
    // The loop of the thread that stored one, kept until that thread ends (the global is cleared
    // when the last monitor goes, which may be too early to reach the loop).
    CFRunLoopRef serving = nullptr;
    std::vector<pthread_t> running;
    std::vector<pthread_t> finished;

    Kind(pthread_mutex_t& l, bool& i, IOHIDManagerRef& m, CFRunLoopRef& r, void* (*b)(void*))
        : lock(l), lockInit(i), manager(m), runLoop(r), body(b)
    {
    }
};

// Objects of the module, not of the heap: a module the host unloads takes them along.
Kind& keys()
{
    static Kind k(__keypressMonitorLock, __keypressMonitorLockInit, __keypressMonitor, __keypressMonitorRunLoop,
                  __addKeypressMonitorCocoa);
    return k;
}

Kind& mice()
{
    static Kind k(__mouseMonitorLock, __mouseMonitorLockInit, __mouseMonitor, __mouseMonitorRunLoop,
                  __addMouseMonitorCocoa);
    return k;
}

// Joins the threads that have ended; the caller holds kind.state.
void reap(Kind& kind)
{
    for (pthread_t t : kind.finished)
        pthread_join(t, nullptr);
    kind.finished.clear();
}

// Whether the calling thread has taken itself off its kind's list; it touches no state after that.
thread_local bool tLeft = false;

// The thread leaves the running list for the list to join; the caller holds kind.state. After it
// the thread touches no state of the kind: a joiner may hold the lock while it waits for it.
void leave(Kind& kind)
{
    pthread_t self = pthread_self();
    auto it = std::find_if(kind.running.begin(), kind.running.end(), [&](pthread_t t) { return pthread_equal(t, self); });
    if (it != kind.running.end()) {
        kind.running.erase(it);
        kind.finished.push_back(self);
    }
    tLeft = true;
    kind.ended.notify_all();
}

// The last thing a thread does with the framework's state, unless it left already.
void threadEnded(Kind& kind)
{
    if (tLeft)
        return;
    std::lock_guard<std::mutex> l(kind.state);
    leave(kind);
}

bool startThread(Kind& kind)
{
    std::lock_guard<std::mutex> l(kind.state);
    reap(kind);
    if (!kind.lockInit) {
        pthread_mutex_init(&kind.lock, nullptr);
        kind.lockInit = true;
    }
    kind.wanted = true;
    // The thread there serves again: it has not left, and it leaves only when no monitor is wanted.
    if (!kind.running.empty())
        return true;
    pthread_t thread;
    // Joinable, not detached: shut-down waits for each thread to be gone.
    if (pthread_create(&thread, nullptr, kind.body, nullptr) != 0)
        return false;
    kind.running.push_back(thread);
    return true;
}

void stopRunLoop(Kind& kind)
{
    std::lock_guard<std::mutex> l(kind.state);
    // A thread that has no run loop yet sees this before it starts one.
    kind.wanted = false;
    if (kind.runLoop) {
        CFRunLoopStop(kind.runLoop);
        kind.runLoop = nullptr;
    }
}

CFDictionaryRef matchingDictionary(int page, int usage)
{
    CFMutableDictionaryRef d =
        CFDictionaryCreateMutable(kCFAllocatorDefault, 0, &kCFTypeDictionaryKeyCallBacks, &kCFTypeDictionaryValueCallBacks);
    CFStringRef pageKey = CFStringCreateWithCString(kCFAllocatorDefault, kIOHIDDeviceUsagePageKey, kCFStringEncodingUTF8);
    CFStringRef usageKey = CFStringCreateWithCString(kCFAllocatorDefault, kIOHIDDeviceUsageKey, kCFStringEncodingUTF8);
    CFNumberRef pageNumber = CFNumberCreate(kCFAllocatorDefault, kCFNumberIntType, &page);
    CFNumberRef usageNumber = CFNumberCreate(kCFAllocatorDefault, kCFNumberIntType, &usage);
    CFDictionarySetValue(d, pageKey, pageNumber);
    CFDictionarySetValue(d, usageKey, usageNumber);
    CFRelease(pageKey);
    CFRelease(usageKey);
    CFRelease(pageNumber);
    CFRelease(usageNumber);
    return d;
}

// Whether the thread goes on serving; when not, it leaves its kind's list at once, so that a
// monitor added from now on starts a thread of its own.
bool stillWanted(Kind& kind)
{
    std::lock_guard<std::mutex> l(kind.state);
    if (kind.wanted && !kind.closing.load())
        return true;
    leave(kind);
    return false;
}

// Whether the thread's loop is still the one its kind runs (a stop or shut-down clears it).
bool stillServing(Kind& kind, CFRunLoopRef loop)
{
    std::lock_guard<std::mutex> l(kind.state);
    return kind.runLoop == loop && kind.wanted && !kind.closing.load();
}

// Steps 1 to 8 of a monitor thread's life, again while monitors of its kind are wanted (one added
// while the loop was stopping is served by the same thread).
void runMonitor(Kind& kind, std::vector<std::pair<int, int>> const& devices, IOHIDValueCallback callback)
{
    pthread_mutex_lock(&kind.lock);
    // A thread that waited for the one before it may find the plug-in going or no monitor left.
    while (stillWanted(kind)) {
        CFMutableArrayRef matching = CFArrayCreateMutable(kCFAllocatorDefault, 0, &kCFTypeArrayCallBacks);
        for (auto const& d : devices) {
            CFDictionaryRef dictionary = matchingDictionary(d.first, d.second);
            CFArrayAppendValue(matching, dictionary);
            CFRelease(dictionary);
        }

        IOHIDManagerRef manager = IOHIDManagerCreate(kCFAllocatorDefault, kIOHIDOptionsTypeNone);
        if (!manager || CFGetTypeID(manager) != IOHIDManagerGetTypeID()) {
            CFRelease(matching);
            if (manager)
                CFRelease(manager);
            break;
        }
        {
            std::lock_guard<std::mutex> l(kind.state);
            kind.manager = manager;
        }
        IOHIDManagerSetDeviceMatchingMultiple(manager, matching);
        CFRelease(matching);
        IOHIDManagerRegisterInputValueCallback(manager, callback, nullptr);

        CFRunLoopRef loop = CFRunLoopGetCurrent();
        bool run;
        {
            std::lock_guard<std::mutex> l(kind.state);
            run = kind.wanted && !kind.closing.load();
            if (run) {
                kind.runLoop = loop;
                kind.serving = loop;
            }
        }
        if (run) {
            IOHIDManagerScheduleWithRunLoop(manager, loop, kCFRunLoopDefaultMode);
            IOHIDManagerOpen(manager, kIOHIDOptionsTypeNone);
            // A stop sent between publishing the loop and running it reaches no loop and is lost,
            // so the loop runs in slices and the thread looks again after each.
            while (CFRunLoopRunInMode(kCFRunLoopDefaultMode, 0.25, false) != kCFRunLoopRunStopped && stillServing(kind, loop)) {
            }
        }

        IOHIDManagerClose(manager, kIOHIDOptionsTypeNone);
        CFRelease(manager);
        {
            std::lock_guard<std::mutex> l(kind.state);
            kind.manager = nullptr;
            if (kind.runLoop == loop)
                kind.runLoop = nullptr;
            if (kind.serving == loop)
                kind.serving = nullptr;
        }
    }
    pthread_mutex_unlock(&kind.lock);
}

// The handed-over callback runs only while the plug-in is not going: a press caught by shut-down
// is dropped.
class GatedCallback : public nuv::utils::Callback {
public:
    GatedCallback(nuv::utils::Callback* inner, std::atomic<bool> const& closing) : _inner(inner), _closing(closing) {}
    ~GatedCallback() override { delete _inner; }
    void execute() const override
    {
        if (!_closing.load())
            _inner->execute();
    }
    GatedCallback* clone() const override { return new GatedCallback(_inner->clone(), _closing); }

private:
    GatedCallback(GatedCallback const&);
    GatedCallback& operator=(GatedCallback const&);

    nuv::utils::Callback* _inner;
    std::atomic<bool> const& _closing;
};

// Step 7 of the HID callbacks: the clone runs on the main thread while this thread waits.
void handOver(Kind& kind, nuv::utils::Callback* clone)
{
    x3b1d7e42CocoaCallback* target =
        alloc<x3b1d7e42CocoaCallback>()->initWithCallback(new GatedCallback(clone, kind.closing));
    if (!target)
        return;
    NSString* shutdownMode = alloc<NSString>()->initWithUTF8String(kShutdownMode);
    NSObject* modeList[] = {NSRunLoopCommonModes, shutdownMode};
    NSArray* modes = alloc<NSArray>()->initWithObjects_count(modeList, 2);
    target->performSelectorOnMainThread_withObject_waitUntilDone_modes(kExecute, nullptr, true, modes);
    modes->release();
    shutdownMode->release();
    target->release();
}

// Steps 1 to 3 of the HID callbacks: the host application active, a press, an element of the page.
bool readPress(IOHIDValueRef value, uint32_t& page, uint32_t& usage)
{
    Illustrator* app = Illustrator::existing();
    NSApplication* platform = app ? app->platformApp() : nullptr;
    if (!platform || !platform->isActive())
        return false;
    if (IOHIDValueGetIntegerValue(value) != 1)
        return false;
    IOHIDElementRef element = IOHIDValueGetElement(value);
    if (!element || CFGetTypeID(element) != IOHIDElementGetTypeID())
        return false;
    usage = IOHIDElementGetUsage(element);
    page = IOHIDElementGetUsagePage(element);
    return true;
}

// The monitor's callback cloned under the registries' lock, or null. The kind's state lock keeps
// shut-down from taking the dispatcher away meanwhile.
template <typename Lookup>
nuv::utils::Callback* cloneMonitor(Kind& kind, Lookup lookup)
{
    std::lock_guard<std::mutex> l(kind.state);
    BasePlugin* plugin = BasePlugin::instance();
    if (kind.closing.load() || !plugin)
        return nullptr;
    return lookup(plugin->dispatcher());
}

}  // namespace

Dispatcher::VirtualKey __enumVirtKeyForPlatVirtKey(int usage)
{
    typedef Dispatcher D;
    if (usage >= 4 && usage <= 29)
        return D::VirtualKey(D::AVirtualKey + (usage - 4) * 10);
    if (usage >= 30 && usage <= 38)
        return D::VirtualKey(D::Digit1VirtualKey + (usage - 30) * 10);
    if (usage >= 58 && usage <= 69)
        return D::VirtualKey(D::F1VirtualKey + (usage - 58) * 10);
    if (usage >= 89 && usage <= 97)
        return D::VirtualKey(D::Keypad1VirtualKey + (usage - 89) * 10);
    if (usage >= 104 && usage <= 111)
        return D::VirtualKey(D::F13VirtualKey + (usage - 104) * 10);
    switch (usage) {
    case 39: return D::Digit0VirtualKey;
    case 41: return D::EscapeVirtualKey;
    case 42: return D::DeleteVirtualKey;
    case 43: return D::TabVirtualKey;
    case 44: return D::SpaceVirtualKey;
    case 45: return D::MinusVirtualKey;
    case 46: return D::EqualsVirtualKey;
    case 47: return D::LeftBracketVirtualKey;
    case 48: return D::RightBracketVirtualKey;
    case 49: return D::BackslashVirtualKey;
    case 51: return D::SemicolonVirtualKey;
    case 52: return D::QuoteVirtualKey;
    case 53: return D::GraveVirtualKey;
    case 54: return D::CommaVirtualKey;
    case 55: return D::PeriodVirtualKey;
    case 56: return D::SlashVirtualKey;
    case 57: return D::CapitalLockVirtualKey;
    case 74: return D::HomeVirtualKey;
    case 75: return D::PageUpVirtualKey;
    case 76: return D::ForwardDeleteVirtualKey;
    case 77: return D::EndVirtualKey;
    case 78: return D::PageDownVirtualKey;
    case 79: return D::RightArrowVirtualKey;
    case 80: return D::LeftArrowVirtualKey;
    case 81: return D::DownArrowVirtualKey;
    case 82: return D::UpArrowVirtualKey;
    case 83: return D::ClearVirtualKey;
    case 84: return D::KeypadDivideVirtualKey;
    case 85: return D::KeypadMultiplyVirtualKey;
    case 86: return D::KeypadMinusVirtualKey;
    case 87: return D::KeypadPlusVirtualKey;
    case 88:
    case 158: return D::EnterVirtualKey;
    case 98: return D::Keypad0VirtualKey;
    case 99: return D::KeypadDecimalVirtualKey;
    case 117: return D::HelpVirtualKey;
    case 224:
    case 228: return D::ControlVirtualKey;
    case 225:
    case 229: return D::ShiftVirtualKey;
    case 226:
    case 230: return D::OptionVirtualKey;
    case 227:
    case 231: return D::CommandVirtualKey;
    default: return D::UnknownVirtualKey;
    }
}

MouseButton __mouseButtonForPlatButton(int usage)
{
    switch (usage) {
    case 1: return LeftMouseButton;
    case 2: return RightMouseButton;
    case 3: return MiddleMouseButton;
    default: return MouseButton(0);
    }
}

void* __addKeypressMonitorCocoa(void*)
{
    try {
        // Generic desktop keyboards and keypads.
        runMonitor(keys(), {{1, 6}, {1, 7}}, __hidKeyboardCallback);
    } catch (...) {
    }
    threadEnded(keys());
    return nullptr;
}

void* __addMouseMonitorCocoa(void*)
{
    // Generic desktop pointers and mice, and button devices.
    runMonitor(mice(), {{1, 1}, {1, 2}, {9, 1}, {9, 2}}, __hidMouseCallback);
    threadEnded(mice());
    return nullptr;
}

void __hidKeyboardCallback(void*, IOReturn, void*, IOHIDValueRef value)
{
    uint32_t page = 0, usage = 0;
    if (!readPress(value, page, usage) || (page != 6 && page != 7))
        return;
    Dispatcher::VirtualKey key = __enumVirtKeyForPlatVirtKey((int)usage);
    if (!key)
        return;
    nuv::utils::Callback* clone =
        cloneMonitor(keys(), [key](Dispatcher* d) { return d->__cloneKeypressMonitor(key); });
    if (clone)
        handOver(keys(), clone);
}

void __hidMouseCallback(void*, IOReturn, void*, IOHIDValueRef value)
{
    uint32_t page = 0, usage = 0;
    if (!readPress(value, page, usage) || page != 9)
        return;
    MouseButton button = __mouseButtonForPlatButton((int)usage);
    if (!button)
        return;
    nuv::utils::Callback* clone =
        cloneMonitor(mice(), [button](Dispatcher* d) { return d->__cloneMouseMonitor(button); });
    if (clone)
        handOver(mice(), clone);
}

bool __startKeypressMonitorThread() { return startThread(keys()); }
bool __startMouseMonitorThread() { return startThread(mice()); }
void __stopKeypressMonitorRunLoop() { stopRunLoop(keys()); }
void __stopMouseMonitorRunLoop() { stopRunLoop(mice()); }

void __stopMonitorThreads(double limitSeconds)
{
    Kind* kinds[] = {&keys(), &mice()};
    for (Kind* kind : kinds) {
        std::lock_guard<std::mutex> l(kind->state);
        kind->closing.store(true);
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    NSString* mode = nullptr;
    for (;;) {
        bool any = false;
        for (Kind* kind : kinds) {
            std::lock_guard<std::mutex> l(kind->state);
            if (kind->running.empty())
                continue;
            any = true;
            // Again on every round: a stop reaches only a loop that runs, and the loop may start
            // running only after the first one.
            if (kind->serving)
                CFRunLoopStop(kind->serving);
        }
        if (!any || std::chrono::steady_clock::now() >= deadline)
            break;
        // A thread waiting to hand a press over goes on; the callback itself does not run.
        if (!mode)
            mode = alloc<NSString>()->initWithUTF8String(kShutdownMode);
        NSRunLoop::mainRunLoop()->runPass(mode);
        std::unique_lock<std::mutex> l(kinds[0]->state);
        kinds[0]->ended.wait_for(l, std::chrono::milliseconds(1));
    }
    if (mode)
        mode->release();
    for (Kind* kind : kinds) {
        std::lock_guard<std::mutex> l(kind->state);
        reap(*kind);
        kind->runLoop = nullptr;
        // Past the limit a thread is let go rather than waited for without end.
        for (pthread_t t : kind->running)
            pthread_detach(t);
        kind->running.clear();
    }
}

void __allowMonitorThreads()
{
    Kind* kinds[] = {&keys(), &mice()};
    for (Kind* kind : kinds)
        kind->closing.store(false);
}

std::size_t __monitorThreadCount()
{
    std::size_t n = 0;
    Kind* kinds[] = {&keys(), &mice()};
    for (Kind* kind : kinds) {
        std::lock_guard<std::mutex> l(kind->state);
        n += kind->running.size();
    }
    return n;
}

}  // namespace plugin
}  // namespace nuv
