#pragma once
#include <cstdint>

namespace nuv {
namespace core {

// Kinds of art to look for: one bit per art type, or every type at once.
enum MatchArtType : int32_t {
    GroupMatchArtType = 0x1,
    PathMatchArtType = 0x2,
    CompoundPathMatchArtType = 0x4,
    PlacedMatchArtType = 0x8,
    RasterMatchArtType = 0x10,
    PluginGroupMatchArtType = 0x20,
    MeshMatchArtType = 0x40,
    TextFrameMatchArtType = 0x80,
    SymbolMatchArtType = 0x100,
    ForeignMatchArtType = 0x200,
    LegacyTextMatchArtType = 0x400,
    AllMatchArtType = -1,
};

inline MatchArtType operator|(MatchArtType a, MatchArtType b) { return MatchArtType(int32_t(a) | int32_t(b)); }
inline MatchArtType& operator|=(MatchArtType& a, MatchArtType b) { return a = a | b; }
inline MatchArtType operator^(MatchArtType a, MatchArtType b) { return MatchArtType(int32_t(a) ^ int32_t(b)); }
inline MatchArtType& operator^=(MatchArtType& a, MatchArtType b) { return a = a ^ b; }

}  // namespace core
}  // namespace nuv
