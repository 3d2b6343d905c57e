/*
 * Gathers every suite header and lists the host's suites as X-macros. Any macro X(global,
 * hostName, version) that a user defines can expand NUV_HOST_SUITES(X) or NUV_ATE_SUITES(X), and
 * each entry then becomes one use of X. Because of this, anything generated per suite comes from a
 * single list, and adding or removing a suite means editing only that list plus the include above.
 */
#pragma once
// Every suite the host offers the plug-in: X(global name, host name, version). The suite type is
// the global name followed by "Suite" (in namespace ATE for the text engine's suites).
#include "platform/sdk/AIATETextUtilSuite.h"
#include "platform/sdk/AIAnnotatorDrawerSuite.h"
#include "platform/sdk/AIAnnotatorSuite.h"
#include "platform/sdk/AIArraySuite.h"
#include "platform/sdk/AIArtStyleParserSuite.h"
#include "platform/sdk/AIArtStyleSuite.h"
#include "platform/sdk/AIArtSuite.h"
#include "platform/sdk/AIArtboardRangeSuite.h"
#include "platform/sdk/AIArtboardSuite.h"
#include "platform/sdk/AIBlendStyleSuite.h"
#include "platform/sdk/AIColorConversionSuite.h"
#include "platform/sdk/AIAppContextSuite.h"
#include "platform/sdk/AIControlBarSuite.h"
#include "platform/sdk/AICursorSnapSuite.h"
#include "platform/sdk/AICustomColorSuite.h"
#include "platform/sdk/AIDataFilterSuite.h"
#include "platform/sdk/AIDictionaryIteratorSuite.h"
#include "platform/sdk/AIDictionarySuite.h"
#include "platform/sdk/AIDocumentListSuite.h"
#include "platform/sdk/AIDocumentSuite.h"
#include "platform/sdk/AIDocumentViewSuite.h"
#include "platform/sdk/AIEntrySuite.h"
#include "platform/sdk/AIExpandSuite.h"
#include "platform/sdk/AIFileFormatSuite.h"
#include "platform/sdk/AIFilePathSuite.h"
#include "platform/sdk/AIFoldersSuite.h"
#include "platform/sdk/AIFontSuite.h"
#include "platform/sdk/AIGradientSuite.h"
#include "platform/sdk/AIGridSuite.h"
#include "platform/sdk/AIGroupSuite.h"
#include "platform/sdk/AIIsolationModeSuite.h"
#include "platform/sdk/AILayerSuite.h"
#include "platform/sdk/AILiveEffectSuite.h"
#include "platform/sdk/AIMaskSuite.h"
#include "platform/sdk/AIMatchingArtSuite.h"
#include "platform/sdk/AIMdMemorySuite.h"
#include "platform/sdk/AIMenuSuite.h"
#include "platform/sdk/AIMeshSuite.h"
#include "platform/sdk/AINotifierSuite.h"
#include "platform/sdk/AIPaintStyleSuite.h"
#include "platform/sdk/AIPanelFlyoutMenuSuite.h"
#include "platform/sdk/AIPanelSuite.h"
#include "platform/sdk/AIPathStyleSuite.h"
#include "platform/sdk/AIPathSuite.h"
#include "platform/sdk/AIPatternSuite.h"
#include "platform/sdk/AIPlacedSuite.h"
#include "platform/sdk/AIPluginGroupSuite.h"
#include "platform/sdk/AIPluginSuite.h"
#include "platform/sdk/AIPreferenceSuite.h"
#include "platform/sdk/AIRasterSuite.h"
#include "platform/sdk/AIRealBezierSuite.h"
#include "platform/sdk/AIRuntimeSuite.h"
#include "platform/sdk/AIStringFormatUtilsSuite.h"
#include "platform/sdk/AISymbolSuite.h"
#include "platform/sdk/AITextFrameSuite.h"
#include "platform/sdk/AITimerSuite.h"
#include "platform/sdk/AIToolSuite.h"
#include "platform/sdk/AIToolboxSuite.h"
#include "platform/sdk/AITransformArtSuite.h"
#include "platform/sdk/AIUIDPoolSuite.h"
#include "platform/sdk/AIUIDSuite.h"
#include "platform/sdk/AIUIDUtilsSuite.h"
#include "platform/sdk/AIUIDREFSuite.h"
#include "platform/sdk/AIURLSuite.h"
#include "platform/sdk/AIUndoSuite.h"
#include "platform/sdk/AIUnicodeStringSuite.h"
#include "platform/sdk/AIUIThemeSuite.h"
#include "platform/sdk/AIUserSuite.h"
#include "platform/sdk/AIATEPaintSuite.h"
#include "platform/sdk/SPAccessSuite.h"
#include "platform/sdk/SPBlocksSuite.h"
#include "platform/sdk/SPInterfaceSuite.h"
#include "platform/sdk/SPPluginsSuite.h"
#include "platform/sdk/SPSuitesSuite.h"
#include "platform/sdk/ATESuites.h"

// Each entry gives the global name (the suite type is that name followed by Suite), the host's
// registered name, and the version. Host names cannot be derived from global names: AIAppContext
// is registered as "AI Context Suite", AIUITheme as "AI User Interface Theme Suite",
// AIIsolationMode has no trailing "Suite", and AIATEPaint is "AIATE Paint Suite". The SP entries
// repeat the names and versions from kSPAccessSuite and its siblings, so the two places must stay
// equal. Every line but the last ends in a backslash, so an entry appended after SPSuites needs
// one added to the line before it.
#define NUV_HOST_SUITES(X) \
    X(AIATETextUtil, "AI ATE Text Util Suite", 1003) \
    X(AIAnnotatorDrawer, "AI Annotator Drawer Suite", 1004) \
    X(AIAnnotator, "AI Annotator Suite", 1005) \
    X(AIArray, "AI Array Suite", 1005) \
    X(AIArtStyleParser, "AI Art Style Parser Suite", 1007) \
    X(AIArtStyle, "AI Art Style Suite", 1006) \
    X(AIArt, "AI Art Suite", 1016) \
    X(AIArtboardRange, "AI Artboard Range Suite", 1002) \
    X(AIArtboard, "AI Artboard Suite", 1002) \
    X(AIBlendStyle, "AI Blend Style Suite", 1004) \
    X(AIColorConversion, "AI Color Conversion Suite", 1009) \
    X(AIAppContext, "AI Context Suite", 1006) \
    X(AIControlBar, "AI Control Bar Suite", 1001) \
    X(AICursorSnap, "AI Cursor Snap Suite", 1004) \
    X(AICustomColor, "AI Custom Color Suite", 1007) \
    X(AIDataFilter, "AI Data Filter Suite", 1007) \
    X(AIDictionaryIterator, "AI Dictionary Iterator Suite", 1002) \
    X(AIDictionary, "AI Dictionary Suite", 1007) \
    X(AIDocumentList, "AI Document List Suite", 1007) \
    X(AIDocument, "AI Document Suite", 1013) \
    X(AIDocumentView, "AI Document View Suite", 1011) \
    X(AIEntry, "AI Entry Suite", 1006) \
    X(AIExpand, "AI Expand Suite", 1003) \
    X(AIFileFormat, "AI File Format Suite", 1012) \
    X(AIFilePath, "AI File Path Suite", 1003) \
    X(AIFolders, "AI Folders Suite", 1004) \
    X(AIFont, "AI Font Suite", 1005) \
    X(AIGradient, "AI Gradient Suite", 1008) \
    X(AIGrid, "AI Grid Suite", 1004) \
    X(AIGroup, "AI Group Suite", 1004) \
    X(AIIsolationMode, "AI Isolation Mode", 1003) \
    X(AILayer, "AI Layer Suite", 1012) \
    X(AILiveEffect, "AI Live Effect Suite", 1005) \
    X(AIMask, "AI Mask Suite", 1004) \
    X(AIMatchingArt, "AI Matching Art Suite", 1006) \
    X(AIMdMemory, "AI MdMemory Suite", 1002) \
    X(AIMenu, "AI Menu Suite", 1010) \
    X(AIMesh, "AI Mesh Suite", 1005) \
    X(AINotifier, "AI Notifier Suite", 1003) \
    X(AIPaintStyle, "AI Paint Style Suite", 1008) \
    X(AIPanelFlyoutMenu, "AI Panel Flyout Menu Suite", 1001) \
    X(AIPanel, "AI Panel Suite", 1001) \
    X(AIPathStyle, "AI Path Style Suite", 1012) \
    X(AIPath, "AI Path Suite", 1010) \
    X(AIPattern, "AI Pattern Suite", 1009) \
    X(AIPlaced, "AI Placed Suite", 1007) \
    X(AIPluginGroup, "AI Plugin Group Suite", 1005) \
    X(AIPlugin, "AI Plugin Suite", 1004) \
    X(AIPreference, "AI Preference Suite", 1005) \
    X(AIRaster, "AI Raster Suite", 1009) \
    X(AIRealBezier, "AI Real Bezier Suite", 1003) \
    X(AIRuntime, "AI Runtime Suite", 1011) \
    X(AIStringFormatUtils, "AI String Format Utils Suite", 1002) \
    X(AISymbol, "AI Symbol Suite", 1006) \
    X(AITextFrame, "AI Text Frame Suite", 1003) \
    X(AITimer, "AI Timer Suite", 1004) \
    X(AITool, "AI Tool Suite", 1012) \
    X(AIToolbox, "AI Toolbox Suite", 1005) \
    X(AITransformArt, "AI Transform Art Suite", 1002) \
    X(AIUIDPool, "AI UID Pool Suite", 1005) \
    X(AIUID, "AI UID Suite", 1007) \
    X(AIUIDUtils, "AI UID Utils Suite", 1008) \
    X(AIUIDREF, "AI UIDREF Suite", 1007) \
    X(AIURL, "AI URL Suite", 1002) \
    X(AIUndo, "AI Undo Suite", 1006) \
    X(AIUnicodeString, "AI Unicode String Suite", 1007) \
    X(AIUITheme, "AI User Interface Theme Suite", 1001) \
    X(AIUser, "AI User Suite", 1010) \
    X(AIATEPaint, "AIATE Paint Suite", 1002) \
    X(SPAccess, "SP Access Suite", 3) \
    X(SPBlocks, "SP Blocks Suite", 2) \
    X(SPInterface, "SP Interface Suite", 2) \
    X(SPPlugins, "SP Plug-ins Suite", 5) \
    X(SPSuites, "SP Suites Suite", 2)

// The text engine's suites, in the order they are acquired together.
#define NUV_ATE_SUITES(X) \
    X(ApplicationPaint, "ATE ApplicationPaint Suite", 1) \
    X(ApplicationTextResources, "ATE ApplicationTextResources Suite", 1) \
    X(ArrayApplicationPaintRef, "ATE ArrayApplicationPaintRef Suite", 1) \
    X(ArrayArrayReal, "ATE ArrayArrayReal Suite", 1) \
    X(ArrayAutoKernType, "ATE ArrayAutoKernType Suite", 1) \
    X(ArrayBaselineDirection, "ATE ArrayBaselineDirection Suite", 1) \
    X(ArrayBool, "ATE ArrayBool Suite", 1) \
    X(ArrayBurasagariType, "ATE ArrayBurasagariType Suite", 1) \
    X(ArrayFigureStyle, "ATE ArrayFigureStyle Suite", 1) \
    X(ArrayFontBaselineOption, "ATE ArrayFontBaselineOption Suite", 1) \
    X(ArrayFontCapsOption, "ATE ArrayFontCapsOption Suite", 1) \
    X(ArrayFontOpenTypePositionOption, "ATE ArrayFontOpenTypePositionOption Suite", 1) \
    X(ArrayFontRef, "ATE ArrayFontRef Suite", 1) \
    X(ArrayGlyphID, "ATE ArrayGlyphID Suite", 1) \
    X(ArrayInteger, "ATE ArrayInteger Suite", 1) \
    X(ArrayKinsokuRef, "ATE ArrayKinsokuRef Suite", 1) \
    X(ArrayLanguage, "ATE ArrayLanguage Suite", 1) \
    X(ArrayLeadingType, "ATE ArrayLeadingType Suite", 1) \
    X(ArrayLineCapType, "ATE ArrayLineCapType Suite", 1) \
    X(ArrayLineJoinType, "ATE ArrayLineJoinType Suite", 1) \
    X(ArrayMojiKumiRef, "ATE ArrayMojiKumiRef Suite", 1) \
    X(ArrayMojiKumiSetRef, "ATE ArrayMojiKumiSetRef Suite", 1) \
    X(ArrayParagraphJustification, "ATE ArrayParagraphJustification Suite", 1) \
    X(ArrayPreferredKinsokuOrder, "ATE ArrayPreferredKinsokuOrder Suite", 1) \
    X(ArrayReal, "ATE ArrayReal Suite", 1) \
    X(ArrayRealMatrix, "ATE ArrayRealMatrix Suite", 1) \
    X(ArrayRealPoint, "ATE ArrayRealPoint Suite", 1) \
    X(ArrayStrikethroughPosition, "ATE ArrayStrikethroughPosition Suite", 1) \
    X(ArrayStyleRunAlignment, "ATE ArrayStyleRunAlignment Suite", 1) \
    X(ArrayTabStopsRef, "ATE ArrayTabStopsRef Suite", 1) \
    X(ArrayUnderlinePosition, "ATE ArrayUnderlinePosition Suite", 1) \
    X(ArrayWariChuJustification, "ATE ArrayWariChuJustification Suite", 1) \
    X(CharFeatures, "ATE CharFeatures Suite", 101) \
    X(CharInspector, "ATE CharInspector Suite", 101) \
    X(CharStyle, "ATE CharStyle Suite", 1) \
    X(CharStyles, "ATE CharStyles Suite", 1) \
    X(CharStylesIterator, "ATE CharStylesIterator Suite", 1) \
    X(CompFont, "ATE CompFont Suite", 1) \
    X(CompFontClass, "ATE CompFontClass Suite", 1) \
    X(CompFontClassSet, "ATE CompFontClassSet Suite", 1) \
    X(CompFontComponent, "ATE CompFontComponent Suite", 1) \
    X(CompFontSet, "ATE CompFontSet Suite", 1) \
    X(DocumentTextResources, "ATE DocumentTextResources Suite", 101) \
    X(Find, "ATE Find Suite", 101) \
    X(Font, "ATE Font Suite", 1) \
    X(Glyph, "ATE Glyph Suite", 1) \
    X(GlyphRun, "ATE GlyphRun Suite", 1) \
    X(GlyphRunsIterator, "ATE GlyphRunsIterator Suite", 1) \
    X(Glyphs, "ATE Glyphs Suite", 1) \
    X(GlyphsIterator, "ATE GlyphsIterator Suite", 1) \
    X(Kinsoku, "ATE Kinsoku Suite", 1) \
    X(KinsokuSet, "ATE KinsokuSet Suite", 1) \
    X(MojiKumi, "ATE MojiKumi Suite", 1) \
    X(MojiKumiSet, "ATE MojiKumiSet Suite", 1) \
    X(ParaFeatures, "ATE ParaFeatures Suite", 101) \
    X(ParaInspector, "ATE ParaInspector Suite", 101) \
    X(ParaStyle, "ATE ParaStyle Suite", 1) \
    X(ParaStyles, "ATE ParaStyles Suite", 1) \
    X(ParaStylesIterator, "ATE ParaStylesIterator Suite", 1) \
    X(Paragraph, "ATE Paragraph Suite", 1) \
    X(ParagraphsIterator, "ATE ParagraphsIterator Suite", 1) \
    X(Spell, "ATE Spell Suite", 101) \
    X(Stories, "ATE Stories Suite", 1) \
    X(Story, "ATE Story Suite", 1) \
    X(TabStop, "ATE TabStop Suite", 1) \
    X(TabStops, "ATE TabStops Suite", 1) \
    X(TabStopsIterator, "ATE TabStopsIterator Suite", 1) \
    X(TextFrame, "ATE TextFrame Suite", 101) \
    X(TextFramesIterator, "ATE TextFramesIterator Suite", 1) \
    X(TextLine, "ATE TextLine Suite", 1) \
    X(TextLinesIterator, "ATE TextLinesIterator Suite", 1) \
    X(TextRange, "ATE TextRange Suite", 1) \
    X(TextRanges, "ATE TextRanges Suite", 1) \
    X(TextRangesIterator, "ATE TextRangesIterator Suite", 1) \
    X(TextResources, "ATE TextResources Suite", 1) \
    X(TextRunsIterator, "ATE TextRunsIterator Suite", 1) \
    X(VersionInfo, "ATE VersionInfo Suite", 1) \
    X(WordsIterator, "ATE WordsIterator Suite", 1) \
    X(ArrayComposerEngine, "ATE ArrayComposerEngine Suite", 1) \
    X(ArrayDiacVPos, "ATE ArrayDiacVPos Suite", 1) \
    X(ArrayDigitSet, "ATE ArrayDigitSet Suite", 1) \
    X(ArrayDirOverride, "ATE ArrayDirOverride Suite", 1) \
    X(ArrayJustificationMethod, "ATE ArrayJustificationMethod Suite", 1) \
    X(ArrayKashidas, "ATE ArrayKashidas Suite", 1) \
    X(ArrayLine, "ATE ArrayLine Suite", 1) \
    X(ArrayParagraphDirection, "ATE ArrayParagraphDirection Suite", 1) \
    X(ArrayKashidaWidth, "ATE ArrayKashidaWidth Suite", 1)
