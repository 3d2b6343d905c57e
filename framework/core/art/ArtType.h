#pragma once
#include <cstdint>

namespace nuv {
namespace core {

// The kind of an art object; 0 stands for a host kind without a public value.
enum ArtType : int32_t {
    GroupArtType = 100,
    PathArtType = 110,
    CompoundPathArtType = 120,
    PlacedArtType = 200,
    RasterArtType = 300,
    PluginGroupArtType = 310,
    MeshArtType = 320,
    TextFrameArtType = 330,
    SymbolArtType = 340,
    ForeignArtType = 350,
    LegacyTextArtType = 360,
};

}  // namespace core
}  // namespace nuv
