/*
 * Translates the public text and stroke enumerations to and from the text engine's. Each pair of
 * functions shares one table of public values whose positions are the host values, so the
 * public-to-host direction is a linear search and the reverse is an index. A macro stamps out the
 * twelve pairs from those tables. Case change converts in the public-to-host direction only: it is
 * a switch that reports whether a host value exists.
 */
#include "framework/core/vocabulary/TextConversions.h"

#include <cstddef>
#include <cstdint>

namespace nuv {
namespace core {

namespace {

// One table per pair: public values in order, the host's being their index.
template <size_t N>
int32_t toHost(int32_t pub, const int32_t (&table)[N])
{
    // The position of the first matching entry is the host value. For example, OpticalAutoKernType
    // sits at index 2 of kKern, so its host value is 2.
    for (size_t i = 0; i < N; ++i)
        if (table[i] == pub)
            return (int32_t)i;
    // With no match the host value is 0, and converting that back yields table[0], the first row's
    // public value.
    return 0;
}

template <size_t N>
int32_t toPublic(int32_t host, const int32_t (&table)[N], int32_t fallback)
{
    // Negative or too-large host values give fallback. For example, host 5 against kCap, which has
    // three rows, gives StrokeStyle::ButtCapStyle.
    return host >= 0 && (size_t)host < N ? table[host] : fallback;
}

// The order of each table is the mapping itself: reordering or inserting a row changes the host
// value of every later entry.
const int32_t kKern[] = {NoAutoKernType, MetricAutoKernType, OpticalAutoKernType, MetricRomanOnlyAutoKernType};
const int32_t kJust[] = {LeftParagraphJustification, RightParagraphJustification, CenterParagraphJustification,
                         FullLastLineLeftParagraphJustification, FullLastLineRightParagraphJustification,
                         FullLastLineCenterParagraphJustification, FullLastLineFullParagraphJustification};
const int32_t kLeading[] = {RomanLeadingType, JapaneseLeadingType};
const int32_t kComposer[] = {LatinCJKComposerEngine, OptycaComposerEngine};
const int32_t kJoin[] = {StrokeStyle::MiterJoinStyle, StrokeStyle::RoundJoinStyle, StrokeStyle::BevelJoinStyle};
const int32_t kCap[] = {StrokeStyle::ButtCapStyle, StrokeStyle::RoundCapStyle, StrokeStyle::ProjectingCapStyle};
const int32_t kFigure[] = {DefaultFigureStyle, TabularLiningFigureStyle, ProportionalOldStyleFigureStyle,
                           ProportionalLiningFigureStyle, TabularOldStyleFigureStyle};
const int32_t kUnderline[] = {OffUnderlinePosition, RightInVerticalUnderlinePosition, LeftInVerticalUnderlinePosition};
const int32_t kStrike[] = {OffStrikethroughPosition, XHeightStrikethroughPosition, EMBoxStrikethroughPosition};
const int32_t kOTPosition[] = {NormalFontOpenTypePosition, SuperscriptFontOpenTypePosition,
                               SubscriptFontOpenTypePosition, NumeratorFontOpenTypePosition,
                               DenominatorFontOpenTypePosition};
const int32_t kBaseline[] = {NormalFontBaseline, SuperscriptFontBaseline, SubscriptFontBaseline};
const int32_t kCaps[] = {NormalFontCapsType, SmallCapsFontCapsType, AllCapsFontCapsType, AllSmallCapsFontCapsType};

}  // namespace

// Both directions cast through int32_t, so every enumeration used here must fit that type.
// fallback only affects the host-to-public direction.
#define NUV_TEXT_PAIR(pubFn, intFn, Pub, Host, table, fallback)                      \
    Host pubFn(Pub value) { return Host(toHost((int32_t)value, table)); }             \
    Pub intFn(Host value) { return Pub(toPublic((int32_t)value, table, (fallback))); }

// Where fallback is 0, an unknown host value gives the public enumeration's 0, whether or not that
// names an enumerator.
NUV_TEXT_PAIR(__pubKernTypeToIntKernType, __intKernTypeToPubKernType, AutoKernType, ATE::AutoKernType, kKern, 0)
NUV_TEXT_PAIR(__pubParaJustToIntParaJust, __intParaJustToPubParaJust, ParagraphJustification,
              ATE::ParagraphJustification, kJust, LeftParagraphJustification)
NUV_TEXT_PAIR(__pubLeadingToIntLeading, __intLeadingToPubLeading, LeadingType, ATE::LeadingType, kLeading, 0)
NUV_TEXT_PAIR(__pubComposerEngineToIntComposerEngine, __intComposerEngineToPubComposerEngine, ComposerEngine,
              ATE::ComposerEngine, kComposer, 0)
NUV_TEXT_PAIR(__pubJoinStyleToIntJoinStyle, __intJoinStyleToPubJoinStyle, StrokeStyle::JoinStyle, ATE::LineJoinType,
              kJoin, StrokeStyle::MiterJoinStyle)
NUV_TEXT_PAIR(__pubCapStyleToIntCapStyle, __intCapStyleToPubCapStyle, StrokeStyle::CapStyle, ATE::LineCapType, kCap,
              StrokeStyle::ButtCapStyle)
NUV_TEXT_PAIR(__pubFigureStyleToIntFigureStyle, __intFigureStyleToPubFigureStyle, FigureStyle, ATE::FigureStyle,
              kFigure, 0)
NUV_TEXT_PAIR(__pubUnderlinePositionToIntUnderlinePosition, __intUnderlinePositionToPubUnderlinePosition,
              UnderlinePosition, ATE::UnderlinePosition, kUnderline, 0)
NUV_TEXT_PAIR(__pubStrikethroughPositionToIntStrikethroughPosition,
              __intStrikethroughPositionToPubStrikethroughPosition, StrikethroughPosition, ATE::StrikethroughPosition,
              kStrike, 0)
NUV_TEXT_PAIR(__pubFontOTPositionToIntFontOTPosition, __intFontOTPositionToPubFontOTPosition, FontOpenTypePosition,
              ATE::FontOpenTypePositionOption, kOTPosition, 0)
NUV_TEXT_PAIR(__pubFontBaselineToIntFontBaseline, __intFontBaselineToPubFontBaseline, FontBaseline,
              ATE::FontBaselineOption, kBaseline, 0)
NUV_TEXT_PAIR(__pubFontCapsToIntFontCaps, __intFontCapsToPubFontCaps, FontCapsType, ATE::FontCapsOption, kCaps, 0)

#undef NUV_TEXT_PAIR

bool __pubCaseChangeToIntCaseChange(CaseChangeType type, ATE::CaseChangeType& host)
{
    // host is written only for the four listed types.
    switch (type) {
    case UpperCaseChangeType: host = ATE::kAllUpperCase; return true;
    case LowerCaseChangeType: host = ATE::kAllLowerCase; return true;
    case TitleCaseChangeType: host = ATE::kTitleCase; return true;
    case SentenceCaseChangeType: host = ATE::kSentenceCase; return true;
    }
    // Any other value leaves host untouched and reports false.
    return false;
}

}  // namespace core
}  // namespace nuv
