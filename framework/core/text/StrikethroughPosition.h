#pragma once
#include <cstdint>

namespace nuv {
namespace core {

// Where a strikethrough runs, for the host's 0 to 2.
enum StrikethroughPosition : int32_t {
    OffStrikethroughPosition = 10,
    XHeightStrikethroughPosition = 20,
    EMBoxStrikethroughPosition = 30,
};

}  // namespace core
}  // namespace nuv
