/*
 * Tests for the public path style record and its two conversions to and from the host's
 * AIPathStyle. They pin the defaults and the numeric values of the cap and join enums. They check
 * that a flag map built from one boolean sets every flag to it, and that stroke colours are copied
 * by value. Host cap and join codes 0 to 2 must map both ways, with codes out of range falling
 * back to butt and miter, and a full style must survive a round trip.
 */
#include <gtest/gtest.h>

#include "PaintFixture.h"
#include "framework/core/paint/PathStyle.h"
#include "framework/core/vocabulary/PathStyleConversions.h"

using nuv::core::ArtColor;
using nuv::core::DashStyle;
using nuv::core::PathStyle;
using nuv::core::StrokeStyle;

class PathStyleTest : public PaintFixture {};

TEST_F(PathStyleTest, DefaultStyle)
{
    // A default style has no fill or stroke, colours of the none type, zero width, miter limit and
    // dash, the nonzero winding rule and a resolution of 800.
    PathStyle s;
    EXPECT_FALSE(s.useFill);
    EXPECT_FALSE(s.useStroke);
    EXPECT_EQ(ArtColor::NoneArtColorType, s.fill.color.colorType());
    EXPECT_EQ(ArtColor::NoneArtColorType, s.stroke.color.colorType());
    EXPECT_EQ(0.0, s.stroke.width);
    EXPECT_EQ(0.0, s.stroke.miterLimit);
    EXPECT_EQ(StrokeStyle::ButtCapStyle, s.stroke.cap);
    EXPECT_EQ(StrokeStyle::MiterJoinStyle, s.stroke.join);
    EXPECT_EQ(0, s.stroke.dash.count);
    EXPECT_EQ(0.0, s.stroke.dash.offset);
    for (double l : s.stroke.dash.lengths)
        EXPECT_EQ(0.0, l);
    EXPECT_FALSE(s.evenOdd);
    EXPECT_EQ(800.0, s.resolution);
    // These enum values are pinned. ProjectingCapStyle and BevelJoinStyle both hold 120, but they
    // belong to different enums.
    EXPECT_EQ(100, StrokeStyle::ButtCapStyle);
    EXPECT_EQ(120, StrokeStyle::ProjectingCapStyle);
    EXPECT_EQ(110, StrokeStyle::RoundJoinStyle);
    EXPECT_EQ(120, StrokeStyle::BevelJoinStyle);
}

TEST_F(PathStyleTest, MapsSetEveryFlag)
{
    for (bool known : {true, false}) {
        // The constructor's argument sets every flag, including each dash length flag.
        PathStyle::Map m(known);
        EXPECT_EQ(known, m.useFill);
        EXPECT_EQ(known, m.fill.color);
        EXPECT_EQ(known, m.fill.overprint);
        EXPECT_EQ(known, m.useStroke);
        EXPECT_EQ(known, m.stroke.color);
        EXPECT_EQ(known, m.stroke.width);
        EXPECT_EQ(known, m.stroke.dash.count);
        EXPECT_EQ(known, m.stroke.dash.offset);
        for (bool l : m.stroke.dash.lengths)
            EXPECT_EQ(known, l);
        EXPECT_EQ(known, m.stroke.cap);
        EXPECT_EQ(known, m.stroke.join);
        EXPECT_EQ(known, m.stroke.miterLimit);
        EXPECT_EQ(known, m.evenOdd);
        EXPECT_EQ(known, m.resolution);
    }
}

TEST_F(PathStyleTest, StrokeColourIsCopiedByValue)
{
    StrokeStyle a;
    a.color = ArtColor(1.0, 0.0, 0.0);
    StrokeStyle b;
    // Assignment and copy construction give independent colours, so changing b or c leaves a red.
    b = a;
    b.color = ArtColor(0.0, 0.0, 1.0);
    EXPECT_EQ(ArtColor(1.0, 0.0, 0.0), a.color);
    StrokeStyle c(a);
    c.color = ArtColor(0.5);
    EXPECT_EQ(ArtColor(1.0, 0.0, 0.0), a.color);
}

TEST_F(PathStyleTest, CapAndJoinCodesBothWays)
{
    struct Row {
        AILineCap hostCap;
        StrokeStyle::CapStyle cap;
        AILineJoin hostJoin;
        StrokeStyle::JoinStyle join;
    } const rows[] = {
        {0, StrokeStyle::ButtCapStyle, 0, StrokeStyle::MiterJoinStyle},
        {1, StrokeStyle::RoundCapStyle, 1, StrokeStyle::RoundJoinStyle},
        {2, StrokeStyle::ProjectingCapStyle, 2, StrokeStyle::BevelJoinStyle},
    };
    for (auto const& row : rows) {
        SCOPED_TRACE(row.hostCap);
        // Starting from the converted default keeps every other host field valid, so only cap and
        // join vary.
        AIPathStyle host = nuv::core::__pubPathStyleToIntPathStyle(PathStyle());
        host.stroke.cap = row.hostCap;
        host.stroke.join = row.hostJoin;
        PathStyle s = nuv::core::__intPathStyleToPubPathStyle(host);
        EXPECT_EQ(row.cap, s.stroke.cap);
        EXPECT_EQ(row.join, s.stroke.join);
        // Converting back must restore the host code, so the mapping is one-to-one for 0, 1 and 2.
        AIPathStyle out = nuv::core::__pubPathStyleToIntPathStyle(s);
        EXPECT_EQ(row.hostCap, out.stroke.cap);
        EXPECT_EQ(row.hostJoin, out.stroke.join);
    }
    AIPathStyle odd = nuv::core::__pubPathStyleToIntPathStyle(PathStyle());
    // Host codes outside 0 to 2 fall back to butt cap and miter join.
    odd.stroke.cap = 7;
    odd.stroke.join = -1;
    PathStyle s = nuv::core::__intPathStyleToPubPathStyle(odd);
    EXPECT_EQ(StrokeStyle::ButtCapStyle, s.stroke.cap);
    EXPECT_EQ(StrokeStyle::MiterJoinStyle, s.stroke.join);
    // 105 lies between the named cap values and matches none of them, so it converts to the host's
    // butt cap.
    s.stroke.cap = StrokeStyle::CapStyle(105);
    EXPECT_EQ(kLineCapButt, nuv::core::__pubPathStyleToIntPathStyle(s).stroke.cap);
}

TEST_F(PathStyleTest, WholeStyleBothWays)
{
    PathStyle s;
    s.useFill = true;
    s.fill.color = ArtColor(0.25, 0.5, 0.75);
    s.fill.overprint = true;
    s.useStroke = true;
    // With four components this stroke becomes a four-colour host value, while the three-component
    // fill becomes a three-colour one.
    s.stroke.color = ArtColor(0.0, 1.0, 0.0, 0.0);
    s.stroke.width = 2.5;
    s.stroke.dash.count = 2;
    s.stroke.dash.offset = 1.5;
    s.stroke.dash.lengths[0] = 4.0;
    s.stroke.dash.lengths[1] = 2.0;
    s.stroke.miterLimit = 4.0;
    s.evenOdd = true;
    s.resolution = 300.0;

    // The host record stores floats. Every value chosen here is exact in float, so plain equality
    // holds after the round trip.
    AIPathStyle host = nuv::core::__pubPathStyleToIntPathStyle(s);
    EXPECT_TRUE(host.fillPaint);
    EXPECT_EQ(kColorTagThreeColor, host.fill.color.kind);
    EXPECT_EQ(0.5f, host.fill.color.c.rgb.green);
    EXPECT_EQ(kColorTagFourColor, host.stroke.color.kind);
    EXPECT_EQ(2, host.stroke.dash.length);
    EXPECT_EQ(4.0f, host.stroke.dash.array[0]);
    // The public style has no clip fields, and the conversion writes false to both.
    EXPECT_FALSE(host.clip);
    EXPECT_FALSE(host.lockClip);
    EXPECT_TRUE(host.evenodd);
    EXPECT_EQ(300.0f, host.resolution);

    PathStyle back = nuv::core::__intPathStyleToPubPathStyle(host);
    EXPECT_TRUE(back.useFill);
    EXPECT_TRUE(back.fill.overprint);
    // Colours come back equal as ArtColor values, and the dash lengths and offset come back with
    // the count.
    EXPECT_EQ(s.fill.color, back.fill.color);
    EXPECT_EQ(s.stroke.color, back.stroke.color);
    EXPECT_EQ(2.5, back.stroke.width);
    EXPECT_EQ(2, back.stroke.dash.count);
    EXPECT_EQ(1.5, back.stroke.dash.offset);
    EXPECT_EQ(2.0, back.stroke.dash.lengths[1]);
    EXPECT_EQ(4.0, back.stroke.miterLimit);
    EXPECT_TRUE(back.evenOdd);
    EXPECT_EQ(300.0, back.resolution);
}
