#pragma once
// The nine points of a rectangle that art can be pinned at.

namespace nuv {
namespace core {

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

}  // namespace core
}  // namespace nuv
