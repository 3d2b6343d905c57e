#pragma once
// The implementation rectangle: the plain rectangle plus conversions to the host's and Cocoa's records.
#include "framework/Sources/geometry/nuvpluginPoint.h"
#include "framework/Sources/geometry/nuvpluginSize.h"
#include "framework/geo/Rect.h"

namespace nuv {
namespace plugin {

class Rect : public nuv::geo::Rect {
public:
    Rect();
    Rect(double x, double y, double width, double height);
    Rect(Point const& origin, Size const& size);
    Rect(Rect const& other);
    Rect(nuv::geo::Rect const& other);
    Rect(CGRect const& r);
    Rect(_t_ADMRect const& r);
    virtual ~Rect();

    using nuv::geo::Rect::operator=;
    Rect& operator=(Rect const& other);
    Rect& operator=(CGRect const& r);

    CGRect toNSRect() const;
    AIRect toAIRect() const;
};

}  // namespace plugin
}  // namespace nuv
