#pragma once
// The shared application: its current event, whether it is active, passes of the main run loop
// for tests and the host program, and a nested modal loop in the modal-panel mode. Whenever the
// modal loop would wait for the user it asks the installed modal driver (a test, or the host
// program's prompt); with none installed it aborts, so nothing headless ever blocks.
#include <deque>
#include <functional>
#include <vector>

#include "platform/appkit/NSEvent.h"
#include "platform/appkit/NSObject.h"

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
    // Queues an event for the next pass of the loop.
    void postEvent_atStart(NSEvent* event, bool atStart);
    // Makes the event current and delivers it (windows receive it once they exist).
    virtual void sendEvent(NSEvent* event);

    bool isActive() const { return !_inactive; }
    void activateIgnoringOtherApps(bool flag);
    void deactivate();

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
    static void setModalDriver(ModalDriver driver);

    // Back to a fresh application: no queued or current event, active, no modal driver.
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
    };

    NSEvent* _currentEvent;
    std::deque<NSEvent*> _queue;
    bool _inactive;
    std::vector<ModalFrame> _modal;
};

extern NSApplication* NSApp;
