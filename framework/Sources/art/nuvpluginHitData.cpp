/*
 * Finds the art under a point, within a tolerance, and keeps the answer. The constructor walks the
 * given art, or each layer's group in turn, through __recursiveHitTest. That walk descends into
 * groups, compound paths, meshes and the edit art of plug-in groups. It tests paths with
 * __pathHitTest and takes other leaf art as a fill hit. Art inside a clip group must also lie
 * inside that group's masks. The first art in child order that records a hit ends the walk, and
 * __record stores a clone of it. The accessors then derive indices and t values from the hit type,
 * and build the Bézier and text range on demand from the held art.
 */
#include "framework/Sources/art/nuvpluginHitData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/Sources/art/nuvpluginCurrentDocument.h"
#include "framework/Sources/art/nuvpluginDocumentView.h"
#include "framework/Sources/art/nuvpluginLayer.h"
#include "framework/Sources/art/nuvpluginPathArt.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/geometry/nuvpluginBezier.h"
#include "framework/Sources/text/nuvpluginTextArt.h"
#include "framework/Sources/text/nuvpluginTextContents.h"
#include "framework/Sources/text/nuvpluginTextRange.h"
#include "framework/core/art/Art.h"
#include "framework/suites/SuiteAccess.h"
#include "framework/utils/Numeric.h"
#include "platform/sdk/AIMatchingArtSuite.h"
#include "platform/sdk/AIPluginGroupSuite.h"

namespace nuv {
namespace plugin {

namespace {

// Starting distance for Best and for the chosen candidate, so that any real candidate is nearer.
const double kFar = 3.4028234663852886e38;  // the largest single-precision value
const double kSampleStep = 9.999999999999999e-6;
// The t values tValue answers for an anchor or handle hit on the first and last anchor of an open
// path. Both lie just inside [0, 1].
const double kOpenStartT = 9.999999999999999e-5;
const double kOpenEndT = 0.9999;

// The nearest candidate of one kind (anchor, in handle or out handle) over all segment points.
// found stays false until offer accepts a point.
struct Best {
    ArtboardPoint point{kFar, kFar};
    bool found = false;
    short index = -1;

    // Takes p, the point of index i, when it is within tol of target and nearer than the one held.
    void offer(ArtboardPoint const& p, ArtboardPoint const& target, double tol, short i)
    {
        // Both comparisons are strict. A point exactly tol away is refused, and a later point at
        // the same distance as the held one does not replace it, so the lowest index wins a tie.
        double d = p | target;
        if (d < tol && (point | target) > d) {
            point = p;
            found = true;
            index = i;
        }
    }
};

// Runs test on child and then its following siblings until it holds for one; every art walked
// is deleted here.
template <typename Test>
bool anyFromChild(Art* child, Test test)
{
    // next must be fetched before child is deleted. When the test passes, no sibling is fetched at
    // all.
    while (child) {
        bool passes = test(child);
        Art* next = passes ? nullptr : child->sibling();
        delete child;
        if (passes)
            return true;
        child = next;
    }
    return false;
}

// Null without an application instance; otherwise whatever the application reports as its current
// document.
CurrentDocument* currentDocument()
{
    Illustrator* app = Illustrator::instance();
    return app ? app->currentDocument() : nullptr;
}

// A flat piece still has an area, so that the halves of a straight stretch can be compared.
ArtboardRect padded(ArtboardRect r)
{
    if (nuv::utils::equalWithinTol(r.size.width, 0, 1e-6))
        r.size.width = 1e-6;
    if (nuv::utils::equalWithinTol(r.size.height, 0, 1e-6))
        r.size.height = 1e-6;
    return r;
}

bool finite(Bezier const& c)
{
    for (ArtboardPoint const* p : {&c.start, &c.startOut, &c.endIn, &c.end})
        if (!std::isfinite(p->x) || !std::isfinite(p->y))
            return false;
    return true;
}

// Samples [t0, t1) of the curve, whose length there is length; the nearest sample within tol wins
// over best. The step is the fixed one unless that leaves more than a thousandth of tol between
// samples, as it does on a long curve.
bool sample(Bezier& curve, double t0, double t1, double length, ArtboardPoint const& point, double tol,
            double& best, ArtboardPoint& at, double& t)
{
    // The sample spacing along the curve comes to about tol/1000. Example: a range of t width 1,
    // length 1000, tol 2 gives 1/1000*2*1e-3 = 2e-6, which is below 1e-5, so the step becomes
    // 2e-6, or about 0.002 units of length per step.
    double step = kSampleStep;
    if (length > 0 && (t1 - t0) / length * tol * 1e-3 < step)
        step = (t1 - t0) / length * tol * 1e-3;
    bool found = false;
    // t1 > t0 skips an empty or reversed range. u stays below t1, so t1 itself is not sampled
    // here.
    for (double u = t0; t1 > t0 && u < t1; u += step) {
        ArtboardPoint p = curve.evaluate(u);
        double d = p | point;
        // Unlike Best::offer, a sample exactly at tol is accepted. best is shared across calls, so
        // a later range wins only with a strictly nearer sample.
        if (d <= tol && d < best) {
            found = true;
            best = d;
            at = p;
            t = u;
        }
    }
    return found;
}

// A segment's hit: on a straight one the nearest point of the segment (the foot of the
// perpendicular, or the nearer end when the foot lies beyond one); on a curved one the curve is
// halved towards the square around the point until a piece is short enough to sample densely.
// Every half whose box meets the square is followed (the one with the larger overlap first), so
// that a point on the curve is found even where the other half's box covers more of the square.
bool segmentHit(Bezier& curve, ArtboardPoint const& point, double tol, ArtboardRect const& square, ArtboardPoint& at,
                double& t)
{
    // Pieces no longer than four tolerances are sampled directly instead of being halved further.
    double lim = 4 * tol;
    if (!curve.curved()) {
        double dx = curve.end.x - curve.start.x, dy = curve.end.y - curve.start.y;
        double squared = dx * dx + dy * dy;
        // A segment with equal ends, or with a squared length that is not a number, is no hit.
        if (!(squared > 0))
            return false;
        // The point's projection parameter on the line, clamped to [0, 1] so that beyond an end
        // the end itself is taken. Example: start (0,0), end (10,0), point (12,1): u = 12*10/100 =
        // 1.2, clamped to 1, so x = (10,0) at a distance of about 1.41.
        double u = ((point.x - curve.start.x) * dx + (point.y - curve.start.y) * dy) / squared;
        u = std::max(0.0, std::min(u, 1.0));
        ArtboardPoint x(curve.start.x + u * dx, curve.start.y + u * dy);
        if (!((x | point) <= tol))
            return false;
        at = x;
        // t comes from tAtLength of the distance from start, not from u.
        t = curve.tAtLength(curve.start | x);
        return true;
    }
    double best = std::numeric_limits<double>::infinity();
    double whole = curve.length();
    if (whole <= lim)
        return sample(curve, 0.0, 1.0, whole, point, tol, best, at, t);
    bool found = false;
    std::vector<std::pair<double, double>> pending{{0.0, 1.0}};
    // A sample this near the point is as near as the samples can tell apart: the search ends.
    double nearEnough = tol * 1e-3;
    // pending is a stack of t ranges. The search ends when it is empty or when a sample within
    // nearEnough has been taken.
    while (!pending.empty() && !(best <= nearEnough)) {
        double t0 = pending.back().first, t1 = pending.back().second;
        pending.pop_back();
        // A range of t width 1e-6 or less is dropped without sampling.
        if (t1 - t0 <= 1e-6)
            continue;
        double tm = (t0 + t1) / 2;
        Bezier* first = curve.section(t0, tm);
        Bezier* second = curve.section(tm, t1);
        // The halves' boxes and summed length are taken before the sections are deleted. The
        // summed length sets the sampling step when the range is sampled.
        double length = first->length() + second->length();
        ArtboardRect a = padded(first->bounds()), b = padded(second->bounds());
        delete first;
        delete second;
        if (length <= lim) {
            found |= sample(curve, t0, t1, length, point, tol, best, at, t);
            continue;
        }
        ArtboardRect ia, ib;
        // A half whose box misses the square is never pushed. Example: both boxes meet the square
        // and the first overlaps more, so (tm, t1) is pushed before (t0, tm) and the first half is
        // popped next.
        bool inA = a.intersection(square, ia), inB = b.intersection(square, ib);
        // Last pushed, first searched.
        bool firstAhead = inA && (!inB || ia.area() > ib.area());
        if (firstAhead && inB)
            pending.emplace_back(tm, t1);
        if (inA)
            pending.emplace_back(t0, tm);
        if (!firstAhead && inB)
            pending.emplace_back(tm, t1);
    }
    return found;
}

}  // namespace

// Puts every field into the no-hit state with null owned pointers. The deletes in operator= and
// the destructor depend on this.
void HitData::__constructCommon()
{
    _request = HitRequest(0);
    _hit = false;
    _hitType = NoHitType;
    _point = ArtboardPoint(0, 0);
    _art = nullptr;
    _segPointIndex = 0;
    _segIndex = 0;
    _tValue = 0.0;
    _bezier = nullptr;
    _textRange = nullptr;
}

HitData::HitData(Art* art, ArtboardPoint const& point, HitRequest request, double tolerance, bool inViewUnits)
{
    __constructCommon();
    _request = request;
    _point = point;
    CurrentDocument* doc = currentDocument();
    // A point that is not finite lies under nothing.
    if (!doc || !std::isfinite(point.x) || !std::isfinite(point.y))
        return;
    // The sign of tolerance is dropped. In view units it is divided by the zoom: 4 at zoom 2
    // becomes 2 artboard units.
    double tol = std::fabs(tolerance);
    if (inViewUnits)
        tol /= __currentViewZoom();
    // Only the given art is tested, and it is not deleted here.
    if (art) {
        __recursiveHitTest(art, point, request, tol, false);
        return;
    }
    // Layers are tried in index order. Each Layer object is deleted once its group has been
    // walked, and the first layer with a hit ends the loop.
    unsigned int count = doc->layerCount();
    for (unsigned int i = 0; i < count; ++i) {
        Layer* layer = doc->layerAtIndex(i);
        if (!layer)
            continue;
        bool found = __recursiveHitTest(layer->group(), point, request, tol, false);
        delete layer;
        if (found)
            break;
    }
}

HitData::HitData(bool hit, HitType hitType, ArtboardPoint const& point, Art* art, short segPointIndex, short segIndex,
                 double tValue, HitRequest request)
{
    __constructCommon();
    _request = request;
    _hit = hit;
    _hitType = hitType;
    _point = point;
    // __hold adopts art, so the caller must not delete it afterwards.
    _art = __hold(art);
    _segPointIndex = segPointIndex;
    _segIndex = segIndex;
    _tValue = tValue;
}

HitData::HitData(HitData const& other)
{
    // The fields are emptied first so that operator= deletes null pointers rather than
    // uninitialized ones.
    __constructCommon();
    *this = other;
}

HitData& HitData::operator=(HitData const& other)
{
    if (this == &other)
        return *this;
    _request = other._request;
    _hit = other._hit;
    _hitType = other._hitType;
    _point = other._point;
    _segPointIndex = other._segPointIndex;
    _segIndex = other._segIndex;
    _tValue = other._tValue;
    // This object's owned pieces are released before new ones are made from the other's. The range
    // comes from TextRange::acquire of the other's range.
    delete _art;
    delete _bezier;
    __releaseRange();
    _art = other._art ? new nuv::core::Art(*other._art) : nullptr;
    _bezier = other._bezier ? new Bezier(*other._bezier) : nullptr;
    _textRange = TextRange::acquire(other._textRange);
    return *this;
}

HitData::~HitData()
{
    delete _art;
    delete _bezier;
    __releaseRange();
}

void HitData::__releaseRange()
{
    if (_textRange)
        _textRange->release();
    _textRange = nullptr;
}

double HitData::__currentViewZoom()
{
    CurrentDocument* doc = currentDocument();
    DocumentView* view = doc ? doc->currentView() : nullptr;
    double zoom = view ? view->zoom() : 1.0;
    return std::isfinite(zoom) && zoom > 0 ? zoom : 1.0;
}

nuv::core::Art* HitData::__hold(Art* art)
{
    if (!art)
        return nullptr;
    // If the new registration is empty, both it and art are deleted and null is returned. Either
    // way, the caller no longer owns art.
    nuv::core::Art* held = new nuv::core::Art(art);
    if (held->isEmpty()) {
        delete art;
        delete held;
        return nullptr;
    }
    return held;
}

// Every index, t and Bézier accessor checks this first. Once the held art has ended they answer
// -1, 0 or null.
bool HitData::__valid() const { return _hit && art(); }

HitData::HitRequest HitData::request() const { return _request; }
bool HitData::hit() const { return __valid(); }
HitData::HitType HitData::hitType() const { return _hitType; }
Art* HitData::art() const { return nuv::core::__accessLive(_art); }
ArtboardPoint HitData::point() const { return _point; }

// A segment hit answers its segment index here. A fill hit or no hit answers -1.
short HitData::segPointIndex() const
{
    if (!__valid())
        return -1;
    switch (_hitType) {
    case AnchorPointHitType:
    case InHandleHitType:
    case OutHandleHitType:
        return _segPointIndex;
    case SegmentHitType:
        return _segIndex;
    default:
        return -1;
    }
}

// Example for anchor and handle hits: on an open path of 4 anchors, anchor 3 answers segment 2 and
// anchors 0 to 2 answer their own index. On a closed path every anchor answers its own index.
short HitData::segIndex() const
{
    if (!__valid())
        return -1;
    switch (_hitType) {
    case AnchorPointHitType:
    case InHandleHitType:
    case OutHandleHitType: {
        PathArt* path = art()->path();
        if (path->closed())
            return _segPointIndex;
        // The last anchor of an open path ends the last segment.
        return _segPointIndex >= path->segPointCount() - 1 ? short(_segPointIndex - 1) : _segPointIndex;
    }
    case SegmentHitType:
        return _segIndex;
    default:
        return -1;
    }
}

double HitData::tValue() const
{
    if (!__valid())
        return 0.0;
    // Anchor and handle hits answer t 0 on closed paths and at inner anchors. Only the first and
    // last anchor of an open path get the near-end constants.
    switch (_hitType) {
    case AnchorPointHitType:
    case InHandleHitType:
    case OutHandleHitType: {
        PathArt* path = art()->path();
        if (path->closed())
            return 0.0;
        if (_segPointIndex == 0)
            return kOpenStartT;
        return _segPointIndex == path->segPointCount() - 1 ? kOpenEndT : 0.0;
    }
    case SegmentHitType:
        return _tValue;
    default:
        return 0.0;
    }
}

// The earlier Bézier is deleted on every call, so a pointer from a previous call is dead even when
// this call answers null.
Bezier* HitData::bezier()
{
    delete _bezier;
    _bezier = nullptr;
    if (!__valid())
        return nullptr;
    _bezier = art()->path()->bezier(segIndex());
    return _bezier;
}

// Cached after the first success. A failure caches nothing, so the next call computes again.
TextRange* HitData::textRange()
{
    if (_textRange)
        return _textRange;
    // The host may have freed the art without the framework's knowing: ask it before copying.
    if (!__valid() || !art()->valid() || art()->artType() != kArtTypeTextFrame)
        return nullptr;
    int outline = __outlineUnderPoint();
    if (outline < 0)
        return nullptr;
    TextArt* text = art()->text();
    TextRange* range = text ? text->textRange() : nullptr;
    if (!range)
        return nullptr;
    int start = 0, length = 0;
    // The host's own units: a CR LF must count as the two positions the range counts.
    if (!__characterOfOutline(__textUnitsOf(range->iTextRange(), range->size()), outline, start, length)) {
        range->release();
        return nullptr;
    }
    // The offset is relative to the frame's range, hence the shift by its start. Example: a range
    // starting at 10 and an outline character at 3 of length 1 gives 13 to 14.
    start += range->start();
    range->setRange(start, start + length);
    _textRange = range;
    return _textRange;
}

// The copy is expanded into outlines, and a nested test finds the outline under the point.
// Children are walked from the group's last child backwards, so count 0 is the last child.
int HitData::__outlineUnderPoint() const
{
    // Outlines of a copy of the frame, made above all art and disposed of again.
    Art* copy = art()->duplicate(kPaintOrderAboveAll, nullptr);
    if (!copy)
        return -1;
    int index = -1;
    Art* last = nullptr;
    if (copy->expand(kExpandText, 1) && copy->artType() == kArtTypeGroup)
        last = copy->lastChild();
    if (last) {
        // The nested test searches only the expanded copy, with a tolerance of 2 in view units.
        HitData second(copy, _point, AllButGuidesRequest, 2.0, true);
        AIArtHandle hit = second.hit() ? second.art()->artHandle() : nullptr;
        double nearest = 1.7976931348623157e308;
        int count = 0;
        // With a nested hit, the child that is the hit piece, or a compound path holding it, gives
        // the index. Without one, the child whose box center lies nearest the point gives it.
        for (Art* child = last; child; ++count) {
            if (hit) {
                bool found = child->artHandle() == hit;
                if (!found && child->artType() == kArtTypeCompoundPath) {
                    for (Art* part = child->firstChild(); part;) {
                        found = found || part->artHandle() == hit;
                        Art* next = found ? nullptr : part->sibling();
                        delete part;
                        part = next;
                    }
                }
                if (found) {
                    index = count;
                    delete child;
                    break;
                }
            } else {
                // nearest starts at the largest double, so the first child always sets index.
                double d = child->noStrokeBounds().midCenter() | second.point();
                if (d < nearest) {
                    nearest = d;
                    index = count;
                }
            }
            Art* prior = child->priorSibling();
            delete child;
            child = prior;
        }
    }
    // The copy is disposed from the document and its wrapper deleted whenever duplicate made one.
    copy->dispose();
    delete copy;
    return index;
}

bool HitData::__characterOfOutline(std::string const& text, int outline, int& start, int& length)
{
    // Characters that draw nothing have no outline; positions are counted in UTF-16 units, as
    // text ranges count them.
    int seen = 0, unit = 0;
    size_t i = 0;
    while (i < text.size()) {
        unsigned char b = (unsigned char)text[i];
        unsigned int c = b;
        size_t n = 1;
        // The lead byte decides the sequence length. 0xC2 to 0xDF means two bytes, 0xE0 to 0xEF
        // three, and 0xF0 to 0xF4 four. Any other byte, or a sequence running past the end, counts
        // as one unit by itself.
        if (b >= 0xC2 && b <= 0xDF)
            n = 2;
        else if (b >= 0xE0 && b <= 0xEF)
            n = 3;
        else if (b >= 0xF0 && b <= 0xF4)
            n = 4;
        if (n > 1 && i + n <= text.size()) {
            // The mask keeps the lead byte's payload bits. Example: bytes C3 A9 give 0x03, then
            // (0x03 << 6) | 0x29 = 0xE9, which is one UTF-16 unit.
            c = b & (0xFF >> (n + 1));
            for (size_t k = 1; k < n; ++k)
                c = (c << 6) | ((unsigned char)text[i + k] & 0x3F);
        } else {
            n = 1;
        }
        // Code points from 0x10000 take two UTF-16 units, so unit advances by 2 and the range
        // length is 2.
        int units = c >= 0x10000 ? 2 : 1;
        // Only drawing characters count towards outline. The others still advance unit.
        if (!__drawsNothing(c)) {
            if (seen == outline) {
                start = unit;
                length = units;
                return true;
            }
            ++seen;
        }
        unit += units;
        i += n;
    }
    return false;
}

bool HitData::__drawsNothing(unsigned int c)
{
    return c <= 0x20 || c == 0x7F || (c >= 0x80 && c <= 0xA0) || (c >= 0x2000 && c <= 0x200D) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x2060 || c == 0x3000;
}

// The recorded point is the matched location for anchor, handle and segment hits, and the tested
// point for fill hits. p is left untouched when there is no hit.
bool HitData::snapForHit(ArtboardPoint& p) const
{
    if (!hit())
        return false;
    p = _point;
    return true;
}

bool HitData::snapForHitType(HitType type, ArtboardPoint& p) const
{
    return type == _hitType ? snapForHit(p) : false;
}

// The art is cloned before it is held, so the caller keeps and deletes its own wrapper. The
// earlier held art is deleted first. This always answers true, so callers can return its result.
bool HitData::__record(Art* art, HitType type, ArtboardPoint const& point, short segPointIndex, short segIndex,
                       double t)
{
    _hit = true;
    _hitType = type;
    _point = point;
    _segPointIndex = segPointIndex;
    _segIndex = segIndex;
    _tValue = t;
    delete _art;
    _art = __hold(art->clone());
    return true;
}

bool HitData::__recursiveHitTest(Art* art, ArtboardPoint const& point, HitRequest request, double tol,
                                 bool inClipGroup)
{
    // Art that was disposed or found invalid is not asked anything.
    if (!art || !art->__validFlag() || !art->artHandle())
        return false;
    // Locked or hidden art is skipped along with everything beneath it.
    if (art->locked() || art->hidden())
        return false;
    // The box without stroke is grown by tol on each side. Example: a box spanning 0 to 10 with
    // tol 2 admits a point at 11.
    if (!art->noStrokeBounds().inset(-tol, -tol).containsPoint(point))
        return false;
    // Once inside a clip group, the flag stays set for all art below it.
    if (!inClipGroup)
        inClipGroup = art->isClipGroup();
    switch (art->artType()) {
    case kArtTypeGroup:
    case kArtTypeCompoundPath:
    case kArtTypeMesh: {
        return anyFromChild(art->firstChild(),
                            [&](Art* c) { return __recursiveHitTest(c, point, request, tol, inClipGroup); });
    }
    case kArtTypePath:
        return __pathHitTest(art, point, request, tol, inClipGroup);
    // Non-path leaf art counts as a fill hit at the tested point once its grown box holds the
    // point.
    case kArtTypePlaced:
    case kArtTypeRaster:
    case kArtTypeTextFrame:
    case kArtTypeSymbol:
        if (inClipGroup && !__clipGroupCondition(art, point, tol))
            return false;
        return __record(art, FillHitType, point, 0, 0, 0.0);
    case kArtTypePluginGroup: {
        // Only the edit art the host gives is searched. A host error or a missing edit art means
        // no hit.
        AIPluginGroupSuite* s = acquireSuite<AIPluginGroupSuite>();
        AIArtHandle edit = nullptr;
        if (!s || !s->GetPluginArtEditArt || s->GetPluginArtEditArt(art->artHandle(), &edit) || !edit)
            return false;
        // anyFromChild deletes this wrapper along with any siblings it walks.
        Art* child = new Art(edit);
        return anyFromChild(child, [&](Art* c) { return __recursiveHitTest(c, point, request, tol, inClipGroup); });
    }
    default:
        return false;
    }
}

bool HitData::__pathHitTest(Art* art, ArtboardPoint const& point, HitRequest request, double tol, bool inClipGroup)
{
    PathArt* path = art->path();
    // Guides are tested only when the request includes GuidesRequest.
    if (path->isGuide() && !(request & GuidesRequest))
        return false;

    Best anchor, in, out;
    short count = path->segPointCount();
    // An anchor competes only with other anchors, and each handle kind only with its own kind.
    if ((request & AllSegPointsRequest) && count > 0) {
        for (short i = 0; i < count; ++i) {
            PathSegPoint sp;
            path->segPoints(i, 1, &sp);
            if (request & AnchorPointRequest)
                anchor.offer(sp.p, point, tol, i);
            // A handle on (or near) its own anchor cannot be taken apart from it.
            if ((sp.in | sp.p) >= tol && (request & InHandleRequest))
                in.offer(sp.in, point, tol, i);
            if ((sp.out | sp.p) >= tol && (request & OutHandleRequest))
                out.offer(sp.out, point, tol, i);
        }
    }

    bool segFound = false;
    ArtboardPoint segPoint;
    short segIndex = -1;
    double segT = 0.0;
    // Segments are searched only when no anchor was in range. The search stops at the first
    // segment with a hit, not at the nearest one.
    if (!anchor.found && (request & SegmentRequest)) {
        ArtboardRect square = ArtboardRect(point, point).inset(-tol, -tol);
        short segs = path->segCount();
        for (short i = 0; i < segs && !segFound; ++i) {
            Bezier* curve = path->bezier(i);
            if (!curve)
                continue;
            // A segment with a coordinate that is not finite is hit nowhere: its box meets every square.
            if (finite(*curve) && curve->bounds().overlaps(square) &&
                segmentHit(*curve, point, tol, square, segPoint, segT)) {
                segFound = true;
                segIndex = i;
            }
            delete curve;
        }
    }

    // A fill needs a fill paint and the point inside the path. It is used only when no point-type
    // candidate was found.
    bool fill = (request & FillRequest) && path->style().fillPaint && path->containsPoint(point);

    ArtboardPoint chosen(kFar, kFar);
    HitType type = NoHitType;
    short index = 0;
    // Keeps the candidate nearest the point. Because the test is strict, on an equal distance the
    // kind considered earlier stays: out handle, then in handle, then anchor, then segment.
    auto consider = [&](bool found, ArtboardPoint const& p, HitType kind, short i) {
        if (found && (p | point) < (chosen | point)) {
            chosen = p;
            type = kind;
            index = i;
        }
    };
    consider(out.found, out.point, OutHandleHitType, out.index);
    consider(in.found, in.point, InHandleHitType, in.index);
    consider(anchor.found, anchor.point, AnchorPointHitType, anchor.index);
    consider(segFound, segPoint, SegmentHitType, index);
    if (type == NoHitType) {
        if (!fill)
            return false;
        type = FillHitType;
        chosen = point;
    }
    // The clip test runs after a candidate is chosen. Failing it drops the whole path, fill
    // included.
    if (inClipGroup && !__clipGroupCondition(art, point, tol))
        return false;
    // Non-segment hits store segIndex 0 and t 0. A segment hit stores its segment and its sampled
    // t.
    bool onSegment = type == SegmentHitType;
    return __record(art, type, chosen, index, onSegment ? segIndex : short(0), onSegment ? segT : 0.0);
}

bool HitData::__clipGroupCondition(Art* art, ArtboardPoint const& point, double tol)
{
    Art* clip = nullptr;
    Art* up = art->parent();
    // Walks up to the layer group, deleting each ancestor wrapper. It keeps a clone of the last
    // clip group met, which is the outermost one below the layer. Art with no clip group above it
    // passes.
    while (up && !up->isLayerGroup()) {
        if (up->isClipGroup()) {
            delete clip;
            clip = up->clone();
        }
        Art* next = up->parent();
        delete up;
        up = next;
    }
    delete up;
    if (!clip)
        return true;

    // The clip group's children that carry the clip-mask attribute, taken as paths, compound paths
    // or text frames.
    std::vector<AIMatchingArtSpec> specs = {
        {kArtTypePath, kArtAttrClipMask, kArtAttrClipMask},
        {kArtTypeCompoundPath, kArtAttrClipMask, kArtAttrClipMask},
        {kArtTypeTextFrame, kArtAttrClipMask, kArtAttrClipMask},
    };
    std::vector<Art*> masks = clip->matchingChildren(specs);
    bool holds = true;
    // Every mask must hold. After one fails, the rest are skipped, but all are still deleted
    // below.
    for (Art* mask : masks) {
        if (!holds || !mask)
            continue;
        if (mask->artType() == kArtTypePath) {
            // A path of a clipping compound path is tested with its compound path.
            bool inCompound = false;
            Art* a = mask->parent();
            // Stops at the layer group, at the clip group itself, or at the first clipping
            // compound path.
            while (a && !a->isLayerGroup() && a->artHandle() != clip->artHandle()) {
                if (a->artType() == kArtTypeCompoundPath && a->attribute(kArtAttrClipMask))
                    inCompound = true;
                Art* next = inCompound ? nullptr : a->parent();
                delete a;
                a = next;
            }
            delete a;
            if (inCompound)
                continue;
        }
        holds = __recursiveClipMaskHitTest(mask, point, tol);
    }
    for (Art* mask : masks)
        delete mask;
    delete clip;
    return holds;
}

bool HitData::__recursiveClipMaskHitTest(Art* art, ArtboardPoint const& point, double tol)
{
    if (!art)
        return false;
    switch (art->artType()) {
    // A compound mask holds when any of its parts holds.
    case kArtTypeCompoundPath: {
        return anyFromChild(art->firstChild(), [&](Art* c) { return __recursiveClipMaskHitTest(c, point, tol); });
    }
    case kArtTypeTextFrame:
        // Text masks are judged by their grown box and paths by their own containment. Any other
        // kind does not limit the hit.
        return art->noStrokeBounds().inset(-tol, -tol).containsPoint(point);
    case kArtTypePath:
        return art->path()->containsPoint(point);
    default:
        return true;
    }
}

}  // namespace plugin
}  // namespace nuv
