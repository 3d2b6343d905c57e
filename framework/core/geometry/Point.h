#pragma once
// The public point: x and y are public fields mirrored over an owned implementation point, which is
// loaded from the fields before each operation. Equality is relative (ten double epsilons).
#include <vector>

namespace nuv {
namespace plugin {
class Point;
}
namespace core {

class Point;
nuv::plugin::Point* __accessImpl(Point const& point);
Point __accessCtor(nuv::plugin::Point const& point);

class Point {
public:
    Point();
    Point(double x, double y);
    Point(Point const& other);
    explicit Point(nuv::plugin::Point const& point);
    virtual ~Point();

    virtual Point& operator=(Point const& other);
    virtual bool operator==(Point const& other) const;
    virtual bool operator!=(Point const& other) const;
    virtual Point operator+(Point const& other) const;
    virtual Point& operator+=(Point const& other);
    virtual Point operator-(Point const& other) const;
    virtual Point& operator-=(Point const& other);
    virtual Point offset(double dx, double dy) const;
    virtual bool insidePolygon(std::vector<Point> const& corners) const;

    double x;
    double y;

private:
    friend nuv::plugin::Point* __accessImpl(Point const& point);

    void _push() const;
    void _pull();

    nuv::plugin::Point* _impl;
};

}  // namespace core
}  // namespace nuv
