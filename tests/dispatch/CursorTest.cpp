/*
 * These tests check the public Cursor handle and its plugin implementation against fake Cocoa,
 * host and event layers. They cover stock-table lookups, equality and sharing between copies, the
 * per-density image chain, reading the system's current cursor, and posted mouse presses. The
 * fixture clears the fake cursor state, the posted-event list and the host's log of requested
 * resource IDs before and after each test. Each test builds cursors, then checks which IDs the
 * host was asked for, which Cocoa cursors exist per density, and what NSCursor::currentCursor
 * reports after enable().
 */
#include <vector>

#include "framework/Sources/dispatch/nuvpluginCursor.h"
#include "framework/core/dispatch/Cursor.h"
#include "platform/appkit/NSCursor.h"
#include "platform/appkit/NSImage.h"
#include "platform/host/FrameworkImages.h"
#include "platform/system/CGEvent.h"
#include "tests/dispatch/RunningFixture.h"

using nuv::core::Cursor;
using nuv::core::Point;

namespace {

// Four characters packed into one int, most significant byte first; the image test registers its
// pictures under this resource type.
const int kPNGI = ('P' << 24) | ('N' << 16) | ('G' << 8) | 'I';

class Cursors : public Running {
protected:
    void SetUp() override
    {
        Running::SetUp();
        // Cursor, event and resource state live in the fakes rather than the fixture, so every
        // test starts from no current cursor, no posted events and an empty request log.
        NSCursor::nuvReset();
        nuvsys::clearPostedEvents();
        host.clearResourceIDsAsked();
    }

    void TearDown() override
    {
        NSCursor::nuvReset();
        nuvsys::clearPostedEvents();
        // Puts the mouse back at the origin, which the press test's first screenLoc check expects.
        nuvsys::setMouseLocation(CGPointMake(0, 0));
        Running::TearDown();
    }

    // A system cursor of another application, with an image of its own.
    static NSCursor* foreignCursor(NSPoint hotSpot)
    {
        NSImage* image = alloc<NSImage>()->initWithSize(NSMakeSize(20, 20));
        NSCursor* cursor = alloc<NSCursor>()->initWithImage_hotSpot(image, hotSpot);
        // The returned cursor carries a reference the caller must release, as the current-cursor
        // test does right after handing it over.
        image->release();
        return cursor;
    }
};

}  // namespace

TEST_F(Cursors, StockCursorsByTheirTable)
{
    // value is the table index given to AdobeCursor; the table has no entry for 0, 15 or 520, so
    // those give empty cursors that read nothing.
    struct Case {
        int value;
        bool empty;
        Point hotSpot;
        std::vector<int> read;  // the 1x and 2x images; the middle one is never read
    } cases[] = {
        {0, true, Point(0, 0), {}},
        {15, true, Point(0, 0), {}},
        {520, true, Point(0, 0), {}},
        {10, false, Point(2, 16), {2505, 2507}},
        {20, false, Point(9, 9), {2538, 2540}},
        {480, false, Point(7, 10), {2646, 2648}},
        {510, false, Point(8, 8), {2655, 2657}},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.value);
        // Clearing per case keeps the read list limited to this construction, for example 2505 and
        // 2507 for value 10.
        host.clearResourceIDsAsked();
        Cursor cursor{Cursor::AdobeCursor(c.value)};
        EXPECT_EQ(c.empty, cursor.isEmpty());
        EXPECT_EQ(c.hotSpot, cursor.hotSpot());
        EXPECT_EQ(c.read, host.resourceIDsAsked());
        cursor.enable();
        NSCursor* shown = NSCursor::currentCursor();
        // The empty cases come first in the table, so a null current cursor here also depends on
        // no earlier case having been enabled.
        if (c.empty) {
            EXPECT_EQ(nullptr, shown);
            continue;
        }
        nuv::plugin::Cursor* impl = nuv::core::__accessImpl(cursor);
        ASSERT_NE(nullptr, impl);
        // enable shows the density-1 Cocoa cursor.
        EXPECT_EQ(impl->cocoaCursor(1), shown);
        ASSERT_NE(nullptr, shown);
        EXPECT_EQ(c.hotSpot.x, shown->hotSpot().x);
        EXPECT_EQ(c.hotSpot.y, shown->hotSpot().y);
        // The stock images are 24 x 24 pixels; the 2x one shows at half that.
        EXPECT_EQ(24, shown->image()->size().width);
        ASSERT_NE(nullptr, impl->cocoaCursor(2));
        EXPECT_EQ(12, impl->cocoaCursor(2)->image()->size().width);
        // Only two images were read, so there is nothing for density 3.
        EXPECT_EQ(nullptr, impl->cocoaCursor(3));
    }
}

TEST_F(Cursors, CopiesAreEqualAndSeparateCursorsAreNot)
{
    // Two constructions from the same stock number make two implementations; equality compares the
    // shared implementation, not the images.
    Cursor a(Cursor::StockCursor1), b(Cursor::StockCursor1);
    // AdobeCursor(5) has no table entry, so otherEmpty is empty and equals a default-constructed
    // cursor.
    Cursor copy(a), assigned, empty, otherEmpty{Cursor::AdobeCursor(5)};
    assigned = a;
    Cursor& same = assigned;
    // Self-assignment through a reference must leave the handle intact.
    assigned = same;
    EXPECT_TRUE(copy == a);
    EXPECT_TRUE(assigned == a);
    EXPECT_EQ(nuv::core::__accessImpl(a), nuv::core::__accessImpl(copy));
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a != b);
    // Same images, still two cursors.
    Cursor c(2505, 2506, 2507, Point(2, 16)), d(2505, 2506, 2507, Point(2, 16));
    EXPECT_FALSE(c == d);
    EXPECT_TRUE(empty == otherEmpty);
    EXPECT_FALSE(empty == a);
    EXPECT_FALSE(a == empty);

    // The last copy takes the cursor with it; the others keep it alive.
    nuv::plugin::Cursor* impl = nuv::core::__accessImpl(a);
    a = empty;
    EXPECT_TRUE(a.isEmpty());
    // copy still holds the implementation that a dropped, so it can still be shown.
    EXPECT_EQ(impl, nuv::core::__accessImpl(copy));
    copy.enable();
    EXPECT_EQ(impl->cocoaCursor(1), NSCursor::currentCursor());
}

TEST_F(Cursors, ImagesLoadInAChainThatEndsAtTheFirstMissingOne)
{
    // IDs 500 to 504 decode at growing pixel sizes; 505 holds bytes that are not an image.
    host.addResource(kPNGI, 500, "", host::makePNG(16, 16, 0));
    host.addResource(kPNGI, 501, "", host::makePNG(16, 16, 0));
    host.addResource(kPNGI, 502, "", host::makePNG(32, 32, 0));
    host.addResource(kPNGI, 503, "", host::makePNG(48, 48, 0));
    host.addResource(kPNGI, 504, "", host::makePNG(64, 64, 0));
    host.addResource(kPNGI, 505, "", "not a picture");
    struct Case {
        const char* what;
        nuv::plugin::CursorImageIDs ids;
        // id1 is the 1x image, id3 the 2x, id4 and id5 the next two densities; id2 is never read.
        // Reading stops at the first zero, missing or undecodable ID, so {500, 0, 601, 503, 504}
        // reads 500 and 601 and makes only the 1x cursor.
        std::vector<int> read;
        int made;  // cursors 1x ... made
    } cases[] = {
        {"1x and 2x", {500, 501, 502, 0, 0}, {500, 502}, 2},
        {"no 2x number", {500, 0, 0, 503, 504}, {500}, 1},
        {"every density", {500, 501, 502, 503, 504}, {500, 502, 503, 504}, 4},
        {"missing 1x", {600, 0, 502, 0, 0}, {600}, 0},
        {"missing 2x", {500, 0, 601, 503, 504}, {500, 601}, 1},
        {"undecodable 1x", {505, 0, 502, 0, 0}, {505}, 0},
        {"undecodable 2x", {500, 0, 505, 503, 504}, {500, 505}, 1},
        {"1x number 0", {0, 0, 502, 0, 0}, {}, 0},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        host.clearResourceIDsAsked();
        nuv::plugin::Cursor cursor(c.ids, nuv::plugin::Point(3, 5));
        EXPECT_EQ(c.read, host.resourceIDsAsked());
        for (int density = 1; density <= 4; ++density) {
            NSCursor* made = cursor.cocoaCursor(density);
            // Densities 1 through made have a cursor; every higher density has none.
            ASSERT_EQ(density <= c.made, made != nullptr) << density;
            if (!made)
                continue;
            // Every density shows a 16 x 16 picture with the one hot spot.
            ASSERT_NE(nullptr, made->image());
            // Pictures are scaled to 16 points whatever their pixels, so the 32-pixel 2x image is
            // 16 wide.
            EXPECT_EQ(16, made->image()->size().width);
            EXPECT_EQ(16, made->image()->size().height);
            EXPECT_EQ(3, made->hotSpot().x);
            EXPECT_EQ(5, made->hotSpot().y);
        }
        // A copy makes Cocoa cursors of its own from the same pictures.
        nuv::plugin::Cursor copy(cursor);
        for (int density = 1; density <= 4; ++density) {
            EXPECT_EQ(cursor.cocoaCursor(density) != nullptr, copy.cocoaCursor(density) != nullptr);
            if (copy.cocoaCursor(density)) {
                // A copy makes its own NSCursor objects yet shares each NSImage.
                EXPECT_NE(cursor.cocoaCursor(density), copy.cocoaCursor(density));
                EXPECT_EQ(cursor.cocoaCursor(density)->image(), copy.cocoaCursor(density)->image());
            }
        }
        // Without a 1x cursor nothing is shown.
        NSCursor::nuvReset();
        copy.enable();
        // With made at 0 there is no 1x cursor, so after the reset nothing becomes current.
        EXPECT_EQ(c.made ? copy.cocoaCursor(1) : nullptr, NSCursor::currentCursor());
    }

    // The public cursor with images that are missing is a live handle that shows nothing.
    Cursor missing(700, 701, 702, Point(1, 1));
    EXPECT_FALSE(missing.isEmpty());
    nuv::plugin::CursorImageIDs ids = nuv::core::__accessImpl(missing)->imageIDs();
    // The three-ID constructor fills id1 to id3 and leaves id4 and id5 at zero.
    EXPECT_EQ(std::vector<int>({700, 701, 702, 0, 0}), std::vector<int>({ids.id1, ids.id2, ids.id3, ids.id4, ids.id5}));
    Cursor five(700, 701, 702, 703, 704, Point(1, 1));
    EXPECT_EQ(704, nuv::core::__accessImpl(five)->imageIDs().id5);
    NSCursor::nuvReset();
    missing.enable();
    EXPECT_EQ(nullptr, NSCursor::currentCursor());
}

TEST_F(Cursors, TheCurrentCursorIsTheOneTheSystemShows)
{
    // No system cursor: a handle that shows nothing, at the origin.
    Cursor none = Cursor::CurrentCursor();
    EXPECT_EQ(Point(0, 0), none.hotSpot());
    none.enable();
    EXPECT_EQ(nullptr, NSCursor::currentCursor());

    NSCursor* other = foreignCursor(NSMakePoint(3, 4));
    // The fake now reports this foreign cursor as the one the system shows.
    NSCursor::nuvSetCurrentSystemCursor(other);
    other->release();
    Cursor current = Cursor::CurrentCursor();
    EXPECT_FALSE(current.isEmpty());
    EXPECT_EQ(Point(3, 4), current.hotSpot());
    // Each CurrentCursor call makes a new handle, so two reads never compare equal.
    EXPECT_FALSE(current == Cursor::CurrentCursor());
    current.enable();
    NSCursor* shown = NSCursor::currentCursor();
    ASSERT_NE(nullptr, shown);
    // The shown cursor reuses the foreign cursor's image and hot spot.
    EXPECT_EQ(other->image(), shown->image());
    EXPECT_EQ(3, shown->hotSpot().x);

    // Our own cursor, once set, is what the system shows.
    Cursor mine(Cursor::StockCursor48);
    mine.enable();
    // The hot spot (7, 10) is the same as table entry 480 above.
    EXPECT_EQ(Point(7, 10), Cursor::CurrentCursor().hotSpot());
}

TEST_F(Cursors, PressesArePostedAtThePointAndTheMouseIsRead)
{
    // click posts a press and a release at one point; mouseDown and mouseUp post one event each,
    // giving four events.
    Cursor::click(Point(120.5, 40));
    Cursor::mouseDown(Point(1, 2));
    Cursor::mouseUp(Point(3, 4));
    std::vector<nuvsys::PostedEvent> posted = nuvsys::postedEvents();
    ASSERT_EQ(4u, posted.size());
    struct Want {
        CGEventType type;
        double x, y;
    } want[] = {{kCGEventLeftMouseDown, 120.5, 40}, {kCGEventLeftMouseUp, 120.5, 40},
                {kCGEventLeftMouseDown, 1, 2}, {kCGEventLeftMouseUp, 3, 4}};
    for (size_t i = 0; i < posted.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(want[i].type, posted[i].type);
        EXPECT_EQ(want[i].x, posted[i].location.x);
        EXPECT_EQ(want[i].y, posted[i].location.y);
        // Every posted event uses the left button, the non-coalesced flag and the session tap.
        EXPECT_EQ(kCGMouseButtonLeft, posted[i].button);
        EXPECT_EQ(kCGEventFlagMaskNonCoalesced, posted[i].flags);
        EXPECT_EQ(kCGSessionEventTap, posted[i].tap);
    }

    // The mouse location is at the origin because of TearDown and because nothing earlier in this
    // test sets it.
    EXPECT_EQ(Point(0, 0), Cursor::screenLoc());
    nuvsys::setMouseLocation(CGPointMake(640, 12.25));
    EXPECT_EQ(Point(640, 12.25), Cursor::screenLoc());
}
