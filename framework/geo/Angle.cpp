/*
 * Angle value type holding one double of radians; constructors and setValueInUnits convert from
 * degrees, gradians or turns, and the getters convert back. Sums, differences and negation work on
 * raw radians, while * and / multiply or divide the normalized values counted in turns.
 * range0To2Pi and rangeNegPiToPi normalize one turn at a time, snapping values within a relative
 * tolerance of 2π or π to exactly those values; comparisons, quadrant tests, delta and bisect all
 * work on the 0 to 2π form.
 */
#include "framework/geo/Angle.h"

#include <algorithm>
#include <cmath>

#include "framework/utils/Numeric.h"

namespace nuv {
namespace geo {

namespace {

const double kPi = 3.141592653589793;
const double kTwoPi = 6.283185307179586;
const double kPiOver2 = 1.5707963267948966;
const double k3PiOver2 = 4.71238898038469;
const double kPiOver4 = 0.7853981633974483;
const double k3PiOver4 = 2.356194490192345;
const double kPiOver8 = 0.39269908169872414;
const double k3PiOver8 = 1.1780972450961724;
const double k5PiOver8 = 1.9634954084936207;
const double k7PiOver8 = 2.748893571891069;

// Ten times the double epsilon.
const double kRelTol = 2.220446049250313e-15;

// Beyond this many radians the one-turn-at-a-time wrap would take long (forever for infinity),
// so such values are brought near the range with a remainder first.
const double kWrapLimit = 1000.0 * kTwoPi;

// m scales the tolerance to the size of the values: 6.283185307179585 against kTwoPi differs by
// about 1e-15, well under 2.2e-15 times 6.28, so they count as equal.
bool relEqual(double a, double b, double m)
{
    return std::fabs(a - b) <= kRelTol * m;
}

bool isZero(double v)
{
    // Exact comparison; negative zero also passes, since it compares equal to zero.
    return v == 0.0;
}

double reduce(double r)
{
    // fmod keeps the sign of r, so a large negative value lands between minus one turn and zero
    // and the caller's loops finish the wrap; an infinite value gives NaN, which every loop test
    // then skips.
    if (std::fabs(r) > kWrapLimit)
        return std::fmod(r, kTwoPi);
    return r;
}

}  // namespace

Angle::Angle() : _radians(0.0) {}

Angle::Angle(double value, Units units) : _radians(_convertAngleToRadians(value, units)) {}

Angle::Angle(Angle const& other) : _radians(other._radians) {}

Angle::~Angle() {}

double Angle::_convertAngleToRadians(double value, Units units)
{
    // Radians and any unknown unit pass through unchanged.
    switch (units) {
    case Degrees:
        return value * 0.017453292519943295;
    case Gradians:
        return value * 0.015707963267948967;
    case Turns:
        return value * 6.283185307179586;
    default:
        return value;
    }
}

double Angle::_convertRadiansToUnits(double radians, Units units)
{
    // Radians and any unknown unit return the stored radians as they are.
    switch (units) {
    case Degrees:
        return radians * 57.29577951308232;
    case Gradians:
        return radians * 63.66197723675813;
    case Turns:
        return radians * 0.15915494309189535;
    default:
        return radians;
    }
}

Angle Angle::Zero() { return Angle(0.0, Radians); }
Angle Angle::Pi() { return Angle(kPi, Radians); }
Angle Angle::TwoPi() { return Angle(kTwoPi, Radians); }

// Each inverse function is delegated to nuv::utils with the given tolerance and stored in radians.
Angle Angle::asin(double value, double tolerance) { return Angle(nuv::utils::asin(value, tolerance), Radians); }
Angle Angle::acos(double value, double tolerance) { return Angle(nuv::utils::acos(value, tolerance), Radians); }
Angle Angle::atan(double value, double tolerance) { return Angle(nuv::utils::atan(value, tolerance), Radians); }

double Angle::valueInUnits(Units units) const { return _convertRadiansToUnits(_radians, units); }
void Angle::setValueInUnits(double value, Units units) { _radians = _convertAngleToRadians(value, units); }
double Angle::asRadians() const { return valueInUnits(Radians); }
double Angle::asDegrees() const { return valueInUnits(Degrees); }
double Angle::asGradians() const { return valueInUnits(Gradians); }
double Angle::asTurns() const { return valueInUnits(Turns); }

Angle Angle::operator-() const { return Angle(-_radians, Radians); }
Angle Angle::operator+(Angle const& other) const { return Angle(_radians + other._radians, Radians); }
Angle Angle::operator-(Angle const& other) const { return Angle(_radians - other._radians, Radians); }

Angle Angle::operator*(Angle const& other) const
{
    // Both sides are normalized first, so -90° counts as 0.75 turn: 0.75 times 180° (0.5 turn)
    // gives 0.375 turn, which is 135°.
    return Angle(range0To2Pi().asTurns() * other.range0To2Pi().asTurns(), Turns);
}

Angle Angle::operator/(Angle const& other) const
{
    // A divisor that normalizes to zero follows floating-point division and gives an infinite or
    // NaN result.
    return Angle(range0To2Pi().asTurns() / other.range0To2Pi().asTurns(), Turns);
}

Angle& Angle::operator=(Angle const& other)
{
    _radians = other._radians;
    return *this;
}

Angle& Angle::operator+=(Angle const& other)
{
    // Each compound operator is built from its binary operator and operator=.
    Angle t = *this + other;
    return operator=(t);
}

Angle& Angle::operator-=(Angle const& other)
{
    Angle t = *this - other;
    return operator=(t);
}

Angle& Angle::operator*=(Angle const& other)
{
    Angle t = *this * other;
    return operator=(t);
}

Angle& Angle::operator/=(Angle const& other)
{
    Angle t = *this / other;
    return operator=(t);
}

double Angle::sin(double tolerance) const { return nuv::utils::sin(_radians, tolerance); }
double Angle::cos(double tolerance) const { return nuv::utils::cos(_radians, tolerance); }
double Angle::tan(double tolerance) const { return nuv::utils::tan(_radians, tolerance); }

Angle Angle::range0To2Pi() const
{
    double r = _radians;
    // Zero returns at once; otherwise results lie in (0, 2π], so 4π gives 2π while -2π gives 0.
    if (isZero(r))
        return Zero();
    r = reduce(r);
    while (r < 0)
        r += kTwoPi;
    // Values within tolerance of a full turn snap to exactly 2π before the subtraction loop could
    // carry them to a value just above zero; 7.0 instead loses one turn to become about 0.717.
    if (relEqual(r, kTwoPi, std::max(kTwoPi, std::fabs(r))))
        return TwoPi();
    while (r > kTwoPi)
        r -= kTwoPi;
    return Angle(r, Radians);
}

Angle Angle::rangeNegPiToPi() const
{
    double r = _radians;
    // Results lie from -π to π; -π stays -π, and 3π/2 becomes -π/2 in the second loop.
    if (isZero(r))
        return Zero();
    r = reduce(r);
    while (r < -kPi)
        r += kTwoPi;
    if (relEqual(r, kPi, std::max(kPi, std::fabs(r))))
        return Pi();
    while (r > kPi)
        r -= kTwoPi;
    return Angle(r, Radians);
}

Angle Angle::nearest45() const
{
    // Each band's boundary values go to the smaller magnitude: exactly π/8 gives 0 and exactly
    // 3π/8 gives π/4; anything beyond 7π/8 on either side gives π.
    double r = rangeNegPiToPi().asRadians();
    double v;
    if (r >= -kPiOver8 && r <= kPiOver8)
        v = 0.0;
    else if (r > kPiOver8 && r <= k3PiOver8)
        v = kPiOver4;
    else if (r > k3PiOver8 && r <= k5PiOver8)
        v = kPiOver2;
    else if (r > k5PiOver8 && r <= k7PiOver8)
        v = k3PiOver4;
    else if (r >= -k3PiOver8 && r < -kPiOver8)
        v = -kPiOver4;
    else if (r >= -k5PiOver8 && r < -k3PiOver8)
        v = -kPiOver2;
    else if (r >= -k7PiOver8 && r < -k5PiOver8)
        v = -k3PiOver4;
    else
        v = kPi;
    return Angle(v, Radians);
}

Angle Angle::_constrainCustom(double low, double high) const
{
    // Works from the 0 to 2π form, then shifts by whole periods into [low, high]; for -π/2 to π/2
    // the span is π, so 3π/4 drops by π to -π/4.
    double r = range0To2Pi().asRadians();
    if (low > high)
        nuv::utils::swap(low, high);
    double span = high - low;
    double period = span;
    // A span within 1e-5 of π/2, π or 2π is replaced by that exact value, so rounding in the
    // caller's bounds does not creep into the shifts.
    if (nuv::utils::equalWithinTol(span, kPiOver2, 1e-5))
        period = kPiOver2;
    else if (nuv::utils::equalWithinTol(span, kPi, 1e-5))
        period = kPi;
    else if (nuv::utils::equalWithinTol(span, kTwoPi, 1e-5))
        period = kTwoPi;
    // Values within 1e-5 of a bound return the bound exactly, before any shifting.
    if (nuv::utils::equalWithinTol(r, low, 1e-5))
        return Angle(low, Radians);
    // A zero period could never leave the loops; the public callers all pass a span of pi.
    if (!(period > 0))
        return Angle(r, Radians);
    while (low > r)
        r += period;
    // With 0 to π, 3π/2 is above high and loses one π to become π/2.
    if (nuv::utils::equalWithinTol(r, high, 1e-5))
        return Angle(high, Radians);
    while (r > high)
        r -= period;
    return Angle(r, Radians);
}

Angle Angle::constrainNegPiOver2ToPiOver2() const { return _constrainCustom(-kPiOver2, kPiOver2); }
Angle Angle::constrainPiTo2Pi() const { return _constrainCustom(kPi, kTwoPi); }
Angle Angle::constrainPiOver2To3PiOver2() const { return _constrainCustom(kPiOver2, k3PiOver2); }
Angle Angle::constrain0ToPi() const { return _constrainCustom(0.0, kPi); }

bool Angle::firstQuadrant() const
{
    double r = range0To2Pi().asRadians();
    // A value within 1e-4 of zero counts as first quadrant; π/2 itself belongs to the second.
    return nuv::utils::equalWithinTol(r, 0.0, 1e-4) || (r >= 0.0 && r < kPiOver2);
}

bool Angle::secondQuadrant() const
{
    double r = range0To2Pi().asRadians();
    return r >= kPiOver2 && r < kPi;
}

bool Angle::thirdQuadrant() const
{
    double r = range0To2Pi().asRadians();
    // Each lower boundary belongs to the quadrant it opens: π is third, 3π/2 is fourth.
    return r >= kPi && r < k3PiOver2;
}

bool Angle::fourthQuadrant() const
{
    double r = range0To2Pi().asRadians();
    // A full turn normalizes to 2π rather than 0, so it lands here, as do values within 1e-4 below
    // 2π.
    return nuv::utils::equalWithinTol(r, kTwoPi, 1e-4) || (r >= k3PiOver2 && r <= kTwoPi);
}

int Angle::quadrantNumber() const
{
    // Tested in order, so the first matching test wins; 0 is returned only when no test holds.
    if (firstQuadrant())
        return 1;
    if (secondQuadrant())
        return 2;
    if (thirdQuadrant())
        return 3;
    if (fourthQuadrant())
        return 4;
    return 0;
}

Angle Angle::delta(Angle const& other) const
{
    // Gives the unsigned shorter separation, from 0 to π: 350° and 10° differ by -340°, which
    // becomes 20° after adding a turn.
    double a = range0To2Pi().asRadians();
    double b = other.range0To2Pi().asRadians();
    double d = b - a;
    if (d > kPi)
        return Angle(std::fabs(d - kTwoPi), Radians);
    if (d < -kPi)
        return Angle(std::fabs(d + kTwoPi), Radians);
    return Angle(std::fabs(d), Radians);
}

Angle Angle::bisect(Angle const& other) const
{
    // For 350° and 10°, the mean is 180° and the gap 340° exceeds π, so π is added and the result
    // is 360°; the sum is not renormalized and may exceed 2π.
    double a = range0To2Pi().asRadians();
    double b = other.range0To2Pi().asRadians();
    double m = (a + b) * 0.5;
    double gap = std::fabs(b - a);
    if (gap > kPi && gap < kTwoPi)
        m += kPi;
    return Angle(m, Radians);
}

bool Angle::operator==(Angle const& other) const
{
    double a = range0To2Pi().asRadians();
    double b = other.range0To2Pi().asRadians();
    // The tolerance scales with the larger magnitude; two zeros need exact equality.
    double m = std::max(std::fabs(a), std::fabs(b));
    double d = a - b;
    // The shifted tests make 0 and 2π equal: their difference of -2π plus a turn is zero.
    return std::fabs(d) <= kRelTol * m || std::fabs(d - kTwoPi) <= kRelTol * m ||
           std::fabs(d + kTwoPi) <= kRelTol * m;
}

bool Angle::operator!=(Angle const& other) const { return !operator==(other); }

bool Angle::operator<(Angle const& other) const
{
    // Exact comparison of the 0 to 2π forms with no tolerance; a full turn normalizes to 2π and so
    // compares greater than zero.
    return other.range0To2Pi().asRadians() > range0To2Pi().asRadians();
}

bool Angle::operator>(Angle const& other) const
{
    return range0To2Pi().asRadians() > other.range0To2Pi().asRadians();
}

bool Angle::operator<=(Angle const& other) const
{
    // Adds the tolerant equality, so values equal by == also satisfy <= and >=.
    return other.range0To2Pi().asRadians() > range0To2Pi().asRadians() || operator==(other);
}

bool Angle::operator>=(Angle const& other) const
{
    return range0To2Pi().asRadians() > other.range0To2Pi().asRadians() || operator==(other);
}

bool Angle::equalWithinTol(Angle const& other, Angle const& tolerance) const
{
    double a = range0To2Pi().asRadians();
    double b = other.range0To2Pi().asRadians();
    // The tolerance is used in radians as given, without normalizing.
    double t = tolerance.asRadians();
    using nuv::utils::equalWithinTol;
    // Shifting each side by a turn either way catches pairs across the seam: 359.99° and 0.01°
    // match with a tolerance of 0.05°.
    return equalWithinTol(a, b, t) || equalWithinTol(a + kTwoPi, b, t) || equalWithinTol(a - kTwoPi, b, t) ||
           equalWithinTol(a, b + kTwoPi, t) || equalWithinTol(a, b - kTwoPi, t);
}

}  // namespace geo
}  // namespace nuv
