#pragma once
#include <cstdint>

namespace nuv {
namespace plugin {

// The result of a hit test. For now only what a hit test is asked for; the result itself
// arrives with the art classes.
class HitData {
public:
    // Same values as nuv::core::HitRequest.
    enum HitRequest : uint32_t {
        AnchorPointRequest = 0x1,
        InHandleRequest = 0x2,
        OutHandleRequest = 0x4,
        SegmentRequest = 0x8,
        FillRequest = 0x10,
        GuidesRequest = 0x10000,
        AllSegPointsRequest = 7,
        AnchorAndSegmentRequest = 9,
        AllButGuidesRequest = 0xFFFEFFFF,
        AllRequest = 0xFFFFFFFF,
    };
};

inline HitData::HitRequest operator|(HitData::HitRequest a, HitData::HitRequest b)
{
    return HitData::HitRequest(uint32_t(a) | uint32_t(b));
}
inline HitData::HitRequest& operator|=(HitData::HitRequest& a, HitData::HitRequest b) { return a = a | b; }
inline HitData::HitRequest operator^(HitData::HitRequest a, HitData::HitRequest b)
{
    return HitData::HitRequest(uint32_t(a) ^ uint32_t(b));
}
inline HitData::HitRequest& operator^=(HitData::HitRequest& a, HitData::HitRequest b) { return a = a ^ b; }

}  // namespace plugin
}  // namespace nuv
