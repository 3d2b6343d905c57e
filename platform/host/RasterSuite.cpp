// "AI Raster Suite": the description, file, matrix and bounding box of raster art, its
// overprint and its colorization. The description is kept as given.
#include "platform/host/ArtNodeFields.h"
#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AIRasterSuite.h"

namespace host {

namespace {

// Resolves the handle to its document and node, accepting only raster art; the two colorization
// calls use it directly.
AIErr find(const char* function, AIArtHandle art, HostDocument*& d, ArtNode*& n)
{
    return findArt(function, art, kArtTypeRaster, d, n);
}

// Passes the raster kind to artField along with a lambda that copies between the node and *value,
// so each getter and setter here is one line.
template <typename T, typename F>
AIErr field(const char* function, AIArtHandle art, T* value, F f)
{
    return artField(function, art, kArtTypeRaster, value, f);
}

AIErr raGetInfo(AIArtHandle art, AIRasterRecord* info)
{
    // The whole record is copied out; no field of it is checked or derived.
    return field("GetRasterInfo", art, info, [](ArtNode& n, AIRasterRecord& v) { v = n.raster; });
}

AIErr raSetInfo(AIArtHandle art, AIRasterRecord* info)
{
    // The record is stored as given, replacing the previous description in full.
    return field("SetRasterInfo", art, info, [](ArtNode& n, AIRasterRecord& v) { n.raster = v; });
}

AIErr raGetFile(AIArtHandle art, ai::FilePath& file)
{
    return getArtFile("GetRasterFileSpecification", art, kArtTypeRaster, file);
}

AIErr raSetFile(AIArtHandle art, const ai::FilePath& file)
{
    // The path is handed on to setArtFile with the raster kind; nothing here checks it.
    return setArtFile("SetRasterFileSpecification", art, kArtTypeRaster, file);
}

AIErr raGetMatrix(AIArtHandle art, AIRealMatrix* m)
{
    return field("GetRasterMatrix", art, m, [](ArtNode& n, AIRealMatrix& v) { v = n.fileMatrix; });
}

AIErr raSetMatrix(AIArtHandle art, AIRealMatrix* m)
{
    // Matrix and bounding box are separate fields, so setting one never recomputes the other.
    return field("SetRasterMatrix", art, m, [](ArtNode& n, AIRealMatrix& v) { n.fileMatrix = v; });
}

AIErr raGetBounds(AIArtHandle art, AIRealRect* r)
{
    return field("GetRasterBoundingBox", art, r, [](ArtNode& n, AIRealRect& v) { v = n.fileBounds; });
}

AIErr raSetBounds(AIArtHandle art, AIRealRect* r)
{
    return field("SetRasterBoundingBox", art, r, [](ArtNode& n, AIRealRect& v) { n.fileBounds = v; });
}

AIErr raSetOverprint(AIArtHandle art, ASBoolean overprint)
{
    // The address of the by-value flag is passed so that artField has a value to hand to the
    // lambda; any nonzero flag is stored as true.
    return field("SetOverprint", art, &overprint, [](ArtNode& n, ASBoolean& v) { n.overprint = v != 0; });
}

AIErr raGetOverprint(AIArtHandle art, ASBoolean* overprint)
{
    return field("GetOverprint", art, overprint, [](ArtNode& n, ASBoolean& v) { v = n.overprint; });
}

AIErr raIsColorized(AIArtHandle art, ASBoolean* colorized, ASBoolean* spot)
{
    HostDocument* d;
    ArtNode* n;
    // The art is resolved before the out pointers are checked, so a handle that is not raster art
    // gives find's error even when both pointers are null.
    if (AIErr e = find("IsColorized", art, d, n))
        return e;
    if (!colorized || !spot)
        return kSPBadParameterError;
    *colorized = n->colorized;
    *spot = n->colorizedSpot;
    return kNoErr;
}

AIErr raClearColorization(AIArtHandle art)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = find("ClearColorization", art, d, n))
        return e;
    // Both flags are cleared together, so a later IsColorized reports neither colorization nor
    // spot.
    n->colorized = false;
    n->colorizedSpot = false;
    return kNoErr;
}

}  // namespace

// Points the suite's table at the raster functions; registerCatalogue calls it.
void installRasterSuite()
{
    AIRasterSuite& s = suiteTable<AIRasterSuite>();
    s.GetRasterInfo = raGetInfo;
    s.SetRasterInfo = raSetInfo;
    s.GetRasterFileSpecification = raGetFile;
    s.SetRasterFileSpecification = raSetFile;
    s.GetRasterMatrix = raGetMatrix;
    s.SetRasterMatrix = raSetMatrix;
    s.GetRasterBoundingBox = raGetBounds;
    s.SetRasterBoundingBox = raSetBounds;
    s.SetOverprint = raSetOverprint;
    s.GetOverprint = raGetOverprint;
    s.IsColorized = raIsColorized;
    s.ClearColorization = raClearColorization;
}

}  // namespace host
