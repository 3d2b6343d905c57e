/*
 * Checks the tables that translate art types, art attributes, paint orders and hit requests
 * between the public nuv::core enums and the host's values, in both directions. Type and attribute
 * rows are listed once and checked both ways. Later tests cover values without a row, bit
 * combinations and sentinels. Attribute conversion works bit by bit, so unknown bits drop out and
 * known combinations round-trip. Match-type conversion expands a bit mask into host types in
 * ascending order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/core/vocabulary/ArtConversions.h"

using namespace nuv::core;
typedef nuv::plugin::HitData::HitRequest IntHitRequest;

namespace {

// One art type given three ways: its public value, its single-bit match value and its host value.
struct TypeRow {
    int pub;
    int match;
    int host;
};

// The match bits run from 0x1 to 0x400, one per row, so the eleven rows fill the mask 0x7FF.
const TypeRow kTypeRows[] = {
    {100, 0x1, 1},   {110, 0x2, 2},    {120, 0x4, 3},    {200, 0x8, 7},    {300, 0x10, 9},   {310, 0x20, 10},
    {320, 0x40, 11}, {330, 0x80, 12},  {340, 0x100, 13}, {350, 0x200, 14}, {360, 0x400, 15},
};

struct AttrRow {
    uint32_t pub;
    int32_t host;
};

// The first twelve are ArtAttribute's rows; all twenty belong to MatchArtAttribute.
const AttrRow kAttrRows[] = {
    {0x1, 0x1},         {0x2, 0x8},       {0x4, 0x2},       {0x8, 0x4},        {0x10, 0x10},
    {0x20, 0x20},       {0x40, 0x1000},   {0x80, 0x10000},  {0x100, 0x200},    {0x200, 0x400},
    {0x400, 0x40000},   {0x800, 0x800},   {0x1000, 0x40},   {0x2000, 0x80},    {0x4000, 0x100},
    {0x8000, 0x2000},   {0x10000, 0x4000}, {0x20000, 0x8000}, {0x40000, 0x20000}, {0x80000, 0x80000},
};

}  // namespace

// Each row's three values must map onto one another. A single match bit must expand to exactly its
// one host type.
TEST(ArtTypeConversion, EveryRowBothWays)
{
    for (const TypeRow& row : kTypeRows) {
        EXPECT_EQ(row.host, __pubArtTypeToIntArtType(ArtType(row.pub))) << row.pub;
        EXPECT_EQ(row.pub, int(__intArtTypeToPubArtType(AIArtType(row.host)))) << row.host;
        EXPECT_EQ(row.match, int(__intArtTypeToPubMatchArtType(AIArtType(row.host)))) << row.host;
        std::vector<AIArtType> one = __pubMatchArtTypeToIntArtType(MatchArtType(row.match));
        ASSERT_EQ(1u, one.size());
        EXPECT_EQ(row.host, one[0]);
    }
}

// Values between or outside the rows give 0 on both sides. Host -1 also gives 0 here, unlike the
// match conversion, which turns -1 into AllMatchArtType.
TEST(ArtTypeConversion, ValuesWithoutRowGiveZero)
{
    for (int v : {0, 105, 400, 1, -1})
        EXPECT_EQ(0, __pubArtTypeToIntArtType(ArtType(v))) << v;
    for (int v : {0, 4, 5, 6, 8, 16, 100, -2})
        EXPECT_EQ(0, int(__intArtTypeToPubArtType(AIArtType(v)))) << v;
    EXPECT_EQ(0, int(__intArtTypeToPubArtType(AIArtType(-1))));
    EXPECT_EQ(330, int(__intArtTypeToPubArtType(AIArtType(12))));
}

TEST(MatchArtTypeConversion, HostTypeToBit)
{
    EXPECT_EQ(0x8, int(__intArtTypeToPubMatchArtType(7)));
    EXPECT_EQ(0x400, int(__intArtTypeToPubMatchArtType(15)));
    // Host types without a row, such as 8 or 0, give 0.
    EXPECT_EQ(AllMatchArtType, __intArtTypeToPubMatchArtType(-1));
    EXPECT_EQ(0, int(__intArtTypeToPubMatchArtType(8)));
    EXPECT_EQ(0, int(__intArtTypeToPubMatchArtType(0)));
}

TEST(MatchArtTypeConversion, BitsToHostTypesInAscendingOrder)
{
    // 0x800 lies above the eleven match bits, so it expands to nothing. 0x14 holds the bits 0x4
    // and 0x10, which give hosts 3 and 9. AllMatchArtType expands to -1 alone. The stray 0x1000
    // bit in the last mask is ignored.
    EXPECT_TRUE(__pubMatchArtTypeToIntArtType(MatchArtType(0)).empty());
    EXPECT_TRUE(__pubMatchArtTypeToIntArtType(MatchArtType(0x800)).empty());
    EXPECT_EQ((std::vector<AIArtType>{1, 2, 3, 7, 9, 10, 11, 12, 13, 14, 15}),
              __pubMatchArtTypeToIntArtType(MatchArtType(0x7FF)));
    EXPECT_EQ((std::vector<AIArtType>{3, 9}), __pubMatchArtTypeToIntArtType(MatchArtType(0x14)));
    EXPECT_EQ((std::vector<AIArtType>{-1}), __pubMatchArtTypeToIntArtType(AllMatchArtType));
    EXPECT_EQ((std::vector<AIArtType>{2, 12}),
              __pubMatchArtTypeToIntArtType(TextFrameMatchArtType | PathMatchArtType | MatchArtType(0x1000)));
}

TEST(MatchArtType, BitOperators)
{
    // Path is 0x2 and TextFrame is 0x80. The compound operators return a reference, so they chain:
    // Group 0x1 with Path and Mesh 0x40 gives 0x43.
    MatchArtType t = PathMatchArtType | TextFrameMatchArtType;
    EXPECT_EQ(0x82, int(t));
    EXPECT_EQ(0x80, int(t ^ PathMatchArtType));
    MatchArtType a = GroupMatchArtType;
    (a |= PathMatchArtType) |= MeshMatchArtType;
    EXPECT_EQ(0x43, int(a));
    a ^= GroupMatchArtType;
    EXPECT_EQ(0x42, int(a));
}

// Only the first twelve rows belong to the plain ArtAttribute conversions. The other eight are
// known only to the match conversions, so the plain ones give 0 for them.
TEST(ArtAttributeConversion, EveryRowBothWays)
{
    for (int i = 0; i < 20; ++i) {
        const AttrRow& row = kAttrRows[i];
        SCOPED_TRACE(row.pub);
        EXPECT_EQ(row.host, __pubMatchArtAttrToIntArtAttr(MatchArtAttribute(row.pub)));
        EXPECT_EQ(row.pub, uint32_t(__intArtAttrToPubMatchArtAttr(row.host)));
        if (i < 12) {
            EXPECT_EQ(row.host, __pubArtAttrToIntArtAttr(ArtAttribute(row.pub)));
            EXPECT_EQ(row.pub, uint32_t(__intArtAttrToPubArtAttr(row.host)));
        } else {
            EXPECT_EQ(0, __pubArtAttrToIntArtAttr(ArtAttribute(row.pub)));
            EXPECT_EQ(0u, uint32_t(__intArtAttrToPubArtAttr(row.host)));
        }
    }
}

TEST(ArtAttributeConversion, UnknownBitsAreDropped)
{
    EXPECT_EQ(0x8, __pubArtAttrToIntArtAttr(FullySelectedArtAttribute));
    // With every bit set, the plain conversion keeps only its twelve rows: 0x51E3F on the host
    // side and 0xFFF coming back. Host 0x40 belongs to a match-only row, so it gives 0.
    EXPECT_EQ(0x51E3F, __pubArtAttrToIntArtAttr(ArtAttribute(0xFFFFFFFF)));
    EXPECT_EQ(0xFFFu, uint32_t(__intArtAttrToPubArtAttr(AIArtUserAttr(0xFFFFFFFF))));
    EXPECT_EQ(0u, uint32_t(__intArtAttrToPubArtAttr(0x40)));

    // The match conversions know all twenty rows, so every bit set gives 0xFFFFF both ways.
    EXPECT_EQ(0xFFFFF, __pubMatchArtAttrToIntArtAttr(MatchArtAttribute(0xFFFFFFFF)));
    EXPECT_EQ(0x20000, __pubMatchArtAttrToIntArtAttr(TextPathsMatchArtAttribute));
    EXPECT_EQ(0x40000u, uint32_t(__intArtAttrToPubMatchArtAttr(0x20000)));
    EXPECT_EQ(0x80u, uint32_t(__intArtAttrToPubMatchArtAttr(0x10000)));
    EXPECT_EQ(0xFFFFFu, uint32_t(__intArtAttrToPubMatchArtAttr(AIArtUserAttr(0xFFFFFFFF))));
}

// Composing the two directions gives back any mask made only of known bits.
TEST(ArtAttributeConversion, CombinationsRoundTrip)
{
    // A combination converts as the combination of its bits.
    for (uint32_t bits : {0x0u, 0x5u, 0xFFFu, 0xA5Au, 0x801u}) {
        EXPECT_EQ(bits, uint32_t(__intArtAttrToPubArtAttr(__pubArtAttrToIntArtAttr(ArtAttribute(bits))))) << bits;
    }
    for (uint32_t bits : {0x0u, 0xFFFFFu, 0xF0F0Fu, 0x41001u, 0x80800u}) {
        EXPECT_EQ(bits, uint32_t(__intArtAttrToPubMatchArtAttr(__pubMatchArtAttrToIntArtAttr(MatchArtAttribute(bits)))))
            << bits;
    }
    EXPECT_EQ(0x1 | 0x2 | 0x10000,
              __pubArtAttrToIntArtAttr(SelectedArtAttribute | LockedArtAttribute | TextWrapArtAttribute));
}

// The public values 100 to 150 map to hosts 1 to 6. Any other public value falls back to host 5,
// which is the row of 140. Any other host value gives AboveAllPaintOrder.
TEST(PaintOrderConversion, TableAndFallback)
{
    const int rows[][2] = {{100, 1}, {110, 2}, {120, 3}, {130, 4}, {140, 5}, {150, 6}};
    for (const auto& row : rows) {
        EXPECT_EQ(row[1], __pubPaintOrderToIntPaintOrder(PaintOrder(row[0])));
        EXPECT_EQ(row[0], int(__intPaintOrderToPubPaintOrder(row[1])));
    }
    for (int v : {0, 160, 105, -100})
        EXPECT_EQ(5, __pubPaintOrderToIntPaintOrder(PaintOrder(v))) << v;
    for (int v : {0, 7, -1})
        EXPECT_EQ(AboveAllPaintOrder, __intPaintOrderToPubPaintOrder(v)) << v;
}

// Both directions must give the same output for each input. 0x1001F, 7, 9 and the two
// all-ones-like words pass unchanged. 0xFFFEFFFE is cut to 0x1E, 0x20 gives 0, and 0x80000001
// gives 0x1.
TEST(HitRequestConversion, WholeValuesPassAndOtherValuesKeepRequestBits)
{
    const uint32_t cases[][2] = {
        {0x1001F, 0x1001F}, {0xFFFEFFFE, 0x1E},       {0x20, 0},   {0xFFFEFFFF, 0xFFFEFFFF},
        {0xFFFFFFFF, 0xFFFFFFFF}, {7, 7}, {9, 9}, {0x3, 0x3}, {0x10000, 0x10000}, {0x80000001, 0x1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c[1], uint32_t(__pubHitRequestToIntHitRequest(HitRequest(c[0])))) << std::hex << c[0];
        EXPECT_EQ(c[1], uint32_t(__intHitRequestToPubHitRequest(IntHitRequest(c[0])))) << std::hex << c[0];
    }
    EXPECT_EQ(nuv::plugin::HitData::AllButGuidesRequest, __pubHitRequestToIntHitRequest(AllButGuidesRequest));
    // The public combined request equals its two parts ORed together. The host's
    // AllSegPointsRequest equals the anchor request with both handle requests.
    EXPECT_EQ(uint32_t(AnchorAndSegmentRequest), uint32_t(AnchorPointRequest | SegmentRequest));
    EXPECT_EQ(uint32_t(nuv::plugin::HitData::AllSegPointsRequest),
              uint32_t(nuv::plugin::HitData::AnchorPointRequest | nuv::plugin::HitData::InHandleRequest |
                       nuv::plugin::HitData::OutHandleRequest));
}
