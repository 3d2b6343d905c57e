#pragma once
// Foundation's basic scalar types.
#include <climits>
#include <cstdint>

typedef unsigned long NSUInteger;
typedef long NSInteger;
typedef uint16_t unichar;

constexpr NSUInteger NSNotFound = LONG_MAX;
