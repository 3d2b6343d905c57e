#pragma once
// The framework's own hit test: the constructor with an art (or none: every layer of the current
// document) runs it and the object keeps the answer. The result holds the hit art as a registered
// Art, so that it learns of the art's end as every Art does: a result whose art has ended answers no
// hit and no art. The Bézier and the text range are caches, good until the next call or the result's
// end.
#include <cstdint>
#include <string>

#include "framework/Sources/geometry/nuvpluginArtboardPoint.h"

namespace nuv {
namespace core {
class Art;
}
namespace plugin {

class Art;
class Bezier;
class TextRange;

class HitData {
public:
    // Same values as nuv::core::HitRequest.
    enum HitRequest : uint32_t {
        AnchorPointRequest = 0x1,
        InHandleRequest = 0x2,
        OutHandleRequest = 0x4,
        SegmentRequest = 0x8,
        FillRequest = 0x10,
        GuidesRequest = 0x10000,
        AllSegPointsRequest = 7,
        AnchorAndSegmentRequest = 9,
        AllButGuidesRequest = 0xFFFEFFFF,
        AllRequest = 0xFFFFFFFF,
    };

    enum HitType : int {
        NoHitType = 0,
        AnchorPointHitType = 10,
        InHandleHitType = 20,
        OutHandleHitType = 30,
        SegmentHitType = 40,
        FillHitType = 50,
    };

    // Runs the test; a null art tests every layer of the current document.
    HitData(Art* art, ArtboardPoint const& point, HitRequest request, double tolerance, bool inViewUnits);
    // A given answer (request 0); art is adopted (the registered object for its art may replace it).
    HitData(bool hit, HitType hitType, ArtboardPoint const& point, Art* art, short segPointIndex, short segIndex,
            double tValue, HitRequest request = HitRequest(0));
    HitData(HitData const& other);
    HitData& operator=(HitData const& other);
    virtual ~HitData();

    virtual HitRequest request() const;
    virtual bool hit() const;
    virtual HitType hitType() const;
    // The hit art, lent; null when nothing was hit or the art has ended.
    virtual Art* art() const;
    virtual short segPointIndex() const;
    virtual short segIndex() const;
    virtual double tValue() const;
    virtual ArtboardPoint point() const;
    // Owned by the result, replaced by the next call; null unless hit.
    virtual Bezier* bezier();
    // The character under the point of a text-frame hit, owned by the result; null otherwise.
    virtual TextRange* textRange();
    virtual bool snapForHit(ArtboardPoint& p) const;
    virtual bool snapForHitType(HitType type, ArtboardPoint& p) const;

    void __constructCommon();
    bool __recursiveHitTest(Art* art, ArtboardPoint const& point, HitRequest request, double tol, bool inClipGroup);
    static bool __recursiveClipMaskHitTest(Art* art, ArtboardPoint const& point, double tol);
    // The zoom of the current document's current view, 1 without a usable one (none, or a zoom
    // that is not a positive number), so that a tolerance divided by it stays finite.
    static double __currentViewZoom();
    // The UTF-16 offset and length of the character that drew outline number outline (counted
    // from 0 over the characters that draw one); false when the text has fewer.
    static bool __characterOfOutline(std::string const& text, int outline, int& start, int& length);
    // Control characters, white space and invisible spaces: they draw no outline.
    static bool __drawsNothing(unsigned int codePoint);

private:
    bool __pathHitTest(Art* art, ArtboardPoint const& point, HitRequest request, double tol, bool inClipGroup);
    // Whether art inside a clip group lies inside the group's clipping paths.
    static bool __clipGroupCondition(Art* art, ArtboardPoint const& point, double tol);
    bool __record(Art* art, HitType type, ArtboardPoint const& point, short segPointIndex, short segIndex,
                  double t);
    bool __valid() const;
    // The registered hold on art (adopted), or null for none.
    static nuv::core::Art* __hold(Art* art);
    // The index of the outline under the point, counted from the first character's, in an outline
    // copy of the hit text frame; -1 when there is none.
    int __outlineUnderPoint() const;
    void __releaseRange();

    HitRequest _request;
    bool _hit;
    HitType _hitType;
    ArtboardPoint _point;
    nuv::core::Art* _art;
    short _segPointIndex;
    short _segIndex;
    double _tValue;
    Bezier* _bezier;
    TextRange* _textRange;
};

inline HitData::HitRequest operator|(HitData::HitRequest a, HitData::HitRequest b)
{
    return HitData::HitRequest(uint32_t(a) | uint32_t(b));
}
inline HitData::HitRequest& operator|=(HitData::HitRequest& a, HitData::HitRequest b) { return a = a | b; }
inline HitData::HitRequest operator^(HitData::HitRequest a, HitData::HitRequest b)
{
    return HitData::HitRequest(uint32_t(a) ^ uint32_t(b));
}
inline HitData::HitRequest& operator^=(HitData::HitRequest& a, HitData::HitRequest b) { return a = a ^ b; }

}  // namespace plugin
}  // namespace nuv
