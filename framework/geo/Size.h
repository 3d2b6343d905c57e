#pragma once
// A plain size in y-down space; width and height may be negative.
#include "framework/geo/Angle.h"

namespace nuv {
namespace geo {

class Size {
public:
    Size();
    Size(double width, double height);
    Size(Size const& other);
    virtual ~Size();

    virtual Size& operator=(Size const& other);
    virtual Size operator+(Size const& other) const;
    virtual Size& operator+=(Size const& other);
    virtual Size operator-(Size const& other) const;
    virtual Size& operator-=(Size const& other);
    virtual Angle diagonalAngle() const;
    virtual double diagonalLength() const;

    double width;
    double height;
};

}  // namespace geo
}  // namespace nuv
