#include "platform/appkit/NSApplication.h"

#include "platform/appkit/Clock.h"
#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/appkit/NSRunLoop.h"

double NSAppKitVersionNumber = 1561.0;
NSApplication* NSApp = nullptr;

namespace {
NSApplication::ModalDriver& driver()
{
    static NSApplication::ModalDriver* d = new NSApplication::ModalDriver;
    return *d;
}
// A driver that keeps answering without letting the loop make progress would spin forever.
constexpr int kIdleDriverCallLimit = 10000;
}  // namespace

NSApplication* NSApplication::sharedApplication()
{
    if (!NSApp)
        NSApp = static_cast<NSApplication*>(alloc<NSApplication>()->init());
    return NSApp;
}

NSApplication::~NSApplication()
{
    setCurrentEvent(nullptr);
    for (NSEvent* e : _queue)
        e->release();
}

void NSApplication::setCurrentEvent(NSEvent* event)
{
    if (event)
        event->retain();
    if (_currentEvent)
        _currentEvent->release();
    _currentEvent = event;
}

void NSApplication::postEvent_atStart(NSEvent* event, bool atStart)
{
    if (!event)
        return;
    event->retain();
    if (atStart)
        _queue.push_front(event);
    else
        _queue.push_back(event);
}

void NSApplication::sendEvent(NSEvent* event) { setCurrentEvent(event); }

void NSApplication::activateIgnoringOtherApps(bool) { _inactive = false; }

void NSApplication::deactivate() { _inactive = true; }

NSUInteger NSApplication::deliverEvents()
{
    // Only the events queued before this pass; what delivery posts waits for the next one.
    NSUInteger n = _queue.size();
    for (NSUInteger i = 0; i < n && !_queue.empty(); ++i) {
        NSEvent* e = _queue.front();
        _queue.pop_front();
        NSAutoreleasePool* pool = NSAutoreleasePool::push();
        sendEvent(e);
        pool->drain();
        e->release();
    }
    return n;
}

NSUInteger NSApplication::runPasses(NSUInteger n)
{
    NSUInteger ran = 0;
    for (NSUInteger i = 0; i < n; ++i) {
        ran += NSRunLoop::mainRunLoop()->runPass(NSDefaultRunLoopMode);
        ran += deliverEvents();
    }
    return ran;
}

NSModalResponse NSApplication::runModalForWindow(NSWindow* window)
{
    NSRunLoop* loop = NSRunLoop::mainRunLoop();
    _modal.push_back(ModalFrame{window, false, NSModalResponseContinue});
    std::size_t depth = _modal.size();
    int idle = 0;
    for (;;) {
        NSUInteger ran = loop->runPass(NSModalPanelRunLoopMode) + deliverEvents();
        if (_modal[depth - 1].stopped)
            break;
        idle = ran ? 0 : idle + 1;
        if (loop->hasDue(NSModalPanelRunLoopMode) || !_queue.empty())
            continue;
        double first = 0;
        if (driver() && idle < kIdleDriverCallLimit) {
            driver()();
        } else if (!driver() && !nuvappkit::Clock::isManual() && loop->hasScheduled(NSModalPanelRunLoopMode, &first)) {
            loop->runMode_beforeDate(NSModalPanelRunLoopMode, nullptr);
        } else {
            abortModal();
        }
    }
    NSModalResponse response = _modal[depth - 1].response;
    _modal.pop_back();
    return response;
}

void NSApplication::stopModal() { stopModalWithCode(NSModalResponseStop); }

void NSApplication::stopModalWithCode(NSModalResponse code)
{
    if (_modal.empty() || _modal.back().stopped)
        return;
    _modal.back().stopped = true;
    _modal.back().response = code;
}

void NSApplication::abortModal() { stopModalWithCode(NSModalResponseAbort); }

NSWindow* NSApplication::modalWindow() const { return _modal.empty() ? nullptr : _modal.back().window; }

void NSApplication::setModalDriver(ModalDriver d) { driver() = std::move(d); }

void NSApplication::reset()
{
    setCurrentEvent(nullptr);
    for (NSEvent* e : _queue)
        e->release();
    _queue.clear();
    _inactive = false;
    driver() = nullptr;
}
