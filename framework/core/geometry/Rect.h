/*
 * Declares the public rectangle and the bridge functions that link it to the implementation
 * rectangle. Queries are const and return new values, while offset, resize and the compound
 * operators change the rectangle in place.
 */
#pragma once
// The public rectangle: origin and size are whole public objects; their four numbers are mirrored
// over the rectangle's own implementation rectangle.
#include "framework/core/geometry/Point.h"
#include "framework/core/geometry/Size.h"

namespace nuv {
namespace plugin {
class Rect;
}
namespace core {

class Rect;
// Pushes the fields before returning the owned pointer.
nuv::plugin::Rect* __accessImpl(Rect const& rect);
Rect __accessCtor(nuv::plugin::Rect const& rect);

class Rect {
public:
    Rect();
    Rect(double x, double y, double width, double height);
    Rect(Point const& origin, Size const& size);
    Rect(Rect const& other);
    explicit Rect(nuv::plugin::Rect const& rect);
    virtual ~Rect();

    virtual Rect& operator=(Rect const& other);
    virtual bool operator==(Rect const& other) const;
    virtual bool operator!=(Rect const& other) const;
    virtual Rect operator+(Rect const& other) const;
    virtual Rect& operator+=(Rect const& other);
    virtual Rect operator-(Rect const& other) const;
    virtual Rect& operator-=(Rect const& other);
    virtual void offset(double dx, double dy);
    virtual void resize(double width, double height);
    virtual Rect inset(double dx, double dy) const;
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

    // Edit origin and size directly. The implementation is refreshed from them on the next call.
    Point origin;
    Size size;

private:
    friend nuv::plugin::Rect* __accessImpl(Rect const& rect);

    void _push() const;
    void _pull();

    // Allocated by each constructor and deleted by the destructor. Copies never share it.
    nuv::plugin::Rect* _impl;
};

}  // namespace core
}  // namespace nuv
