/*
 * Converts ruler units both ways between the public enumeration and the host's document value,
 * using one table of pairs that is searched linearly in either direction.
 */
#include "framework/core/vocabulary/RulerUnitsConversions.h"

namespace nuv {
namespace core {

namespace {

struct UnitsRow {
    RulerUnits pub;
    AIDocumentRulerUnitValue host;
};

const UnitsRow kUnitsRows[] = {
    {InchesRulerUnits, kRulerUnitsInches},
    {CentimetersRulerUnits, kRulerUnitsCentimeters},
    {MillimetersRulerUnits, kRulerUnitsMillimeters},
    {PicasRulerUnits, kRulerUnitsPicas},
    {PointsRulerUnits, kRulerUnitsPoints},
    {PixelsRulerUnits, kRulerUnitsPixels},
    {QRulerUnits, kRulerUnitsQ},
};

}  // namespace

AIDocumentRulerUnitValue __pubRulerUnitsToIntRulerUnits(RulerUnits units)
{
    for (const UnitsRow& row : kUnitsRows)
        if (row.pub == units)
            return row.host;
    // A public value with no row, such as one cast from an integer outside the enum, gives the
    // host's unknown value.
    return kRulerUnitsUnknown;
}

RulerUnits __intRulerUnitsToPubRulerUnits(AIDocumentRulerUnitValue units)
{
    for (const UnitsRow& row : kUnitsRows)
        if (row.host == units)
            return row.pub;
    // A host value with no row gives RulerUnits(0). The host's unknown value has no row, so it
    // lands here too.
    return RulerUnits(0);
}

}  // namespace core
}  // namespace nuv
