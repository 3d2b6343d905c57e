#pragma once
// The private record of a Layer::Iterator: the implementation iterator (none for one begun on an
// empty layer) and a registered Layer of the start, so that the implementation the iterator
// borrows lives as long as the iterator.
#include "framework/Sources/art/nuvpluginLayerIterator.h"
#include "framework/core/art/Layer.h"

namespace nuv {
namespace core {

class __IntLayerIterData {
public:
    __IntLayerIterData() : iterator(nullptr), start(nullptr) {}
    virtual ~__IntLayerIterData()
    {
        delete iterator;
        delete start;
    }

    nuv::plugin::LayerIterator* iterator;
    Layer* start;

private:
    __IntLayerIterData(__IntLayerIterData const&);
    __IntLayerIterData& operator=(__IntLayerIterData const&);
};

}  // namespace core
}  // namespace nuv
