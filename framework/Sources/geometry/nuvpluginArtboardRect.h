/*
 * Declares the artboard rectangle as a public origin and Size pair, with ways to read and move its
 * edges, name its anchor points, test and combine rects and meet a line. Most members are virtual
 * so a derived rect can replace them, while copy assignment, area, perimeter, overlaps,
 * containsPoint and the static builders are not. The two private helpers test one axis for
 * containment with inclusive edges.
 */
#pragma once
// A rectangle in artboard coordinates: origin is the top-left corner, y grows downward; width and
// height may be negative. The host's real rectangle counts y upward; the conversions negate it.
#include "framework/Sources/geometry/nuvpluginArtboardPoint.h"
#include "framework/Sources/geometry/nuvpluginBoundsPinPointType.h"
#include "framework/Sources/geometry/nuvpluginSize.h"
#include "framework/geo/Angle.h"
#include "platform/sdk/AITypes.h"

namespace nuv {
namespace plugin {

class ArtboardRect {
public:
    ArtboardRect();
    ArtboardRect(ArtboardRect const& other);
    ArtboardRect(ASRealRect const& r);
    ArtboardRect(ArtboardPoint const& a, ArtboardPoint const& b);
    ArtboardRect(ArtboardPoint const& origin, Size const& size);
    virtual ~ArtboardRect();

    virtual ArtboardRect& operator=(ASRealRect const& r);
    virtual ASRealRect toAIRealRect() const;
    virtual double left() const;
    virtual double top() const;
    virtual double right() const;
    virtual double bottom() const;
    // Each setter moves one edge and keeps the opposite one.
    virtual void setLeft(double l);
    virtual void setTop(double t);
    virtual void setRight(double r);
    virtual void setBottom(double b);
    // Returns a rect moved in by dx and dy on every side; this one is left as it was.
    virtual ArtboardRect inset(double dx, double dy);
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
    virtual bool equalWithinTol(ArtboardRect const& other, double tol) const;
    // Grows the rect to take in p by moving the nearer edge on each axis; true when it grew.
    virtual bool enclosePoint(ArtboardPoint const& p);
    virtual ArtboardRect unionRects(ArtboardRect const& other) const;
    virtual ArtboardRect scale(double sx, double sy) const;
    // Writes the shared region to out and returns whether the rects overlap.
    virtual bool intersection(ArtboardRect const& other, ArtboardRect& out) const;
    virtual void enclosingEllipse(double& width, double& height) const;
    virtual int lineIntersectionPoints(ArtboardPoint const& p1, ArtboardPoint const& p2, ArtboardPoint& out1,
                                       ArtboardPoint& out2) const;
    // Finds up to two distinct points where p1 to p2 meets the edges of the rect rotated by angle
    // about its centre, and returns how many it found.
    virtual int lineIntersectionPoints(ArtboardPoint const& p1, ArtboardPoint const& p2, nuv::geo::Angle const& angle,
                                       ArtboardPoint& out1, ArtboardPoint& out2) const;

    ArtboardRect& operator=(ArtboardRect const& other);
    double area() const;
    double perimeter() const;
    bool overlaps(ArtboardRect const& other) const;
    bool containsPoint(ArtboardPoint const& p) const;

    static ArtboardRect XYWidthHeight(double x, double y, double width, double height);
    // Builds the rect from edges, so a right below left or a bottom above top gives a negative
    // size.
    static ArtboardRect LeftTopRightBottom(double left, double top, double right, double bottom);

    // The top-left corner while width and height are not negative.
    ArtboardPoint origin;
    Size size;

private:
    bool _xInside(double v) const;
    bool _yInside(double v) const;
};

}  // namespace plugin
}  // namespace nuv
