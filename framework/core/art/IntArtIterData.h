#pragma once
// The private record of an Art::Iterator: the implementation iterator (none for an iterator
// begun on an empty art) and a registered Art of the start, kept so that the implementation
// the iterator borrows outlives the Art it was begun on.
#include "framework/Sources/art/nuvpluginArtIterator.h"
#include "framework/core/art/Art.h"

namespace nuv {
namespace core {

class __IntArtIterData {
public:
    __IntArtIterData() : iterator(nullptr), start(nullptr) {}
    virtual ~__IntArtIterData()
    {
        delete iterator;
        delete start;
    }

    nuv::plugin::ArtIterator* iterator;
    Art* start;
};

}  // namespace core
}  // namespace nuv
