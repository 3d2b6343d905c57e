#pragma once
// Core Graphics events: the mouse location and synthetic mouse events posted to the window
// server. Headless there is no window server: the mouse location is set by tests and posted
// events are logged, nothing acts on them. Locations are global display coordinates with the
// origin at the top left of the main display, y growing downwards.
#include <cstdint>
#include <vector>

#include "platform/appkit/CGGeometry.h"
#include "platform/system/CFBase.h"

typedef struct __CGEvent* CGEventRef;
typedef struct __CGEventSource* CGEventSourceRef;

typedef uint32_t CGEventType;
enum : CGEventType {
    kCGEventNull = 0,
    kCGEventLeftMouseDown = 1,
    kCGEventLeftMouseUp = 2,
    kCGEventRightMouseDown = 3,
    kCGEventRightMouseUp = 4,
    kCGEventMouseMoved = 5,
};

typedef uint32_t CGMouseButton;
enum : CGMouseButton { kCGMouseButtonLeft = 0, kCGMouseButtonRight = 1, kCGMouseButtonCenter = 2 };

typedef uint64_t CGEventFlags;
enum : CGEventFlags { kCGEventFlagMaskNonCoalesced = 0x100 };

typedef uint32_t CGEventTapLocation;
enum : CGEventTapLocation { kCGHIDEventTap = 0, kCGSessionEventTap = 1, kCGAnnotatedSessionEventTap = 2 };

// Create rule: the caller releases the event with CFRelease. An event made without a source
// carries the mouse location of the moment it was made.
CGEventRef CGEventCreate(CGEventSourceRef source);
CGEventRef CGEventCreateMouseEvent(CGEventSourceRef source, CGEventType type, CGPoint location, CGMouseButton button);
// (0, 0) for a null event.
CGPoint CGEventGetLocation(CGEventRef event);
CGEventType CGEventGetType(CGEventRef event);
CGEventFlags CGEventGetFlags(CGEventRef event);
void CGEventSetFlags(CGEventRef event, CGEventFlags flags);
// Logs the event as it is now; a null event is ignored. The caller keeps its reference.
void CGEventPost(CGEventTapLocation tap, CGEventRef event);

namespace nuvsys {

// One posted event.
struct PostedEvent {
    CGEventType type;
    CGPoint location;
    CGMouseButton button;
    CGEventFlags flags;
    CGEventTapLocation tap;
};

// Tests: where the mouse is ((0, 0) until set).
void setMouseLocation(CGPoint location);
// Every event posted since the last clear, oldest first.
std::vector<PostedEvent> postedEvents();
void clearPostedEvents();

}  // namespace nuvsys
