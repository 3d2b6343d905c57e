#pragma once
#include <cstdint>

namespace nuv {
namespace core {

// Which way point text runs.
enum TextOrientation : int32_t {
    HorizontalTextOrientation = 100,
    VerticalTextOrientation = 110,
};

}  // namespace core
}  // namespace nuv
