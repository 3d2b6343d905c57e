/*
 * Declares Time, a time of day held in an owned __TimeImpl. Constructors take parts, seconds since
 * midnight or text, and arithmetic with Duration goes through seconds since midnight.
 */
#pragma once
#include <string>

#include "framework/Sources/foundation/nuvpluginDuration.h"
#include "framework/Sources/foundation/nuvplugin__TimeImpl.h"

namespace nuv {
namespace plugin {

// A time of day with microseconds. Parts are clamped into range; shifts wrap around midnight.
class Time {
public:
    Time();
    Time(short hour, short minute, short second, int microsecond);
    // NaN reads as midnight; other values are clamped to 0..86400 seconds.
    explicit Time(double secondsSinceMidnight);
    explicit Time(int secondsSinceMidnight);
    // Leading and trailing blanks are ignored; text that DateText does not take as a time is not
    // read.
    explicit Time(std::string const& text);
    Time(Time const& other);

    virtual ~Time();

    virtual Time& operator=(Time const& other);
    virtual bool operator==(Time const& other) const;
    virtual bool operator!=(Time const& other) const;
    // The plain difference in seconds, not wrapped around midnight.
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

    // Whether the letter has a meaning in a time format.
    static bool __isFormatLetter(char letter);

private:
    void __storeParts(int hour, int minute, int second, int microsecond);
    void __storeSeconds(double seconds);
    long long __microsOfDay() const;

    // Owned: deleted with the Time, and deep-copied by copy and assignment.
    __TimeImpl* _impl;
};

}  // namespace plugin
}  // namespace nuv
