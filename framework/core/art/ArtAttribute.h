/*
 * Bit flags for one art object's attributes, each value a single bit; |, |= join sets and ^, ^=
 * flip chosen bits, so a set can be built or toggled without casts.
 */
#pragma once
#include <cstdint>

namespace nuv {
namespace core {

// Attributes of one art object, as a bit set.
enum ArtAttribute : uint32_t {
    SelectedArtAttribute = 0x1,
    FullySelectedArtAttribute = 0x2,
    LockedArtAttribute = 0x4,
    HiddenArtAttribute = 0x8,
    ExpandedArtAttribute = 0x10,
    TargetedArtAttribute = 0x20,
    ClipMaskArtAttribute = 0x40,
    TextWrapArtAttribute = 0x80,
    SimpleStyleArtAttribute = 0x100,
    ActiveStyleArtAttribute = 0x200,
    StyleDirtyArtAttribute = 0x400,
    PartOfCompoundArtAttribute = 0x800,
};

inline ArtAttribute operator|(ArtAttribute a, ArtAttribute b) { return ArtAttribute(uint32_t(a) | uint32_t(b)); }
inline ArtAttribute& operator|=(ArtAttribute& a, ArtAttribute b) { return a = a | b; }
// Example: (SelectedArtAttribute | LockedArtAttribute) ^ LockedArtAttribute is 0x5 ^ 0x4 = 0x1,
// only Selected.
inline ArtAttribute operator^(ArtAttribute a, ArtAttribute b) { return ArtAttribute(uint32_t(a) ^ uint32_t(b)); }
inline ArtAttribute& operator^=(ArtAttribute& a, ArtAttribute b) { return a = a ^ b; }

}  // namespace core
}  // namespace nuv
