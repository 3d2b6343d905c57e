#pragma once

namespace nuv {
namespace plugin {
class Duration;
}

namespace core {

// A signed span of time with microsecond resolution. Dates, times and date-times give their
// differences as durations and move by them.
class Duration {
public:
    Duration();
    Duration(long long seconds, int microseconds);
    Duration(Duration const& other);
    Duration(nuv::plugin::Duration const& impl);

    static Duration Minutes(long long n);
    static Duration Hours(long long n);
    static Duration Days(long long n);
    // A year is always 365 days.
    static Duration Years(long long n);
    // The local zone's current offset from UTC (daylight saving included): add it to a UTC
    // date-time to get the local one.
    static Duration TimeZoneOffset();

    virtual ~Duration();

    virtual Duration& operator=(Duration const& other);
    virtual bool operator==(Duration const& other) const;
    virtual bool operator!=(Duration const& other) const;
    virtual bool operator<(Duration const& other) const;
    virtual bool operator<=(Duration const& other) const;
    virtual bool operator>(Duration const& other) const;
    virtual bool operator>=(Duration const& other) const;
    virtual Duration operator-() const;
    virtual Duration operator-(Duration const& other) const;
    virtual Duration& operator-=(Duration const& other);
    virtual Duration operator+(Duration const& other) const;
    virtual Duration& operator+=(Duration const& other);
    virtual Duration operator*(double factor) const;
    virtual Duration& operator*=(double factor);
    virtual Duration operator/(double divisor) const;
    virtual Duration& operator/=(double divisor);
    virtual double years() const;
    virtual double days() const;
    virtual double hours() const;
    virtual double minutes() const;
    virtual double seconds() const;

private:
    friend nuv::plugin::Duration* __accessImpl(Duration const& duration);

    nuv::plugin::Duration* _impl;
};

nuv::plugin::Duration* __accessImpl(Duration const& duration);

Duration operator*(double factor, Duration const& duration);

}  // namespace core
}  // namespace nuv
