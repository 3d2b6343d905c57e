/*
 * Converts pin points between the public and implementation enums. Values 1 to 9 pass through as
 * integers. Anything else goes to a fallback chosen by direction: the top-left corner going in,
 * UnknownPinPoint coming back.
 */
#include "framework/core/vocabulary/PinPointConversions.h"

namespace nuv {
namespace core {

nuv::plugin::BoundsPinPointType __pubPinPointToIntPinPoint(BoundsPinPointType pin)
{
    int v = (int)pin;
    // For example, 0 or 10 fall to the fallback, while 5 passes unchanged.
    if (v >= 1 && v <= 9)
        return (nuv::plugin::BoundsPinPointType)v;
    return nuv::plugin::TopLeftPinPoint;
}

BoundsPinPointType __intPinPointToPubPinPoint(nuv::plugin::BoundsPinPointType pin)
{
    int v = (int)pin;
    // The same 1..9 range test applies on the way back, so unknown implementation values are never
    // cast through.
    if (v >= 1 && v <= 9)
        return (BoundsPinPointType)v;
    return UnknownPinPoint;
}

}  // namespace core
}  // namespace nuv
