/*
 * Tests two value-holder shapes. __MirroredImpl sits behind a class whose public fields are pushed
 * into the implementation before each call and pulled back after it. __DeepCopyImpl gives each
 * copy its own implementation and assigns by writing into the existing one. AngleImpl counts its
 * live instances so the test can check that no copy leaks.
 */
#include <gtest/gtest.h>

#include "framework/core/foundation/DeepCopyImpl.h"
#include "framework/core/foundation/MirroredImpl.h"

namespace {

struct PointImpl {
    double x = 0, y = 0;
    void offset(double dx, double dy)
    {
        x += dx;
        y += dy;
    }
};

// A mirrored value written the way Point, Size and Rect are: public fields synced around calls.
class Point {
public:
    double x, y;
    Point(double px = 0, double py = 0) : x(px), y(py) {}
    virtual ~Point() {}
    virtual void offset(double dx, double dy)
    {
        // Push before the call and pull after it, because callers may have changed x and y
        // directly and the call changes them in the implementation.
        __push();
        __impl->offset(dx, dy);
        __pull();
    }
    friend PointImpl* __accessImpl(Point const& p)
    {
        // Pushing first makes the returned implementation match the current public fields.
        p.__push();
        return p.__impl.get();
    }

private:
    void __push() const
    {
        __impl->x = x;
        __impl->y = y;
    }
    void __pull()
    {
        x = __impl->x;
        y = __impl->y;
    }
    nuv::core::__MirroredImpl<PointImpl> __impl;
};

TEST(MirroredValue, ACopyIsIndependentAndAssignmentKeepsTheImplementation)
{
    Point a(1, 2);
    Point b(a);
    EXPECT_NE(__accessImpl(a), __accessImpl(b));
    b.offset(10, 10);
    EXPECT_EQ(1, a.x);
    EXPECT_EQ(2, a.y);
    EXPECT_EQ(11, b.x);

    PointImpl* const aImpl = __accessImpl(a);
    PointImpl* const bImpl = __accessImpl(b);
    // Assignment moves only the values; each object keeps its own implementation pointer.
    a = b;
    EXPECT_EQ(aImpl, __accessImpl(a));
    EXPECT_EQ(bImpl, __accessImpl(b));
    EXPECT_EQ(11, __accessImpl(a)->x);
    a.offset(1, 0);
    EXPECT_EQ(12, a.x);
    EXPECT_EQ(11, b.x);
}

struct AngleImpl {
    static int live;
    double radians;
    explicit AngleImpl(double r = 0) : radians(r) { ++live; }
    AngleImpl(AngleImpl const& o) : radians(o.radians) { ++live; }
    AngleImpl& operator=(AngleImpl const&) = default;
    ~AngleImpl() { --live; }
};
int AngleImpl::live = 0;

TEST(DeepCopyValue, CopiesOwnTheirImplementationAndAssignInPlace)
{
    AngleImpl::live = 0;
    {
        typedef nuv::core::__DeepCopyImpl<AngleImpl> Holder;
        Holder a(new AngleImpl(1.5));
        Holder b(a);
        ASSERT_NE(a.get(), b.get());
        b->radians = 3;
        EXPECT_EQ(1.5, a->radians);

        AngleImpl* const kept = a.get();
        // Assignment copies into a's existing AngleImpl, so its address is kept.
        a = b;
        EXPECT_EQ(kept, a.get());
        EXPECT_EQ(3, a->radians);

        Holder none;
        Holder fromNone(none);
        EXPECT_TRUE(fromNone.empty());
        fromNone = a;
        EXPECT_EQ(3, fromNone->radians);
        a = none;
        EXPECT_TRUE(a.empty());
        Holder& alsoB = b;
        b = alsoB;
        EXPECT_EQ(3, b->radians);
        // Two remain, b's and fromNone's, because assigning none emptied a.
        EXPECT_EQ(2, AngleImpl::live);
    }
    EXPECT_EQ(0, AngleImpl::live);
}

}  // namespace
