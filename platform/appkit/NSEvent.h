#pragma once
// An input event as a value: made by the automation API or by tests, delivered through
// NSApplication. copy() answers an equal event owned by the caller.
#include <functional>

#include "platform/appkit/NSGeometry.h"
#include "platform/appkit/NSObject.h"
#include "platform/appkit/NSString.h"

typedef NSUInteger NSEventType;
enum : NSEventType {
    NSEventTypeLeftMouseDown = 1,
    NSEventTypeLeftMouseUp = 2,
    NSEventTypeRightMouseDown = 3,
    NSEventTypeRightMouseUp = 4,
    NSEventTypeMouseMoved = 5,
    NSEventTypeLeftMouseDragged = 6,
    NSEventTypeRightMouseDragged = 7,
    NSEventTypeMouseEntered = 8,
    NSEventTypeMouseExited = 9,
    NSEventTypeKeyDown = 10,
    NSEventTypeKeyUp = 11,
    NSEventTypeFlagsChanged = 12,
    NSEventTypeApplicationDefined = 15,
    NSEventTypeScrollWheel = 22,
    NSEventTypeOtherMouseDown = 25,
    NSEventTypeOtherMouseUp = 26,
    NSEventTypeOtherMouseDragged = 27,
};

typedef NSUInteger NSEventModifierFlags;
enum : NSEventModifierFlags {
    NSEventModifierFlagCapsLock = 1 << 16,
    NSEventModifierFlagShift = 1 << 17,
    NSEventModifierFlagControl = 1 << 18,
    NSEventModifierFlagOption = 1 << 19,
    NSEventModifierFlagCommand = 1 << 20,
};

typedef unsigned long long NSEventMask;
enum : NSEventMask {
    NSEventMaskLeftMouseDown = 1ull << NSEventTypeLeftMouseDown,
    NSEventMaskLeftMouseUp = 1ull << NSEventTypeLeftMouseUp,
    NSEventMaskRightMouseDown = 1ull << NSEventTypeRightMouseDown,
    NSEventMaskRightMouseUp = 1ull << NSEventTypeRightMouseUp,
    NSEventMaskMouseMoved = 1ull << NSEventTypeMouseMoved,
    NSEventMaskLeftMouseDragged = 1ull << NSEventTypeLeftMouseDragged,
    NSEventMaskRightMouseDragged = 1ull << NSEventTypeRightMouseDragged,
    NSEventMaskKeyDown = 1ull << NSEventTypeKeyDown,
    NSEventMaskKeyUp = 1ull << NSEventTypeKeyUp,
    NSEventMaskAny = ~0ull,
};
inline NSEventMask NSEventMaskFromType(NSEventType type) { return 1ull << type; }

class NSTrackingArea;
class NSWindow;

class NSEvent : public NSObject {
public:
    // A local monitor sees each matching event before it is dispatched and answers the event
    // to dispatch (itself, another one, or nil to swallow it).
    typedef std::function<NSEvent*(NSEvent*)> MonitorHandler;
    static const char* className() { return "NSEvent"; }
    // Autoreleased events. The context argument is accepted and ignored, as graphics contexts
    // play no part in delivery here.
    static NSEvent* mouseEventWithType_location_modifierFlags_timestamp_windowNumber_context_eventNumber_clickCount_pressure(
        NSEventType type, NSPoint location, NSEventModifierFlags flags, double timestamp, NSInteger windowNumber,
        NSObject* context, NSInteger eventNumber, NSInteger clickCount, float pressure);
    static NSEvent* keyEventWithType_location_modifierFlags_timestamp_windowNumber_context_characters_charactersIgnoringModifiers_isARepeat_keyCode(
        NSEventType type, NSPoint location, NSEventModifierFlags flags, double timestamp, NSInteger windowNumber,
        NSObject* context, NSString* characters, NSString* charactersIgnoringModifiers, bool isARepeat,
        unsigned short keyCode);

    // Entered, exited and moved events of a tracking area (autoreleased).
    static NSEvent* trackingEventWithType(NSEventType type, NSPoint location, NSEventModifierFlags flags,
                                          NSInteger windowNumber, NSTrackingArea* area);

    // Monitors run in the order they were added. The answer is the monitor, kept until
    // removeMonitor (owned by the event system: not to be released).
    static NSObject* addLocalMonitorForEventsMatchingMask_handler(NSEventMask mask, MonitorHandler handler);
    static void removeMonitor(NSObject* monitor);
    static NSUInteger localMonitorCount();
    static void removeAllLocalMonitors();
    // Runs the monitors matching the event; answers the event to dispatch, or nil.
    static NSEvent* runLocalMonitors(NSEvent* event);

    // The pointer on the screens (y up), as the automation last moved it.
    static NSPoint mouseLocation();
    static void setMouseLocation(NSPoint location);

    // A new event equal to this one, retain count 1.
    NSEvent* copy() const;

    NSEventType type() const { return _type; }
    NSPoint locationInWindow() const { return _location; }
    NSEventModifierFlags modifierFlags() const { return _flags; }
    double timestamp() const { return _timestamp; }
    NSInteger windowNumber() const { return _windowNumber; }
    NSInteger eventNumber() const { return _eventNumber; }
    NSInteger clickCount() const { return _clickCount; }
    float pressure() const { return _pressure; }
    // Nil for events other than key events.
    NSString* characters() const { return _characters; }
    NSString* charactersIgnoringModifiers() const { return _charactersIgnoringModifiers; }
    bool isARepeat() const { return _isARepeat; }
    unsigned short keyCode() const { return _keyCode; }
    // The window with the event's window number, or nil.
    NSWindow* window() const;
    // For entered, exited and moved events of a tracking area; valid while it is delivered.
    NSTrackingArea* trackingArea() const { return _trackingArea; }

protected:
    ~NSEvent() override;

private:
    NSEventType _type;
    NSPoint _location;
    NSEventModifierFlags _flags;
    double _timestamp;
    NSInteger _windowNumber;
    NSInteger _eventNumber;
    NSInteger _clickCount;
    float _pressure;
    NSString* _characters;
    NSString* _charactersIgnoringModifiers;
    bool _isARepeat;
    unsigned short _keyCode;
    NSTrackingArea* _trackingArea;
};
