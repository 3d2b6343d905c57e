#pragma once
#include <cstdint>

namespace nuv {
namespace core {

// How leading is measured, for the host's 0 and 1.
enum LeadingType : int32_t {
    RomanLeadingType = 10,
    JapaneseLeadingType = 20,
};

}  // namespace core
}  // namespace nuv
