#pragma once
// A mouse cursor a plug-in can show: a stock one, one made from the plug-in's own 'PNGI' images
// (1x, an unused one, 2x, 3x, 4x) with a hot spot, or the one on screen. Copies share one cursor;
// cursors made separately are never equal, even from the same images. The static functions
// read the mouse location and post left-button presses, in screen coordinates with the origin
// at the top left of the main display.
#include "framework/core/geometry/Point.h"

namespace nuv {
namespace plugin {
class Cursor;
}
namespace core {

class __IntCursor;
class Cursor;
nuv::plugin::Cursor* __accessImpl(Cursor const& cursor);

class Cursor {
public:
    // The stock cursors, 10 to 510; each picks three images (2505 to 2657) and a hot spot.
    enum AdobeCursor {
        StockCursor1 = 10,
        StockCursor2 = 20,
        StockCursor3 = 30,
        StockCursor4 = 40,
        StockCursor5 = 50,
        StockCursor6 = 60,
        StockCursor7 = 70,
        StockCursor8 = 80,
        StockCursor9 = 90,
        StockCursor10 = 100,
        StockCursor11 = 110,
        StockCursor12 = 120,
        StockCursor13 = 130,
        StockCursor14 = 140,
        StockCursor15 = 150,
        StockCursor16 = 160,
        StockCursor17 = 170,
        StockCursor18 = 180,
        StockCursor19 = 190,
        StockCursor20 = 200,
        StockCursor21 = 210,
        StockCursor22 = 220,
        StockCursor23 = 230,
        StockCursor24 = 240,
        StockCursor25 = 250,
        StockCursor26 = 260,
        StockCursor27 = 270,
        StockCursor28 = 280,
        StockCursor29 = 290,
        StockCursor30 = 300,
        StockCursor31 = 310,
        StockCursor32 = 320,
        StockCursor33 = 330,
        StockCursor34 = 340,
        StockCursor35 = 350,
        StockCursor36 = 360,
        StockCursor37 = 370,
        StockCursor38 = 380,
        StockCursor39 = 390,
        StockCursor40 = 400,
        StockCursor41 = 410,
        StockCursor42 = 420,
        StockCursor43 = 430,
        StockCursor44 = 440,
        StockCursor45 = 450,
        StockCursor46 = 460,
        StockCursor47 = 470,
        StockCursor48 = 480,
        StockCursor49 = 490,
        StockCursor50 = 500,
        StockCursor51 = 510,
    };

    // Empty.
    Cursor();
    // A value outside the table gives an empty handle.
    explicit Cursor(AdobeCursor cursor);
    Cursor(short id1, short id2, short id3, Point const& hotSpot);
    Cursor(short id1, short id2, short id3, short id4, short id5, Point const& hotSpot);
    Cursor(Cursor const& other);
    virtual ~Cursor();

    virtual bool isEmpty() const;
    // Puts the cursor on screen; nothing when it is empty or has no image.
    virtual void enable();
    // The hot spot it was made with; for the cursor on screen, the system cursor's; the origin
    // when empty.
    virtual Point hotSpot() const;
    virtual bool operator==(Cursor const& other) const;
    virtual bool operator!=(Cursor const& other) const;

    Cursor& operator=(Cursor const& other);

    // A new cursor holding the one on screen; it shows nothing when the system shows none.
    static Cursor CurrentCursor();
    // One left-button press and release at point.
    static void click(Point const& point);
    static void mouseDown(Point const& point);
    static void mouseUp(Point const& point);
    static Point screenLoc();

    // The implementation cursor, null when empty.
    nuv::plugin::Cursor* __impl() const;

private:
    void make(short id1, short id2, short id3, short id4, short id5, Point const& hotSpot);

    __IntCursor* _data;
};

}  // namespace core
}  // namespace nuv
