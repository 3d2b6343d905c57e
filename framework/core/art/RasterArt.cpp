/*
 * Bridges the public raster facet to the host raster suite. Each accessor first resolves its art
 * to a live host handle and the suite, and makes the host call only when both exist and the suite
 * offers that function. A nonzero host result counts as failure, so getters fall back to a default
 * value and setters just return. Record carries the image description across, with flags and color
 * spaces translated in both directions by the helpers below, so info() and setInfo() round-trip
 * the three known flags and any valid space.
 */
#include "framework/core/art/RasterArt.h"

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/Sources/geometry/nuvpluginArtboardRect.h"
#include "framework/Sources/geometry/nuvpluginTransformMatrix.h"
#include "framework/core/art/Art.h"
#include "framework/core/foundation/Files.h"
#include "framework/suites/SuiteAccess.h"
#include "framework/utils/Numeric.h"
#include "platform/sdk/AIRasterSuite.h"
#include "platform/sdk/FilePath.h"

namespace nuv {
namespace core {

namespace {

// Every method calls this and treats a null suite the same as a dead handle.
AIRasterSuite* suite() { return nuv::plugin::acquireSuite<AIRasterSuite>(); }

// Public spaces 1 to 7 are host 0 to 6; the alpha bit passes as it is.
ASInt16 hostSpace(RasterArt::ColorSpace pub)
{
    // Strips the alpha bit to get the space number. For example, AlphaRGB 0x12 gives 2, which maps
    // to host 1, and with the alpha bit put back the result is 0x11.
    int space = int(pub) & ~0x10;
    // Rejects space numbers outside 1 to 7 and any bit above 0x1F, so 0, 8 and 0x20 all yield
    // kInvalidColorSpace.
    if (space < 1 || space > 7 || (int(pub) & ~0x1F))
        return kInvalidColorSpace;
    return ASInt16((space - 1) | (int(pub) & 0x10));
}

RasterArt::ColorSpace pubSpace(ASInt16 host)
{
    // Only the low nibble names the space, and host values 7 to 15 there have no public match, so
    // they become 0xFF. Bits above 0x10 are dropped; for example, host 0x13 becomes 0x14,
    // AlphaLab.
    if ((host & 0xF) > 6)
        return RasterArt::ColorSpace(0xFF);
    return RasterArt::ColorSpace(((host & 0xF) + 1) | (host & 0x10));
}

}  // namespace

// The default record is all zeros, including color spaces 0, which name no public space; info()
// returns it on any failure.
RasterArt::Record::Record()
    : flags(Flags(0)), size(0, 0), bitsPerPixel(0), byteWidth(0), colorSpace(ColorSpace(0)),
      sourceColorSpace(ColorSpace(0))
{
}

RasterArt::Record::Record(Flags flags_, Size const& size_, short bitsPerPixel_, int byteWidth_,
                          ColorSpace colorSpace_, ColorSpace sourceColorSpace_)
    : flags(flags_), size(size_), bitsPerPixel(bitsPerPixel_), byteWidth(byteWidth_), colorSpace(colorSpace_),
      sourceColorSpace(sourceColorSpace_)
{
}

RasterArt::Record::Record(Record const& other)
    : flags(other.flags), size(other.size), bitsPerPixel(other.bitsPerPixel), byteWidth(other.byteWidth),
      colorSpace(other.colorSpace), sourceColorSpace(other.sourceColorSpace)
{
}

RasterArt::Record::~Record() {}

RasterArt::Record& RasterArt::Record::operator=(Record const& other)
{
    flags = other.flags;
    size = other.size;
    bitsPerPixel = other.bitsPerPixel;
    byteWidth = other.byteWidth;
    colorSpace = other.colorSpace;
    sourceColorSpace = other.sourceColorSpace;
    return *this;
}

bool RasterArt::Record::operator==(Record const& other) const
{
    return flags == other.flags && size == other.size && bitsPerPixel == other.bitsPerPixel &&
           byteWidth == other.byteWidth && colorSpace == other.colorSpace && sourceColorSpace == other.sourceColorSpace;
}

bool RasterArt::Record::operator!=(Record const& other) const { return !operator==(other); }

// Acquires the suite once on construction, but the result is discarded and each method asks for it
// again.
RasterArt::RasterArt(Art* art) : _art(art) { suite(); }

RasterArt::~RasterArt() {}

std::string RasterArt::filePath() const
{
    ArtObject* h = __liveHandle(_art);
    AIRasterSuite* s = suite();
    ::ai::FilePath file;
    // Any failure (dead art, missing suite or function, nonzero host result) yields an empty
    // string, so callers cannot tell a missing file from a failed lookup.
    if (!h || !s || !s->GetRasterFileSpecification || s->GetRasterFileSpecification(h, file))
        return std::string();
    return nuv::plugin::uStringToStdString(file.GetFullPath(false));
}

void RasterArt::setFilePath(std::string const& path)
{
    ArtObject* h = __liveHandle(_art);
    AIRasterSuite* s = suite();
    // Nothing is sent for a path that does not exist on disk or when the host cannot be reached.
    if (!h || !s || !s->SetRasterFileSpecification || !files::exists(path))
        return;
    ::ai::FilePath file(nuv::plugin::stdStringToUString(path), true);
    // A path that converts to an empty host path is also ignored.
    if (!file.IsEmpty())
        s->SetRasterFileSpecification(h, file);
}

TransformMatrix RasterArt::matrix() const
{
    ArtObject* h = __liveHandle(_art);
    AIRasterSuite* s = suite();
    // Starts as identity, but on failure the default TransformMatrix is returned instead of this
    // value.
    AIRealMatrix m = {1, 0, 0, 1, 0, 0};
    if (!h || !s || !s->GetRasterMatrix || s->GetRasterMatrix(h, &m))
        return TransformMatrix();
    return TransformMatrix(nuv::plugin::TransformMatrix(m));
}

void RasterArt::setMatrix(TransformMatrix const& m)
{
    ArtObject* h = __liveHandle(_art);
    AIRasterSuite* s = suite();
    // The host matrix is built before the checks, so it is computed even when nothing is sent.
    AIRealMatrix host = nuv::plugin::TransformMatrix(m.a, m.b, m.c, m.d, m.tx, m.ty).toAIRealMatrix();
    if (h && s && s->SetRasterMatrix)
        s->SetRasterMatrix(h, &host);
}

ArtboardRect RasterArt::bounds() const
{
    ArtObject* h = __liveHandle(_art);
    AIRasterSuite* s = suite();
    AIRealRect r = {0, 0, 0, 0};
    if (!h || !s || !s->GetRasterBoundingBox || s->GetRasterBoundingBox(h, &r))
        return ArtboardRect();
    return ArtboardRect(nuv::plugin::ArtboardRect(r));
}

void RasterArt::setBounds(ArtboardRect const& r)
{
    ArtObject* h = __liveHandle(_art);
    AIRasterSuite* s = suite();
    AIRealRect host = nuv::plugin::ArtboardRect(nuv::plugin::ArtboardPoint(r.origin.x, r.origin.y),
                                                nuv::plugin::Size(r.size.width, r.size.height))
                          .toAIRealRect();
    if (h && s && s->SetRasterBoundingBox)
        s->SetRasterBoundingBox(h, &host);
}

RasterArt::Record RasterArt::info() const
{
    ArtObject* h = __liveHandle(_art);
    AIRasterSuite* s = suite();
    AIRasterRecord host = {};
    // A failed read returns the all-zero Record, which callers can spot by its color space 0.
    if (!h || !s || !s->GetRasterInfo || s->GetRasterInfo(h, &host))
        return Record();
    // Only the three known host flags are carried across, and any other host bits are dropped.
    int flags = 0;
    if (host.flags & kRasterMaskImageType)
        flags |= MaskImageRasterFlag;
    if (host.flags & kRasterInvertBits)
        flags |= InvertBitsRasterFlag;
    if (host.flags & kRasterGraySubtractive)
        flags |= GraySubtractiveRasterFlag;
    ColorSpace space = pubSpace(host.colorSpace);
    // The host uses -1 for an unchanged source space, so the source then equals the current space.
    ColorSpace source = host.originalColorSpace == -1 ? space : pubSpace(host.originalColorSpace);
    // Size comes from right and bottom, which setInfo writes with left and top at 0, so they hold
    // the pixel width and height.
    return Record(Flags(flags), Size(host.bounds.right, host.bounds.bottom), host.bitsPerPixel, host.byteWidth,
                  space, source);
}

void RasterArt::setInfo(Record const& r)
{
    ArtObject* h = __liveHandle(_art);
    AIRasterSuite* s = suite();
    if (!h || !s || !s->SetRasterInfo)
        return;
    AIRasterRecord host = {};
    host.bounds.left = 0;
    host.bounds.top = 0;
    // Fractional sizes are rounded to whole pixels, because the host bounds are integers.
    host.bounds.right = (ASInt32)nuv::utils::round(r.size.width);
    host.bounds.bottom = (ASInt32)nuv::utils::round(r.size.height);
    host.byteWidth = r.byteWidth;
    host.bitsPerPixel = r.bitsPerPixel;
    int flags = 0;
    if (r.flags & MaskImageRasterFlag)
        flags |= kRasterMaskImageType;
    if (r.flags & InvertBitsRasterFlag)
        flags |= kRasterInvertBits;
    if (r.flags & GraySubtractiveRasterFlag)
        flags |= kRasterGraySubtractive;
    host.flags = (ASInt16)flags;
    // An invalid public space is not rejected here; it goes out as kInvalidColorSpace.
    host.colorSpace = hostSpace(r.colorSpace);
    // Mirrors info(): an equal source space is written as -1, so a record read back keeps equal
    // spaces equal.
    host.originalColorSpace = r.sourceColorSpace == r.colorSpace ? ASInt16(-1) : hostSpace(r.sourceColorSpace);
    s->SetRasterInfo(h, &host);
}

bool RasterArt::overprint() const
{
    ArtObject* h = __liveHandle(_art);
    AIRasterSuite* s = suite();
    ASBoolean on = false;
    // False both when the host says no and when the read fails.
    return h && s && s->GetOverprint && !s->GetOverprint(h, &on) && on;
}

void RasterArt::setOverprint(bool on)
{
    ArtObject* h = __liveHandle(_art);
    AIRasterSuite* s = suite();
    if (h && s && s->SetOverprint)
        s->SetOverprint(h, on);
}

bool RasterArt::colorized(bool& second) const
{
    // Cleared first so that second is false on every failure path.
    second = false;
    ArtObject* h = __liveHandle(_art);
    AIRasterSuite* s = suite();
    ASBoolean isColorized = false, hostSecond = false;
    if (!h || !s || !s->IsColorized || s->IsColorized(h, &isColorized, &hostSecond))
        return false;
    second = hostSecond != 0;
    return isColorized != 0;
}

void RasterArt::clearColorization()
{
    ArtObject* h = __liveHandle(_art);
    AIRasterSuite* s = suite();
    if (h && s && s->ClearColorization)
        s->ClearColorization(h);
}

}  // namespace core
}  // namespace nuv
