/*
 * Checks thirteen enum conversion pairs between public text and stroke enums and their host ATE or
 * AI enums, using one table. Each Pair lists its public values in host order, so a value's index
 * is its host value. Lambdas cast through int, so a single loop can drive every pair. The first
 * test checks every row both ways, that public values off the table give host 0, and that host
 * values outside the table give the pair's fallback. The second test repeats some of these cases
 * with named enum constants.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/core/vocabulary/ArtOptionConversions.h"
#include "framework/core/vocabulary/TextConversions.h"

using namespace nuv::core;

namespace {

// One pair: its public values in host order, its host fallback, and both directions as plain ints.
struct Pair {
    std::string name;
    // Index is the host value: for ParaJust, public 110 goes to host 1 and host 1 comes back as
    // 110.
    std::vector<int> pub;
    // Public value returned for a host value outside 0..n-1. It is 100 (the first row) for
    // ParaJust, JoinStyle and CapStyle, and 0, which is not a table value, for the rest.
    int hostFallback;
    // Both directions are wrapped as int to int, so rows with different enum types fit one vector.
    std::function<int(int)> toHost;
    std::function<int(int)> toPub;
};

std::vector<Pair> pairs()
{
    return {
        {"ParaJust", {100, 110, 120, 200, 210, 220, 300}, 100,
         [](int v) { return (int)__pubParaJustToIntParaJust(ParagraphJustification(v)); },
         [](int v) { return (int)__intParaJustToPubParaJust(ATE::ParagraphJustification(v)); }},
        {"TextOrient", {100, 110}, 0,
         [](int v) { return (int)__pubTextOrientToIntTextOrient(TextOrientation(v)); },
         [](int v) { return (int)__intTextOrientToPubTextOrient(AITextOrientation(v)); }},
        {"Leading", {10, 20}, 0, [](int v) { return (int)__pubLeadingToIntLeading(LeadingType(v)); },
         [](int v) { return (int)__intLeadingToPubLeading(ATE::LeadingType(v)); }},
        {"KernType", {10, 20, 30, 40}, 0, [](int v) { return (int)__pubKernTypeToIntKernType(AutoKernType(v)); },
         [](int v) { return (int)__intKernTypeToPubKernType(ATE::AutoKernType(v)); }},
        {"ComposerEngine", {10, 20}, 0,
         [](int v) { return (int)__pubComposerEngineToIntComposerEngine(ComposerEngine(v)); },
         [](int v) { return (int)__intComposerEngineToPubComposerEngine(ATE::ComposerEngine(v)); }},
        {"JoinStyle", {100, 110, 120}, 100,
         [](int v) { return (int)__pubJoinStyleToIntJoinStyle(StrokeStyle::JoinStyle(v)); },
         [](int v) { return (int)__intJoinStyleToPubJoinStyle(ATE::LineJoinType(v)); }},
        {"CapStyle", {100, 110, 120}, 100,
         [](int v) { return (int)__pubCapStyleToIntCapStyle(StrokeStyle::CapStyle(v)); },
         [](int v) { return (int)__intCapStyleToPubCapStyle(ATE::LineCapType(v)); }},
        {"FigureStyle", {10, 20, 30, 40, 50}, 0,
         [](int v) { return (int)__pubFigureStyleToIntFigureStyle(FigureStyle(v)); },
         [](int v) { return (int)__intFigureStyleToPubFigureStyle(ATE::FigureStyle(v)); }},
        {"UnderlinePosition", {10, 20, 30}, 0,
         [](int v) { return (int)__pubUnderlinePositionToIntUnderlinePosition(UnderlinePosition(v)); },
         [](int v) { return (int)__intUnderlinePositionToPubUnderlinePosition(ATE::UnderlinePosition(v)); }},
        {"StrikethroughPosition", {10, 20, 30}, 0,
         [](int v) { return (int)__pubStrikethroughPositionToIntStrikethroughPosition(StrikethroughPosition(v)); },
         [](int v) {
             return (int)__intStrikethroughPositionToPubStrikethroughPosition(ATE::StrikethroughPosition(v));
         }},
        {"FontOTPosition", {10, 20, 30, 40, 50}, 0,
         [](int v) { return (int)__pubFontOTPositionToIntFontOTPosition(FontOpenTypePosition(v)); },
         [](int v) { return (int)__intFontOTPositionToPubFontOTPosition(ATE::FontOpenTypePositionOption(v)); }},
        {"FontBaseline", {10, 20, 30}, 0,
         [](int v) { return (int)__pubFontBaselineToIntFontBaseline(FontBaseline(v)); },
         [](int v) { return (int)__intFontBaselineToPubFontBaseline(ATE::FontBaselineOption(v)); }},
        {"FontCaps", {10, 20, 30, 40}, 0, [](int v) { return (int)__pubFontCapsToIntFontCaps(FontCapsType(v)); },
         [](int v) { return (int)__intFontCapsToPubFontCaps(ATE::FontCapsOption(v)); }},
    };
}

}  // namespace

TEST(TextConversions, EveryRowBothWaysAndTheFallbacks)
{
    std::vector<Pair> all = pairs();
    // A row added to or dropped from pairs() must change this count, so a silently missing row
    // fails here.
    ASSERT_EQ(13u, all.size());
    for (Pair const& p : all) {
        // For ParaJust n is 7, so the off-table probes below are 0, 105, 310 and -10, all giving
        // host 0. Host probes 7 and -1 both give the fallback 100.
        int n = (int)p.pub.size();
        for (int host = 0; host < n; ++host) {
            // Each public value must map to its own index, e.g. ParaJust 200 to host 3, and back
            // again.
            EXPECT_EQ(host, p.toHost(p.pub[host])) << p.name << " " << p.pub[host];
            EXPECT_EQ(p.pub[host], p.toPub(host)) << p.name << " " << host;
        }
        // Public values off the table (0, between steps, past the end) give host 0.
        for (int off : {0, p.pub[0] + 5, p.pub[n - 1] + 10, -10})
            EXPECT_EQ(0, p.toHost(off)) << p.name << " " << off;
        // Host values just past the table, and below it, give the fallback.
        EXPECT_EQ(p.hostFallback, p.toPub(n)) << p.name;
        // Negative host values take the fallback just as values past the end do.
        EXPECT_EQ(p.hostFallback, p.toPub(-1)) << p.name;
    }
}

TEST(TextConversions, NamedFallbacks)
{
    // 130 lies between the 120 and 200 steps, and 205 between 200 and 210. Both fall to host 0.
    EXPECT_EQ(ATE::kLeftJustify, __pubParaJustToIntParaJust(ParagraphJustification(130)));
    EXPECT_EQ(ATE::kLeftJustify, __pubParaJustToIntParaJust(ParagraphJustification(205)));
    // Host 7 is one past ParaJust's seven rows, so it gives the Left fallback.
    EXPECT_EQ(LeftParagraphJustification, __intParaJustToPubParaJust(ATE::ParagraphJustification(7)));
    EXPECT_EQ(FullLastLineFullParagraphJustification, __intParaJustToPubParaJust(ATE::kFullJustifyLastLineFull));
    EXPECT_EQ(kHorizontalTextOrientation, __pubTextOrientToIntTextOrient(TextOrientation(120)));
    // Host 2 is past the two orientations and gives public 0, which is not itself one of the
    // orientation values.
    EXPECT_EQ(TextOrientation(0), __intTextOrientToPubTextOrient(2));
    EXPECT_EQ(ATE::kDefaultFigureStyle, __pubFigureStyleToIntFigureStyle(FigureStyle(25)));
    // Host 3 is past the three join types and gives Miter, the 100 fallback. Host -1 for caps
    // likewise gives Butt.
    EXPECT_EQ(StrokeStyle::MiterJoinStyle, __intJoinStyleToPubJoinStyle(ATE::LineJoinType(3)));
    EXPECT_EQ(StrokeStyle::ButtCapStyle, __intCapStyleToPubCapStyle(ATE::LineCapType(-1)));
}
