/*
 * Declares the public artboard rectangle and the two free functions that bridge it to the
 * implementation type. __accessImpl hands out the owned implementation after syncing it.
 * __accessCtor builds a public rectangle from an implementation value. Construction takes two
 * corners, an origin and size, or an implementation rectangle, and the two static makers take
 * edges or position and extent.
 */
#pragma once
// The public artboard rectangle: origin and size are public objects whose four numbers are
// mirrored over an owned implementation rectangle. Origins compare exactly, sizes relatively.
#include "framework/core/geometry/Angle.h"
#include "framework/core/geometry/ArtboardPoint.h"
#include "framework/core/geometry/BoundsPinPointType.h"
#include "framework/core/geometry/Size.h"

namespace nuv {
namespace plugin {
class ArtboardRect;
}
namespace core {

class ArtboardRect;
// A friend of the class so it can reach _impl. The pointer stays owned by rect and is valid only
// while rect lives.
nuv::plugin::ArtboardRect* __accessImpl(ArtboardRect const& rect);
// Returns by value, so the result owns its own implementation.
ArtboardRect __accessCtor(nuv::plugin::ArtboardRect const& rect);

class ArtboardRect {
public:
    ArtboardRect();
    ArtboardRect(ArtboardRect const& other);
    explicit ArtboardRect(nuv::plugin::ArtboardRect const& rect);
    // a supplies the left and top edges, b the right and bottom.
    ArtboardRect(ArtboardPoint const& a, ArtboardPoint const& b);
    ArtboardRect(ArtboardPoint const& origin, Size const& size);
    virtual ~ArtboardRect();

    virtual ArtboardRect& operator=(ArtboardRect const& other);
    virtual bool operator==(ArtboardRect const& other) const;
    virtual bool operator!=(ArtboardRect const& other) const;
    virtual double left() const;
    virtual double top() const;
    virtual double right() const;
    virtual double bottom() const;
    virtual void setLeft(double l);
    virtual void setTop(double t);
    virtual void setRight(double r);
    virtual void setBottom(double b);
    virtual ArtboardRect inset(double dx, double dy) const;
    virtual ArtboardPoint topLeft() const;
    virtual ArtboardPoint topCenter() const;
    virtual ArtboardPoint topRight() const;
    virtual ArtboardPoint midLeft() const;
    virtual ArtboardPoint midCenter() const;
    virtual ArtboardPoint midRight() const;
    virtual ArtboardPoint bottomLeft() const;
    virtual ArtboardPoint bottomCenter() const;
    virtual ArtboardPoint bottomRight() const;
    virtual ArtboardPoint pointFromPinPoint(BoundsPinPointType pin) const;
    virtual double area() const;
    virtual double perimeter() const;
    virtual bool equalWithinTol(ArtboardRect const& other, double tol) const;
    virtual bool containsPoint(ArtboardPoint const& p) const;
    virtual bool overlaps(ArtboardRect const& other) const;
    // Non-const because it may grow this rectangle to take in p. Returns whether it did.
    virtual bool enclosePoint(ArtboardPoint const& p);
    virtual ArtboardRect unionRects(ArtboardRect const& other) const;
    virtual ArtboardRect scale(double sx, double sy) const;
    // out receives the overlap only when this returns true.
    virtual bool intersection(ArtboardRect const& other, ArtboardRect& out) const;
    virtual void enclosingEllipse(double& width, double& height) const;
    virtual int lineIntersectionPoints(ArtboardPoint const& p1, ArtboardPoint const& p2, ArtboardPoint& out1,
                                       ArtboardPoint& out2) const;
    virtual int lineIntersectionPoints(ArtboardPoint const& p1, ArtboardPoint const& p2, Angle const& angle,
                                       ArtboardPoint& out1, ArtboardPoint& out2) const;

    static ArtboardRect LeftTopRightBottom(double left, double top, double right, double bottom);
    static ArtboardRect XYWidthHeight(double x, double y, double width, double height);

    // Edit origin and size directly. The methods read them afresh on each call.
    ArtboardPoint origin;
    Size size;

private:
    friend nuv::plugin::ArtboardRect* __accessImpl(ArtboardRect const& rect);

    // _push writes the fields into _impl and _pull reads them back. _push is const because only
    // the pointee changes.
    void _push() const;
    void _pull();

    // Allocated by every constructor and deleted only by the destructor.
    nuv::plugin::ArtboardRect* _impl;
};

}  // namespace core
}  // namespace nuv
