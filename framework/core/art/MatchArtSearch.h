#pragma once
#include <cstdint>

namespace nuv {
namespace core {

// Whether the attributes named in a match rule must be set or clear.
enum MatchArtSearch : int32_t {
    WithAttributesSearch = 10,
    WithoutAttributesSearch = 20,
};

}  // namespace core
}  // namespace nuv
