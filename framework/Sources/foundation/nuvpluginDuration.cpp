/*
 * Stores a span as whole seconds plus microseconds and does every binary operation on the total as
 * a double, turning the result back into fields through __fromTotal. Results have floored seconds
 * and microseconds of 0 to 1000000, so -1.5 s becomes -2 s and 500000 µs, while the constructors
 * and unary minus keep their fields as given.
 */
#include "framework/Sources/foundation/nuvpluginDuration.h"

#include <cmath>

#include "framework/utils/Numeric.h"

namespace nuv {
namespace plugin {

Duration::Duration() : _seconds(0), _microseconds(0) {}

Duration::Duration(long long seconds, int microseconds) : _seconds(seconds), _microseconds(microseconds) {}

Duration::Duration(Duration const& other) : _seconds(other._seconds), _microseconds(other._microseconds) {}

Duration::~Duration() {}

Duration Duration::Minutes(long long n) { return Duration(n * 60, 0); }
Duration Duration::Hours(long long n) { return Duration(n * 3600, 0); }
Duration Duration::Days(long long n) { return Duration(n * 86400, 0); }
// A year here is always 365 days, matching years() below.
Duration Duration::Years(long long n) { return Duration(n * 31536000, 0); }

Duration Duration::__fromTotal(double totalSeconds)
{
    // A division by zero (or a total past the 64-bit range) has no meaningful span; it gives
    // zero rather than an undefined conversion.
    if (!std::isfinite(totalSeconds) || std::fabs(totalSeconds) >= 9.2e18)
        return Duration();
    // Flooring keeps the microseconds non-negative for negative totals; rounding reaches 1000000
    // when the fraction is within half a microsecond of one.
    long long whole = nuv::utils::floor(totalSeconds);
    long long micro = nuv::utils::round((totalSeconds - (double)whole) * 1000000.0);
    return Duration(whole, (int)micro);
}

Duration& Duration::operator=(Duration const& other)
{
    _seconds = other._seconds;
    _microseconds = other._microseconds;
    return *this;
}

bool Duration::operator==(Duration const& other) const
{
    // Compares fields, not totals, so (0 s, 1000000 µs) differs from (1 s, 0 µs), and a value
    // negated by unary minus differs from the same total made by arithmetic.
    return _seconds == other._seconds && _microseconds == other._microseconds;
}

bool Duration::operator!=(Duration const& other) const { return !(*this == other); }

// Negates each field without normalising: (-2, 500000) becomes (2, -500000), whose total is still
// the negation.
Duration Duration::operator-() const { return Duration(-_seconds, -_microseconds); }

Duration Duration::operator-(Duration const& other) const { return __fromTotal(seconds() - other.seconds()); }

Duration& Duration::operator-=(Duration const& other)
{
    *this = *this - other;
    return *this;
}

Duration Duration::operator+(Duration const& other) const { return __fromTotal(seconds() + other.seconds()); }

Duration& Duration::operator+=(Duration const& other)
{
    *this = *this + other;
    return *this;
}

Duration Duration::operator*(double factor) const { return __fromTotal(seconds() * factor); }

Duration& Duration::operator*=(double factor)
{
    *this = *this * factor;
    return *this;
}

Duration Duration::operator/(double divisor) const { return __fromTotal(seconds() / divisor); }

Duration& Duration::operator/=(double divisor)
{
    *this = *this / divisor;
    return *this;
}

double Duration::years() const { return days() / 365.0; }
double Duration::days() const { return hours() / 24.0; }
double Duration::hours() const { return minutes() / 60.0; }
double Duration::minutes() const { return seconds() / 60.0; }
double Duration::seconds() const { return (double)_seconds + (double)_microseconds / 1000000.0; }

}  // namespace plugin
}  // namespace nuv
