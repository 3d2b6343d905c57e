#pragma once
// An input event as a value: made by the automation API or by tests, delivered through
// NSApplication. copy() answers an equal event owned by the caller.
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

class NSEvent : public NSObject {
public:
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
};
