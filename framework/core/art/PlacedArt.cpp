/*
 * Reads and changes placed art through the host's placed suite: its linked file, placement matrix,
 * bounds, type and place options. It also creates new placed art from a place request. Each
 * accessor looks up the art's live handle and the suite on every call, and answers an empty value
 * when either is missing or the host returns an error. File-local pairs convert alignment and
 * method values between public and host numbering and reject out-of-range input. Create gathers
 * any art a replace would remove and retires it only once the host has produced new art.
 */
#include "framework/core/art/IntArtMade.h"
#include "framework/core/art/PlacedArt.h"

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/Sources/geometry/nuvpluginArtboardRect.h"
#include "framework/Sources/geometry/nuvpluginTransformMatrix.h"
#include "framework/core/art/Art.h"
#include "framework/core/art/IntArtBeneath.h"
#include "framework/core/foundation/Files.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/sdk/AIPlacedSuite.h"
#include "platform/sdk/FilePath.h"

namespace nuv {
namespace core {

namespace {

AIPlacedSuite* suite() { return nuv::plugin::acquireSuite<AIPlacedSuite>(); }

AIRealRect hostRect(ArtboardRect const& r)
{
    return nuv::plugin::ArtboardRect(nuv::plugin::ArtboardPoint(r.origin.x, r.origin.y),
                                     nuv::plugin::Size(r.size.width, r.size.height))
        .toAIRealRect();
}

AIRealMatrix hostMatrix(TransformMatrix const& m)
{
    return nuv::plugin::TransformMatrix(m.a, m.b, m.c, m.d, m.tx, m.ty).toAIRealMatrix();
}

// Host alignments count down the columns: host 0 to 8 are public 1, 4, 7, 2, 5, 8, 3, 6, 9.
bool pubAlignment(ASInt32 host, BoundsPinPointType& out)
{
    if (host < 0 || host > 8)
        return false;
    // Example: host 1 gives (1 % 3) * 3 + 1 / 3 + 1 = 4, and host 5 gives 2 * 3 + 1 + 1 = 8.
    out = BoundsPinPointType((host % 3) * 3 + host / 3 + 1);
    return true;
}

bool hostAlignment(BoundsPinPointType pub, ASInt32& out)
{
    int p = int(pub) - 1;
    if (p < 0 || p > 8)
        return false;
    // The inverse of pubAlignment: public 4 gives p 3, and 0 * 3 + 1 = host 1.
    out = (p % 3) * 3 + p / 3;
    return true;
}

bool pubMethod(ASInt32 host, PlacedArt::PlaceMethod& out)
{
    if (host < 0 || host > 4)
        return false;
    // Host 0 to 4 become 10, 20, 30, 40 and 50.
    out = PlacedArt::PlaceMethod((host + 1) * 10);
    return true;
}

bool hostMethod(PlacedArt::PlaceMethod pub, ASInt32& out)
{
    // Rejects values outside AsIsPlaceMethod to ReconformPlaceMethod and any value that is not a
    // multiple of 10; example: 30 gives host 2, while 25 is rejected.
    if (pub < PlacedArt::AsIsPlaceMethod || pub > PlacedArt::ReconformPlaceMethod || pub % 10)
        return false;
    out = pub / 10 - 1;
    return true;
}

ASInt32 hostMode(PlacedArt::PlaceMode mode)
{
    switch (mode) {
    case PlacedArt::QueryAndPlaceMode: return kQueryAndPlace;
    case PlacedArt::ForceReplaceMode: return kForceReplace;
    case PlacedArt::QueryAndReplaceMode: return kQueryAndReplace;
    case PlacedArt::QueryAndEmbedMode: return kQueryAndEmbed;
    case PlacedArt::ForceEmbedMode: return kForceEmbed;
    // Any other mode becomes kVanillaPlace.
    default: return kVanillaPlace;
    }
}

}  // namespace

PlacedArt::PlacedArt(Art* art) : _art(art) { suite(); }

PlacedArt::~PlacedArt() {}

std::string PlacedArt::filePath() const
{
    ArtObject* h = __liveHandle(_art);
    AIPlacedSuite* s = suite();
    ::ai::FilePath file;
    // Any failure gives an empty string.
    if (!h || !s || !s->GetPlacedFileSpecification || s->GetPlacedFileSpecification(h, file))
        return std::string();
    return nuv::plugin::uStringToStdString(file.GetFullPath(false));
}

void PlacedArt::setFilePath(std::string const& path)
{
    ArtObject* h = __liveHandle(_art);
    AIPlacedSuite* s = suite();
    // A path to a file that does not exist reaches no host call.
    if (!h || !s || !s->SetPlacedFileSpecification || !files::exists(path))
        return;
    ::ai::FilePath file(nuv::plugin::stdStringToUString(path), true);
    if (!file.IsEmpty())
        s->SetPlacedFileSpecification(h, file);
}

TransformMatrix PlacedArt::matrix() const
{
    ArtObject* h = __liveHandle(_art);
    AIPlacedSuite* s = suite();
    // Seeded with identity; on any failure the public default matrix is returned instead.
    AIRealMatrix m = {1, 0, 0, 1, 0, 0};
    if (!h || !s || !s->GetPlacedMatrix || s->GetPlacedMatrix(h, &m))
        return TransformMatrix();
    return TransformMatrix(nuv::plugin::TransformMatrix(m));
}

void PlacedArt::setMatrix(TransformMatrix const& m)
{
    ArtObject* h = __liveHandle(_art);
    AIPlacedSuite* s = suite();
    AIRealMatrix host = hostMatrix(m);
    if (h && s && s->SetPlacedMatrix)
        s->SetPlacedMatrix(h, &host);
}

ArtboardRect PlacedArt::bounds() const
{
    ArtObject* h = __liveHandle(_art);
    AIPlacedSuite* s = suite();
    AIRealRect r = {0, 0, 0, 0};
    if (!h || !s || !s->GetPlacedBoundingBox || s->GetPlacedBoundingBox(h, &r))
        return ArtboardRect();
    return ArtboardRect(nuv::plugin::ArtboardRect(r));
}

void PlacedArt::setBounds(ArtboardRect const& r)
{
    ArtObject* h = __liveHandle(_art);
    AIPlacedSuite* s = suite();
    AIRealRect host = hostRect(r);
    if (h && s && s->SetPlacedBoundingBox)
        s->SetPlacedBoundingBox(h, &host);
}

PlacedArt::PlacedType PlacedArt::placedType() const
{
    ArtObject* h = __liveHandle(_art);
    AIPlacedSuite* s = suite();
    short type = -1;
    if (!h || !s || !s->GetPlacedType || s->GetPlacedType(h, &type))
        return PlacedType(0);
    // Host 0 and 1 map to EPS and other; any other value gives 0.
    return type == 0 ? EPSPlacedType : type == 1 ? OtherPlacedType : PlacedType(0);
}

bool PlacedArt::options(PlaceMethod& method, BoundsPinPointType& alignment, bool& clip)
{
    ArtObject* h = __liveHandle(_art);
    AIPlacedSuite* s = suite();
    ASInt32 hostMethodValue = 4, hostAlign = 0;
    ASBoolean hostClip = false;
    if (!h || !s || !s->GetPlaceOptions || s->GetPlaceOptions(h, &hostMethodValue, &hostAlign, &hostClip))
        return false;
    PlaceMethod m;
    // method is written once its own conversion succeeds but before the alignment is checked, so a
    // false return for an out-of-range alignment can still leave method changed.
    if (!pubMethod(hostMethodValue, m))
        return false;
    method = m;
    BoundsPinPointType a;
    if (!pubAlignment(hostAlign, a))
        return false;
    alignment = a;
    clip = hostClip != 0;
    return true;
}

void PlacedArt::setOptions(PlaceMethod method, BoundsPinPointType alignment, bool clip)
{
    ArtObject* h = __liveHandle(_art);
    AIPlacedSuite* s = suite();
    ASInt32 m = 0, a = 0;
    // If either value has no host counterpart, nothing is sent.
    if (!h || !s || !s->SetPlaceOptions || !hostMethod(method, m) || !hostAlignment(alignment, a))
        return;
    s->SetPlaceOptions(h, m, a, clip);
}

bool PlacedArt::Create(PlaceMode mode, std::string const& path, bool flag, Art* reference, Art& result)
{
    // Uses no facet state; reference only names the art to replace.
    AIPlacedSuite* s = suite();
    if (!s || !s->ExecPlaceRequest)
        return false;
    ::ai::FilePath file(nuv::plugin::stdStringToUString(path), true);
    AIPlaceRequestData request = {};
    request.mode = hostMode(mode);
    request.replaceArt = __liveHandle(reference);
    request.newArt = nullptr;
    // An empty path sends no file at all.
    request.file = path.empty() ? nullptr : &file;
    request.param = 7;
    request.flag = flag ? 1 : 0;
    // Replaced art goes, with everything below it.
    __IntArtBeneath beneath;
    if (request.mode == kForceReplace || request.mode == kQueryAndReplace)
        beneath.gather(request.replaceArt, true);
    // place returns non-zero on failure, and a success with no new art also counts as failure; in
    // both cases nothing gathered is retired and result is left untouched.
    if (__IntArtMade::place(request) || !request.newArt)
        return false;
    beneath.retire();
    nuv::plugin::Art* made = nuv::plugin::Art::__made(request.newArt);
    // result receives the new art, wrapped through __made.
    result = __accessCtor(made);
    return true;
}

}  // namespace core
}  // namespace nuv
