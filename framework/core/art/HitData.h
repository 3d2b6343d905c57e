#pragma once
// The public result of the framework's hit test. Each result owns its own implementation result;
// a copy copies it (the hit art held registered again, the text range shared). Empty results, and
// results whose art has ended, answer no hit.
#include <memory>

#include "framework/core/art/Art.h"
#include "framework/core/art/HitRequest.h"
#include "framework/core/geometry/ArtboardPoint.h"
#include "framework/core/geometry/Bezier.h"
#include "framework/core/text/TextRange.h"

namespace nuv {
namespace plugin {
class HitData;
}
namespace core {

class HitData;
class __IntHitData;
nuv::plugin::HitData* __accessImpl(HitData const& hit);
HitData __accessCtor(nuv::plugin::HitData const& impl);

class HitData {
public:
    enum HitType : int {
        NoHitType = 0,
        AnchorPointHitType = 10,
        InHandleHitType = 20,
        OutHandleHitType = 30,
        SegmentHitType = 40,
        FillHitType = 50,
    };

    // Empty.
    HitData();
    // Runs the test on art, or on every layer of the current document for a null or empty art;
    // tolerance is taken in view units when inViewUnits is set.
    HitData(Art const* art, ArtboardPoint const& point, HitRequest request, double tolerance, bool inViewUnits);
    // Holds a copy of impl.
    explicit HitData(nuv::plugin::HitData const& impl);
    HitData(HitData const& other);
    virtual ~HitData();

    virtual bool isEmpty() const;
    virtual HitData& operator=(HitData const& other);
    virtual bool operator==(HitData const& other) const;
    virtual bool operator!=(HitData const& other) const;
    virtual HitRequest request() const;
    virtual bool hit() const;
    virtual HitType hitType() const;
    // New objects owned by the caller; empty unless hit.
    virtual std::unique_ptr<Art> art() const;
    virtual short segPointIndex() const;
    virtual short segIndex() const;
    virtual double tValue() const;
    virtual ArtboardPoint point() const;
    virtual std::unique_ptr<Bezier> bezier() const;
    virtual std::unique_ptr<TextRange> textRange() const;
    // p becomes the hit point when hit (of the given kind).
    virtual bool snapForHit(ArtboardPoint& p) const;
    virtual bool snapForHitType(HitType type, ArtboardPoint& p) const;

    // The implementation result, or null.
    nuv::plugin::HitData* __impl() const;

private:
    __IntHitData* __data;
};

}  // namespace core
}  // namespace nuv
