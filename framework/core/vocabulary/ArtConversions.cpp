/*
 * Converts art vocabulary between public and host values through two tables. kTypeRows links each
 * public art type to its match bit and its host type, and kAttrRows links public attribute bits to
 * host attribute flags. Lookups scan the rows in order, and attribute conversions test every bit
 * that the row count allows. Match specs expand into one host spec per host type, while paint
 * orders and hit requests use switches and a bit mask.
 */
#include "framework/core/vocabulary/ArtConversions.h"

#include <cstdint>

namespace nuv {
namespace core {

namespace {

// Each row ties one kind of art across the three vocabularies; type lookups return the first row
// that matches.
struct TypeRow {
    ArtType pub;
    MatchArtType match;
    AIArtType host;
};

// In the order of the match bits, so the match conversion yields ascending bits.
const TypeRow kTypeRows[] = {
    {GroupArtType, GroupMatchArtType, kArtTypeGroup},
    {PathArtType, PathMatchArtType, kArtTypePath},
    {CompoundPathArtType, CompoundPathMatchArtType, kArtTypeCompoundPath},
    {PlacedArtType, PlacedMatchArtType, kArtTypePlaced},
    {RasterArtType, RasterMatchArtType, kArtTypeRaster},
    {PluginGroupArtType, PluginGroupMatchArtType, kArtTypePluginGroup},
    {MeshArtType, MeshMatchArtType, kArtTypeMesh},
    {TextFrameArtType, TextFrameMatchArtType, kArtTypeTextFrame},
    {SymbolArtType, SymbolMatchArtType, kArtTypeSymbol},
    {ForeignArtType, ForeignMatchArtType, kArtTypeForeign},
    {LegacyTextArtType, LegacyTextMatchArtType, kArtTypeLegacyText},
};

struct AttrRow {
    uint32_t pub;
    AIArtUserAttr host;
};

// The first twelve rows are ArtAttribute's; all twenty are MatchArtAttribute's.
const AttrRow kAttrRows[] = {
    {0x1, kArtAttrSelected},
    {0x2, kArtAttrFullySelected},
    {0x4, kArtAttrLocked},
    {0x8, kArtAttrHidden},
    {0x10, kArtAttrExpanded},
    {0x20, kArtAttrTargeted},
    {0x40, kArtAttrClipMask},
    {0x80, kArtAttrTextWrap},
    {0x100, kArtAttrSimpleStyle},
    {0x200, kArtAttrActiveStyle},
    {0x400, kArtAttrStyleDirty},
    {0x800, kArtAttrPartOfCompound},
    {0x1000, kArtAttrMatchSelectedTopLevelGroups},
    {0x2000, kArtAttrMatchSelectedLeaves},
    {0x4000, kArtAttrMatchSelectedTopLevelWithPaint},
    {0x8000, kArtAttrMatchDictionaryArt},
    {0x10000, kArtAttrMatchInGraphs},
    {0x20000, kArtAttrMatchInResultGroups},
    {0x40000, kArtAttrMatchTextPaths},
    {0x80000, kArtAttrMatchNotIntoPluginGroups},
};
// Stopping at twelve rows keeps the match-only bits, from 0x1000 up, out of ArtAttribute
// conversions in both directions.
const int kArtAttrRowCount = 12;
const int kMatchArtAttrRowCount = 20;

uint32_t pubAttrToHost(uint32_t bits, int rowCount)
{
    uint32_t out = 0;
    // Example: bits 0x5 give kArtAttrSelected | kArtAttrLocked; a bit that no counted row names
    // adds nothing.
    for (int i = 0; i < rowCount; ++i)
        if (bits & kAttrRows[i].pub)
            out |= uint32_t(kAttrRows[i].host);
    return out;
}

uint32_t hostAttrToPub(uint32_t bits, int rowCount)
{
    uint32_t out = 0;
    for (int i = 0; i < rowCount; ++i)
        if (bits & uint32_t(kAttrRows[i].host))
            out |= kAttrRows[i].pub;
    return out;
}

const uint32_t kHitRequestBits = 0x1001F;

uint32_t convertHitRequest(uint32_t request)
{
    // One function serves both directions, because both sides carry the same numbers and only the
    // cast differs.
    switch (request) {
    case AllSegPointsRequest:
    case AnchorAndSegmentRequest:
    case AllButGuidesRequest:
    case AllRequest:
        return request;
    default:
        return request & kHitRequestBits;
    }
}

}  // namespace

AIArtType __pubArtTypeToIntArtType(ArtType type)
{
    for (const TypeRow& row : kTypeRows)
        if (row.pub == type)
            return row.host;
    return kArtTypeUnknown;
}

// kArtTypeUnknown and kArtTypeAny have no row, so they come back as 0.
ArtType __intArtTypeToPubArtType(AIArtType type)
{
    for (const TypeRow& row : kTypeRows)
        if (row.host == type)
            return row.pub;
    return ArtType(0);
}

MatchArtType __intArtTypeToPubMatchArtType(AIArtType type)
{
    // Checked before the rows because no row holds the any-type value.
    if (type == kArtTypeAny)
        return AllMatchArtType;
    for (const TypeRow& row : kTypeRows)
        if (row.host == type)
            return row.match;
    return MatchArtType(0);
}

std::vector<AIArtType> __pubMatchArtTypeToIntArtType(MatchArtType types)
{
    std::vector<AIArtType> out;
    // Only the exact AllMatchArtType value takes this path; any other value is split bit by bit,
    // so Group and Path bits give kArtTypeGroup then kArtTypePath, and 0 gives an empty list.
    if (types == AllMatchArtType) {
        out.push_back(kArtTypeAny);
        return out;
    }
    for (const TypeRow& row : kTypeRows)
        if (int32_t(types) & int32_t(row.match))
            out.push_back(row.host);
    return out;
}

AIArtUserAttr __pubArtAttrToIntArtAttr(ArtAttribute attributes)
{
    return AIArtUserAttr(pubAttrToHost(uint32_t(attributes), kArtAttrRowCount));
}

ArtAttribute __intArtAttrToPubArtAttr(AIArtUserAttr attributes)
{
    return ArtAttribute(hostAttrToPub(uint32_t(attributes), kArtAttrRowCount));
}

AIArtUserAttr __pubMatchArtAttrToIntArtAttr(MatchArtAttribute attributes)
{
    return AIArtUserAttr(pubAttrToHost(uint32_t(attributes), kMatchArtAttrRowCount));
}

MatchArtAttribute __intArtAttrToPubMatchArtAttr(AIArtUserAttr attributes)
{
    return MatchArtAttribute(hostAttrToPub(uint32_t(attributes), kMatchArtAttrRowCount));
}

std::vector<AIMatchingArtSpec> __pubMatchArtSpecsToIntMatchingArtSpecs(std::vector<MatchArtSpec> const& specs)
{
    std::vector<AIMatchingArtSpec> host;
    for (MatchArtSpec const& spec : specs) {
        if (spec.search != WithAttributesSearch && spec.search != WithoutAttributesSearch)
            continue;
        AIArtUserAttr which = __pubMatchArtAttrToIntArtAttr(spec.attributes);
        // Values equal to the mask demand that every chosen attribute be set; values of 0 demand
        // that every one be clear.
        AIArtUserAttr values = spec.search == WithAttributesSearch ? which : 0;
        // Example: Group and Path with Locked under "with" give {group, locked, locked} and {path,
        // locked, locked}; a type bit with no host counterpart adds no spec.
        for (AIArtType type : __pubMatchArtTypeToIntArtType(spec.type))
            host.push_back(AIMatchingArtSpec{type, which, values});
    }
    return host;
}

AIPaintOrder __pubPaintOrderToIntPaintOrder(PaintOrder order)
{
    switch (order) {
    case AbovePaintOrder:
        return kPaintOrderAbove;
    case BelowPaintOrder:
        return kPaintOrderBelow;
    case InsideOnTopPaintOrder:
        return kPaintOrderInsideOnTop;
    case InsideOnBottomPaintOrder:
        return kPaintOrderInsideOnBottom;
    case BelowAllPaintOrder:
        return kPaintOrderBelowAll;
    // AboveAllPaintOrder and any unknown value both land here.
    default:
        return kPaintOrderAboveAll;
    }
}

PaintOrder __intPaintOrderToPubPaintOrder(AIPaintOrder order)
{
    switch (order) {
    case kPaintOrderAbove:
        return AbovePaintOrder;
    case kPaintOrderBelow:
        return BelowPaintOrder;
    case kPaintOrderInsideOnTop:
        return InsideOnTopPaintOrder;
    case kPaintOrderInsideOnBottom:
        return InsideOnBottomPaintOrder;
    case kPaintOrderBelowAll:
        return BelowAllPaintOrder;
    // kPaintOrderAboveAll and any unknown host value both land here.
    default:
        return AboveAllPaintOrder;
    }
}

nuv::plugin::HitData::HitRequest __pubHitRequestToIntHitRequest(HitRequest request)
{
    // Masking keeps values outside the known request bits from reaching the plugin's hit request
    // type.
    return nuv::plugin::HitData::HitRequest(convertHitRequest(uint32_t(request)));
}

HitRequest __intHitRequestToPubHitRequest(nuv::plugin::HitData::HitRequest request)
{
    return HitRequest(convertHitRequest(uint32_t(request)));
}

}  // namespace core
}  // namespace nuv
