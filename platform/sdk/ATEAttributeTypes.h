/*
 * Declares the text engine's attribute enumerations, each with a fixed 32-bit underlying type and
 * explicit values, together with opaque handle types for engine-side arrays, paints and style
 * iterators. The handles point at incomplete structs, so the plug-in can only hold them and pass
 * them back to engine calls; the language forbids reading through them.
 */
#pragma once
// The text engine's attribute enumerations: character and paragraph features, inspectors.
#include "platform/sdk/ATETypes.h"

namespace ATE {

// Each enum down to ComposerEngine is fixed to ASInt32, so it keeps a 32-bit size whatever values
// it holds, and counts up from zero without gaps.
enum FontCapsOption : ASInt32 { kFontNormalCaps = 0, kFontSmallCaps = 1, kFontAllCaps = 2, kFontAllSmallCaps = 3 };
enum FontBaselineOption : ASInt32 { kFontNormalBaseline = 0, kFontFauxedSuperScript = 1, kFontFauxedSubScript = 2 };
enum FontOpenTypePositionOption : ASInt32 { kFontOTNormalPosition = 0, kFontOTSuperscriptPosition = 1,
                                  kFontOTSubscriptPosition = 2, kFontOTNumeratorPosition = 3,
                                  kFontOTDenominatorPosition = 4 };
enum StrikethroughPosition : ASInt32 { kStrikethroughOff = 0, kStrikethroughAlongXHeight = 1, kStrikethroughAlongEMBox = 2 };
enum UnderlinePosition : ASInt32 { kUnderlineOff = 0, kUnderlineOn_RightInVertical = 1, kUnderlineOn_LeftInVertical = 2 };
enum FigureStyle : ASInt32 { kDefaultFigureStyle = 0, kTabularLining = 1, kProportionalOldStyle = 2, kProportionalLining = 3,
                   kTabularOldStyle = 4 };
enum LineCapType : ASInt32 { kButtCap = 0, kRoundCap = 1, kSquareCap = 2 };
enum LineJoinType : ASInt32 { kMiterJoin = 0, kRoundJoin = 1, kBevelJoin = 2 };
enum ParagraphJustification : ASInt32 { kLeftJustify = 0, kRightJustify = 1, kCenterJustify = 2, kFullJustifyLastLineLeft = 3,
                              kFullJustifyLastLineRight = 4, kFullJustifyLastLineCenter = 5,
                              kFullJustifyLastLineFull = 6 };
enum LeadingType : ASInt32 { kRomanLeadingType = 0, kJapaneseLeadingType = 1 };
enum ComposerEngine : ASInt32 { kLatinCJKComposer = 0, kOptycaComposer = 1 };
// A language code; the engine knows 0 to 48.
enum Language : ASInt32 { kFirstLanguage = 0, kLastLanguage = 48 };

}  // namespace ATE

namespace ATE {

// These structs are incomplete: the plug-in only ever holds pointers to them, so their layout
// stays the engine's own.
struct _ApplicationPaint;
struct _ArrayReal;
struct _ArrayBool;
struct _ArrayInteger;
struct _ArrayFontRef;
struct _ArrayApplicationPaintRef;
struct _ArrayArrayReal;
struct _ArrayFontCapsOption;
struct _ArrayFontBaselineOption;
struct _ArrayFontOpenTypePositionOption;
struct _ArrayStrikethroughPosition;
struct _ArrayUnderlinePosition;
struct _ArrayFigureStyle;
struct _ArrayLineCapType;
struct _ArrayLineJoinType;
struct _ArrayParagraphJustification;
struct _ArrayLeadingType;
struct _ArrayComposerEngine;
struct _CharStylesIterator;
struct _ParaStylesIterator;

// Each Ref typedef is a pointer alias to the matching struct above, so handles of different kinds
// cannot be mixed without a cast.
typedef _ApplicationPaint* ApplicationPaintRef;
typedef _ArrayReal* ArrayRealRef;
typedef _ArrayBool* ArrayBoolRef;
typedef _ArrayInteger* ArrayIntegerRef;
typedef _ArrayFontRef* ArrayFontRefRef;
typedef _ArrayApplicationPaintRef* ArrayApplicationPaintRefRef;
typedef _ArrayArrayReal* ArrayArrayRealRef;
typedef _ArrayFontCapsOption* ArrayFontCapsOptionRef;
typedef _ArrayFontBaselineOption* ArrayFontBaselineOptionRef;
typedef _ArrayFontOpenTypePositionOption* ArrayFontOpenTypePositionOptionRef;
typedef _ArrayStrikethroughPosition* ArrayStrikethroughPositionRef;
typedef _ArrayUnderlinePosition* ArrayUnderlinePositionRef;
typedef _ArrayFigureStyle* ArrayFigureStyleRef;
typedef _ArrayLineCapType* ArrayLineCapTypeRef;
typedef _ArrayLineJoinType* ArrayLineJoinTypeRef;
typedef _ArrayParagraphJustification* ArrayParagraphJustificationRef;
typedef _ArrayLeadingType* ArrayLeadingTypeRef;
typedef _ArrayComposerEngine* ArrayComposerEngineRef;
// The iterator handles over character and paragraph styles are opaque in the same way as the array
// handles.
typedef _CharStylesIterator* CharStylesIteratorRef;
typedef _ParaStylesIterator* ParaStylesIteratorRef;

}  // namespace ATE
