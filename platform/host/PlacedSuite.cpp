// "AI Placed Suite": the file, matrix, bounding box and place options of placed art, and place
// requests. A file whose name ends in ".eps" (any case) is an EPS file, type 0; any other is 1.
// A request places its file as new placed art on top of the current layer (modes 0 and 1),
// embeds it as new raster art there (5 and 6), or puts new placed art in the place of the
// reference art, which goes (2 and 3). The file must be readable.
#include <strings.h>
#include <unistd.h>

#include "platform/host/ArtNodeFields.h"
#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AIPlacedSuite.h"

namespace host {

namespace {

const AIErr kNoDocumentErr = nuvFourCC("DOC?");
const AIErr kNoArtErr = nuvFourCC("ART?");
const AIErr kNoFileErr = nuvFourCC("FIL?");

AIErr find(const char* function, AIArtHandle art, HostDocument*& d, ArtNode*& n)
{
    return findArt(function, art, kArtTypePlaced, d, n);
}

// Forwards to artField with the placed type; each lambda copies between the node and the value the
// caller passes.
template <typename T, typename F>
AIErr field(const char* function, AIArtHandle art, T* value, F f)
{
    return artField(function, art, kArtTypePlaced, value, f);
}

bool isEPS(const std::string& path)
{
    // Example: "logo.EPS" is EPS (type 0); "eps" is too short and "x.epsf" does not end in ".eps",
    // so both are type 1.
    return path.size() >= 4 && strcasecmp(path.c_str() + path.size() - 4, ".eps") == 0;
}

AIErr plGetFile(AIArtHandle art, ai::FilePath& file)
{
    return getArtFile("GetPlacedFileSpecification", art, kArtTypePlaced, file);
}

AIErr plSetFile(AIArtHandle art, const ai::FilePath& file)
{
    return setArtFile("SetPlacedFileSpecification", art, kArtTypePlaced, file);
}

AIErr plGetMatrix(AIArtHandle art, AIRealMatrix* matrix)
{
    return field("GetPlacedMatrix", art, matrix, [](ArtNode& n, AIRealMatrix& v) { v = n.fileMatrix; });
}

AIErr plSetMatrix(AIArtHandle art, AIRealMatrix* matrix)
{
    return field("SetPlacedMatrix", art, matrix, [](ArtNode& n, AIRealMatrix& v) { n.fileMatrix = v; });
}

AIErr plGetBounds(AIArtHandle art, AIRealRect* bbox)
{
    return field("GetPlacedBoundingBox", art, bbox, [](ArtNode& n, AIRealRect& v) { v = n.fileBounds; });
}

AIErr plSetBounds(AIArtHandle art, AIRealRect* bbox)
{
    return field("SetPlacedBoundingBox", art, bbox, [](ArtNode& n, AIRealRect& v) { n.fileBounds = v; });
}

AIErr plGetType(AIArtHandle art, short* type)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = find("GetPlacedType", art, d, n))
        return e;
    if (!type)
        return kSPBadParameterError;
    *type = isEPS(n->filePath) ? 0 : 1;
    return kNoErr;
}

AIErr plGetOptions(AIArtHandle art, ASInt32* method, ASInt32* alignment, ASBoolean* clip)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = find("GetPlaceOptions", art, d, n))
        return e;
    if (!method || !alignment || !clip)
        return kSPBadParameterError;
    *method = n->placeMethod;
    *alignment = n->placeAlignment;
    *clip = n->placeClip;
    return kNoErr;
}

AIErr plSetOptions(AIArtHandle art, ASInt32 method, ASInt32 alignment, ASBoolean clip)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = find("SetPlaceOptions", art, d, n))
        return e;
    // method must be 0 to 4 and alignment 0 to 8; any nonzero clip counts as true.
    if (method < 0 || method > 4 || alignment < 0 || alignment > 8)
        return kSPBadParameterError;
    n->placeMethod = method;
    n->placeAlignment = alignment;
    n->placeClip = clip != 0;
    return kNoErr;
}

AIErr plExecPlaceRequest(AIPlaceRequestData& request)
{
    // newArt is cleared first so that every failure leaves it null.
    request.newArt = nullptr;
    HostDocument* d = HostDocument::called("ExecPlaceRequest");
    if (!d)
        return kNoDocumentErr;
    std::string path = request.file ? request.file->__utf8() : std::string();
    // The request is recorded before any check, so rejected requests are recorded too.
    d->lastPlaceRequest.mode = request.mode;
    d->lastPlaceRequest.param = request.param;
    d->lastPlaceRequest.flag = request.flag;
    d->lastPlaceRequest.path = path;
    // The file must exist and be readable by this process.
    if (path.empty() || access(path.c_str(), R_OK) != 0)
        return kNoFileErr;
    bool replace = request.mode == kForceReplace || request.mode == kQueryAndReplace;
    bool embed = request.mode == kQueryAndEmbed || request.mode == kForceEmbed;
    if (!replace && !embed && request.mode != kVanillaPlace && request.mode != kQueryAndPlace)
        return kSPBadParameterError;
    ArtNode* old = replace ? d->tree.node(request.replaceArt) : nullptr;
    // The reference must be art in the document's tree and not a layer.
    if (replace && (!old || old->layer))
        return kNoArtErr;
    // The replaced art's bounds are reused; otherwise the art is a 100 by 100 square (left 0, top
    // 100, right 100, bottom 0).
    AIRealRect bounds = old ? old->bounds : AIRealRect{0, 100, 100, 0};
    AIArtHandle art = d->newArt(embed ? kArtTypeRaster : kArtTypePlaced, bounds);
    ArtNode* n = d->tree.node(art);
    n->filePath = path;
    n->fileBounds = bounds;
    if (embed) {
        // 100 by 100 pixels of 24-bit RGB, so each row holds 100 × 3 = 300 bytes.
        n->raster.bounds = AIRect{0, 0, 100, 100};
        n->raster.colorSpace = kRGBColorSpace;
        n->raster.originalColorSpace = -1;
        n->raster.bitsPerPixel = 24;
        n->raster.byteWidth = 300;
    }
    bool placed = replace ? d->placeArt(art, kPaintOrderAbove, request.replaceArt)
                          : d->placeArt(art, kPaintOrderAbove, nullptr);
    // If placing fails, the new art is disposed, so no stray art is left.
    if (!placed) {
        d->disposeArt(art);
        return kSPBadParameterError;
    }
    // The old art goes only after the new art sits above it, so the new art takes its place in
    // paint order.
    if (replace)
        d->disposeArt(request.replaceArt);
    request.newArt = art;
    return kNoErr;
}

}  // namespace

void installPlacedSuite()
{
    AIPlacedSuite& s = suiteTable<AIPlacedSuite>();
    s.GetPlacedFileSpecification = plGetFile;
    s.SetPlacedFileSpecification = plSetFile;
    s.GetPlacedMatrix = plGetMatrix;
    s.SetPlacedMatrix = plSetMatrix;
    s.GetPlacedBoundingBox = plGetBounds;
    s.SetPlacedBoundingBox = plSetBounds;
    s.GetPlacedType = plGetType;
    s.GetPlaceOptions = plGetOptions;
    s.SetPlaceOptions = plSetOptions;
    s.ExecPlaceRequest = plExecPlaceRequest;
}

}  // namespace host
