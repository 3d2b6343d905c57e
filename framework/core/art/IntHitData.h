#pragma once
#include "framework/Sources/art/nuvpluginHitData.h"

namespace nuv {
namespace core {

// The private record of a public hit result: its own implementation result, or none.
class __IntHitData {
public:
    explicit __IntHitData(nuv::plugin::HitData* impl = nullptr) : impl(impl) {}
    virtual ~__IntHitData() { delete impl; }

    nuv::plugin::HitData* impl;

private:
    __IntHitData(__IntHitData const&);
    __IntHitData& operator=(__IntHitData const&);
};

}  // namespace core
}  // namespace nuv
