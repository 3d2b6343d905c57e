#pragma once
// The text engine's suites as the plug-in sees them. Functions are added as the framework
// comes to call them.
#include "platform/sdk/SPTypes.h"

namespace ATE {

struct ApplicationPaintSuite {
};
struct ApplicationTextResourcesSuite {
};
struct ArrayApplicationPaintRefSuite {
};
struct ArrayArrayRealSuite {
};
struct ArrayAutoKernTypeSuite {
};
struct ArrayBaselineDirectionSuite {
};
struct ArrayBoolSuite {
};
struct ArrayBurasagariTypeSuite {
};
struct ArrayFigureStyleSuite {
};
struct ArrayFontBaselineOptionSuite {
};
struct ArrayFontCapsOptionSuite {
};
struct ArrayFontOpenTypePositionOptionSuite {
};
struct ArrayFontRefSuite {
};
struct ArrayGlyphIDSuite {
};
struct ArrayIntegerSuite {
};
struct ArrayKinsokuRefSuite {
};
struct ArrayLanguageSuite {
};
struct ArrayLeadingTypeSuite {
};
struct ArrayLineCapTypeSuite {
};
struct ArrayLineJoinTypeSuite {
};
struct ArrayMojiKumiRefSuite {
};
struct ArrayMojiKumiSetRefSuite {
};
struct ArrayParagraphJustificationSuite {
};
struct ArrayPreferredKinsokuOrderSuite {
};
struct ArrayRealSuite {
};
struct ArrayRealMatrixSuite {
};
struct ArrayRealPointSuite {
};
struct ArrayStrikethroughPositionSuite {
};
struct ArrayStyleRunAlignmentSuite {
};
struct ArrayTabStopsRefSuite {
};
struct ArrayUnderlinePositionSuite {
};
struct ArrayWariChuJustificationSuite {
};
struct CharFeaturesSuite {
};
struct CharInspectorSuite {
};
struct CharStyleSuite {
};
struct CharStylesSuite {
};
struct CharStylesIteratorSuite {
};
struct CompFontSuite {
};
struct CompFontClassSuite {
};
struct CompFontClassSetSuite {
};
struct CompFontComponentSuite {
};
struct CompFontSetSuite {
};
struct DocumentTextResourcesSuite {
};
struct FindSuite {
};
struct FontSuite {
};
struct GlyphSuite {
};
struct GlyphRunSuite {
};
struct GlyphRunsIteratorSuite {
};
struct GlyphsSuite {
};
struct GlyphsIteratorSuite {
};
struct KinsokuSuite {
};
struct KinsokuSetSuite {
};
struct MojiKumiSuite {
};
struct MojiKumiSetSuite {
};
struct ParaFeaturesSuite {
};
struct ParaInspectorSuite {
};
struct ParaStyleSuite {
};
struct ParaStylesSuite {
};
struct ParaStylesIteratorSuite {
};
struct ParagraphSuite {
};
struct ParagraphsIteratorSuite {
};
struct SpellSuite {
};
struct StoriesSuite {
};
struct StorySuite {
};
struct TabStopSuite {
};
struct TabStopsSuite {
};
struct TabStopsIteratorSuite {
};
struct TextFrameSuite {
};
struct TextFramesIteratorSuite {
};
struct TextLineSuite {
};
struct TextLinesIteratorSuite {
};
struct TextRangeSuite {
};
struct TextRangesSuite {
};
struct TextRangesIteratorSuite {
};
struct TextResourcesSuite {
};
struct TextRunsIteratorSuite {
};
struct VersionInfoSuite {
};
struct WordsIteratorSuite {
};
struct ArrayComposerEngineSuite {
};
struct ArrayDiacVPosSuite {
};
struct ArrayDigitSetSuite {
};
struct ArrayDirOverrideSuite {
};
struct ArrayJustificationMethodSuite {
};
struct ArrayKashidasSuite {
};
struct ArrayLineSuite {
};
struct ArrayParagraphDirectionSuite {
};
struct ArrayKashidaWidthSuite {
};

}  // namespace ATE
