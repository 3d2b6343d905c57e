#pragma once
#include <cstdint>

namespace nuv {
namespace core {

// What a hit test may hit: single bits, or one of the whole values.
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

inline HitRequest operator|(HitRequest a, HitRequest b) { return HitRequest(uint32_t(a) | uint32_t(b)); }
inline HitRequest& operator|=(HitRequest& a, HitRequest b) { return a = a | b; }
inline HitRequest operator^(HitRequest a, HitRequest b) { return HitRequest(uint32_t(a) ^ uint32_t(b)); }
inline HitRequest& operator^=(HitRequest& a, HitRequest b) { return a = a ^ b; }

}  // namespace core
}  // namespace nuv
