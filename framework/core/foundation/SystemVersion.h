#pragma once
#include <cstdint>

namespace nuv {
namespace core {

// The operating system's version as 10000 x major + 100 x minor; 0 means none.
enum SystemVersion : int32_t {
    NoSystemVersion = 0,
    SystemVersion10_3 = 100300,
    SystemVersion10_4 = 100400,
    SystemVersion10_5 = 100500,
    SystemVersion10_6 = 100600,
    SystemVersion10_7 = 100700,
    SystemVersion10_8 = 100800,
    SystemVersion10_9 = 100900,
    SystemVersion10_10 = 101000,
    SystemVersion10_11 = 101100,
    SystemVersion10_12 = 101200,
    SystemVersion10_13 = 101300,
};

}  // namespace core
}  // namespace nuv
