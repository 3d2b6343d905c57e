/*
 * Declares a rectangle made of a public Point origin and Size size, with virtual arithmetic,
 * edge-point, measure and hit-test methods. offset and resize change the rectangle in place, while
 * the others return results.
 */
#pragma once
// A plain rectangle in y-down space: origin is the top-left corner; width and height may be negative.
#include "framework/geo/Point.h"
#include "framework/geo/Size.h"

namespace nuv {
namespace geo {

class Rect {
public:
    Rect();
    Rect(double x, double y, double width, double height);
    Rect(Point const& origin, Size const& size);
    Rect(Rect const& other);
    virtual ~Rect();

    virtual Rect& operator=(Rect const& other);
    virtual Rect operator+(Rect const& other) const;
    virtual Rect& operator+=(Rect const& other);
    virtual Rect operator-(Rect const& other) const;
    virtual Rect& operator-=(Rect const& other);
    virtual void offset(double dx, double dy);
    virtual void resize(double width, double height);
    // This method is not const, yet it returns a new Rect and leaves this one unchanged.
    virtual Rect inset(double dx, double dy);
    virtual Point topLeft() const;
    virtual Point topCenter() const;
    virtual Point topRight() const;
    virtual Point midLeft() const;
    virtual Point midCenter() const;
    virtual Point midRight() const;
    virtual Point bottomLeft() const;
    virtual Point bottomCenter() const;
    virtual Point bottomRight() const;
    virtual double area() const;
    virtual double perimeter() const;
    virtual bool containsPoint(Point const& p) const;
    virtual bool overlaps(Rect const& r) const;
    // Public despite the underscore; containsPoint combines the two per-axis tests.
    virtual bool _xInside(double v) const;
    virtual bool _yInside(double v) const;

    Point origin;
    Size size;
};

}  // namespace geo
}  // namespace nuv
