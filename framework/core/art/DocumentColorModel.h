#pragma once
// The colour model of a document; 0 stands for one the framework does not know.
#include <cstdint>

namespace nuv {
namespace core {

enum DocumentColorModel : int32_t {
    UnknownColorModel = 0,
    GrayColorModel = 10,
    RGBColorModel = 20,
    CMYKColorModel = 30,
};

}  // namespace core
}  // namespace nuv
