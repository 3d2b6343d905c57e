/*
 * Builds mouse cursors from the plug-in's 'PNGI' image resources and drives the mouse itself.
 * loadCursor reads one resource through the plug-in object, decodes it as an image, shrinks the
 * image's point size by the density factor and wraps it with the hot spot. A Cursor holds one
 * retained Cocoa cursor per density slot and releases every non-null slot when it is reassigned or
 * destroyed. Copies build new cursors from the same images. The static methods read the mouse
 * location or post left-button events.
 */
#include "framework/Sources/dispatch/nuvpluginCursor.h"

#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "platform/appkit/NSCursor.h"
#include "platform/appkit/NSData.h"
#include "platform/appkit/NSImage.h"
#include "platform/system/CGEvent.h"

namespace nuv {
namespace plugin {

namespace {

// The four characters packed into one int, first character in the highest byte; this is the
// resource type that resourceData is asked for.
const int kPNGI = ('P' << 24) | ('N' << 16) | ('G' << 8) | 'I';

// A retained Cocoa cursor from the resource's image shown at 1/scale of its pixel size; null when
// the resource can't be read or its bytes are not an image.
NSCursor* loadCursor(BasePlugin* plugin, int16_t id, double scale, Point const& hotSpot)
{
    char* bytes = nullptr;
    uint32_t size = 0;
    if (!plugin->resourceData(kPNGI, id, bytes, size))
        return nullptr;
    NSData* data = alloc<NSData>()->initWithBytes_length(bytes, size);
    // resourceData hands over a buffer that is freed with delete[]; NSData's initWithBytes:length:
    // keeps its own copy, so the buffer can go at once.
    delete[] bytes;
    NSImage* image = alloc<NSImage>()->initWithData(data);
    if (data)
        data->release();
    // Bytes that do not decode count as a missing image.
    if (!image)
        return nullptr;
    // Example: a 4x image of 64 by 64 pixels gets a size of 16 by 16 points, so every density
    // shows at the same size on screen.
    if (scale != 1) {
        NSSize natural = image->size();
        image->setSize(NSMakeSize(natural.width / scale, natural.height / scale));
    }
    NSCursor* cursor = alloc<NSCursor>()->initWithImage_hotSpot(image, hotSpot.toNSPoint());
    image->release();
    return cursor;
}

void post(CGEventType type, Point const& point)
{
    CGEventRef event = CGEventCreateMouseEvent(nullptr, type, point.toNSPoint(), kCGMouseButtonLeft);
    if (!event)
        return;
    // Marks the event as non-coalesced, so it is not merged with neighbouring mouse events.
    CGEventSetFlags(event, kCGEventFlagMaskNonCoalesced);
    CGEventPost(kCGSessionEventTap, event);
    CFRelease(event);
}

}  // namespace

Cursor::Cursor() : _ids{0, 0, 0, 0, 0}, _hotSpot(0, 0), _cursors{nullptr, nullptr, nullptr, nullptr} {}

Cursor::Cursor(CursorImageIDs const& ids, Point const& hotSpot)
    : _ids(ids), _hotSpot(hotSpot), _cursors{nullptr, nullptr, nullptr, nullptr}
{
    BasePlugin* plugin = BasePlugin::instance();
    if (!plugin)
        return;
    // Slot i is loaded at scale i + 1. A zero id or a failed load ends the loop and leaves that
    // slot and every later one null.
    const int16_t chain[4] = {ids.id1, ids.id3, ids.id4, ids.id5};
    for (int i = 0; i < 4; ++i) {
        if (!chain[i])
            return;
        _cursors[i] = loadCursor(plugin, chain[i], i + 1, _hotSpot);
        if (!_cursors[i])
            return;
    }
}

Cursor::Cursor(Cursor const& other)
    : _ids(other._ids), _hotSpot(other._hotSpot), _cursors{nullptr, nullptr, nullptr, nullptr}
{
    copyCursors(other);
}

Cursor& Cursor::operator=(Cursor const& other)
{
    // Without this check, releaseCursors would drop the very cursors that copyCursors is about to
    // read.
    if (&other == this)
        return *this;
    _ids = other._ids;
    _hotSpot = other._hotSpot;
    releaseCursors();
    copyCursors(other);
    return *this;
}

Cursor::~Cursor() { releaseCursors(); }

void Cursor::copyCursors(Cursor const& other)
{
    // Each copy is a new cursor on the other object's image with this object's hot spot, so the
    // two objects release their cursors independently.
    for (int i = 0; i < 4; ++i)
        if (other._cursors[i])
            _cursors[i] = alloc<NSCursor>()->initWithImage_hotSpot(other._cursors[i]->image(), _hotSpot.toNSPoint());
}

void Cursor::releaseCursors()
{
    for (NSCursor*& c : _cursors) {
        if (c)
            c->release();
        c = nullptr;
    }
}

void Cursor::enable()
{
    if (_cursors[0])
        _cursors[0]->set();
}

NSCursor* Cursor::cocoaCursor(int density) const
{
    return density >= 1 && density <= 4 ? _cursors[density - 1] : nullptr;
}

Cursor Cursor::CurrentCursor()
{
    Cursor current;
    if (NSCursor* system = NSCursor::currentSystemCursor()) {
        // Retained because the destructor releases every non-null slot, and this one was not
        // created here.
        system->retain();
        current._cursors[0] = system;
        current._hotSpot = Point(system->hotSpot());
    }
    return current;
}

Point Cursor::screenLoc()
{
    CGEventRef event = CGEventCreate(nullptr);
    Point location(CGEventGetLocation(event));
    if (event)
        CFRelease(event);
    return location;
}

void Cursor::mouseDown(Point const& point) { post(kCGEventLeftMouseDown, point); }

void Cursor::mouseUp(Point const& point) { post(kCGEventLeftMouseUp, point); }

void Cursor::click(Point const& point)
{
    mouseDown(point);
    mouseUp(point);
}

}  // namespace plugin
}  // namespace nuv
