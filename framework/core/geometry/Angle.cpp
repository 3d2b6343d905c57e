/*
 * Angle owns one nuv::geo::Angle through a raw pointer that every constructor allocates and the
 * destructor deletes. Nearly every member forwards to it, and any geo::Angle it returns is wrapped
 * in a new Angle through the explicit constructor, which copies it. Units values are passed to
 * geo::Angle::Units unchanged. Scaling by a plain number is done here through radians.
 * __accessImpl and __accessCtor let other wrappers reach or wrap the geo angle.
 */
#include "framework/core/geometry/Angle.h"

namespace nuv {
namespace core {

// Returns the owned pointer; it is valid only while angle lives.
nuv::geo::Angle* __accessImpl(Angle const& angle) { return angle._impl; }
// Wraps a copy of the given geo angle in a new public Angle.
Angle __accessCtor(nuv::geo::Angle const& angle) { return Angle(angle); }

Angle::Angle() : _impl(new nuv::geo::Angle()) {}
// The C-style cast passes the numeric value of units unchanged, so each Units number is read as
// the geo enum member with the same number.
Angle::Angle(double value, Units units) : _impl(new nuv::geo::Angle(value, (nuv::geo::Angle::Units)units)) {}
Angle::Angle(Angle const& other) : _impl(new nuv::geo::Angle(*other._impl)) {}
Angle::Angle(nuv::geo::Angle const& angle) : _impl(new nuv::geo::Angle(angle)) {}

Angle::~Angle()
{
    delete _impl;
    // Clears the pointer after deleting the owned angle.
    _impl = nullptr;
}

// The factory functions build the geo value and wrap a copy of it.
Angle Angle::Zero() { return Angle(nuv::geo::Angle::Zero()); }
Angle Angle::Pi() { return Angle(nuv::geo::Angle::Pi()); }
Angle Angle::TwoPi() { return Angle(nuv::geo::Angle::TwoPi()); }
Angle Angle::asin(double value, double tolerance) { return Angle(nuv::geo::Angle::asin(value, tolerance)); }
Angle Angle::acos(double value, double tolerance) { return Angle(nuv::geo::Angle::acos(value, tolerance)); }
Angle Angle::atan(double value, double tolerance) { return Angle(nuv::geo::Angle::atan(value, tolerance)); }

// The tolerance is itself an Angle; its implementation is passed along with other's.
bool Angle::equalWithinTol(Angle const& other, Angle const& tolerance) const
{
    return _impl->equalWithinTol(*other._impl, *tolerance._impl);
}

// Comparisons and the arithmetic below forward to the geo operators and wrap any angle result.
bool Angle::operator==(Angle const& other) const { return *_impl == *other._impl; }
bool Angle::operator!=(Angle const& other) const { return *_impl != *other._impl; }
bool Angle::operator<(Angle const& other) const { return *_impl < *other._impl; }
bool Angle::operator<=(Angle const& other) const { return *_impl <= *other._impl; }
bool Angle::operator>(Angle const& other) const { return *_impl > *other._impl; }
bool Angle::operator>=(Angle const& other) const { return *_impl >= *other._impl; }

Angle Angle::operator-() const { return Angle(-*_impl); }
Angle Angle::operator+(Angle const& other) const { return Angle(*_impl + *other._impl); }
Angle Angle::operator-(Angle const& other) const { return Angle(*_impl - *other._impl); }
Angle Angle::operator*(Angle const& other) const { return Angle(*_impl * *other._impl); }
Angle Angle::operator/(Angle const& other) const { return Angle(*_impl / *other._impl); }

Angle& Angle::operator=(Angle const& other)
{
    // Copies the value into the existing implementation and keeps the pointer; the guard skips
    // self-assignment.
    if (this != &other)
        *_impl = *other._impl;
    return *this;
}

Angle& Angle::operator+=(Angle const& other)
{
    *_impl += *other._impl;
    return *this;
}

Angle& Angle::operator-=(Angle const& other)
{
    *_impl -= *other._impl;
    return *this;
}

Angle& Angle::operator*=(Angle const& other)
{
    *_impl *= *other._impl;
    return *this;
}

Angle& Angle::operator/=(Angle const& other)
{
    *_impl /= *other._impl;
    return *this;
}

// Scales through radians. For example, 90 degrees times 2 reads about 1.5708 radians and builds an
// angle of about 3.1416 radians, which is 180 degrees.
Angle Angle::operator*(double k) const { return Angle(valueInUnits(Radians) * k, Radians); }
Angle Angle::operator/(double k) const { return Angle(valueInUnits(Radians) / k, Radians); }

Angle& Angle::operator*=(double k)
{
    // The in-place form reads in radians and writes the scaled value back with setValueInUnits in
    // radians.
    setValueInUnits(valueInUnits(Radians) * k, Radians);
    return *this;
}

Angle& Angle::operator/=(double k)
{
    setValueInUnits(valueInUnits(Radians) / k, Radians);
    return *this;
}

double Angle::asRadians() const { return _impl->asRadians(); }
double Angle::asDegrees() const { return _impl->asDegrees(); }
double Angle::asGradians() const { return _impl->asGradians(); }
double Angle::asTurns() const { return _impl->asTurns(); }
// Units are cast to the geo enum as in the constructor.
double Angle::valueInUnits(Units units) const { return _impl->valueInUnits((nuv::geo::Angle::Units)units); }
void Angle::setValueInUnits(double value, Units units) { _impl->setValueInUnits(value, (nuv::geo::Angle::Units)units); }

// Range and constrain functions return new angles and leave this one unchanged.
Angle Angle::range0To2Pi() const { return Angle(_impl->range0To2Pi()); }
Angle Angle::rangeNegPiToPi() const { return Angle(_impl->rangeNegPiToPi()); }
Angle Angle::nearest45() const { return Angle(_impl->nearest45()); }
Angle Angle::constrain0ToPi() const { return Angle(_impl->constrain0ToPi()); }
Angle Angle::constrainPiOver2To3PiOver2() const { return Angle(_impl->constrainPiOver2To3PiOver2()); }
Angle Angle::constrainPiTo2Pi() const { return Angle(_impl->constrainPiTo2Pi()); }
Angle Angle::constrainNegPiOver2ToPiOver2() const { return Angle(_impl->constrainNegPiOver2ToPiOver2()); }
Angle Angle::bisect(Angle const& other) const { return Angle(_impl->bisect(*other._impl)); }
Angle Angle::delta(Angle const& other) const { return Angle(_impl->delta(*other._impl)); }

bool Angle::firstQuadrant() const { return _impl->firstQuadrant(); }
bool Angle::secondQuadrant() const { return _impl->secondQuadrant(); }
bool Angle::thirdQuadrant() const { return _impl->thirdQuadrant(); }
bool Angle::fourthQuadrant() const { return _impl->fourthQuadrant(); }
int Angle::quadrantNumber() const { return _impl->quadrantNumber(); }

// The trigonometric functions forward the tolerance to the geo angle.
double Angle::sin(double tolerance) const { return _impl->sin(tolerance); }
double Angle::cos(double tolerance) const { return _impl->cos(tolerance); }
double Angle::tan(double tolerance) const { return _impl->tan(tolerance); }

// Number-first form, forwarding to angle * k.
Angle operator*(double k, Angle const& angle) { return angle * k; }

}  // namespace core
}  // namespace nuv
