/*
 * Implements the span of time over an owned plugin Duration. Constructors allocate it, copy and
 * assignment copy its value, and the destructor deletes it. Binary arithmetic copies this value
 * and applies the plugin's compound operator to the copy, while the compound forms apply it in
 * place. Ordering compares seconds() as doubles, whereas equality uses the plugin's ==.
 * TimeZoneOffset() asks the C library for the local zone's offset from UTC.
 */
#include "framework/core/foundation/Duration.h"

#include <ctime>

#include "framework/Sources/foundation/nuvpluginDuration.h"

namespace nuv {
namespace core {

Duration::Duration() : _impl(new nuv::plugin::Duration()) {}

Duration::Duration(long long seconds, int microseconds) : _impl(new nuv::plugin::Duration(seconds, microseconds)) {}

Duration::Duration(Duration const& other) : _impl(new nuv::plugin::Duration(*other._impl)) {}

Duration::Duration(nuv::plugin::Duration const& impl) : _impl(new nuv::plugin::Duration(impl)) {}

Duration::~Duration() { delete _impl; }

Duration Duration::Minutes(long long n) { return Duration(nuv::plugin::Duration::Minutes(n)); }
Duration Duration::Hours(long long n) { return Duration(nuv::plugin::Duration::Hours(n)); }
Duration Duration::Days(long long n) { return Duration(nuv::plugin::Duration::Days(n)); }
Duration Duration::Years(long long n) { return Duration(nuv::plugin::Duration::Years(n)); }

Duration Duration::TimeZoneOffset()
{
    // localtime_r alone may keep a zone read earlier; tzset picks up the current TZ as
    // localtime would.
    ::tzset();
    time_t now = ::time(nullptr);
    struct tm local;
    // If localtime_r fails, a default-constructed Duration is returned.
    if (!::localtime_r(&now, &local))
        return Duration();
    // tm_gmtoff counts seconds east of UTC: a zone two hours ahead gives Duration(7200, 0), and
    // one five hours behind gives Duration(-18000, 0).
    return Duration((long long)local.tm_gmtoff, 0);
}

Duration& Duration::operator=(Duration const& other)
{
    if (this != &other)
        *_impl = *other._impl;
    return *this;
}

bool Duration::operator==(Duration const& other) const { return *_impl == *other._impl; }
bool Duration::operator!=(Duration const& other) const { return *_impl != *other._impl; }
// Ordering uses the double from seconds(), while == and != use the plugin's own comparison.
bool Duration::operator<(Duration const& other) const { return seconds() < other.seconds(); }
bool Duration::operator<=(Duration const& other) const { return seconds() <= other.seconds(); }
bool Duration::operator>(Duration const& other) const { return seconds() > other.seconds(); }
bool Duration::operator>=(Duration const& other) const { return seconds() >= other.seconds(); }

Duration Duration::operator-() const
{
    // The copy gives the result its own plugin object before the negated value is stored in it.
    Duration result(*this);
    *result._impl = -*_impl;
    return result;
}

Duration Duration::operator-(Duration const& other) const
{
    Duration result(*this);
    *result._impl -= *other._impl;
    return result;
}

Duration& Duration::operator-=(Duration const& other)
{
    *_impl -= *other._impl;
    return *this;
}

Duration Duration::operator+(Duration const& other) const
{
    Duration result(*this);
    *result._impl += *other._impl;
    return result;
}

Duration& Duration::operator+=(Duration const& other)
{
    *_impl += *other._impl;
    return *this;
}

Duration Duration::operator*(double factor) const
{
    // Copying first leaves this value unchanged; *= then applies the factor in place.
    Duration result(*this);
    *result._impl *= factor;
    return result;
}

Duration& Duration::operator*=(double factor)
{
    *_impl *= factor;
    return *this;
}

Duration Duration::operator/(double divisor) const
{
    Duration result(*this);
    *result._impl /= divisor;
    return result;
}

Duration& Duration::operator/=(double divisor)
{
    *_impl /= divisor;
    return *this;
}

double Duration::years() const { return _impl->years(); }
double Duration::days() const { return _impl->days(); }
double Duration::hours() const { return _impl->hours(); }
double Duration::minutes() const { return _impl->minutes(); }
double Duration::seconds() const { return _impl->seconds(); }

nuv::plugin::Duration* __accessImpl(Duration const& duration) { return duration._impl; }

// Lets the factor stand on the left, as in 2.0 * d, by forwarding to d * 2.0.
Duration operator*(double factor, Duration const& duration) { return duration * factor; }

}  // namespace core
}  // namespace nuv
