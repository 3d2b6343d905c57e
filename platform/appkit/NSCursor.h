#pragma once
// A mouse cursor: an image and the point of it that is the mouse location. Headless there is no
// screen to draw it on; the stand-in remembers which cursor was set last ("on screen") and lets
// tests say what the system shows.
#include "platform/appkit/NSGeometry.h"
#include "platform/appkit/NSObject.h"

class NSImage;

class NSCursor : public NSObject {
public:
    static const char* className() { return "NSCursor"; }

    // Retains the image. A nil image gives a cursor without a picture, which shows nothing.
    virtual NSCursor* initWithImage_hotSpot(NSImage* image, NSPoint hotSpot);

    NSImage* image() const { return _image; }
    NSPoint hotSpot() const { return _hotSpot; }
    // Makes this the cursor on screen, and so the system's; the screen keeps a reference until
    // another cursor is set.
    void set();

    // The cursor this process set last, nil before the first; not retained for the caller.
    static NSCursor* currentCursor();
    // The cursor the system shows, whichever application set it; nil when there is none. Not
    // retained for the caller.
    static NSCursor* currentSystemCursor();

    // Tests: what the system shows from now on, as when another application set its cursor
    // (retained; nil for none). set() makes its cursor the system's as well.
    static void nuvSetCurrentSystemCursor(NSCursor* cursor);
    // Tests: forget the cursor on screen and the system's cursor.
    static void nuvReset();

protected:
    ~NSCursor() override;

private:
    NSImage* _image;
    NSPoint _hotSpot;
};
