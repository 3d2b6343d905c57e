#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "framework/core/art/HitData.h"
#include "framework/core/art/PathArt.h"
#include "tests/art/ArtFixture.h"

// Paths for the crossing, trim and extend tests. Points are host points (y up); artboard points
// are (h, -v), so paths along v = 0 read the same in both.
class PathEditFixture : public ArtFixture {
protected:
    static AIPathSegment corner(float h, float v) { return AIPathSegment{{h, v}, {h, v}, {h, v}, true}; }
    AIArtHandle hostPath(std::vector<AIPathSegment> const& segs, bool closed = false, AIArtHandle parent = nullptr)
    {
        AIArtHandle a = add(kArtTypePath, parent ? parent : layerGroup());
        doc().art(a)->segments = segs;
        doc().art(a)->closed = closed;
        return a;
    }
    AIArtHandle polyline(std::vector<AIRealPoint> const& pts, bool closed = false, AIArtHandle parent = nullptr)
    {
        std::vector<AIPathSegment> segs;
        for (AIRealPoint p : pts)
            segs.push_back(corner(p.h, p.v));
        return hostPath(segs, closed, parent);
    }
    // A vertical line at h from v = -50 to v = 50.
    AIArtHandle vertical(float h, AIArtHandle parent = nullptr) { return polyline({{h, -50}, {h, 50}}, false, parent); }
    std::vector<AIRealPoint> anchors(AIArtHandle a)
    {
        std::vector<AIRealPoint> out;
        for (AIPathSegment const& s : doc().art(a)->segments)
            out.push_back(s.p);
        return out;
    }
    static nuv::core::HitData hitAt(AIArtHandle h, double x, double y)
    {
        nuv::core::Art art(h);
        return nuv::core::HitData(&art, nuv::core::ArtboardPoint(x, y), nuv::core::AnchorAndSegmentRequest, 2.0,
                                  true);
    }
    // Frees the results and answers their segment indices and the x of their points, by x.
    static std::vector<std::pair<double, int>> positions(std::vector<nuv::core::HitData*> hits)
    {
        std::vector<std::pair<double, int>> out;
        for (nuv::core::HitData* h : hits) {
            out.push_back({h->point().x, h->segIndex()});
            delete h;
        }
        std::sort(out.begin(), out.end());
        return out;
    }
};
