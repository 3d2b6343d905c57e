/*
 * Implements the public artboard rectangle as a mirror over an owned implementation rectangle. The
 * public origin and size fields hold the state. Queries first copy those fields into the
 * implementation with _push, then call it. Mutators also pull the result back with _pull.
 * Rectangle and point results come back as implementation values, and __accessCtor wraps them in
 * new public objects. Each constructor ends with _pull, so the fields start as whatever the
 * implementation built.
 */
#include "framework/core/geometry/ArtboardRect.h"

#include "framework/Sources/geometry/nuvpluginArtboardPoint.h"
#include "framework/Sources/geometry/nuvpluginArtboardRect.h"
#include "framework/core/vocabulary/PinPointConversions.h"

namespace nuv {
namespace core {

// Pushes before handing out the pointer, so code that uses the raw implementation sees the current
// public fields rather than an older copy.
nuv::plugin::ArtboardRect* __accessImpl(ArtboardRect const& rect)
{
    rect._push();
    return rect._impl;
}

// Wraps an implementation rectangle by copying it into a fresh public one, whose constructor fills
// the fields with _pull.
ArtboardRect __accessCtor(nuv::plugin::ArtboardRect const& rect) { return ArtboardRect(rect); }

ArtboardRect::ArtboardRect() : _impl(new nuv::plugin::ArtboardRect()) { _pull(); }

// Reads only other's public fields, never other._impl, so the copy includes edits made to origin
// or size since other's last push.
ArtboardRect::ArtboardRect(ArtboardRect const& other)
    : _impl(new nuv::plugin::ArtboardRect(nuv::plugin::ArtboardRect::XYWidthHeight(
          other.origin.x, other.origin.y, other.size.width, other.size.height)))
{
    _pull();
}

ArtboardRect::ArtboardRect(nuv::plugin::ArtboardRect const& rect) : _impl(new nuv::plugin::ArtboardRect(rect))
{
    _pull();
}

// Builds from two corners on an empty implementation. a supplies the left and top edges and b the
// right and bottom, set one at a time before the fields are pulled. For example, a=(0,0) and
// b=(10,5) set left 0, top 0, right 10 and bottom 5.
ArtboardRect::ArtboardRect(ArtboardPoint const& a, ArtboardPoint const& b) : _impl(new nuv::plugin::ArtboardRect())
{
    _impl->setLeft(a.x);
    _impl->setTop(a.y);
    _impl->setRight(b.x);
    _impl->setBottom(b.y);
    _pull();
}

ArtboardRect::ArtboardRect(ArtboardPoint const& origin_, Size const& size_)
    : _impl(new nuv::plugin::ArtboardRect(
          nuv::plugin::ArtboardRect::XYWidthHeight(origin_.x, origin_.y, size_.width, size_.height)))
{
    _pull();
}

// Each constructor allocates its own _impl, so no two rectangles share one and deleting here is
// the only release.
ArtboardRect::~ArtboardRect()
{
    delete _impl;
    _impl = nullptr;
}

ArtboardRect ArtboardRect::LeftTopRightBottom(double left, double top, double right, double bottom)
{
    return __accessCtor(nuv::plugin::ArtboardRect::LeftTopRightBottom(left, top, right, bottom));
}

ArtboardRect ArtboardRect::XYWidthHeight(double x, double y, double width, double height)
{
    return __accessCtor(nuv::plugin::ArtboardRect::XYWidthHeight(x, y, width, height));
}

// Writes the four public numbers into the implementation. It can be const because it changes only
// the pointee, which lets const queries refresh it.
void ArtboardRect::_push() const
{
    _impl->origin.x = origin.x;
    _impl->origin.y = origin.y;
    _impl->size.width = size.width;
    _impl->size.height = size.height;
}

// Reverse of _push. It runs after any implementation call that may have changed the rectangle.
void ArtboardRect::_pull()
{
    origin.x = _impl->origin.x;
    origin.y = _impl->origin.y;
    size.width = _impl->size.width;
    size.height = _impl->size.height;
}

// Copies only the public fields. This object's implementation catches up at the next _push.
ArtboardRect& ArtboardRect::operator=(ArtboardRect const& other)
{
    if (this != &other) {
        origin = other.origin;
        size = other.size;
    }
    return *this;
}

bool ArtboardRect::operator==(ArtboardRect const& other) const
{
    if (origin != other.origin)
        return false;
    return !(size != other.size);
}

bool ArtboardRect::operator!=(ArtboardRect const& other) const { return !operator==(other); }

// The edges are not stored as fields. They are read from the implementation after a push, which
// derives them from origin and size.
double ArtboardRect::left() const
{
    _push();
    return _impl->left();
}

double ArtboardRect::top() const
{
    _push();
    return _impl->top();
}

double ArtboardRect::right() const
{
    _push();
    return _impl->right();
}

double ArtboardRect::bottom() const
{
    _push();
    return _impl->bottom();
}

// Pushes, sets one edge in the implementation, then pulls, so origin and size show however the
// implementation adjusted them. Without the pull, the next push would overwrite the change with
// the old fields.
void ArtboardRect::setLeft(double l)
{
    _push();
    _impl->setLeft(l);
    _pull();
}

void ArtboardRect::setTop(double t)
{
    _push();
    _impl->setTop(t);
    _pull();
}

void ArtboardRect::setRight(double r)
{
    _push();
    _impl->setRight(r);
    _pull();
}

void ArtboardRect::setBottom(double b)
{
    _push();
    _impl->setBottom(b);
    _pull();
}

ArtboardRect ArtboardRect::inset(double dx, double dy) const
{
    _push();
    return __accessCtor(_impl->inset(dx, dy));
}

// Defines one anchor getter per name. Each pushes, then wraps the implementation's point of the
// same name as a public point.
#define NUV_ANCHOR(NAME)                          \
    ArtboardPoint ArtboardRect::NAME() const      \
    {                                             \
        _push();                                  \
        return __accessCtor(_impl->NAME());       \
    }
NUV_ANCHOR(topLeft)
NUV_ANCHOR(topCenter)
NUV_ANCHOR(topRight)
NUV_ANCHOR(midLeft)
NUV_ANCHOR(midCenter)
NUV_ANCHOR(midRight)
NUV_ANCHOR(bottomLeft)
NUV_ANCHOR(bottomCenter)
NUV_ANCHOR(bottomRight)
#undef NUV_ANCHOR

ArtboardPoint ArtboardRect::pointFromPinPoint(BoundsPinPointType pin) const
{
    // An unknown pin returns a default point without asking the implementation. Any other value is
    // first mapped to the implementation's pin type.
    if (pin == UnknownPinPoint)
        return ArtboardPoint();
    _push();
    return __accessCtor(_impl->pointFromPinPoint(__pubPinPointToIntPinPoint(pin)));
}

double ArtboardRect::area() const
{
    _push();
    return _impl->area();
}

double ArtboardRect::perimeter() const
{
    _push();
    return _impl->perimeter();
}

// Both rectangles are pushed because the implementation compares the two implementations directly.
bool ArtboardRect::equalWithinTol(ArtboardRect const& other, double tol) const
{
    _push();
    other._push();
    return _impl->equalWithinTol(*other._impl, tol);
}

bool ArtboardRect::containsPoint(ArtboardPoint const& p) const
{
    _push();
    return _impl->containsPoint(*__accessImpl(p));
}

bool ArtboardRect::overlaps(ArtboardRect const& other) const
{
    _push();
    other._push();
    return _impl->overlaps(*other._impl);
}

// The pull is needed only when the rectangle grew. Otherwise the implementation still holds
// exactly the pushed fields.
bool ArtboardRect::enclosePoint(ArtboardPoint const& p)
{
    _push();
    bool changed = _impl->enclosePoint(*__accessImpl(p));
    if (changed)
        _pull();
    return changed;
}

ArtboardRect ArtboardRect::unionRects(ArtboardRect const& other) const
{
    _push();
    other._push();
    return __accessCtor(_impl->unionRects(*other._impl));
}

ArtboardRect ArtboardRect::scale(double sx, double sy) const
{
    _push();
    return __accessCtor(_impl->scale(sx, sy));
}

// On a miss, out's fields stay as they were. Anything the implementation wrote into out._impl is
// overwritten at out's next push.
bool ArtboardRect::intersection(ArtboardRect const& other, ArtboardRect& out) const
{
    _push();
    other._push();
    bool hit = _impl->intersection(*other._impl, *out._impl);
    if (hit)
        out._pull();
    return hit;
}

void ArtboardRect::enclosingEllipse(double& width, double& height) const
{
    _push();
    _impl->enclosingEllipse(width, height);
}

int ArtboardRect::lineIntersectionPoints(ArtboardPoint const& p1, ArtboardPoint const& p2, ArtboardPoint& out1,
                                         ArtboardPoint& out2) const
{
    // Same as the five-argument form with a zero angle.
    return lineIntersectionPoints(p1, p2, Angle::Zero(), out1, out2);
}

// Both outputs are overwritten from the scratch points whatever count the implementation returns,
// including zero.
int ArtboardRect::lineIntersectionPoints(ArtboardPoint const& p1, ArtboardPoint const& p2, Angle const& angle,
                                         ArtboardPoint& out1, ArtboardPoint& out2) const
{
    _push();
    nuv::plugin::ArtboardPoint o1, o2;
    int count = _impl->lineIntersectionPoints(*__accessImpl(p1), *__accessImpl(p2), *__accessImpl(angle), o1, o2);
    out1 = __accessCtor(o1);
    out2 = __accessCtor(o2);
    return count;
}

}  // namespace core
}  // namespace nuv
