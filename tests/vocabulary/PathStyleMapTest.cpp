/*
 * Checks the public path-style records and the flag-map conversions between the public
 * PathStyle::Map and the host AIPathStyleMap. The record tests pin the defaults of a fresh
 * PathStyle and show that the Map constructor's bool reaches every flag, nested dash lengths
 * included. The outward tests convert public maps and check which host flags come on; clip and
 * lockClip are known even when nothing else is. The inward tests build host maps byte by byte and
 * show that a colour counts as known only when its kind and its first four component flags are all
 * non-zero.
 */
#include <gtest/gtest.h>

#include "framework/core/vocabulary/PathStyleConversions.h"

using nuv::core::PathStyle;

namespace {

// Looks only at kind and components 0 to 3, so the later components may hold anything without
// failing the check.
void expectAllColorFlags(const AIColorMap& map, bool first5)
{
    EXPECT_EQ(first5, map.kind != 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(first5, map.c[i] != 0) << i;
}

AIPathStyleMap allKnownHostMap()
{
    AIPathStyleMap m;
    // Writing 1 into every byte makes each flag non-zero whatever its width. A two-byte field
    // reads as 0x0101 rather than 1, which still counts as known.
    unsigned char* bytes = reinterpret_cast<unsigned char*>(&m);
    for (std::size_t i = 0; i < sizeof m; ++i)
        bytes[i] = 1;
    return m;
}

}  // namespace

TEST(PathStyleRecords, Defaults)
{
    PathStyle style;
    EXPECT_FALSE(style.useFill);
    EXPECT_FALSE(style.useStroke);
    EXPECT_FALSE(style.evenOdd);
    // Resolution is the one default that is not zero or false.
    EXPECT_EQ(800.0, style.resolution);
    EXPECT_FALSE(style.fill.overprint);
    EXPECT_FALSE(style.stroke.overprint);
    EXPECT_EQ(0.0, style.stroke.width);
    EXPECT_EQ(0.0, style.stroke.miterLimit);
    EXPECT_EQ(nuv::core::StrokeStyle::ButtCapStyle, style.stroke.cap);
    EXPECT_EQ(nuv::core::StrokeStyle::MiterJoinStyle, style.stroke.join);
    EXPECT_EQ(0, style.stroke.dash.count);
    EXPECT_EQ(0.0, style.stroke.dash.offset);
    for (double length : style.stroke.dash.lengths)
        EXPECT_EQ(0.0, length);
}

TEST(PathStyleRecords, MapSetsEveryFlagNestedOnesIncluded)
{
    // Both constructor arguments are run, so a flag hard-wired to one value fails in one of the
    // two passes.
    for (bool known : {true, false}) {
        PathStyle::Map map(known);
        EXPECT_EQ(known, map.useFill);
        EXPECT_EQ(known, map.fill.color);
        EXPECT_EQ(known, map.fill.overprint);
        EXPECT_EQ(known, map.useStroke);
        EXPECT_EQ(known, map.stroke.color);
        EXPECT_EQ(known, map.stroke.overprint);
        EXPECT_EQ(known, map.stroke.width);
        EXPECT_EQ(known, map.stroke.cap);
        EXPECT_EQ(known, map.stroke.join);
        EXPECT_EQ(known, map.stroke.miterLimit);
        EXPECT_EQ(known, map.stroke.dash.count);
        EXPECT_EQ(known, map.stroke.dash.offset);
        for (bool flag : map.stroke.dash.lengths)
            EXPECT_EQ(known, flag);
        EXPECT_EQ(known, map.evenOdd);
        EXPECT_EQ(known, map.resolution);
    }
}

TEST(PathStyleMapConversion, AllKnownGoesOutWithClipFlagsKnown)
{
    AIPathStyleMap out = nuv::core::__pubPathStyleMapToIntPathStyleMap(PathStyle::Map(true));
    EXPECT_TRUE(out.fillPaint);
    expectAllColorFlags(out.fill.color, true);
    EXPECT_TRUE(out.fill.overprint);
    EXPECT_TRUE(out.strokePaint);
    expectAllColorFlags(out.stroke.color, true);
    EXPECT_TRUE(out.stroke.overprint);
    EXPECT_TRUE(out.stroke.width);
    EXPECT_TRUE(out.stroke.dash.length);
    EXPECT_TRUE(out.stroke.dash.offset);
    for (ASBoolean flag : out.stroke.dash.array)
        EXPECT_TRUE(flag);
    EXPECT_TRUE(out.stroke.cap);
    EXPECT_TRUE(out.stroke.join);
    EXPECT_TRUE(out.stroke.miterLimit);
    // The public map has no clip fields, yet the conversion sets both host clip flags.
    EXPECT_TRUE(out.clip);
    EXPECT_TRUE(out.lockClip);
    EXPECT_TRUE(out.evenodd);
    EXPECT_TRUE(out.resolution);
}

TEST(PathStyleMapConversion, NothingKnownStillMarksClipFlagsKnown)
{
    AIPathStyleMap out = nuv::core::__pubPathStyleMapToIntPathStyleMap(PathStyle::Map(false));
    EXPECT_FALSE(out.fillPaint);
    expectAllColorFlags(out.fill.color, false);
    expectAllColorFlags(out.stroke.color, false);
    EXPECT_FALSE(out.stroke.dash.length);
    EXPECT_FALSE(out.evenodd);
    EXPECT_FALSE(out.resolution);
    // Even with every public flag off, clip and lockClip still come out known.
    EXPECT_TRUE(out.clip);
    EXPECT_TRUE(out.lockClip);
}

TEST(PathStyleMapConversion, EachPublicFlagReachesItsOwnHostFlag)
{
    PathStyle::Map map(false);
    // Three unrelated flags are set so that a flag wired to a neighbour shows up. Dash index 4
    // must not leak into 0 to 3 or 5, join must not set cap, and fill colour must not touch stroke
    // colour.
    map.stroke.dash.lengths[4] = true;
    map.stroke.join = true;
    // A single public colour flag turns on the host colour's kind and its component flags, as
    // checked just below.
    map.fill.color = true;
    AIPathStyleMap out = nuv::core::__pubPathStyleMapToIntPathStyleMap(map);
    EXPECT_TRUE(out.stroke.dash.array[4]);
    for (int i : {0, 1, 2, 3, 5})
        EXPECT_FALSE(out.stroke.dash.array[i]) << i;
    EXPECT_TRUE(out.stroke.join);
    EXPECT_FALSE(out.stroke.cap);
    expectAllColorFlags(out.fill.color, true);
    expectAllColorFlags(out.stroke.color, false);
    EXPECT_FALSE(out.stroke.miterLimit);
    EXPECT_FALSE(out.fill.overprint);
}

TEST(PathStyleMapConversion, HostToPublic)
{
    PathStyle::Map all = nuv::core::__intPathStyleMapToPubPathStyleMap(allKnownHostMap());
    EXPECT_TRUE(all.useFill && all.fill.color && all.fill.overprint && all.useStroke && all.stroke.color &&
                all.stroke.overprint && all.stroke.width && all.stroke.cap && all.stroke.join &&
                all.stroke.miterLimit && all.stroke.dash.count && all.stroke.dash.offset && all.evenOdd &&
                all.resolution);
    for (bool flag : all.stroke.dash.lengths)
        EXPECT_TRUE(flag);

    // Value-initialised, so every flag starts at zero and only the fields set below are known.
    AIPathStyleMap host = {};
    host.stroke.dash.array[2] = 7;  // any non-zero byte means known
    host.evenodd = 1;
    // The clip flags are set to show that they do not turn on any public flag, such as useFill or
    // resolution.
    host.clip = 1;
    host.lockClip = 1;
    PathStyle::Map some = nuv::core::__intPathStyleMapToPubPathStyleMap(host);
    EXPECT_TRUE(some.stroke.dash.lengths[2]);
    EXPECT_FALSE(some.stroke.dash.lengths[1]);
    EXPECT_TRUE(some.evenOdd);
    EXPECT_FALSE(some.useFill);
    EXPECT_FALSE(some.resolution);
}

TEST(PathStyleMapConversion, ColourIsKnownOnlyWithKindAndFirstFourComponents)
{
    AIPathStyleMap host = allKnownHostMap();
    // Clearing one fill component makes fill colour unknown while stroke colour stays known, so
    // the two colours are read separately.
    host.fill.color.c[2] = 0;
    EXPECT_FALSE(nuv::core::__intPathStyleMapToPubPathStyleMap(host).fill.color);
    EXPECT_TRUE(nuv::core::__intPathStyleMapToPubPathStyleMap(host).stroke.color);

    host = allKnownHostMap();
    host.stroke.color.kind = 0;
    EXPECT_FALSE(nuv::core::__intPathStyleMapToPubPathStyleMap(host).stroke.color);

    // The trailing six component flags are not read.
    host = allKnownHostMap();
    for (int i = 4; i < 10; ++i)
        host.fill.color.c[i] = 0;
    EXPECT_TRUE(nuv::core::__intPathStyleMapToPubPathStyleMap(host).fill.color);
}
