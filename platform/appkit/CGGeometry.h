/*
 * Plain geometry records with both Core Graphics and AppKit names. The NS types are aliases of the
 * CG structs, so values pass between the two APIs unchanged.
 */
#pragma once
// Core Graphics' and Foundation's geometry records: plain doubles, y up unless a view is flipped.

typedef double CGFloat;

struct CGPoint {
    CGFloat x;
    CGFloat y;
};

struct CGSize {
    CGFloat width;
    CGFloat height;
};

struct CGRect {
    CGPoint origin;
    CGSize size;
};

typedef CGPoint NSPoint;
typedef CGSize NSSize;
typedef CGRect NSRect;

inline CGPoint CGPointMake(CGFloat x, CGFloat y) { return CGPoint{x, y}; }
inline CGSize CGSizeMake(CGFloat width, CGFloat height) { return CGSize{width, height}; }
// Origin comes first, then size: CGRectMake(1, 2, 3, 4) spans x 1 to 4 and y 2 to 6.
inline CGRect CGRectMake(CGFloat x, CGFloat y, CGFloat width, CGFloat height) { return CGRect{{x, y}, {width, height}}; }
inline NSPoint NSMakePoint(CGFloat x, CGFloat y) { return CGPoint{x, y}; }
inline NSSize NSMakeSize(CGFloat width, CGFloat height) { return CGSize{width, height}; }
inline NSRect NSMakeRect(CGFloat x, CGFloat y, CGFloat width, CGFloat height) { return CGRect{{x, y}, {width, height}}; }
