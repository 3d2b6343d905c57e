/*
 * Builds mouse and key events, and keeps a process-wide list of local event monitors and a
 * recorded mouse location. Each monitor is identified by a token object that the list owns.
 * runLocalMonitors passes an event through each matching monitor in order, each handler's result
 * feeding the next, and a nil result ends the chain. window() looks up the event's window by
 * number through NSWindow each time it is asked.
 */
#include "platform/appkit/NSEvent.h"

#include <algorithm>
#include <vector>

#include "platform/appkit/NSWindow.h"

namespace {
// One registration: the token handed back to the caller, the event types it wants, and its
// handler.
struct Monitor {
    NSObject* token;
    NSEventMask mask;
    NSEvent::MonitorHandler handler;
};
std::vector<Monitor>& monitors()
{
    // The heap list is never destroyed, so code running during static destruction can still reach
    // it.
    static std::vector<Monitor>* m = new std::vector<Monitor>;
    return *m;
}
NSPoint gMouseLocation = {0, 0};
}  // namespace

NSEvent* NSEvent::trackingEventWithType(NSEventType type, NSPoint location, NSEventModifierFlags flags,
                                        NSInteger windowNumber, NSTrackingArea* area)
{
    NSEvent* e = mouseEventWithType_location_modifierFlags_timestamp_windowNumber_context_eventNumber_clickCount_pressure(
        type, location, flags, 0, windowNumber, nullptr, 0, 0, 0);
    // The tracking area is not retained; copy shares the same pointer.
    e->_trackingArea = area;
    return e;
}

NSObject* NSEvent::addLocalMonitorForEventsMatchingMask_handler(NSEventMask mask, MonitorHandler handler)
{
    // A null handler registers nothing and answers nil.
    if (!handler)
        return nullptr;
    // The list owns this init reference and releases it on removal; the pointer returned to the
    // caller is not retained for them.
    NSObject* token = alloc<NSObject>()->init();
    monitors().push_back(Monitor{token, mask, std::move(handler)});
    return token;
}

void NSEvent::removeMonitor(NSObject* monitor)
{
    auto& m = monitors();
    // Unknown or already-removed tokens are ignored.
    auto it = std::find_if(m.begin(), m.end(), [monitor](Monitor const& x) { return x.token == monitor; });
    if (it == m.end())
        return;
    NSObject* token = it->token;
    m.erase(it);
    // The token is released only after its entry is erased, so the list never holds a freed
    // pointer.
    token->release();
}

NSUInteger NSEvent::localMonitorCount() { return monitors().size(); }

void NSEvent::removeAllLocalMonitors()
{
    // Each removal erases the front entry and releases its token, until none remain.
    while (!monitors().empty())
        removeMonitor(monitors().front().token);
}

NSEvent* NSEvent::runLocalMonitors(NSEvent* event)
{
    // Monitors may add or remove monitors; each one present at the start runs unless removed.
    std::vector<Monitor> snapshot = monitors();
    // Retaining the snapshot's tokens keeps them alive if a handler removes its monitor, so their
    // addresses cannot be reused by new tokens during the presence check below.
    for (auto const& m : snapshot)
        m.token->retain();
    for (auto const& m : snapshot) {
        // Once a handler answers nil the event is consumed and no later monitor runs.
        if (!event)
            break;
        bool present = std::any_of(monitors().begin(), monitors().end(),
                                   [&m](Monitor const& x) { return x.token == m.token; });
        // A monitor runs only if it is still registered and its mask includes the bit for this
        // event's type.
        if (present && (m.mask & NSEventMaskFromType(event->type())))
            event = m.handler(event);
    }
    for (auto const& m : snapshot)
        m.token->release();
    // The result is the original event, a handler's replacement, or nil.
    return event;
}

NSPoint NSEvent::mouseLocation() { return gMouseLocation; }

void NSEvent::setMouseLocation(NSPoint location) { gMouseLocation = location; }

NSWindow* NSEvent::window() const { return NSWindow::windowWithNumber(_windowNumber); }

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
    // Both strings are retained here and released in the destructor.
    e->_characters = characters ? static_cast<NSString*>(characters->retain()) : nullptr;
    e->_charactersIgnoringModifiers =
        charactersIgnoringModifiers ? static_cast<NSString*>(charactersIgnoringModifiers->retain()) : nullptr;
    e->_isARepeat = isARepeat;
    e->_keyCode = keyCode;
    return static_cast<NSEvent*>(e->autorelease());
}

// The new event is not autoreleased, so the caller owns it. Its strings are retained again for it,
// and the tracking area is shared.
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
    e->_trackingArea = _trackingArea;
    return e;
}

NSEvent::~NSEvent()
{
    if (_characters)
        _characters->release();
    if (_charactersIgnoringModifiers)
        _charactersIgnoringModifiers->release();
}
