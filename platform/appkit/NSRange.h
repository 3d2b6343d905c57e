/*
 * A span of unsigned positions. NSMaxRange is the first position past the end, so {3, 4} gives 7.
 */
#pragma once
#include "platform/appkit/NSObjCRuntime.h"

struct NSRange {
    NSUInteger location;
    NSUInteger length;
};

inline NSRange NSMakeRange(NSUInteger location, NSUInteger length) { return NSRange{location, length}; }
inline NSUInteger NSMaxRange(NSRange range) { return range.location + range.length; }
