/*
 * Records the cursor this process set last and the system's cursor in two retained globals. set
 * fills both, nuvSetCurrentSystemCursor changes only the system one, and nuvReset clears both.
 */
#include "platform/appkit/NSCursor.h"

#include "platform/appkit/NSImage.h"

namespace {

NSCursor* gOnScreen = nullptr;
NSCursor* gSystem = nullptr;

// Retaining before releasing the old value means putting a slot's own cursor back into it cannot
// free that cursor.
void replace(NSCursor*& slot, NSCursor* cursor)
{
    if (cursor)
        cursor->retain();
    NSCursor* old = slot;
    slot = cursor;
    if (old)
        old->release();
}

}  // namespace

NSCursor* NSCursor::initWithImage_hotSpot(NSImage* image, NSPoint hotSpot)
{
    if (!NSObject::init())
        return nullptr;
    // A nil image is accepted and kept as nil.
    if (image)
        image->retain();
    _image = image;
    _hotSpot = hotSpot;
    return this;
}

NSCursor::~NSCursor()
{
    if (_image)
        _image->release();
}

void NSCursor::set()
{
    replace(gOnScreen, this);
    replace(gSystem, this);
}

NSCursor* NSCursor::currentCursor() { return gOnScreen; }

NSCursor* NSCursor::currentSystemCursor() { return gSystem; }

void NSCursor::nuvSetCurrentSystemCursor(NSCursor* cursor) { replace(gSystem, cursor); }

void NSCursor::nuvReset()
{
    replace(gOnScreen, nullptr);
    replace(gSystem, nullptr);
}
