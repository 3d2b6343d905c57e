#include "framework/core/paint/Gradient.h"

#include "framework/core/paint/IntGradientData.h"
#include "framework/utils/Numeric.h"

namespace nuv {
namespace core {

namespace {

Gradient::Stop toPublic(nuv::plugin::Gradient::Stop const& s)
{
    return Gradient::Stop(s.midPoint, s.rampPoint, __accessCtor(s.color), s.opacity);
}

nuv::plugin::Gradient::Stop toImpl(Gradient::Stop const& s)
{
    // A colour with no implementation is sent to the host as the none colour.
    nuv::plugin::ArtColor* c = __accessImpl(s.color);
    return nuv::plugin::Gradient::Stop(s.midPoint, s.rampPoint, c ? *c : nuv::plugin::ArtColor::none(), s.opacity);
}

}  // namespace

Gradient::Stop::Stop() : midPoint(0.0), rampPoint(0.0), color(), opacity(1.0) {}

// Each of midPoint, rampPoint and opacity is passed through checkRange against [0, 1].
Gradient::Stop::Stop(double midPoint_, double rampPoint_, ArtColor const& color_, double opacity_)
    : midPoint(nuv::utils::checkRange(midPoint_, 0.0, 1.0)), rampPoint(nuv::utils::checkRange(rampPoint_, 0.0, 1.0)),
      color(color_), opacity(nuv::utils::checkRange(opacity_, 0.0, 1.0))
{
}

Gradient::Stop::Stop(Stop const& other)
    : midPoint(other.midPoint), rampPoint(other.rampPoint), color(other.color), opacity(other.opacity)
{
}

Gradient::Stop& Gradient::Stop::operator=(Stop const& other)
{
    midPoint = other.midPoint;
    rampPoint = other.rampPoint;
    color = other.color;
    opacity = other.opacity;
    return *this;
}

Gradient::Stop::~Stop() {}

nuv::plugin::Gradient* __accessImpl(Gradient const& gradient) { return gradient._impl(); }

Gradient __accessCtor(nuv::plugin::Gradient*& impl) { return Gradient(impl); }

Gradient::Gradient() : __data(new __IntGradientData) {}

Gradient::Gradient(nuv::plugin::Gradient*& impl) : __data(new __IntGradientData)
{
    // The host gradient handle accessor is passed in together with the adopted implementation.
    __data->adopt(impl, &nuv::plugin::Gradient::gradientHandle);
}

Gradient::Gradient(Gradient const& other) : __data(new __IntGradientData) { __data->share(*other.__data); }

Gradient::~Gradient() { delete __data; }

Gradient Gradient::create()
{
    nuv::plugin::Gradient* impl = nuv::plugin::Gradient::create();
    Gradient g(impl);
    // If adoption left the wrapper empty, nothing holds the new implementation, so it is deleted
    // here.
    if (g.isEmpty())
        delete impl;
    return g;
}

nuv::plugin::Gradient* Gradient::_impl() const { return __data ? __data->impl() : nullptr; }

Gradient& Gradient::operator=(Gradient const& other)
{
    if (this != &other)
        __data->assign(*other.__data);
    return *this;
}

bool Gradient::dispose()
{
    nuv::plugin::Gradient* i = _impl();
    return i && i->dispose();
}

void* Gradient::aiGradientHandle() const
{
    nuv::plugin::Gradient* i = _impl();
    return i ? i->gradientHandle() : nullptr;
}

bool Gradient::isEmpty() const { return _impl() == nullptr; }

bool Gradient::valid() const
{
    nuv::plugin::Gradient* i = _impl();
    return i && i->valid();
}

Gradient::Type Gradient::gradientType() const
{
    nuv::plugin::Gradient* i = _impl();
    // An empty wrapper, and any host type other than linear or radial, both map to Type(0).
    if (!i)
        return Type(0);
    switch (i->gradientType()) {
    case nuv::plugin::Gradient::LinearGradientType:
        return LinearGradientType;
    case nuv::plugin::Gradient::RadialGradientType:
        return RadialGradientType;
    default:
        return Type(0);
    }
}

void Gradient::setGradientType(Type type)
{
    nuv::plugin::Gradient* i = _impl();
    if (!i)
        return;
    // Values other than the two known types leave the host gradient unchanged.
    if (type == LinearGradientType)
        i->setGradientType(nuv::plugin::Gradient::LinearGradientType);
    else if (type == RadialGradientType)
        i->setGradientType(nuv::plugin::Gradient::RadialGradientType);
}

bool Gradient::operator==(Gradient const& other) const
{
    nuv::plugin::Gradient* mine = _impl();
    // An empty gradient equals only another gradient that has no wrapper.
    if (!mine)
        return other.__data->wrapper == nullptr;
    nuv::plugin::Gradient* theirs = other._impl();
    if (!theirs)
        return false;
    // Two wrappers over the same host gradient compare equal.
    return mine->gradientHandle() == theirs->gradientHandle();
}

bool Gradient::operator!=(Gradient const& other) const { return !operator==(other); }

std::string Gradient::name() const
{
    nuv::plugin::Gradient* i = _impl();
    return i ? i->name() : "";
}

void Gradient::setName(std::string const& name)
{
    if (nuv::plugin::Gradient* i = _impl())
        i->setName(name);
}

short Gradient::stopCount() const
{
    nuv::plugin::Gradient* i = _impl();
    return i ? i->stopCount() : 0;
}

Gradient::Stop* Gradient::stopAtIndex(short index) const
{
    nuv::plugin::Gradient* i = _impl();
    nuv::plugin::Gradient::Stop s;
    if (!i || !i->stopAtIndex(index, s))
        return nullptr;
    // The caller owns the returned stop. Null means the gradient is empty or the index was
    // rejected.
    return new Stop(toPublic(s));
}

bool Gradient::setStopAtIndex(short index, Stop const& stop)
{
    nuv::plugin::Gradient* i = _impl();
    return i && i->setStopAtIndex(index, toImpl(stop));
}

bool Gradient::insertStopAtIndex(short index, Stop& stop)
{
    nuv::plugin::Gradient* i = _impl();
    nuv::plugin::Gradient::Stop s;
    // Only the stop the host creates at the index is returned through stop. Its incoming value is
    // not sent to the host.
    if (!i || !i->insertStopAtIndex(index, s))
        return false;
    stop = toPublic(s);
    return true;
}

bool Gradient::removeStopAtIndex(short index, Stop& stop)
{
    nuv::plugin::Gradient* i = _impl();
    nuv::plugin::Gradient::Stop s;
    if (!i || !i->removeStopAtIndex(index, s))
        return false;
    // On success, stop receives the stop that was removed.
    stop = toPublic(s);
    return true;
}

bool Gradient::colorAtPosition(double position, ArtColor& color) const
{
    nuv::plugin::Gradient* i = _impl();
    // Starts as the none colour. On failure, color is left untouched.
    nuv::plugin::ArtColor c(kColorTagNone);
    if (!i || !i->colorAtPosition(position, c))
        return false;
    color = __accessCtor(c);
    return true;
}

}  // namespace core
}  // namespace nuv
