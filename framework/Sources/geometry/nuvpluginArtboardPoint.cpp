/*
 * Implements the artboard point's arithmetic, conversions and geometry. Conversions to and from
 * the host's real point negate y, and the values are narrowed to float on the way out. The
 * arithmetic operators build new points axis by axis, and every compound assignment assigns the
 * result of the matching virtual binary operator, so overriding a binary operator also changes its
 * compound form. Rotation and movement go through the transform matrix and LengthAngle, and the
 * direction and distance operators work on the vector from this point to the other.
 */
#include "framework/Sources/geometry/nuvpluginArtboardPoint.h"

#include <cmath>

#include "framework/utils/Numeric.h"

namespace nuv {
namespace plugin {

ArtboardPoint::ArtboardPoint() : x(0.0), y(0.0) {}
ArtboardPoint::ArtboardPoint(double x_, double y_) : x(x_), y(y_) {}
ArtboardPoint::ArtboardPoint(ArtboardPoint const& other) : x(other.x), y(other.y) {}
// A host point (5, 20) becomes (5, -20) here.
ArtboardPoint::ArtboardPoint(ASRealPoint const& p) : x(p.h), y(-p.v) {}
ArtboardPoint::~ArtboardPoint() {}

ArtboardPoint& ArtboardPoint::operator=(ArtboardPoint const& other)
{
    x = other.x;
    y = other.y;
    return *this;
}

ArtboardPoint& ArtboardPoint::operator=(ASRealPoint const& p)
{
    x = p.h;
    y = -p.v;
    return *this;
}

ASRealPoint ArtboardPoint::toAIRealPoint() const
{
    // Both coordinates are narrowed to float before y is negated, so precision beyond float is
    // lost on a round trip through the host form.
    return ASRealPoint{(float)x, -(float)y};
}

bool ArtboardPoint::closeTo(ArtboardPoint const& other, double tol) const
{
    // Each axis is tested on its own against tol; the distance between the points is not used.
    return nuv::utils::equalWithinTol(x, other.x, tol) && nuv::utils::equalWithinTol(y, other.y, tol);
}

double ArtboardPoint::dotProduct(ArtboardPoint const& other) const { return x * other.x + y * other.y; }

ArtboardPoint ArtboardPoint::offset(double dx, double dy) const { return ArtboardPoint(x + dx, y + dy); }

ArtboardPoint ArtboardPoint::rotate(ArtboardPoint const& center, nuv::geo::Angle const& angle) const
{
    // The matrix keeps ty in the host's y-up orientation, so translations go in with y negated
    // and the rotation with the angle negated: a positive angle turns counter-clockwise on the artboard.
    nuv::geo::TransformMatrix m;
    m.setTranslate(-center.x, center.y);
    m.concatRotate(-angle);
    m.concatTranslate(center.x, -center.y);
    return transform(m);
}

ArtboardPoint ArtboardPoint::LengthAngle(double length, nuv::geo::Angle const& angle)
{
    // Negating the sine makes positive angles point up on the artboard: a quarter turn gives about
    // (0, -length), and a zero angle gives (length, 0).
    return ArtboardPoint(length * angle.cos(1e-10), -length * angle.sin(1e-10));
}

ArtboardPoint ArtboardPoint::move(double length, nuv::geo::Angle const& angle) const
{
    // Adds through the virtual operator+, so a subclass's addition is the one used.
    return operator+(LengthAngle(length, angle));
}

ArtboardPoint ArtboardPoint::transform(nuv::geo::TransformMatrix const& m) const
{
    // The matrix is applied as x' = a*x + c*y + tx and y' = b*x + d*y + ty, directly in artboard
    // coordinates.
    return ArtboardPoint(m.a * x + m.c * y + m.tx, m.b * x + m.d * y + m.ty);
}

// Exact comparison of doubles; closeTo is the tolerant test.
bool ArtboardPoint::operator==(ArtboardPoint const& other) const { return x == other.x && y == other.y; }
bool ArtboardPoint::operator!=(ArtboardPoint const& other) const { return !operator==(other); }
// Each ordering holds only when it holds on both axes, so (1, 5) and (2, 3) are neither less nor
// greater than each other and these do not form a total order.
bool ArtboardPoint::operator<(ArtboardPoint const& other) const { return x < other.x && y < other.y; }
bool ArtboardPoint::operator<=(ArtboardPoint const& other) const { return x <= other.x && y <= other.y; }
bool ArtboardPoint::operator>(ArtboardPoint const& other) const { return x > other.x && y > other.y; }
bool ArtboardPoint::operator>=(ArtboardPoint const& other) const { return x >= other.x && y >= other.y; }

ArtboardPoint ArtboardPoint::operator+(double s) const { return ArtboardPoint(x + s, y + s); }
ArtboardPoint ArtboardPoint::operator-(double s) const { return ArtboardPoint(x - s, y - s); }
ArtboardPoint ArtboardPoint::operator*(double s) const { return ArtboardPoint(x * s, y * s); }
ArtboardPoint ArtboardPoint::operator/(double s) const { return ArtboardPoint(x / s, y / s); }

ArtboardPoint ArtboardPoint::operator+(ArtboardPoint const& o) const { return ArtboardPoint(x + o.x, y + o.y); }
ArtboardPoint ArtboardPoint::operator-(ArtboardPoint const& o) const { return ArtboardPoint(x - o.x, y - o.y); }
// Multiplying or dividing two points works axis by axis; dotProduct gives the scalar product.
ArtboardPoint ArtboardPoint::operator*(ArtboardPoint const& o) const { return ArtboardPoint(x * o.x, y * o.y); }
ArtboardPoint ArtboardPoint::operator/(ArtboardPoint const& o) const { return ArtboardPoint(x / o.x, y / o.y); }

ArtboardPoint& ArtboardPoint::operator+=(double s) { return operator=(operator+(s)); }
ArtboardPoint& ArtboardPoint::operator-=(double s) { return operator=(operator-(s)); }
ArtboardPoint& ArtboardPoint::operator*=(double s) { return operator=(operator*(s)); }
ArtboardPoint& ArtboardPoint::operator/=(double s) { return operator=(operator/(s)); }
ArtboardPoint& ArtboardPoint::operator+=(ArtboardPoint const& o) { return operator=(operator+(o)); }
ArtboardPoint& ArtboardPoint::operator-=(ArtboardPoint const& o) { return operator=(operator-(o)); }
ArtboardPoint& ArtboardPoint::operator*=(ArtboardPoint const& o) { return operator=(operator*(o)); }
ArtboardPoint& ArtboardPoint::operator/=(ArtboardPoint const& o) { return operator=(operator/(o)); }

// Example: from (0, 0) to (0, -1), one unit up, atan2 gives -pi/2 and the result is pi/2, a
// quarter turn counter-clockwise.
nuv::geo::Angle ArtboardPoint::operator^(ArtboardPoint const& other) const
{
    // y grows downward, so the y-up direction is the negated atan2.
    return nuv::geo::Angle(-std::atan2(other.y - y, other.x - x), nuv::geo::Angle::Radians);
}

// Euclidean distance between the points: from (0, 0) to (3, 4) it is 5.
double ArtboardPoint::operator|(ArtboardPoint const& other) const
{
    double dx = other.x - x, dy = other.y - y;
    return std::sqrt(dx * dx + dy * dy);
}

bool ArtboardPoint::insidePolygon(ArtboardPoint const* points, unsigned int count) const
{
    // An empty or null polygon contains nothing.
    if (count == 0 || points == nullptr)
        return false;
    bool inside = false;
    // Even-odd ray cast to the right of the point; j trails i and starts at the last vertex, so
    // the closing edge from the last point back to the first is tested too.
    for (unsigned int i = 0, j = count - 1; i < count; j = i++) {
        ArtboardPoint const& pi = points[i];
        ArtboardPoint const& pj = points[j];
        // The half-open test takes an edge only when it spans the point's y, which skips
        // horizontal edges before their zero-height division and counts a vertex lying on the ray
        // once; points exactly on an edge may fall either way.
        if ((pi.y > y) != (pj.y > y) && pi.x + (pj.x - pi.x) * (y - pi.y) / (pj.y - pi.y) > x)
            inside = !inside;
    }
    return inside;
}

}  // namespace plugin
}  // namespace nuv
