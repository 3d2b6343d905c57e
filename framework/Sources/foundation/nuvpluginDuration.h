#pragma once

namespace nuv {
namespace plugin {

// A signed span of whole seconds and microseconds. Built values are kept as given; every
// arithmetic result is normalised so that both fields carry the sign of the total.
class Duration {
public:
    Duration();
    Duration(long long seconds, int microseconds);
    Duration(Duration const& other);

    static Duration Minutes(long long n);
    static Duration Hours(long long n);
    static Duration Days(long long n);
    static Duration Years(long long n);

    // The normalised duration of a total count of seconds.
    static Duration __fromTotal(double totalSeconds);

    virtual ~Duration();

    virtual Duration& operator=(Duration const& other);
    virtual bool operator==(Duration const& other) const;
    virtual bool operator!=(Duration const& other) const;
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
    long long _seconds;
    int _microseconds;
};

}  // namespace plugin
}  // namespace nuv
