#pragma once
// A mouse cursor made from the plug-in's PNG images, one Cocoa cursor per pixel density, with
// one hot spot; and the mouse itself: its location on screen and synthetic left-button presses.
#include "framework/Sources/dispatch/nuvpluginCursorImageIDs.h"
#include "framework/Sources/geometry/nuvpluginPoint.h"

class NSCursor;

namespace nuv {
namespace plugin {

class Cursor {
public:
    Cursor();
    // Loads the images 1x, 2x, 3x, 4x in that order, each only when every one before it loaded.
    Cursor(CursorImageIDs const& ids, Point const& hotSpot);
    Cursor(Cursor const& other);
    Cursor& operator=(Cursor const& other);
    virtual ~Cursor();

    // Puts the 1x cursor on screen; nothing when there is none.
    virtual void enable();

    CursorImageIDs const& imageIDs() const { return _ids; }
    Point const& hotSpot() const { return _hotSpot; }
    // The Cocoa cursor for 1, 2, 3 or 4 times the pixel density; null when it was not made.
    NSCursor* cocoaCursor(int density) const;

    // The cursor on screen: its Cocoa cursor and hot spot, none when the system shows none.
    static Cursor CurrentCursor();
    // The mouse location in global display coordinates (origin at the top left of the main display).
    static Point screenLoc();
    // Synthetic left-button presses at a point in global display coordinates.
    static void mouseDown(Point const& point);
    static void mouseUp(Point const& point);
    static void click(Point const& point);

private:
    void copyCursors(Cursor const& other);
    void releaseCursors();

    CursorImageIDs _ids;
    Point _hotSpot;
    NSCursor* _cursors[4];
};

}  // namespace plugin
}  // namespace nuv
