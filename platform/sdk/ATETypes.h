/*
 * Declares the plug-in's side of the text engine: a 32-bit error type with its codes, a one-byte
 * boolean, opaque handle types for stories, ranges, frames, styles, fonts, iterators and arrays,
 * the engine's enumerations, and the exception a wrapper raises. Each Ref typedef points to a
 * struct that is declared but never defined here, so plug-in code can only pass such handles back
 * to the engine's suites and can never look inside them. Throw_ATE_Exception is declared never to
 * return, and it is where an error code leaves normal control flow.
 */
#pragma once
// The text engine's reference types, enumerations and error type as the plug-in sees them. A
// reference is an opaque, counted host object: whoever is handed one owns one count of it.
#include "platform/sdk/SPTypes.h"
#include "platform/sdk/AITypes.h"

namespace ATE {

// Each engine call answers an ATEErr. Zero (kNoError) means success, and any other value is an
// error code.
typedef ASInt32 ATEErr;
typedef unsigned char ATEBool8;

// Apart from zero, these are small integers, unlike the host's four-character SP error codes.
enum : ATEErr { kNoError = 0, kBadParameter = 1, kOutOfMemory = 2, kOutOfRange = 3, kNullPointer = 4,
                kInternalError = 5, kMissingSuite = 6 };

// These are incomplete types only. Each one gives its Ref typedef below a distinct pointer type,
// so passing, say, a StoryRef where a TextRangeRef is expected fails to compile.
struct _Stories;
struct _Story;
struct _TextRange;
struct _TextRanges;
struct _TextFrame;
struct _Paragraph;
struct _TextLine;
struct _GlyphRun;
struct _WordsIterator;
struct _ParagraphsIterator;
struct _TextRunsIterator;
struct _TextFramesIterator;
struct _TextLinesIterator;
struct _TabStop;
struct _TabStops;
struct _CharFeatures;
struct _ParaFeatures;
struct _CharInspector;
struct _ParaInspector;
struct _CharStyle;
struct _CharStyles;
struct _ParaStyle;
struct _ParaStyles;
struct _Font;
struct _DocumentTextResources;
struct _TabStopsIterator;
struct _GlyphRunsIterator;
struct _ArrayGlyphID;
struct _ArrayRealPoint;
struct _ArrayLine;

typedef _Stories* StoriesRef;
typedef _Story* StoryRef;
typedef _TextRange* TextRangeRef;
typedef _TextRanges* TextRangesRef;
typedef _TextFrame* TextFrameRef;
typedef _Paragraph* ParagraphRef;
typedef _TextLine* TextLineRef;
typedef _GlyphRun* GlyphRunRef;
typedef _WordsIterator* WordsIteratorRef;
typedef _ParagraphsIterator* ParagraphsIteratorRef;
typedef _TextRunsIterator* TextRunsIteratorRef;
typedef _TextFramesIterator* TextFramesIteratorRef;
typedef _TextLinesIterator* TextLinesIteratorRef;
typedef _TabStop* TabStopRef;
typedef _TabStops* TabStopsRef;
typedef _CharFeatures* CharFeaturesRef;
typedef _ParaFeatures* ParaFeaturesRef;
typedef _CharInspector* CharInspectorRef;
typedef _ParaInspector* ParaInspectorRef;
typedef _CharStyle* CharStyleRef;
typedef _CharStyles* CharStylesRef;
typedef _ParaStyle* ParaStyleRef;
typedef _ParaStyles* ParaStylesRef;
typedef _Font* FontRef;
typedef _DocumentTextResources* DocumentTextResourcesRef;
typedef _TabStopsIterator* TabStopsIteratorRef;
typedef _GlyphRunsIterator* GlyphRunsIteratorRef;
typedef _ArrayGlyphID* ArrayGlyphIDRef;
typedef _ArrayRealPoint* ArrayRealPointRef;
typedef _ArrayLine* ArrayLineRef;

enum CaseChangeType { kAllUpperCase = 0, kAllLowerCase = 1, kTitleCase = 2, kSentenceCase = 3 };
// AutoKernType and GlyphOrientation are fixed to ASInt32, so their size is always 32 bits. The
// other enumerations leave the underlying type to the compiler.
enum AutoKernType : ASInt32 { kNoAutoKern = 0, kMetricKern = 1, kOpticalKern = 2, kMetricRomanOnlyKern = 3 };
enum CollapseDirection { CollapseEnd = 0, CollapseStart = 1 };
enum LineOrientation { kHorizontal = 0, kVerticalLeftToRight = 1, kVerticalRightToLeft = 2 };
enum FrameType { kPointTextFrame = 0, kInPathTextFrame = 1, kOnPathTextFrame = 2 };
// Direction is the only enumeration here with a negative value: kBackward is -1.
enum Direction { kBackward = -1, kForward = 1 };
enum GlyphOrientation : ASInt32 { kHorizontalGlyphs = 0, kVerticalGlyphs = 1, kHorizontalRotatedGlyphs = 2,
                                 kVerticalUprightRomanGlyphs = 3 };
enum TabType { kLeftTabType = 0, kCenterTabType = 1, kRightTabType = 2, kDecimalTabType = 3 };

// What a wrapper throws when the engine answers an error, or when the suite it needs is missing
// (kMissingSuite).
class Exception {
public:
    // The constructor is explicit, so a bare ATEErr never converts to an Exception implicitly.
    explicit Exception(ATEErr e) : error(e) {}
    virtual ~Exception() {}
    // This member is public so a catch block can read the engine's code directly.
    ATEErr error;
};

// Because it is [[noreturn]], callers such as the wrapper helpers may return their result after
// the check without another branch for the error case.
[[noreturn]] void Throw_ATE_Exception(ATEErr error);

}  // namespace ATE
