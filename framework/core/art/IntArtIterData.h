#pragma once
// The private record of an Art::Iterator: the siblings before, at and after its position, each an
// Art registered like every other (empty where there is none; all three empty for an iterator
// begun on an empty art). Art disposed through any object of it is invalid here too, and an
// iterator outlives the Art it was begun on.
#include "framework/core/art/Art.h"

namespace nuv {
namespace core {

class __IntArtIterData {
public:
    __IntArtIterData() {}
    __IntArtIterData(__IntArtIterData const&) = default;
    __IntArtIterData& operator=(__IntArtIterData const&) = default;
    virtual ~__IntArtIterData() {}

    Art prior;
    Art current;
    Art next;
};

}  // namespace core
}  // namespace nuv
