#pragma once
#include <string>

#include "framework/core/foundation/Duration.h"

namespace nuv {
namespace plugin {
class Time;
}

namespace core {

// A time of day with microseconds and no time zone. Parts are clamped into range, shifts wrap
// around midnight, and it prints itself with format letters ("g:i a").
class Time {
public:
    Time();
    Time(short hour, short minute, short second, int microsecond);
    explicit Time(double secondsSinceMidnight);
    explicit Time(int secondsSinceMidnight);
    explicit Time(std::string const& text);
    Time(Time const& other);
    Time(nuv::plugin::Time const& impl);

    // The time of day now, in UTC.
    static Time Current(bool withMicroseconds);

    virtual ~Time();

    virtual Time& operator=(Time const& other);
    virtual bool operator==(Time const& other) const;
    virtual bool operator!=(Time const& other) const;
    virtual bool operator<(Time const& other) const;
    virtual bool operator<=(Time const& other) const;
    virtual bool operator>(Time const& other) const;
    virtual bool operator>=(Time const& other) const;
    virtual Duration operator-(Time const& other) const;
    virtual Time operator-(Duration const& duration) const;
    virtual Time& operator-=(Duration const& duration);
    virtual Time operator+(Duration const& duration) const;
    virtual Time& operator+=(Duration const& duration);
    virtual std::string format(std::string const& format) const;
    virtual short hour() const;
    virtual void setHour(short hour);
    virtual short minute() const;
    virtual void setMinute(short minute);
    virtual short second() const;
    virtual void setSecond(short second);
    virtual int microsecond() const;
    virtual void setMicrosecond(int microsecond);
    virtual double secondsSinceMidnight() const;
    virtual void setSecondsSinceMidnight(double seconds);

private:
    friend nuv::plugin::Time* __accessImpl(Time const& time);

    nuv::plugin::Time* _impl;
};

nuv::plugin::Time* __accessImpl(Time const& time);

Time operator+(Duration const& duration, Time const& time);

}  // namespace core
}  // namespace nuv
