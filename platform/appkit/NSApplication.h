#pragma once
// The shared application: its current event, whether it is active, the key window, passes of the
// main run loop for tests and the host program, and a nested modal loop in the modal-panel mode.
// Whenever the modal loop would wait for the user it asks the installed modal driver (a test, or
// the host program's prompt); with none installed it aborts, so nothing headless ever blocks.
//
// Event delivery (sendEvent): the event becomes current; the local monitors see it and may
// swallow it; a left mouse down while context help is shown closes the help and goes no further;
// then it goes to its window (key events to the key window). During a modal session only the
// modal window receives events: others' events are dropped, and a mouse down there beeps.
// Each pass of the loop ends by drawing what needs display in the visible windows.
#include <atomic>
#include <deque>
#include <functional>
#include <vector>

#include "platform/appkit/NSEvent.h"
#include "platform/appkit/NSObject.h"

class NSArray;
class NSDate;
class NSString;
class NSWindow;

typedef NSInteger NSModalResponse;
enum : NSModalResponse {
    NSModalResponseStop = -1000,
    NSModalResponseAbort = -1001,
    NSModalResponseContinue = -1002,
};

// The version of AppKit the process runs with; settable, as tests pose as other systems.
extern double NSAppKitVersionNumber;

class NSApplication : public NSObject {
public:
    typedef std::function<void()> ModalDriver;

    static const char* className() { return "NSApplication"; }
    static NSApplication* sharedApplication();

    // The event being delivered, or the last one delivered; nil before any.
    NSEvent* currentEvent() const { return _currentEvent; }
    // Queues an event for the next pass of the loop; kept in the posted-events log.
    void postEvent_atStart(NSEvent* event, bool atStart);
    // Queues an event without logging it (the automation's input).
    void enqueueEvent(NSEvent* event);
    // Events handed to postEvent_atStart since the last reset, oldest first.
    std::vector<NSEvent*> const& postedEvents() const { return _posted; }
    // Takes the first queued event matching mask out of the queue (when dequeue) and makes it
    // current; nil when none is queued. It never waits, whatever the date.
    NSEvent* nextEventMatchingMask_untilDate_inMode_dequeue(NSEventMask mask, NSDate* date, NSString* mode, bool dequeue);
    bool hasQueuedEvents() const { return !_queue.empty(); }
    // Makes the event current and delivers it (windows receive it once they exist).
    virtual void sendEvent(NSEvent* event);

    // Readable from any thread (the HID monitors ask it).
    bool isActive() const { return !_inactive.load(); }
    // Shows again the windows that hid on deactivation and gives key status back.
    void activateIgnoringOtherApps(bool flag);
    // The key window resigns; windows that hide on deactivation are ordered out.
    void deactivate();

    NSWindow* keyWindow() const { return _keyWindow; }
    NSWindow* mainWindow() const { return _keyWindow; }
    // Autoreleased: every window, in creation order.
    NSArray* windows() const;
    // The window with that number, or nil.
    NSWindow* windowWithWindowNumber(NSInteger number) const;
    // Key status changes (used by NSWindow).
    void setKeyWindow(NSWindow* window);
    void windowDidOrderOut(NSWindow* window);
    void windowWillGoAway(NSWindow* window);

    // Sends action to target, or along the key window's responder chain, its delegate and the
    // application when target is nil; answers whether someone received it.
    bool sendAction_to_from(SEL action, NSObject* target, NSObject* sender);
    NSObject* targetForAction_to_from(SEL action, NSObject* target, NSObject* sender);
    // Draws what needs display in every visible window.
    void updateWindows();
    // Runs n passes of the main run loop in the default mode, delivering queued events in each;
    // answers how many timers, performs and events ran.
    NSUInteger runPasses(NSUInteger n);

    // Runs the loop in the modal-panel mode until stopModal, stopModalWithCode or abortModal
    // ends the innermost modal loop; answers the response.
    NSModalResponse runModalForWindow(NSWindow* window);
    void stopModal();
    void stopModalWithCode(NSModalResponse code);
    void abortModal();
    NSWindow* modalWindow() const;
    // The innermost modal session's number, 0 outside one. Each session gets a number of its
    // own, so a driver tells a new dialog from one it answered even when the new one's window
    // has the old one's address.
    NSUInteger modalSession() const;
    static void setModalDriver(ModalDriver driver);

    // Back to a fresh application: no queued, posted or current event, active, no key window,
    // no modal driver, no local monitors.
    void reset();

protected:
    ~NSApplication() override;

private:
    NSUInteger deliverEvents();
    void setCurrentEvent(NSEvent* event);

    struct ModalFrame {
        NSWindow* window;
        bool stopped;
        NSModalResponse response;
        NSUInteger session;
    };

    NSEvent* _currentEvent;
    std::deque<NSEvent*> _queue;
    std::vector<NSEvent*> _posted;
    std::atomic<bool> _inactive;
    std::vector<ModalFrame> _modal;
    NSUInteger _modalSessions = 0;
    NSWindow* _keyWindow;                  // not retained: windows tell when they go
    NSWindow* _keyBeforeDeactivation;
    std::vector<NSWindow*> _hiddenOnDeactivation;
};

extern NSApplication* NSApp;
