#pragma once
// The implementation's pin points; the same values as the public ones.

namespace nuv {
namespace plugin {

enum BoundsPinPointType : int {
    UnknownPinPoint = 0,
    TopLeftPinPoint = 1,
    TopCenterPinPoint = 2,
    TopRightPinPoint = 3,
    MidLeftPinPoint = 4,
    MidCenterPinPoint = 5,
    MidRightPinPoint = 6,
    BottomLeftPinPoint = 7,
    BottomCenterPinPoint = 8,
    BottomRightPinPoint = 9,
};

}  // namespace plugin
}  // namespace nuv
