/*
 * Declares a two-double point value with virtual arithmetic and a polygon test; x and y are
 * public, and Rect reads and writes them directly.
 */
#pragma once
// A plain point in y-down space.

namespace nuv {
namespace geo {

class Point {
public:
    Point();
    Point(double x, double y);
    Point(Point const& other);
    virtual ~Point();

    virtual Point& operator=(Point const& other);
    virtual Point operator+(Point const& other) const;
    virtual Point& operator+=(Point const& other);
    virtual Point operator-(Point const& other) const;
    virtual Point& operator-=(Point const& other);
    virtual Point offset(double dx, double dy) const;
    virtual bool insidePolygon(Point const* points, unsigned int count) const;

    double x;
    double y;
};

}  // namespace geo
}  // namespace nuv
