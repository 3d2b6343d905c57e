// "AI Path Suite": seg points (read, written, inserted, deleted, reversed), their selection, the
// closed and guide flags, area and length; and "AI Path Style Suite" per path.
#include <algorithm>
#include <utility>

#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AIPathStyleSuite.h"
#include "platform/sdk/AIPathSuite.h"

namespace host {

namespace {

// Resolves the handle to path art in the current document and gives back its document and node.
// Every pa and ps function returns this lookup's error before it checks its own pointer arguments.
AIErr path(const char* function, AIArtHandle art, HostDocument*& d, ArtNode*& n)
{
    return findArt(function, art, kArtTypePath, d, n);
}

// The size is cast to ASInt16; InsertPathSegments stops at 32767 seg points so that the count
// still fits.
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
    // Both values are checked for sign before being summed as size_t, so the sum cannot overflow
    // ASInt16. With 5 seg points, first 3 and count 2 passes, but first 4 and count 2 fails.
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

AIErr paGetPathLength(AIArtHandle art, AIReal* length, AIReal flatness)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = path("GetPathLength", art, d, n))
        return e;
    if (!length)
        return kSPBadParameterError;
    *length = (AIReal)ArtTree::pathLength(*n, flatness);
    return kNoErr;
}

// Keeps the selection states in step with the seg points.
void fitSelection(ArtNode& n) { n.segSelection.resize(n.segments.size(), kSegmentNotSelected); }

// A count of zero lets first equal the size: first 5 and count 0 on 5 seg points passes and
// touches nothing.
bool inRange(ArtNode const& n, ASInt16 first, ASInt16 count)
{
    return first >= 0 && count >= 0 && (size_t)first + (size_t)count <= n.segments.size();
}

AIErr paSetPathSegmentCount(AIArtHandle art, ASInt16 count)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = path("SetPathSegmentCount", art, d, n))
        return e;
    if (count < 0)
        return kSPBadParameterError;
    // On an empty path, new seg points are all-zero points with the corner flag set.
    AIPathSegment zero = {{0, 0}, {0, 0}, {0, 0}, true};
    // Growing copies the last seg point, so a 2-point path resized to 4 repeats its second point
    // twice. Shrinking drops points from the end.
    n->segments.resize((size_t)count, n->segments.empty() ? zero : n->segments.back());
    // Pads new states with not-selected, or trims the states cut off by shrinking.
    fitSelection(*n);
    return kNoErr;
}

AIErr paSetPathSegments(AIArtHandle art, ASInt16 first, ASInt16 count, const AIPathSegment* segments)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = path("SetPathSegments", art, d, n))
        return e;
    // A null array is allowed only when count is 0. Only the points change; the selection states
    // at those indexes stay as they were.
    if ((!segments && count > 0) || !inRange(*n, first, count))
        return kSPBadParameterError;
    std::copy(segments, segments + count, n->segments.begin() + first);
    return kNoErr;
}

AIErr paInsertPathSegments(AIArtHandle art, ASInt16 index, ASInt16 count, const AIPathSegment* segments)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = path("InsertPathSegments", art, d, n))
        return e;
    // An index equal to the size appends. The 32767 cap keeps GetPathSegmentCount in ASInt16
    // range: 32760 points plus 8 fails.
    if ((!segments && count > 0) || index < 0 || count < 0 || (size_t)index > n->segments.size() ||
        n->segments.size() + (size_t)count > 32767)
        return kSPBadParameterError;
    // Padding the selection first keeps both lists the same length, so the new not-selected states
    // land beside the new points.
    fitSelection(*n);
    n->segments.insert(n->segments.begin() + index, segments, segments + count);
    n->segSelection.insert(n->segSelection.begin() + index, (size_t)count, kSegmentNotSelected);
    return kNoErr;
}

AIErr paDeletePathSegments(AIArtHandle art, ASInt16 first, ASInt16 count)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = path("DeletePathSegments", art, d, n))
        return e;
    if (!inRange(*n, first, count))
        return kSPBadParameterError;
    // Both lists are fitted first so that erasing the same range from each keeps every state
    // beside its seg point.
    fitSelection(*n);
    n->segments.erase(n->segments.begin() + first, n->segments.begin() + first + count);
    n->segSelection.erase(n->segSelection.begin() + first, n->segSelection.begin() + first + count);
    return kNoErr;
}

AIErr paSetPathClosed(AIArtHandle art, ASBoolean closed)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = path("SetPathClosed", art, d, n))
        return e;
    // Any nonzero value counts as closed.
    n->closed = closed != 0;
    return kNoErr;
}

AIErr paGetPathSegmentSelected(AIArtHandle art, ASInt16 index, AIPathSegementSelectionState* state)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = path("GetPathSegmentSelected", art, d, n))
        return e;
    if (!state || !inRange(*n, index, 1))
        return kSPBadParameterError;
    // The point list can be longer than the stored states, so the list is padded first and such a
    // seg point reads as not selected.
    fitSelection(*n);
    *state = n->segSelection[(size_t)index];
    return kNoErr;
}

AIErr paSetPathSegmentSelected(AIArtHandle art, ASInt16 index, AIPathSegementSelectionState state)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = path("SetPathSegmentSelected", art, d, n))
        return e;
    // The range check relies on the state constants running in order from kSegmentNotSelected to
    // kSegmentInAndOutSelected.
    if (!inRange(*n, index, 1) || state < kSegmentNotSelected || state > kSegmentInAndOutSelected)
        return kSPBadParameterError;
    fitSelection(*n);
    n->segSelection[(size_t)index] = state;
    return kNoErr;
}

// Runs the path the other way: the order reverses and each seg point's handles swap.
AIErr paReversePathSegments(AIArtHandle art)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = path("ReversePathSegments", art, d, n))
        return e;
    fitSelection(*n);
    std::reverse(n->segments.begin(), n->segments.end());
    std::reverse(n->segSelection.begin(), n->segSelection.end());
    for (AIPathSegment& s : n->segments)
        std::swap(s.in, s.out);
    // A handle that was the in handle is now the out handle, so one-handle selections follow it.
    // Point and both-handle states stay as they are.
    for (ASInt16& s : n->segSelection) {
        if (s == kSegmentInSelected)
            s = kSegmentOutSelected;
        else if (s == kSegmentOutSelected)
            s = kSegmentInSelected;
    }
    return kNoErr;
}

AIErr paPathHasLength(AIArtHandle art, ASBoolean* hasLength)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = path("PathHasLength", art, d, n))
        return e;
    if (!hasLength)
        return kSPBadParameterError;
    *hasLength = ArtTree::pathLength(*n) > 0;
    return kNoErr;
}

AIErr paGetPathAllSegmentsSelected(AIArtHandle art, ASBoolean* selected)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = path("GetPathAllSegmentsSelected", art, d, n))
        return e;
    if (!selected)
        return kSPBadParameterError;
    fitSelection(*n);
    *selected = !n->segSelection.empty() &&
                std::all_of(n->segSelection.begin(), n->segSelection.end(),
                            [](ASInt16 s) { return s == kSegmentPointSelected; });
    return kNoErr;
}

// The paint flags and stroke width live on the node where bounds and hit tests read them.
AIErr psGetPathStyle(AIArtHandle art, AIPathStyle* style)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = path("GetPathStyle", art, d, n))
        return e;
    if (!style)
        return kSPBadParameterError;
    *style = n->pathStyle;
    // The stored style is copied first, then the node's fill and stroke flags and stroke width
    // override it, so changes made on the node directly show here.
    style->fillPaint = n->filled;
    style->strokePaint = n->stroked;
    style->stroke.width = n->strokeWeight;
    return kNoErr;
}

AIErr psSetPathStyle(AIArtHandle art, const AIPathStyle* style)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = path("SetPathStyle", art, d, n))
        return e;
    if (!style)
        return kSPBadParameterError;
    // The whole style is kept, and its flags and width are mirrored onto the node. A nonzero paint
    // flag means painted.
    n->pathStyle = *style;
    n->filled = style->fillPaint != 0;
    n->stroked = style->strokePaint != 0;
    n->strokeWeight = style->stroke.width;
    return kNoErr;
}

}  // namespace

void installPathSuite()
{
    // The path and path style suite entries all use the same path lookup above.
    AIPathSuite& s = suiteTable<AIPathSuite>();
    s.GetPathSegmentCount = paGetPathSegmentCount;
    s.GetPathSegments = paGetPathSegments;
    s.GetPathClosed = paGetPathClosed;
    s.GetPathGuide = paGetPathGuide;
    s.GetPathArea = paGetPathArea;
    s.GetPathLength = paGetPathLength;
    s.SetPathSegmentCount = paSetPathSegmentCount;
    s.SetPathSegments = paSetPathSegments;
    s.InsertPathSegments = paInsertPathSegments;
    s.DeletePathSegments = paDeletePathSegments;
    s.SetPathClosed = paSetPathClosed;
    s.GetPathSegmentSelected = paGetPathSegmentSelected;
    s.SetPathSegmentSelected = paSetPathSegmentSelected;
    s.ReversePathSegments = paReversePathSegments;
    s.PathHasLength = paPathHasLength;
    s.GetPathAllSegmentsSelected = paGetPathAllSegmentsSelected;
    AIPathStyleSuite& ps = suiteTable<AIPathStyleSuite>();
    ps.GetPathStyle = psGetPathStyle;
    ps.SetPathStyle = psSetPathStyle;
}

}  // namespace host
