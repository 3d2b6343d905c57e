/*
 * Gives each ruler unit a fixed 32-bit number, with zero kept for an unknown unit and the rest
 * running one to seven.
 */
#pragma once
// The units of a document's rulers.
#include <cstdint>

typedef int32_t AIDocumentRulerUnitValue;
enum : AIDocumentRulerUnitValue {
    kRulerUnitsUnknown = 0,
    kRulerUnitsInches = 1,
    kRulerUnitsCentimeters = 2,
    kRulerUnitsPoints = 3,
    kRulerUnitsPicas = 4,
    kRulerUnitsMillimeters = 5,
    kRulerUnitsPixels = 6,
    kRulerUnitsQ = 7,
};
