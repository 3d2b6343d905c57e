#pragma once
// Pin points between the public and the implementation side: 1 to 9 pass unchanged.
#include "framework/Sources/geometry/nuvpluginBoundsPinPointType.h"
#include "framework/core/geometry/BoundsPinPointType.h"

namespace nuv {
namespace core {

// Anything outside 1..9 becomes the top-left corner.
nuv::plugin::BoundsPinPointType __pubPinPointToIntPinPoint(BoundsPinPointType pin);
// Anything outside 1..9 becomes UnknownPinPoint.
BoundsPinPointType __intPinPointToPubPinPoint(nuv::plugin::BoundsPinPointType pin);

}  // namespace core
}  // namespace nuv
