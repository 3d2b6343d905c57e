/*
 * Builds cursors by wrapping an implementation cursor in a __CursorContainerID that also keeps the
 * hot spot, and hands it to __IntCursor. A stock value is looked up in a table that gives three
 * consecutive image numbers and a hot spot. Equality compares the holders' idNum, and the static
 * functions forward points to the implementation cursor.
 */
#include "framework/core/dispatch/Cursor.h"

#include "framework/core/dispatch/IntCursor.h"

namespace nuv {
namespace core {

namespace {

// The stock cursors: value, first of three consecutive image numbers, hot spot.
struct StockCursor {
    // The AdobeCursor value a row answers to.
    int value;
    short firstImage;
    double x;
    double y;
};

// StockCursor2 (20) maps to images 2538, 2539 and 2540 with its hot spot at (9, 9).
const StockCursor kStockCursors[] = {
    {10, 2505, 2, 16},
    {20, 2538, 9, 9},
    {30, 2508, 9, 9},
    {40, 2511, 9, 9},
    {50, 2514, 9, 9},
    {60, 2517, 9, 9},
    {70, 2520, 9, 9},
    {80, 2523, 9, 9},
    {90, 2526, 9, 9},
    {100, 2529, 9, 9},
    {110, 2532, 9, 9},
    {120, 2535, 9, 9},
    {130, 2541, 9, 9},
    {140, 2547, 1, 1},
    {150, 2544, 1, 1},
    {160, 2556, 1, 1},
    {170, 2550, 1, 1},
    {180, 2553, 1, 1},
    {190, 2562, 2, 17},
    {200, 2559, 2, 17},
    {210, 2565, 11, 11},
    {220, 2568, 11, 11},
    {230, 2574, 1, 1},
    {240, 2571, 1, 1},
    {250, 2595, 1, 1},
    {260, 2580, 1, 1},
    {270, 2577, 2, 17},
    {280, 2583, 1, 1},
    {290, 2586, 1, 1},
    {300, 2589, 1, 1},
    {310, 2592, 1, 1},
    {320, 2598, 1, 1},
    {330, 2601, 1, 1},
    {340, 2604, 7, 7},
    {350, 2607, 7, 7},
    {360, 2610, 7, 7},
    {370, 2613, 7, 7},
    {380, 2616, 7, 7},
    {390, 2619, 7, 7},
    {400, 2622, 7, 7},
    {410, 2625, 7, 7},
    {420, 2628, 9, 9},
    {430, 2631, 9, 9},
    {440, 2634, 9, 9},
    {450, 2637, 9, 9},
    {460, 2640, 1, 1},
    {470, 2643, 1, 1},
    {480, 2646, 7, 10},
    {490, 2649, 8, 8},
    {500, 2652, 8, 8},
    {510, 2655, 8, 8},
};

}  // namespace

Cursor::Cursor() : _data(new __IntCursor) {}

Cursor::Cursor(AdobeCursor cursor) : _data(new __IntCursor)
{
    // A linear scan; the first matching row wins, and no match returns with the handle still
    // empty.
    for (StockCursor const& row : kStockCursors) {
        if (row.value == (int)cursor) {
            // The fourth and fifth image numbers are zero for stock cursors.
            make(row.firstImage, short(row.firstImage + 1), short(row.firstImage + 2), 0, 0, Point(row.x, row.y));
            return;
        }
    }
}

Cursor::Cursor(short id1, short id2, short id3, Point const& hotSpot) : _data(new __IntCursor)
{
    // Zero fills the fourth and fifth image numbers.
    make(id1, id2, id3, 0, 0, hotSpot);
}

Cursor::Cursor(short id1, short id2, short id3, short id4, short id5, Point const& hotSpot) : _data(new __IntCursor)
{
    make(id1, id2, id3, id4, id5, hotSpot);
}

Cursor::Cursor(Cursor const& other) : _data(new __IntCursor) { _data->share(*other._data); }

Cursor::~Cursor() { delete _data; }

Cursor& Cursor::operator=(Cursor const& other)
{
    _data->assign(*other._data);
    return *this;
}

void Cursor::make(short id1, short id2, short id3, short id4, short id5, Point const& hotSpot)
{
    // The image numbers go to the implementation in argument order, id1 first.
    nuv::plugin::CursorImageIDs ids = {id1, id2, id3, id4, id5};
    // The hot spot reaches the implementation as its own point and is also kept in the holder for
    // hotSpot().
    auto* holder = new __CursorContainerID(new nuv::plugin::Cursor(ids, *__accessImpl(hotSpot)));
    holder->hotSpot = hotSpot;
    _data->adoptHolder(holder);
}

Cursor Cursor::CurrentCursor()
{
    Cursor current;
    auto* holder = new __CursorContainerID(new nuv::plugin::Cursor(nuv::plugin::Cursor::CurrentCursor()));
    // The handle answers the hot spot of the cursor it stands for.
    holder->hotSpot = __accessCtor(holder->impl()->hotSpot());
    current._data->adoptHolder(holder);
    return current;
}

bool Cursor::isEmpty() const { return _data->isEmpty(); }

void Cursor::enable()
{
    // An empty handle has no implementation, so nothing is shown.
    if (nuv::plugin::Cursor* impl = _data->held())
        impl->enable();
}

Point Cursor::hotSpot() const
{
    __CursorContainerID* holder = _data->holder();
    return holder ? holder->hotSpot : Point(0, 0);
}

bool Cursor::operator==(Cursor const& other) const
{
    __CursorContainerID* a = _data->holder();
    __CursorContainerID* b = other._data->holder();
    // Two empty cursors compare equal; an empty one never equals a made one.
    if (!a || !b)
        return !a && !b;
    // Compares the holders' idNum, so equality does not depend on the image numbers.
    return a->idNum() == b->idNum();
}

bool Cursor::operator!=(Cursor const& other) const { return !(*this == other); }

nuv::plugin::Cursor* Cursor::__impl() const { return _data->held(); }

nuv::plugin::Cursor* __accessImpl(Cursor const& cursor) { return cursor.__impl(); }

// Each static helper converts the public point into the implementation's point before forwarding.
void Cursor::click(Point const& point) { nuv::plugin::Cursor::click(*__accessImpl(point)); }

void Cursor::mouseDown(Point const& point) { nuv::plugin::Cursor::mouseDown(*__accessImpl(point)); }

void Cursor::mouseUp(Point const& point) { nuv::plugin::Cursor::mouseUp(*__accessImpl(point)); }

Point Cursor::screenLoc() { return __accessCtor(nuv::plugin::Cursor::screenLoc()); }

}  // namespace core
}  // namespace nuv
