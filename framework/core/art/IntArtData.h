#pragma once
// The private record of a public Art: its hold on the art registry's wrapper and its seven
// facet objects.
#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/core/art/CustomArt.h"
#include "framework/core/art/MaskArt.h"
#include "framework/core/art/MeshArt.h"
#include "framework/core/art/PathArt.h"
#include "framework/core/art/PlacedArt.h"
#include "framework/core/art/RasterArt.h"
#include "framework/core/foundation/IntSharedData.h"
#include "framework/core/text/TextArt.h"

namespace nuv {
namespace core {

class __IntArtData : public __IntSharedData<ArtObject*, nuv::plugin::Art> {
public:
    __IntArtData()
        : customArt(nullptr), mask(nullptr), mesh(nullptr), path(nullptr), placed(nullptr), raster(nullptr),
          text(nullptr)
    {
    }
    // Facets first, then the registry reference.
    ~__IntArtData() override
    {
        delete customArt;
        delete mask;
        delete mesh;
        delete path;
        delete placed;
        delete raster;
        delete text;
    }

    CustomArt* customArt;
    MaskArt* mask;
    MeshArt* mesh;
    PathArt* path;
    PlacedArt* placed;
    RasterArt* raster;
    TextArt* text;
};

}  // namespace core
}  // namespace nuv
