// "AI Path Suite" as far as art asks: seg points, the closed and guide flags, area and length.
#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AIPathSuite.h"

namespace host {

namespace {

const AIErr kNoDocumentErr = nuvFourCC("DOC?");
const AIErr kNoArtErr = nuvFourCC("ART?");

AIErr find(const char* function, AIArtHandle art, HostDocument*& d, ArtNode*& n)
{
    n = nullptr;
    d = HostDocument::called(function);
    if (!d)
        return kNoDocumentErr;
    n = d->tree.node(art);
    return n ? kNoErr : kNoArtErr;
}

AIErr path(const char* function, AIArtHandle art, HostDocument*& d, ArtNode*& n)
{
    if (AIErr e = find(function, art, d, n))
        return e;
    return n->type == kArtTypePath ? kNoErr : kSPBadParameterError;
}

AIErr paGetPathSegmentCount(AIArtHandle art, ASInt16* count)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = path("GetPathSegmentCount", art, d, n))
        return e;
    if (!count)
        return kSPBadParameterError;
    *count = (ASInt16)n->segments.size();
    return kNoErr;
}

AIErr paGetPathSegments(AIArtHandle art, ASInt16 first, ASInt16 count, AIPathSegment* segments)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = path("GetPathSegments", art, d, n))
        return e;
    if (!segments || first < 0 || count < 0 || (size_t)first + (size_t)count > n->segments.size())
        return kSPBadParameterError;
    for (ASInt16 i = 0; i < count; ++i)
        segments[i] = n->segments[(size_t)(first + i)];
    return kNoErr;
}

AIErr paGetPathClosed(AIArtHandle art, ASBoolean* closed)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = path("GetPathClosed", art, d, n))
        return e;
    if (!closed)
        return kSPBadParameterError;
    *closed = n->closed;
    return kNoErr;
}

AIErr paGetPathGuide(AIArtHandle art, ASBoolean* guide)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = path("GetPathGuide", art, d, n))
        return e;
    if (!guide)
        return kSPBadParameterError;
    *guide = n->guide;
    return kNoErr;
}

AIErr paGetPathArea(AIArtHandle art, AIReal* area)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = path("GetPathArea", art, d, n))
        return e;
    if (!area)
        return kSPBadParameterError;
    *area = (AIReal)ArtTree::pathArea(*n);
    return kNoErr;
}

AIErr paGetPathLength(AIArtHandle art, AIReal* length, AIReal)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = path("GetPathLength", art, d, n))
        return e;
    if (!length)
        return kSPBadParameterError;
    *length = (AIReal)ArtTree::pathLength(*n);
    return kNoErr;
}

}  // namespace

void installPathSuite()
{
    AIPathSuite& s = suiteTable<AIPathSuite>();
    s.GetPathSegmentCount = paGetPathSegmentCount;
    s.GetPathSegments = paGetPathSegments;
    s.GetPathClosed = paGetPathClosed;
    s.GetPathGuide = paGetPathGuide;
    s.GetPathArea = paGetPathArea;
    s.GetPathLength = paGetPathLength;
}

}  // namespace host
