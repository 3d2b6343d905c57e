#include "platform/appkit/NSEvent.h"

NSEvent* NSEvent::mouseEventWithType_location_modifierFlags_timestamp_windowNumber_context_eventNumber_clickCount_pressure(
    NSEventType type, NSPoint location, NSEventModifierFlags flags, double timestamp, NSInteger windowNumber,
    NSObject*, NSInteger eventNumber, NSInteger clickCount, float pressure)
{
    NSEvent* e = static_cast<NSEvent*>(alloc<NSEvent>()->init());
    e->_type = type;
    e->_location = location;
    e->_flags = flags;
    e->_timestamp = timestamp;
    e->_windowNumber = windowNumber;
    e->_eventNumber = eventNumber;
    e->_clickCount = clickCount;
    e->_pressure = pressure;
    return static_cast<NSEvent*>(e->autorelease());
}

NSEvent* NSEvent::keyEventWithType_location_modifierFlags_timestamp_windowNumber_context_characters_charactersIgnoringModifiers_isARepeat_keyCode(
    NSEventType type, NSPoint location, NSEventModifierFlags flags, double timestamp, NSInteger windowNumber,
    NSObject*, NSString* characters, NSString* charactersIgnoringModifiers, bool isARepeat, unsigned short keyCode)
{
    NSEvent* e = static_cast<NSEvent*>(alloc<NSEvent>()->init());
    e->_type = type;
    e->_location = location;
    e->_flags = flags;
    e->_timestamp = timestamp;
    e->_windowNumber = windowNumber;
    e->_characters = characters ? static_cast<NSString*>(characters->retain()) : nullptr;
    e->_charactersIgnoringModifiers =
        charactersIgnoringModifiers ? static_cast<NSString*>(charactersIgnoringModifiers->retain()) : nullptr;
    e->_isARepeat = isARepeat;
    e->_keyCode = keyCode;
    return static_cast<NSEvent*>(e->autorelease());
}

NSEvent* NSEvent::copy() const
{
    NSEvent* e = static_cast<NSEvent*>(alloc<NSEvent>()->init());
    e->_type = _type;
    e->_location = _location;
    e->_flags = _flags;
    e->_timestamp = _timestamp;
    e->_windowNumber = _windowNumber;
    e->_eventNumber = _eventNumber;
    e->_clickCount = _clickCount;
    e->_pressure = _pressure;
    e->_characters = _characters ? static_cast<NSString*>(_characters->retain()) : nullptr;
    e->_charactersIgnoringModifiers =
        _charactersIgnoringModifiers ? static_cast<NSString*>(_charactersIgnoringModifiers->retain()) : nullptr;
    e->_isARepeat = _isARepeat;
    e->_keyCode = _keyCode;
    return e;
}

NSEvent::~NSEvent()
{
    if (_characters)
        _characters->release();
    if (_charactersIgnoringModifiers)
        _charactersIgnoringModifiers->release();
}
