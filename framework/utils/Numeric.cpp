/*
 * Implements the number helpers: clamping and tolerance tests, sentinel-terminated variadic min
 * and max, trig wrappers that repair NaN and infinite inputs and snap near-zero results, rounding
 * to long long with saturation, fractions over a fixed denominator, and rand()-based random
 * numbers seeded on first use.
 */
#include "framework/utils/Numeric.h"

#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <ctime>

namespace nuv {
namespace utils {

namespace {

const double kDegToRad = 0.017453292519943295;
const double kRadToDeg = 57.29577951308232;

// NaN becomes 0 first, then plus or minus infinity becomes plus or minus DBL_MAX, so the trig
// calls get a finite argument.
double guard(double x)
{
    return checkInf(checkNaN(x, 0.0), DBL_MAX);
}

// The sign of tol is ignored; a tol of 0 keeps every result, and with tol 1e-12 a sin result of
// about 1.2e-16 comes back as exactly 0.
double snapZero(double result, double tol)
{
    return equalWithinTol(result, 0.0, tol) ? 0.0 : result;
}

}  // namespace

// Strict less-than: with tol 0.5, 1.0 and 1.5 are not equal. A zero tol compares exactly, and NaN
// on either side is never equal.
bool equalWithinTol(double a, double b, double tol)
{
    double t = std::fabs(tol);
    if (t > 0)
        return std::fabs(b - a) < t;
    return a == b;
}

double checkNaN(double x, double replacement) { return std::isnan(x) ? replacement : x; }

// The replacement takes the sign of the infinity: minus infinity gives -replacement.
double checkInf(double x, double replacement)
{
    if (std::isinf(x))
        return x > 0 ? replacement : -replacement;
    return x;
}

double checkZero(double x, double replacement) { return x == 0 ? replacement : x; }
int checkZero(int x, int replacement) { return x == 0 ? replacement : x; }
double checkMin(double x, double minimum) { return x < minimum ? minimum : x; }
int checkMin(int x, int minimum) { return x < minimum ? minimum : x; }
double checkMax(double x, double maximum) { return x > maximum ? maximum : x; }
int checkMax(int x, int maximum) { return x > maximum ? maximum : x; }

// Bounds may come in either order: checkRange(5, 3, 1) swaps them to 1..3 and answers 3.
double checkRange(double x, double a, double b)
{
    if (a > b)
        swap(a, b);
    return checkMin(checkMax(x, b), a);
}

int checkRange(int x, int a, int b)
{
    if (a > b)
        swap(a, b);
    return checkMin(checkMax(x, b), a);
}

bool inRange(double x, double a, double b)
{
    if (a > b)
        swap(a, b);
    return a <= x && x <= b;
}

bool inRange(int x, int a, int b)
{
    if (a > b)
        swap(a, b);
    return a <= x && x <= b;
}

// Reads ints until one equals INT_MAX, which is not compared: getMin(4, 2, 7, INT_MAX) is 2.
int getMin(int first, ...)
{
    int result = first;
    va_list args;
    va_start(args, first);
    for (int v = va_arg(args, int); v != INT_MAX; v = va_arg(args, int))
        if (v < result)
            result = v;
    va_end(args);
    return result;
}

// Reads ints until one equals -2147483647: getMax(4, 9, 2, -2147483647) is 9.
int getMax(int first, ...)
{
    int result = first;
    va_list args;
    va_start(args, first);
    for (int v = va_arg(args, int); v != -2147483647; v = va_arg(args, int))
        if (v > result)
            result = v;
    va_end(args);
    return result;
}

// va_arg reads doubles, so every argument must be passed as a double (2.0, not 2); the list ends
// at +DBL_MAX.
double getMin(double first, ...)
{
    double result = first;
    va_list args;
    va_start(args, first);
    for (double v = va_arg(args, double); !equalWithinTol(v, DBL_MAX, 1e-6); v = va_arg(args, double))
        if (v < result)
            result = v;
    va_end(args);
    return result;
}

double getMax(double first, ...)
{
    double result = first;
    va_list args;
    va_start(args, first);
    for (double v = va_arg(args, double); !equalWithinTol(v, -DBL_MAX, 1e-6); v = va_arg(args, double))
        if (v > result)
            result = v;
    va_end(args);
    return result;
}

double sin(double x, double tol) { return snapZero(std::sin(guard(x)), tol); }
double cos(double x, double tol) { return snapZero(std::cos(guard(x)), tol); }
double tan(double x, double tol) { return snapZero(std::tan(guard(x)), tol); }
// Input is clamped to [-1, 1] first, so asin(1.5) answers pi/2 instead of NaN.
double asin(double x, double tol) { return snapZero(std::asin(checkRange(guard(x), -1.0, 1.0)), tol); }
double acos(double x, double tol) { return snapZero(std::acos(checkRange(guard(x), -1.0, 1.0)), tol); }
double atan(double x, double tol) { return snapZero(std::atan(guard(x)), tol); }

double degreesToRadians(double degrees) { return degrees * kDegToRad; }
double radiansToDegrees(double radians) { return radians * kRadToDeg; }

// A whole double to long long; values beyond the range saturate and NaN gives 0, since the plain
// cast is undefined there.
static long long toLongLong(double whole)
{
    // NaN compares false with everything, so it is caught before the range tests.
    if (std::isnan(whole))
        return 0;
    // This constant is 2^63 as a double, so >= catches every value the cast cannot hold.
    if (whole >= 9223372036854775807.0)
        return LLONG_MAX;
    if (whole <= -9223372036854775808.0)
        return LLONG_MIN;
    return (long long)whole;
}

// Negative values go the other way than the C library: floor truncates, ceil rounds outward.
long long floor(double x) { return toLongLong(x < 0 ? std::ceil(x) : std::floor(x)); }
// ceil(-2.3) is -3 and ceil(2.3) is 3.
long long ceil(double x) { return toLongLong(x < 0 ? std::floor(x) : std::ceil(x)); }
// Halves round away from zero: round(2.5) is 3 and round(-2.5) is -3.
long long round(double x) { return toLongLong(x < 0 ? std::ceil(x - 0.5) : std::floor(x + 0.5)); }

// Rounds to the nearest multiple of 1/|denominator|, halves away from zero: roundToDenom(2.37, 4)
// is floor(9.48 + 0.5) / 4 = 2.25. A zero denominator answers -DBL_MAX.
double roundToDenom(double x, double denominator)
{
    if (denominator == 0)
        return -DBL_MAX;
    double t = std::fabs(denominator);
    if (x >= 0)
        return std::floor(x * t + 0.5) / t;
    return -(std::floor(-x * t + 0.5) / t);
}

double roundToDecimals(double x, double decimals)
{
    // roundToDecimals(3.14159, 2) rounds to hundredths, 3.14; the sign of decimals is ignored.
    return roundToDenom(x, std::pow(10.0, std::fabs(decimals)));
}

void fractionWithDenom(double x, long long& denominator, long long& numerator, bool reduce)
{
    // A zero denominator leaves both outputs as they were.
    if (denominator == 0)
        return;
    // Example x = -0.75, denominator 8: flip is true, d is 8, numerator is 6; reduce divides both
    // by 2 to 3/4, and the sign goes on the numerator, giving -3/4 with a positive denominator.
    bool flip = (x < 0) != (denominator < 0);
    long long d = denominator < 0 ? -denominator : denominator;
    denominator = d;
    numerator = round(roundToDenom(std::fabs(x), (double)d) * (double)d);
    if (reduce) {
        // Tries each n from the starting d down to 2, dividing both whenever n still divides them.
        for (long long n = d; n >= 2; --n) {
            if (numerator % n == 0 && denominator % n == 0) {
                numerator /= n;
                denominator /= n;
            }
        }
    }
    if (flip)
        numerator = -numerator;
}

double random()
{
    // Seeds rand() once, on the first call, from time, process id and clock, and discards the
    // first value.
    static bool seeded = false;
    if (!seeded) {
        seeded = true;
        std::srand((unsigned)(int)(std::time(nullptr) + getpid() + std::clock()));
        std::rand();
    }
    return std::rand() / 2147483647.0;
}

int random(int a, int b)
{
    if (a > b)
        swap(a, b);
    // With a = 1 and b = 6 the result is 1 plus the truncated 6 * random(), spanning 1..6.
    int r = a + (int)((b - a + 1.0) * random());
    // random() can answer exactly 1.0, which would land one past the upper bound.
    return r > b ? b : r;
}

double random(double a, double b)
{
    if (a > b)
        swap(a, b);
    // The span is widened by 1e-10, so even a = b gives results from a to a + 1e-10.
    return a + (b - a + 1e-10) * random();
}

// swap is defined in the header; these lines instantiate it here for short, int and double.
template void swap<short>(short&, short&);
template void swap<int>(int&, int&);
template void swap<double>(double&, double&);

}  // namespace utils
}  // namespace nuv
