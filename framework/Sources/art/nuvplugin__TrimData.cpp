/*
 * Cuts a path at the crossings that bound a hit and, when asked, removes the stretch that holds
 * the hit. deleteOrAddPoints picks one of four cases by which crossings are set: neither, only
 * after, only before, or both. With neither, it cuts at the hit itself and drops the shorter end.
 * Points are inserted first and runs of them are deleted by index afterwards, so later indices
 * allow for the points already added.
 */
#include "framework/Sources/art/nuvplugin__TrimData.h"

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/Sources/art/nuvpluginHitData.h"
#include "framework/Sources/art/nuvpluginPathArt.h"

namespace nuv {
namespace plugin {

__TrimData::__TrimData(HitData* h) : hit(h), before(nullptr), after(nullptr) {}

__TrimData::~__TrimData()
{
    // The crossings are deleted here; hit is not.
    delete before;
    delete after;
}

void __TrimData::deleteOrAddPoints(bool remove, Art*& piece)
{
    Art* art = hit ? hit->art() : nullptr;
    PathArt* p = art ? art->path() : nullptr;
    if (!p)
        return;
    short hs = hit->segIndex();
    double ht = hit->tValue();
    // A position that missed (segment -1) cuts nothing.
    if (hs < 0 || (before && before->segIndex() < 0) || (after && after->segIndex() < 0))
        return;
    if (!before && !after) {
        if (!p->hasLength())
            return;
        // The lengths from the start to the hit and from the hit to the end decide which end goes.
        double lb = p->sublength(0, 0, hs, ht);
        double la = p->sublength(hs, ht, (short)(p->segCount() - 1), 1);
        // Inserting at the hit shifts every later point by one, and the deletion indices below
        // take this into account.
        p->insertSegPointAtT(hs, ht);
        if (!remove)
            return;
        // The shorter end goes; on a tie the start.
        if (lb > la)
            p->deleteSegPoints((short)(hs + 2), (short)(p->segCount() - hs - 1));
        else
            p->deleteSegPoints(0, (short)(hs + 1));
        return;
    }
    if (!before) {
        short as = after->segIndex();
        p->insertSegPointAtT(as, after->tValue());
        if (remove)
            p->deleteSegPoints(0, (short)(as + 1));
        return;
    }
    short bs = before->segIndex();
    double bt = before->tValue();
    if (!after) {
        // A crossing at t = 0 already sits on a point, so nothing is inserted.
        if (bt == 0) {
            if (remove)
                p->deleteSegPoints((short)(bs + 1), (short)(p->segCount() - bs));
            return;
        }
        p->insertSegPointAtT(bs, bt);
        if (remove)
            p->deleteSegPoints((short)(bs + 2), (short)(p->segCount() - bs - 1));
        return;
    }
    short as = after->segIndex();
    double at = after->tValue();
    short c0 = p->segCount();
    // The before-crossing is cut first; an after-crossing on the same segment then lies on the
    // second piece, whose parameter runs linearly over [bt, 1] of the segment.
    short cutAt = as;
    if (bt != 0) {
        p->insertSegPointAtT(bs, bt);
        if (as == bs)
            at = (at - bt) / (1 - bt);
        // The after-segment moves up one place because the before-cut added a point ahead of it.
        ++cutAt;
    }
    p->insertSegPointAtT(cutAt, at);
    if (!remove)
        return;
    // k counts the points the cuts added and shifts both deletion starts.
    short k = (short)(p->segCount() - c0);
    short m = p->segPointCount();
    // The copy keeps the part up to the before-crossing, and the original keeps the part from the
    // after-crossing on.
    Art* copy = art->duplicate(kPaintOrderAbove, art);
    // piece is set even when the copy has no path to trim.
    piece = copy;
    if (copy && copy->path())
        copy->path()->deleteSegPoints((short)(k + bs), (short)(m - bs - k));
    p->deleteSegPoints(0, (short)(k + as));
}

}  // namespace plugin
}  // namespace nuv
