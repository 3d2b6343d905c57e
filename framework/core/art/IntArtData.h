#pragma once
// The private record of a public Art: its hold on the art registry's wrapper and its seven
// facet objects, each made when first asked for.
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
          text(nullptr), facets(false)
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

    // The facet in slot, made for art on first use: a copy costs the record alone. Null for a
    // record that has no facets.
    template <typename Facet>
    Facet* facet(Facet*& slot, Art* art)
    {
        if (!slot && facets)
            slot = new Facet(art);
        return slot;
    }

    CustomArt* customArt;
    MaskArt* mask;
    MeshArt* mesh;
    PathArt* path;
    PlacedArt* placed;
    RasterArt* raster;
    TextArt* text;
    // Whether this record has facet objects (made on demand), as the constructor decided.
    bool facets;
};

}  // namespace core
}  // namespace nuv
