/*
 * Converts rectangles between the plain origin-and-size form, Cocoa's rectangle, the dialog
 * manager's edges and the host's integer edges. Widths and heights from the dialog manager are
 * edge differences taken in 32-bit arithmetic, and each host edge is rounded on its own.
 */
#include "framework/Sources/geometry/nuvpluginRect.h"

#include <cstdint>

namespace nuv {
namespace plugin {

namespace {

// The dialog manager's edges are subtracted in 32 bits, wrapping as the host's integers do.
double intDifference(ASInt32 a, ASInt32 b)
{
    // Unsigned subtraction wraps instead of overflowing; e.g. right 2147483647 and left -1 give
    // -2147483648 instead of 2147483648.
    return (double)(ASInt32)((uint32_t)a - (uint32_t)b);
}

}  // namespace

Rect::Rect() {}
Rect::Rect(double x, double y, double width, double height) : nuv::geo::Rect(x, y, width, height) {}
Rect::Rect(Point const& origin_, Size const& size_) : nuv::geo::Rect(origin_.x, origin_.y, size_.width, size_.height) {}
Rect::Rect(Rect const& other) : nuv::geo::Rect(other) {}
Rect::Rect(nuv::geo::Rect const& other) : nuv::geo::Rect(other) {}
Rect::Rect(CGRect const& r) : nuv::geo::Rect(r.origin.x, r.origin.y, r.size.width, r.size.height) {}
Rect::Rect(_t_ADMRect const& r)
    : nuv::geo::Rect((double)r.left, (double)r.top, intDifference(r.right, r.left), intDifference(r.bottom, r.top))
{
}
Rect::~Rect() {}

Rect& Rect::operator=(Rect const& other)
{
    nuv::geo::Rect::operator=(other);
    return *this;
}

Rect& Rect::operator=(CGRect const& r)
{
    nuv::geo::Rect::operator=(nuv::geo::Rect(r.origin.x, r.origin.y, r.size.width, r.size.height));
    return *this;
}

CGRect Rect::toNSRect() const { return CGRect{{origin.x, origin.y}, {size.width, size.height}}; }

AIRect Rect::toAIRect() const
{
    // The far edges are rounded from origin plus size, not from the size, so the width can change:
    // x 0.4 with width 1.2 gives edges 0 and 2.
    return AIRect{__roundToHostInt(origin.x), __roundToHostInt(origin.y), __roundToHostInt(origin.x + size.width),
                  __roundToHostInt(origin.y + size.height)};
}

}  // namespace plugin
}  // namespace nuv
