/*
 * Implements the shared application's event queue, activation, key-window bookkeeping, action
 * routing and loop passes. Each queued event holds one retain; deliverEvents hands events to
 * sendEvent, which routes each to a window. runPasses and runModalForWindow interleave run-loop
 * passes, event delivery and drawing. Window pointers kept here are not retained: NSWindow reports
 * order-out and teardown through windowDidOrderOut and windowWillGoAway, and alive() confirms a
 * remembered window still exists before it is used.
 */
#include "platform/appkit/NSApplication.h"

#include <algorithm>

#include "platform/appkit/Clock.h"
#include "platform/appkit/NSArray.h"
#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/appkit/NSGraphics.h"
#include "platform/appkit/NSHelpManager.h"
#include "platform/appkit/NSRunLoop.h"
#include "platform/appkit/NSView.h"
#include "platform/appkit/NSWindow.h"
#include "platform/appkit/NSWindowDelegate.h"

double NSAppKitVersionNumber = 1561.0;
NSApplication* NSApp = nullptr;

namespace {
NSApplication::ModalDriver& driver()
{
    // Held through a pointer that is never deleted, so the driver's function object is not
    // destroyed at exit.
    static NSApplication::ModalDriver* d = new NSApplication::ModalDriver;
    return *d;
}
// A driver that keeps answering without letting the loop make progress would spin forever.
constexpr int kIdleDriverCallLimit = 10000;
// With the real clock, work due within this time is waited for before the driver is asked.
constexpr double kSoonSeconds = 0.25;

bool alive(NSWindow* w)
{
    // Remembered windows are not retained, so such a pointer is only used while allWindows still
    // lists it.
    auto all = NSWindow::allWindows();
    return w && std::find(all.begin(), all.end(), w) != all.end();
}
}  // namespace

NSApplication* NSApplication::sharedApplication()
{
    if (!NSApp)
        NSApp = static_cast<NSApplication*>(alloc<NSApplication>()->init());
    return NSApp;
}

NSApplication::~NSApplication()
{
    // Releases the current event and the one reference that each queued and each logged event
    // holds.
    setCurrentEvent(nullptr);
    for (NSEvent* e : _queue)
        e->release();
    for (NSEvent* e : _posted)
        e->release();
}

void NSApplication::setCurrentEvent(NSEvent* event)
{
    // Retaining before releasing means that setting the current event again never drops its last
    // reference.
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
    // Two retains: one kept by the posted log until reset or destruction, one by the queue until
    // delivery or dequeue.
    _posted.push_back(static_cast<NSEvent*>(event->retain()));
    event->retain();
    if (atStart)
        _queue.push_front(event);
    else
        _queue.push_back(event);
}

void NSApplication::enqueueEvent(NSEvent* event)
{
    if (event)
        _queue.push_back(static_cast<NSEvent*>(event->retain()));
}

NSEvent* NSApplication::nextEventMatchingMask_untilDate_inMode_dequeue(NSEventMask mask, NSDate*, NSString*, bool dequeue)
{
    for (auto it = _queue.begin(); it != _queue.end(); ++it) {
        NSEvent* e = *it;
        // Non-matching events stay queued in order; the first match wins.
        if (!(mask & NSEventMaskFromType(e->type())))
            continue;
        if (dequeue) {
            // The queue's reference passes to the autorelease pool, while setCurrentEvent takes
            // its own; without dequeue the event stays queued.
            _queue.erase(it);
            e->autorelease();
        }
        setCurrentEvent(e);
        return e;
    }
    return nullptr;
}

void NSApplication::sendEvent(NSEvent* event)
{
    if (!event)
        return;
    setCurrentEvent(event);
    event = NSEvent::runLocalMonitors(event);
    if (!event)
        return;
    // A monitor may hand back a different event, which then becomes current instead.
    if (event != _currentEvent)
        setCurrentEvent(event);
    if (event->type() == NSEventTypeLeftMouseDown && NSHelpManager::sharedHelpManager()->closeShownContextHelp())
        return;
    NSEventType type = event->type();
    bool keyEvent = type == NSEventTypeKeyDown || type == NSEventTypeKeyUp;
    // Key events go to the key window, whatever window the event records.
    NSWindow* window = keyEvent ? _keyWindow : event->window();
    if (!window)
        return;
    NSWindow* modal = modalWindow();
    if (modal && window != modal) {
        if (type == NSEventTypeLeftMouseDown || type == NSEventTypeRightMouseDown)
            NSBeep();
        return;
    }
    window->sendEvent(event);
}

void NSApplication::activateIgnoringOtherApps(bool)
{
    if (!_inactive)
        return;
    _inactive = false;
    std::vector<NSWindow*> hidden;
    // The remembered list is emptied before the windows are shown again, and windows that went
    // away in the meantime are skipped.
    hidden.swap(_hiddenOnDeactivation);
    for (NSWindow* w : hidden)
        if (alive(w))
            w->orderFront(nullptr);
    NSWindow* key = _keyBeforeDeactivation;
    _keyBeforeDeactivation = nullptr;
    // Falls back to the frontmost window that can become key when the remembered one is gone or
    // hidden.
    if (!alive(key) || !key->isVisible()) {
        key = nullptr;
        for (NSWindow* w : NSWindow::orderedWindows())
            if (w->canBecomeKeyWindow()) {
                key = w;
                break;
            }
    }
    if (key)
        setKeyWindow(key);
}

void NSApplication::deactivate()
{
    if (_inactive)
        return;
    NSWindow* key = _keyWindow;
    if (key) {
        // Key is resigned before the flag is set, because once inactive, setKeyWindow only records
        // the window.
        setKeyWindow(nullptr);
    }
    _inactive = true;
    _keyBeforeDeactivation = key;
    for (NSWindow* w : NSWindow::orderedWindows())
        if (w->hidesOnDeactivate()) {
            _hiddenOnDeactivation.push_back(w);
            w->orderOut(nullptr);
        }
}

NSArray* NSApplication::windows() const
{
    auto all = NSWindow::allWindows();
    return static_cast<NSArray*>(
        alloc<NSArray>()->initWithObjects_count(reinterpret_cast<NSObject* const*>(all.data()), all.size())->autorelease());
}

NSWindow* NSApplication::windowWithWindowNumber(NSInteger number) const { return NSWindow::windowWithNumber(number); }

void NSApplication::setKeyWindow(NSWindow* window)
{
    // While inactive the window is only remembered; activateIgnoringOtherApps makes it key later.
    if (_inactive) {
        _keyBeforeDeactivation = window;
        return;
    }
    if (window == _keyWindow)
        return;
    NSWindow* old = _keyWindow;
    _keyWindow = window;
    if (old)
        old->resignKeyWindow();
    // resignKeyWindow may itself set another key window, so the requested window becomes key only
    // if it is still key afterwards.
    if (window && _keyWindow == window)
        window->becomeKeyWindow();
}

void NSApplication::windowDidOrderOut(NSWindow* window)
{
    if (window == _keyBeforeDeactivation && !alive(window))
        _keyBeforeDeactivation = nullptr;
    if (window != _keyWindow)
        return;
    NSWindow* next = nullptr;
    // Key passes to the frontmost other window that can take it, or to none.
    for (NSWindow* w : NSWindow::orderedWindows())
        if (w != window && w->canBecomeKeyWindow()) {
            next = w;
            break;
        }
    setKeyWindow(next);
}

void NSApplication::windowWillGoAway(NSWindow* window)
{
    if (_keyWindow == window)
        _keyWindow = nullptr;
    if (_keyBeforeDeactivation == window)
        _keyBeforeDeactivation = nullptr;
    _hiddenOnDeactivation.erase(std::remove(_hiddenOnDeactivation.begin(), _hiddenOnDeactivation.end(), window),
                                _hiddenOnDeactivation.end());
    // The modal frame keeps running but no longer names the window, so modalWindow answers nil and
    // events are no longer filtered for it.
    for (auto& f : _modal)
        if (f.window == window)
            f.window = nullptr;
}

NSObject* NSApplication::targetForAction_to_from(SEL action, NSObject* target, NSObject*)
{
    if (action.isNull())
        return nullptr;
    if (target)
        return target;
    // Search order: the key window's responder chain from its first responder, then the window,
    // its delegate and finally the application.
    if (_keyWindow) {
        for (NSResponder* r = _keyWindow->firstResponder(); r; r = r->nextResponder())
            if (r->respondsToSelector(action))
                return r;
        if (_keyWindow->respondsToSelector(action))
            return _keyWindow;
        if (NSObject* d = dynamic_cast<NSObject*>(_keyWindow->delegate()))
            if (d->respondsToSelector(action))
                return d;
    }
    if (respondsToSelector(action))
        return this;
    return nullptr;
}

bool NSApplication::sendAction_to_from(SEL action, NSObject* target, NSObject* sender)
{
    NSObject* t = targetForAction_to_from(action, target, sender);
    if (!t)
        return false;
    // Retained around the call so the target survives if the action drops its other references.
    t->retain();
    t->performSelector_withObject(action, sender);
    t->release();
    return true;
}

void NSApplication::updateWindows()
{
    for (NSWindow* w : NSWindow::orderedWindows()) {
        w->retain();
        w->displayIfNeeded();
        w->release();
    }
}

NSUInteger NSApplication::deliverEvents()
{
    // Only the events queued before this pass; what delivery posts waits for the next one.
    NSUInteger n = _queue.size();
    NSUInteger delivered = 0;
    for (NSUInteger i = 0; i < n && !_queue.empty(); ++i) {
        NSEvent* e = _queue.front();
        _queue.pop_front();
        // Each event gets its own pool, so objects autoreleased while handling it are freed before
        // the next; the release drops the queue's reference.
        NSAutoreleasePool* pool = NSAutoreleasePool::push();
        sendEvent(e);
        pool->drain();
        e->release();
        ++delivered;
    }
    return delivered;
}

NSUInteger NSApplication::runPasses(NSUInteger n)
{
    NSUInteger ran = 0;
    for (NSUInteger i = 0; i < n; ++i) {
        ran += NSRunLoop::mainRunLoop()->runPass(NSDefaultRunLoopMode);
        ran += deliverEvents();
        updateWindows();
    }
    return ran;
}

NSModalResponse NSApplication::runModalForWindow(NSWindow* window)
{
    NSRunLoop* loop = NSRunLoop::mainRunLoop();
    if (window) {
        window->retain();
        window->makeKeyAndOrderFront(nullptr);
    }
    // Session numbers count up across sessions. depth locates this frame even while nested
    // sessions push and pop frames above it.
    _modal.push_back(ModalFrame{window, false, NSModalResponseContinue, ++_modalSessions});
    std::size_t depth = _modal.size();
    int idle = 0;
    for (;;) {
        NSUInteger ran = loop->runPass(NSModalPanelRunLoopMode) + deliverEvents();
        updateWindows();
        if (_modal[depth - 1].stopped)
            break;
        // idle counts consecutive passes in which nothing ran; any work resets it to 0.
        idle = ran ? 0 : idle + 1;
        // Due timers or queued events mean another pass, without asking the driver.
        if (loop->hasDue(NSModalPanelRunLoopMode) || !_queue.empty())
            continue;
        double first = 0;
        if (!nuvappkit::Clock::isManual() && loop->hasScheduled(NSModalPanelRunLoopMode, &first) &&
            first - nuvappkit::Clock::now() < kSoonSeconds) {
            // Something of the session is about to run (a button's deferred action): the loop
            // waits for it rather than for the user.
            loop->runMode_beforeDate(NSModalPanelRunLoopMode, nullptr);
        } else if (driver() && idle < kIdleDriverCallLimit) {
            driver()();
        } else if (!driver() && !nuvappkit::Clock::isManual() && loop->hasScheduled(NSModalPanelRunLoopMode, &first)) {
            loop->runMode_beforeDate(NSModalPanelRunLoopMode, nullptr);
        } else {
            abortModal();
        }
    }
    NSModalResponse response = _modal[depth - 1].response;
    _modal.pop_back();
    if (window)
        window->release();
    return response;
}

void NSApplication::stopModal() { stopModalWithCode(NSModalResponseStop); }

void NSApplication::stopModalWithCode(NSModalResponse code)
{
    // Only the innermost session is affected, and only its first stop counts; later codes are
    // ignored.
    if (_modal.empty() || _modal.back().stopped)
        return;
    _modal.back().stopped = true;
    _modal.back().response = code;
}

void NSApplication::abortModal() { stopModalWithCode(NSModalResponseAbort); }

NSWindow* NSApplication::modalWindow() const { return _modal.empty() ? nullptr : _modal.back().window; }

NSUInteger NSApplication::modalSession() const { return _modal.empty() ? 0 : _modal.back().session; }

void NSApplication::setModalDriver(ModalDriver d) { driver() = std::move(d); }

void NSApplication::reset()
{
    setCurrentEvent(nullptr);
    for (NSEvent* e : _queue)
        e->release();
    _queue.clear();
    for (NSEvent* e : _posted)
        e->release();
    _posted.clear();
    _inactive = false;
    _keyWindow = nullptr;
    _keyBeforeDeactivation = nullptr;
    _hiddenOnDeactivation.clear();
    driver() = nullptr;
    NSEvent::removeAllLocalMonitors();
}
