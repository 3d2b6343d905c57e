#pragma once
#include <vector>

#include "framework/Sources/art/nuvpluginHitData.h"
#include "framework/core/art/ArtAttribute.h"
#include "framework/core/art/ArtType.h"
#include "framework/core/art/HitRequest.h"
#include "framework/core/art/MatchArtAttribute.h"
#include "framework/core/art/MatchArtSpec.h"
#include "framework/core/art/MatchArtType.h"
#include "framework/core/art/PaintOrder.h"
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIMatchingArtSuite.h"

namespace nuv {
namespace core {

// Art types; 0 for a value without a counterpart.
AIArtType __pubArtTypeToIntArtType(ArtType type);
ArtType __intArtTypeToPubArtType(AIArtType type);

// The match bit of a host art type; AllMatchArtType for the host's any-type value, else 0.
MatchArtType __intArtTypeToPubMatchArtType(AIArtType type);
// The host types to match, in ascending order of bit; the one entry "any type" for AllMatchArtType.
std::vector<AIArtType> __pubMatchArtTypeToIntArtType(MatchArtType types);

// Attribute bits, bit by bit; bits without a counterpart are dropped.
AIArtUserAttr __pubArtAttrToIntArtAttr(ArtAttribute attributes);
ArtAttribute __intArtAttrToPubArtAttr(AIArtUserAttr attributes);
AIArtUserAttr __pubMatchArtAttrToIntArtAttr(MatchArtAttribute attributes);
MatchArtAttribute __intArtAttrToPubMatchArtAttr(AIArtUserAttr attributes);

// Host match rules, one per host type of each rule, in order. A search that is neither "with"
// nor "without" would leave the values to send unsettled: it asks for nothing.
std::vector<AIMatchingArtSpec> __pubMatchArtSpecsToIntMatchingArtSpecs(std::vector<MatchArtSpec> const& specs);

// Paint orders; anything without a row becomes "above all".
AIPaintOrder __pubPaintOrderToIntPaintOrder(PaintOrder order);
PaintOrder __intPaintOrderToPubPaintOrder(AIPaintOrder order);

// Hit requests: the whole values pass as they are, anything else keeps only the request bits.
nuv::plugin::HitData::HitRequest __pubHitRequestToIntHitRequest(HitRequest request);
HitRequest __intHitRequestToPubHitRequest(nuv::plugin::HitData::HitRequest request);

}  // namespace core
}  // namespace nuv
