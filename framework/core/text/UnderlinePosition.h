#pragma once
#include <cstdint>

namespace nuv {
namespace core {

// Where an underline runs, for the host's 0 to 2.
enum UnderlinePosition : int32_t {
    OffUnderlinePosition = 10,
    RightInVerticalUnderlinePosition = 20,
    LeftInVerticalUnderlinePosition = 30,
};

}  // namespace core
}  // namespace nuv
