#include "framework/geo/Size.h"

#include <cmath>

#include "framework/utils/Numeric.h"

namespace nuv {
namespace geo {

Size::Size() : width(0.0), height(0.0) {}
Size::Size(double width_, double height_) : width(width_), height(height_) {}
Size::Size(Size const& other) : width(other.width), height(other.height) {}
Size::~Size() {}

Size& Size::operator=(Size const& other)
{
    width = other.width;
    height = other.height;
    return *this;
}

Size Size::operator+(Size const& other) const { return Size(width + other.width, height + other.height); }
Size Size::operator-(Size const& other) const { return Size(width - other.width, height - other.height); }

Size& Size::operator+=(Size const& other)
{
    Size t = *this + other;
    return operator=(t);
}

Size& Size::operator-=(Size const& other)
{
    Size t = *this - other;
    return operator=(t);
}

Angle Size::diagonalAngle() const
{
    // The height is negated to turn the y-down size into a y-up direction; a zero width is
    // nudged so that a vertical size is not exactly a right angle.
    return Angle(std::atan2(-height, nuv::utils::checkZero(width, 9.999999999999999e-06)), Angle::Radians);
}

double Size::diagonalLength() const { return std::sqrt(width * width + height * height); }

}  // namespace geo
}  // namespace nuv
