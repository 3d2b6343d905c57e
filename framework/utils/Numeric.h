#pragma once
// Number helpers used instead of the bare C library; their rules differ from it on purpose
// (floor truncates toward zero, trig results near zero snap to 0, variadic lists end in a sentinel).

namespace nuv {
namespace utils {

bool equalWithinTol(double a, double b, double tol);

double checkNaN(double x, double replacement);
double checkInf(double x, double replacement);
double checkZero(double x, double replacement);
int checkZero(int x, int replacement);
double checkMin(double x, double minimum);
int checkMin(int x, int minimum);
double checkMax(double x, double maximum);
int checkMax(int x, int maximum);
double checkRange(double x, double a, double b);
int checkRange(int x, int a, int b);
bool inRange(double x, double a, double b);
bool inRange(int x, int a, int b);

// The lists end with a sentinel the caller appends: INT_MAX for getMin(int), -2147483647 for
// getMax(int), +DBL_MAX for getMin(double) and -DBL_MAX for getMax(double).
int getMin(int first, ...);
int getMax(int first, ...);
double getMin(double first, ...);
double getMax(double first, ...);

double sin(double x, double tol);
double cos(double x, double tol);
double tan(double x, double tol);
double asin(double x, double tol);
double acos(double x, double tol);
double atan(double x, double tol);

double degreesToRadians(double degrees);
double radiansToDegrees(double radians);

long long floor(double x);
long long ceil(double x);
long long round(double x);
double roundToDenom(double x, double denominator);
double roundToDecimals(double x, double decimals);
void fractionWithDenom(double x, long long& denominator, long long& numerator, bool reduce);

double random();
int random(int a, int b);
double random(double a, double b);

template <typename T>
void swap(T& a, T& b)
{
    T t = a;
    a = b;
    b = t;
}

}  // namespace utils
}  // namespace nuv
