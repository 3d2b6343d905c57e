/*
 * Bit flags for matching art by its attributes, with | to combine them and ^ to toggle them. Each
 * operator goes through uint32_t because the built-in bitwise operators on an unscoped enum yield
 * an integer, and that integer does not convert back to the enum on its own.
 */
#pragma once
#include <cstdint>

namespace nuv {
namespace core {

// Attributes to match art by: the bits of ArtAttribute, plus options that only steer the search.
enum MatchArtAttribute : uint32_t {
    SelectedMatchArtAttribute = 0x1,
    FullySelectedMatchArtAttribute = 0x2,
    LockedMatchArtAttribute = 0x4,
    HiddenMatchArtAttribute = 0x8,
    ExpandedMatchArtAttribute = 0x10,
    TargetedMatchArtAttribute = 0x20,
    ClipMaskMatchArtAttribute = 0x40,
    TextWrapMatchArtAttribute = 0x80,
    SimpleStyleMatchArtAttribute = 0x100,
    ActiveStyleMatchArtAttribute = 0x200,
    StyleDirtyMatchArtAttribute = 0x400,
    PartOfCompoundMatchArtAttribute = 0x800,
    SelectedTopLevelGroupsMatchArtAttribute = 0x1000,
    SelectedLeavesMatchArtAttribute = 0x2000,
    SelectedTopLevelWithPaintMatchArtAttribute = 0x4000,
    DictionaryArtMatchArtAttribute = 0x8000,
    ArtInGraphsMatchArtAttribute = 0x10000,
    ArtInResultGroupsMatchArtAttribute = 0x20000,
    TextPathsMatchArtAttribute = 0x40000,
    NotIntoPluginGroupsMatchArtAttribute = 0x80000,
};

// Example: SelectedMatchArtAttribute | LockedMatchArtAttribute gives 0x5.
inline MatchArtAttribute operator|(MatchArtAttribute a, MatchArtAttribute b)
{
    return MatchArtAttribute(uint32_t(a) | uint32_t(b));
}
inline MatchArtAttribute& operator|=(MatchArtAttribute& a, MatchArtAttribute b) { return a = a | b; }
// Toggles bits: 0x5 ^ LockedMatchArtAttribute gives 0x1, which is SelectedMatchArtAttribute alone.
inline MatchArtAttribute operator^(MatchArtAttribute a, MatchArtAttribute b)
{
    return MatchArtAttribute(uint32_t(a) ^ uint32_t(b));
}
inline MatchArtAttribute& operator^=(MatchArtAttribute& a, MatchArtAttribute b) { return a = a ^ b; }

}  // namespace core
}  // namespace nuv
