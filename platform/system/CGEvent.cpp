/*
 * Synthetic Core Graphics events for a headless system. Events are reference-counted Event
 * objects, and a global mouse location stands in for the pointer. Posting copies an event's fields
 * into a global log instead of acting on it. One mutex guards both the mouse location and the log,
 * so a test on one thread can read what another thread posted.
 */
#include "platform/system/CGEvent.h"

#include <mutex>

#include "platform/system/CFObject.h"

namespace nuvsys {
namespace {

class Event : public CFObject {
public:
    static const char* className() { return "CGEvent"; }
    CFTypeID cfTypeID() const override { return kCFOtherTypeID; }

    CGEventType type;
    CGPoint location;
    CGMouseButton button;
    CGEventFlags flags;
};

// Events may be posted from any thread, as on the real system.
std::mutex gLock;
CGPoint gMouse = {0, 0};
// Holds copies, not references, so a posted event may be changed or released afterwards without
// altering the log.
std::vector<PostedEvent> gPosted;

Event* event(CGEventRef ref) { return static_cast<Event*>(reinterpret_cast<NSObject*>(ref)); }

CGEventRef make(CGEventType type, CGPoint location, CGMouseButton button)
{
    Event* e = alloc<Event>();
    e->init();
    e->type = type;
    e->location = location;
    e->button = button;
    e->flags = 0;
    return reinterpret_cast<CGEventRef>(static_cast<NSObject*>(e));
}

}  // namespace

void setMouseLocation(CGPoint location)
{
    std::lock_guard<std::mutex> hold(gLock);
    gMouse = location;
}

std::vector<PostedEvent> postedEvents()
{
    std::lock_guard<std::mutex> hold(gLock);
    // Answers a copy taken under the lock, so the caller can walk it while other threads keep
    // posting.
    return gPosted;
}

void clearPostedEvents()
{
    std::lock_guard<std::mutex> hold(gLock);
    gPosted.clear();
}

}  // namespace nuvsys

CGEventRef CGEventCreate(CGEventSourceRef)
{
    // Only reading the mouse needs the lock; the event is built after the lock is let go.
    CGPoint here;
    {
        std::lock_guard<std::mutex> hold(nuvsys::gLock);
        here = nuvsys::gMouse;
    }
    return nuvsys::make(kCGEventNull, here, kCGMouseButtonLeft);
}

CGEventRef CGEventCreateMouseEvent(CGEventSourceRef, CGEventType type, CGPoint location, CGMouseButton button)
{
    return nuvsys::make(type, location, button);
}

CGPoint CGEventGetLocation(CGEventRef event) { return event ? nuvsys::event(event)->location : CGPoint{0, 0}; }

CGEventType CGEventGetType(CGEventRef event) { return event ? nuvsys::event(event)->type : kCGEventNull; }

CGEventFlags CGEventGetFlags(CGEventRef event) { return event ? nuvsys::event(event)->flags : 0; }

void CGEventSetFlags(CGEventRef event, CGEventFlags flags)
{
    if (event)
        nuvsys::event(event)->flags = flags;
}

void CGEventPost(CGEventTapLocation tap, CGEventRef event)
{
    if (!event)
        return;
    nuvsys::Event* e = nuvsys::event(event);
    std::lock_guard<std::mutex> hold(nuvsys::gLock);
    nuvsys::gPosted.push_back({e->type, e->location, e->button, e->flags, tap});
}
