#pragma once
#include <cstdint>

namespace nuv {
namespace core {

// Where new or moved art goes relative to a reference art object.
enum PaintOrder : int32_t {
    AbovePaintOrder = 100,
    BelowPaintOrder = 110,
    InsideOnTopPaintOrder = 120,
    InsideOnBottomPaintOrder = 130,
    AboveAllPaintOrder = 140,
    BelowAllPaintOrder = 150,
};

}  // namespace core
}  // namespace nuv
