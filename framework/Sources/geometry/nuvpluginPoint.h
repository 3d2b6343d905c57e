#pragma once
// The implementation point: the plain point plus conversions to the host's and Cocoa's records.
// Coordinates are copied as they are; no conversion flips y.
#include "framework/geo/Point.h"
#include "platform/appkit/CGGeometry.h"
#include "platform/sdk/ADMTypes.h"
#include "platform/sdk/AITypes.h"

namespace nuv {
namespace plugin {

class Point : public nuv::geo::Point {
public:
    Point();
    Point(double x, double y);
    Point(Point const& other);
    Point(nuv::geo::Point const& other);
    Point(CGPoint const& p);
    Point(_t_ADMPoint const& p);
    virtual ~Point();

    using nuv::geo::Point::operator=;
    Point& operator=(Point const& other);
    Point& operator=(CGPoint const& p);

    CGPoint toNSPoint() const;
    AIPoint toAIPoint() const;
};

// Rounds halves away from zero into a 32-bit host integer; values beyond its range saturate
// and NaN becomes 0.
ASInt32 __roundToHostInt(double v);

}  // namespace plugin
}  // namespace nuv
