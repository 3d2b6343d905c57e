/*
 * Converts points between the plain form, Cocoa, the dialog manager and the host; the host's
 * integer point needs each coordinate rounded and clamped to 32 bits.
 */
#include "framework/Sources/geometry/nuvpluginPoint.h"

#include <cmath>

#include "framework/utils/Numeric.h"

namespace nuv {
namespace plugin {

ASInt32 __roundToHostInt(double v)
{
    // NaN and values at or beyond the limits are settled before rounding, so the rounded value
    // always fits in long long; e.g. 3e9 returns 2147483647.
    if (std::isnan(v))
        return 0;
    if (v >= 2147483647.0)
        return 2147483647;
    // The lowest value is written as -2147483647 - 1 so that the expression stays an int.
    if (v <= -2147483648.0)
        return -2147483647 - 1;
    long long r = nuv::utils::round(v);
    if (r > 2147483647LL)
        return 2147483647;
    if (r < -2147483648LL)
        return -2147483647 - 1;
    return (ASInt32)r;
}

Point::Point() {}
Point::Point(double x_, double y_) : nuv::geo::Point(x_, y_) {}
Point::Point(Point const& other) : nuv::geo::Point(other) {}
Point::Point(nuv::geo::Point const& other) : nuv::geo::Point(other) {}
Point::Point(CGPoint const& p) : nuv::geo::Point(p.x, p.y) {}
Point::Point(_t_ADMPoint const& p) : nuv::geo::Point((double)p.h, (double)p.v) {}
Point::~Point() {}

Point& Point::operator=(Point const& other)
{
    nuv::geo::Point::operator=(other);
    return *this;
}

Point& Point::operator=(CGPoint const& p)
{
    x = p.x;
    y = p.y;
    return *this;
}

CGPoint Point::toNSPoint() const { return CGPoint{x, y}; }

AIPoint Point::toAIPoint() const { return AIPoint{__roundToHostInt(x), __roundToHostInt(y)}; }

}  // namespace plugin
}  // namespace nuv
