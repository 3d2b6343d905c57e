/*
 * Declares one C struct of function pointers per text-engine kind, which the wrappers reach
 * through suite globals and call with the object's reference first and results through
 * out-pointers. Many suites are declared with no functions. A wrapper's method and the entry it
 * calls usually share a name, and the wrapper macros paste that name in, so renaming one side
 * breaks the other. Feature and inspector entries come from attribute-list macros, and further
 * array suites are stamped out by ATE_ARRAYS at the end.
 */
#pragma once
// The text engine's suites as the plug-in sees them. Functions are added as the framework
// comes to call them. Every function answers 0 or an error; a reference it hands out carries one
// count for the caller. Entries 0 and 1 of a counted kind add and drop a count, entry 3 (where
// there is one) makes a new object.
#include "platform/sdk/ATEAttributes.h"
#include "platform/sdk/ATETypes.h"

namespace ATE {

// Only counting is declared, so IApplicationPaint can be held and released but not read through
// this suite.
struct ApplicationPaintSuite {
    ATEErr (*AddRef)(ApplicationPaintRef paint);   // entry 0
    ATEErr (*Release)(ApplicationPaintRef paint);  // entry 1
};
// No functions yet: nothing can call through this suite until entries are declared.
struct ApplicationTextResourcesSuite {
};
struct ArrayAutoKernTypeSuite {
};
struct ArrayBaselineDirectionSuite {
};
struct ArrayBurasagariTypeSuite {
};
// Backs IArrayGlyphID; glyph IDs come back as plain ASInt32 values, so reading an item hands out
// no reference.
struct ArrayGlyphIDSuite {
    ATEErr (*AddRef)(ArrayGlyphIDRef array);   // entry 0
    ATEErr (*Release)(ArrayGlyphIDRef array);  // entry 1
    ATEErr (*GetSize)(ArrayGlyphIDRef array, ASInt32* size);
    ATEErr (*Item)(ArrayGlyphIDRef array, ASInt32 index, ASInt32* id);
};
struct ArrayKinsokuRefSuite {
};
struct ArrayLanguageSuite {
};
struct ArrayMojiKumiRefSuite {
};
struct ArrayMojiKumiSetRefSuite {
};
struct ArrayPreferredKinsokuOrderSuite {
};
struct ArrayRealMatrixSuite {
};
// Backs IArrayRealPoint, whose points the wrapper returns by value.
struct ArrayRealPointSuite {
    ATEErr (*AddRef)(ArrayRealPointRef array);   // entry 0
    ATEErr (*Release)(ArrayRealPointRef array);  // entry 1
    ATEErr (*GetSize)(ArrayRealPointRef array, ASInt32* size);
    ATEErr (*Item)(ArrayRealPointRef array, ASInt32 index, ASRealPoint* point);
};
struct ArrayStyleRunAlignmentSuite {
};
struct ArrayTabStopsRefSuite {
};
struct ArrayWariChuJustificationSuite {
};
// Backs ICharFeatures; the attribute entries follow Initialize and are generated by
// ATE_CHAR_FEATURES_ENTRIES, so adding an attribute to that list adds an entry here.
struct CharFeaturesSuite {
    ATEErr (*AddRef)(CharFeaturesRef features);       // entry 0
    ATEErr (*Release)(CharFeaturesRef features);      // entry 1
    ATEErr (*Initialize)(CharFeaturesRef* features);  // entry 3: new features with nothing assigned
    ATE_CHAR_FEATURES_ENTRIES
};
// Inspector entries come from the inspector list expanded with ATE_CI_L, one group per listed
// attribute.
struct CharInspectorSuite {
    ATEErr (*AddRef)(CharInspectorRef inspector);       // entry 0
    ATEErr (*Release)(CharInspectorRef inspector);      // entry 1
    ATEErr (*Initialize)(CharInspectorRef* inspector);  // entry 3: a new, empty inspector
    ATE_CHAR_INSPECTOR_LISTS(ATE_CI_L)
};
// ParaStyleSuite below mirrors these ten entries with paragraph types.
struct CharStyleSuite {
    ATEErr (*AddRef)(CharStyleRef style);   // entry 0
    ATEErr (*Release)(CharStyleRef style);  // entry 1
    // The name read is bounded by limit, with written reporting how many units came back.
    ATEErr (*GetName)(CharStyleRef style, ASUnicode* name, ASInt32 limit, ASInt32* written);
    // SetName and SetParent report through done whether the change took, apart from the ATEErr
    // result.
    ATEErr (*SetName)(CharStyleRef style, const ASUnicode* name, ATEBool8* done);
    ATEErr (*HasParent)(CharStyleRef style, ATEBool8* has);
    // HasParent can be asked before GetParent, since a style need not have a parent.
    ATEErr (*GetParent)(CharStyleRef style, CharStyleRef* parent);
    ATEErr (*SetParent)(CharStyleRef style, CharStyleRef parent, ATEBool8* done);
    // GetFeatures hands out a counted features reference; SetFeatures and ReplaceOrAddFeatures
    // take one in with the same signature.
    ATEErr (*GetFeatures)(CharStyleRef style, CharFeaturesRef* features);
    ATEErr (*SetFeatures)(CharStyleRef style, CharFeaturesRef features);
    ATEErr (*ReplaceOrAddFeatures)(CharStyleRef style, CharFeaturesRef features);
};
// Backs ICharStyles, which ICharStylesIterator in ATEFeatures.h walks through
// CharStylesIteratorSuite.
struct CharStylesSuite {
    ATEErr (*AddRef)(CharStylesRef styles);   // entry 0
    ATEErr (*Release)(CharStylesRef styles);  // entry 1
    ATEErr (*GetSize)(CharStylesRef styles, ASInt32* size);
    ATEErr (*ShowAllStyles)(CharStylesRef styles);
    ATEErr (*ShowOnlyUnreferencedStyles)(CharStylesRef styles);
    ATEErr (*ShowOnlyStylesReferencedIn)(CharStylesRef styles, TextRangeRef range);
    ATEErr (*MoveStyleTo)(CharStylesRef styles, CharStyleRef style, ASInt32 position);
};
// Unlike the other iterator suites here, the style iterators have Previous as well as Next,
// matching the two-way wrapper in ATEFeatures.h.
struct CharStylesIteratorSuite {
    ATEErr (*AddRef)(CharStylesIteratorRef iterator);   // entry 0
    ATEErr (*Release)(CharStylesIteratorRef iterator);  // entry 1
    // entry 3: a new iterator at the first style (forward) or the last (backward).
    ATEErr (*Initialize)(CharStylesRef styles, Direction direction, CharStylesIteratorRef* iterator);
    // IsNotDone answers through an ATEBool8 out-parameter, which the iterator wrappers in
    // ATEIterators.cpp turn into bool by testing for nonzero.
    ATEErr (*IsNotDone)(CharStylesIteratorRef iterator, ATEBool8* notDone);
    ATEErr (*Next)(CharStylesIteratorRef iterator);
    ATEErr (*Previous)(CharStylesIteratorRef iterator);
    ATEErr (*Item)(CharStylesIteratorRef iterator, CharStyleRef* style);
};
// Empty like the suites above it; a wrapper for one of these kinds would first need its entries
// declared here.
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
// Counting only; document resources declare no other entries yet.
struct DocumentTextResourcesSuite {
    ATEErr (*AddRef)(DocumentTextResourcesRef resources);   // entry 0
    ATEErr (*Release)(DocumentTextResourcesRef resources);  // entry 1
};
struct FindSuite {
};
// Backs IFont, which glyph runs hand out through GetFlattenedFont; only counting is declared.
struct FontSuite {
    ATEErr (*AddRef)(FontRef font);   // entry 0
    ATEErr (*Release)(FontRef font);  // entry 1
};
struct GlyphSuite {
};
// Backs IGlyphRun; the nine ASReal getters from GetAscent through GetMaxCapHeight are the ones
// G_GET_REAL in ATEGlyphRuns.cpp generates, each under this same name.
struct GlyphRunSuite {
    ATEErr (*AddRef)(GlyphRunRef run);   // entry 0
    ATEErr (*Release)(GlyphRunRef run);  // entry 1
    ATEErr (*GetAscent)(GlyphRunRef run, ASReal* value);
    ATEErr (*GetDescent)(GlyphRunRef run, ASReal* value);
    ATEErr (*GetTracking)(GlyphRunRef run, ASReal* value);
    ATEErr (*GetSpaceGlyphWidth)(GlyphRunRef run, ASReal* value);
    ATEErr (*GetDistanceToBaseline)(GlyphRunRef run, ASReal* value);
    ATEErr (*GetUnderlinePosition)(GlyphRunRef run, ASReal* value);
    ATEErr (*GetUnderlineThickness)(GlyphRunRef run, ASReal* value);
    ATEErr (*GetMinCapHeight)(GlyphRunRef run, ASReal* value);
    ATEErr (*GetMaxCapHeight)(GlyphRunRef run, ASReal* value);
    // IGlyphRun::GetGlyphOrientation falls back to kHorizontalGlyphs rather than 0 for this entry.
    ATEErr (*GetGlyphOrientation)(GlyphRunRef run, GlyphOrientation* orientation);
    ATEErr (*GetCharacterCount)(GlyphRunRef run, ASInt32* count);
    // GetSize's output is named glyphs and is a separate entry from GetCharacterCount, so the
    // wrapper's two counts come from two calls.
    ATEErr (*GetSize)(GlyphRunRef run, ASInt32* glyphs);
    // Each call hands out a new array reference, which IArrayGlyphID or IArrayRealPoint then wraps
    // and reads.
    ATEErr (*GetGlyphIDs)(GlyphRunRef run, ArrayGlyphIDRef* ids);
    ATEErr (*GetOrigins)(GlyphRunRef run, ArrayRealPointRef* origins);
    ATEErr (*GetFlattenedFont)(GlyphRunRef run, FontRef* font);
    ATEErr (*GetCharFeatures)(GlyphRunRef run, CharFeaturesRef* features);
    ATEErr (*GetTextLine)(GlyphRunRef run, TextLineRef* line);
    // Writes at most maxLength units (no terminator); written gets how many.
    ATEErr (*GetContents)(GlyphRunRef run, ASUnicode* text, ASInt32 maxLength, ASInt32* written);
};
// Forward only, with no Previous and no Initialize; among these suites a glyph-runs iterator comes
// only from TextLineSuite::GetGlyphRunsIterator.
struct GlyphRunsIteratorSuite {
    ATEErr (*AddRef)(GlyphRunsIteratorRef iterator);   // entry 0
    ATEErr (*Release)(GlyphRunsIteratorRef iterator);  // entry 1
    ATEErr (*IsNotDone)(GlyphRunsIteratorRef iterator, ATEBool8* notDone);
    ATEErr (*Next)(GlyphRunsIteratorRef iterator);
    ATEErr (*Item)(GlyphRunsIteratorRef iterator, GlyphRunRef* run);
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
// Backs IParaFeatures, laid out as CharFeaturesSuite with ATE_PARA_FEATURES_ENTRIES after
// Initialize.
struct ParaFeaturesSuite {
    ATEErr (*AddRef)(ParaFeaturesRef features);       // entry 0
    ATEErr (*Release)(ParaFeaturesRef features);      // entry 1
    ATEErr (*Initialize)(ParaFeaturesRef* features);  // entry 3: new features with nothing assigned
    ATE_PARA_FEATURES_ENTRIES
};
// Inspector entries come from ATE_PARA_INSPECTOR_LISTS expanded with ATE_PI_L.
struct ParaInspectorSuite {
    ATEErr (*AddRef)(ParaInspectorRef inspector);       // entry 0
    ATEErr (*Release)(ParaInspectorRef inspector);      // entry 1
    ATEErr (*Initialize)(ParaInspectorRef* inspector);  // entry 3: a new, empty inspector
    ATE_PARA_INSPECTOR_LISTS(ATE_PI_L)
};
struct ParaStyleSuite {
    ATEErr (*AddRef)(ParaStyleRef style);   // entry 0
    ATEErr (*Release)(ParaStyleRef style);  // entry 1
    ATEErr (*GetName)(ParaStyleRef style, ASUnicode* name, ASInt32 limit, ASInt32* written);
    ATEErr (*SetName)(ParaStyleRef style, const ASUnicode* name, ATEBool8* done);
    ATEErr (*HasParent)(ParaStyleRef style, ATEBool8* has);
    ATEErr (*GetParent)(ParaStyleRef style, ParaStyleRef* parent);
    ATEErr (*SetParent)(ParaStyleRef style, ParaStyleRef parent, ATEBool8* done);
    ATEErr (*GetFeatures)(ParaStyleRef style, ParaFeaturesRef* features);
    ATEErr (*SetFeatures)(ParaStyleRef style, ParaFeaturesRef features);
    ATEErr (*ReplaceOrAddFeatures)(ParaStyleRef style, ParaFeaturesRef features);
};
// Mirrors CharStylesSuite for paragraph styles; ShowOnlyStylesReferencedIn still takes a text
// range.
struct ParaStylesSuite {
    ATEErr (*AddRef)(ParaStylesRef styles);   // entry 0
    ATEErr (*Release)(ParaStylesRef styles);  // entry 1
    ATEErr (*GetSize)(ParaStylesRef styles, ASInt32* size);
    ATEErr (*ShowAllStyles)(ParaStylesRef styles);
    ATEErr (*ShowOnlyUnreferencedStyles)(ParaStylesRef styles);
    ATEErr (*ShowOnlyStylesReferencedIn)(ParaStylesRef styles, TextRangeRef range);
    ATEErr (*MoveStyleTo)(ParaStylesRef styles, ParaStyleRef style, ASInt32 position);
};
// Same shape as CharStylesIteratorSuite, Previous included, for paragraph styles; its Initialize
// takes the ParaStylesRef the wrapper's constructor is given.
struct ParaStylesIteratorSuite {
    ATEErr (*AddRef)(ParaStylesIteratorRef iterator);   // entry 0
    ATEErr (*Release)(ParaStylesIteratorRef iterator);  // entry 1
    // entry 3: a new iterator at the first style (forward) or the last (backward).
    ATEErr (*Initialize)(ParaStylesRef styles, Direction direction, ParaStylesIteratorRef* iterator);
    ATEErr (*IsNotDone)(ParaStylesIteratorRef iterator, ATEBool8* notDone);
    ATEErr (*Next)(ParaStylesIteratorRef iterator);
    ATEErr (*Previous)(ParaStylesIteratorRef iterator);
    ATEErr (*Item)(ParaStylesIteratorRef iterator, ParaStyleRef* style);
};
struct ParagraphSuite {
    ATEErr (*AddRef)(ParagraphRef paragraph);   // entry 0
    ATEErr (*Release)(ParagraphRef paragraph);  // entry 1
    ATEErr (*GetTextRange)(ParagraphRef paragraph, TextRangeRef* range);
    ATEErr (*GetLength)(ParagraphRef paragraph, ASInt32* length);
    // Writes at most maxLength units (no terminator); written gets how many.
    ATEErr (*GetContents)(ParagraphRef paragraph, ASUnicode* text, ASInt32 maxLength, ASInt32* written);
    ATEErr (*GetTextRanges)(ParagraphRef paragraph, TextRangesRef* ranges);
    // The selected parts of the paragraph; none gives null.
    ATEErr (*GetTextSelection)(ParagraphRef paragraph, TextRangesRef* selection);
    // GetStory and GetWordsIterator each hand out a counted reference that the IParagraph wrappers
    // take over.
    ATEErr (*GetStory)(ParagraphRef paragraph, StoryRef* story);
    ATEErr (*GetWordsIterator)(ParagraphRef paragraph, WordsIteratorRef* iterator);
};
// Hands out IParagraph references through Item; these iterators come from the stories, story,
// range and ranges suites below.
struct ParagraphsIteratorSuite {
    ATEErr (*AddRef)(ParagraphsIteratorRef iterator);   // entry 0
    ATEErr (*Release)(ParagraphsIteratorRef iterator);  // entry 1
    ATEErr (*IsNotDone)(ParagraphsIteratorRef iterator, ATEBool8* notDone);
    ATEErr (*Next)(ParagraphsIteratorRef iterator);
    ATEErr (*Item)(ParagraphsIteratorRef iterator, ParagraphRef* paragraph);
};
struct SpellSuite {
};
// Backs IStories, whose wrapper maps each entry one to one, with Item taking an index and the
// reflow pair taking only the collection.
struct StoriesSuite {
    ATEErr (*AddRef)(StoriesRef stories);   // entry 0
    ATEErr (*Release)(StoriesRef stories);  // entry 1
    ATEErr (*GetSize)(StoriesRef stories, ASInt32* size);
    // HasFocus comes back as an ATEBool8 that IStories::HasFocus tests for nonzero; GetFocus then
    // hands out the focused story.
    ATEErr (*HasFocus)(StoriesRef stories, ATEBool8* focus);
    ATEErr (*GetFocus)(StoriesRef stories, StoryRef* story);
    ATEErr (*SetFocus)(StoriesRef stories, StoryRef story);
    ATEErr (*LoseFocus)(StoriesRef stories);
    ATEErr (*GetTextRanges)(StoriesRef stories, TextRangesRef* ranges);
    ATEErr (*GetTextSelection)(StoriesRef stories, TextRangesRef* selection);
    ATEErr (*GetParagraphsIterator)(StoriesRef stories, ParagraphsIteratorRef* iterator);
    ATEErr (*GetWordsIterator)(StoriesRef stories, WordsIteratorRef* iterator);
    ATEErr (*GetTextRunsIterator)(StoriesRef stories, TextRunsIteratorRef* iterator);
    ATEErr (*Item)(StoriesRef stories, ASInt32 index, StoryRef* story);
    // StorySuite has the same pair for a single story.
    ATEErr (*SuspendReflow)(StoriesRef stories);
    ATEErr (*ResumeReflow)(StoriesRef stories);
};
// Backs IStory; GetTextRange and GetTextRangeFromTo serve the two overloads of
// IStory::GetTextRange.
struct StorySuite {
    ATEErr (*AddRef)(StoryRef story);   // entry 0
    ATEErr (*Release)(StoryRef story);  // entry 1
    ATEErr (*GetIndex)(StoryRef story, ASInt32* index);
    ATEErr (*GetSize)(StoryRef story, ASInt32* size);
    ATEErr (*GetStories)(StoryRef story, StoriesRef* stories);
    ATEErr (*GetTextRange)(StoryRef story, TextRangeRef* range);
    ATEErr (*GetTextRangeFromTo)(StoryRef story, ASInt32 start, ASInt32 end, TextRangeRef* range);
    ATEErr (*GetTextSelection)(StoryRef story, TextRangesRef* selection);
    ATEErr (*GetParagraphsIterator)(StoryRef story, ParagraphsIteratorRef* iterator);
    ATEErr (*GetWordsIterator)(StoryRef story, WordsIteratorRef* iterator);
    ATEErr (*GetTextRunsIterator)(StoryRef story, TextRunsIteratorRef* iterator);
    ATEErr (*GetTextFramesIterator)(StoryRef story, TextFramesIteratorRef* iterator);
    // GetFrame picks one frame by index; GetTextFramesIterator walks them instead.
    ATEErr (*GetFrame)(StoryRef story, ASInt32 index, TextFrameRef* frame);
    ATEErr (*SuspendReflow)(StoryRef story);
    ATEErr (*ResumeReflow)(StoryRef story);
    // copy receives the new story reference, which IStory::Duplicate wraps.
    ATEErr (*Duplicate)(StoryRef story, StoryRef* copy);
    // GetKern has two out-parameters, type then value, which the wrapper passes straight through.
    ATEErr (*GetKern)(StoryRef story, TextRangeRef range, AutoKernType* type, ASInt32* value);
    ATEErr (*SetKernForSelection)(StoryRef story, TextRangeRef range, AutoKernType type);
    // The automatic kerning type at the character; its manual kerning into manualKern.
    ATEErr (*GetModelKernAtChar)(StoryRef story, ASInt32 index, ASInt32* manualKern, AutoKernType* type);
    ATEErr (*SetKernAtChar)(StoryRef story, ASInt32 index, ASInt32 value);
};
// Backs tab stops: a new stop comes from Initialize, and TabStopsSuite::ReplaceOrAdd takes one
// into a set.
struct TabStopSuite {
    ATEErr (*AddRef)(TabStopRef stop);       // entry 0
    ATEErr (*Release)(TabStopRef stop);      // entry 1
    ATEErr (*Initialize)(TabStopRef* stop);  // entry 3: a new tab stop
    ATEErr (*GetTabType)(TabStopRef stop, TabType* type);
    ATEErr (*SetTabType)(TabStopRef stop, TabType type);
    ATEErr (*GetPosition)(TabStopRef stop, ASReal* position);
    ATEErr (*SetPosition)(TabStopRef stop, ASReal position);
    // With a 3-unit leader, GetLeader with maxLength 3 copies the 3 units and no 0, while
    // maxLength 4 also fits the 0; a buffer one unit longer than the leader therefore gets a
    // terminated string.
    ATEErr (*HasLeader)(TabStopRef stop, ATEBool8* has);
    // Copies at most maxLength units of the leader, then a 0 unit when that is still within
    // maxLength.
    ATEErr (*GetLeader)(TabStopRef stop, ASUnicode* leader, ASInt32 maxLength);
    // A zero-terminated leader of any length.
    ATEErr (*SetLeader)(TabStopRef stop, ASUnicode* leader);
    // The decimal character is a single ASUnicode unit in both directions, unlike the leader.
    ATEErr (*GetDecimalCharacter)(TabStopRef stop, ASUnicode* character);
    ATEErr (*SetDecimalCharacter)(TabStopRef stop, ASUnicode character);
};
// Item, ReplaceOrAdd, Remove and RemoveAll act on one set; Initialize gives an empty one to fill.
struct TabStopsSuite {
    ATEErr (*AddRef)(TabStopsRef stops);       // entry 0
    ATEErr (*Release)(TabStopsRef stops);      // entry 1
    ATEErr (*Initialize)(TabStopsRef* stops);  // entry 3: a new, empty set
    ATEErr (*GetSize)(TabStopsRef stops, ASInt32* size);
    ATEErr (*Item)(TabStopsRef stops, ASInt32 index, TabStopRef* stop);
    ATEErr (*ReplaceOrAdd)(TabStopsRef stops, TabStopRef stop);
    ATEErr (*Remove)(TabStopsRef stops, ASInt32 index);
    ATEErr (*RemoveAll)(TabStopsRef stops);
};
// Starts from a set and a Direction like the words and style iterators, but declares only Next to
// move.
struct TabStopsIteratorSuite {
    ATEErr (*AddRef)(TabStopsIteratorRef iterator);   // entry 0
    ATEErr (*Release)(TabStopsIteratorRef iterator);  // entry 1
    ATEErr (*Initialize)(TabStopsRef stops, Direction direction, TabStopsIteratorRef* iterator);  // entry 3
    ATEErr (*IsNotDone)(TabStopsIteratorRef iterator, ATEBool8* notDone);
    ATEErr (*Next)(TabStopsIteratorRef iterator);
    ATEErr (*Item)(TabStopsIteratorRef iterator, TabStopRef* stop);
};
// Backs text frames; most entries come in Get and Set pairs over the frame's layout values,
// getters writing through pointers and setters taking values.
struct TextFrameSuite {
    ATEErr (*AddRef)(TextFrameRef frame);   // entry 0
    ATEErr (*Release)(TextFrameRef frame);  // entry 1
    ATEErr (*GetStory)(TextFrameRef frame, StoryRef* story);
    // The text the frame shows; with overflow the last frame also covers what does not fit.
    ATEErr (*GetTextRange)(TextFrameRef frame, ATEBool8 includeOverflow, TextRangeRef* range);
    // A frame's lines come from this iterator, and each line leads on to baselines and glyph runs
    // through TextLineSuite.
    ATEErr (*GetTextLinesIterator)(TextFrameRef frame, TextLinesIteratorRef* iterator);
    // Frame type and line orientation use the FrameType and LineOrientation enums; only the
    // orientation has a setter.
    ATEErr (*GetType)(TextFrameRef frame, FrameType* type);
    ATEErr (*GetLineOrientation)(TextFrameRef frame, LineOrientation* orientation);
    ATEErr (*SetLineOrientation)(TextFrameRef frame, LineOrientation orientation);
    // GetSelected has no setter here; selecting text goes through the range suites' Select and
    // DeSelect.
    ATEErr (*GetSelected)(TextFrameRef frame, ATEBool8* selected);
    ATEErr (*GetOpticalAlignment)(TextFrameRef frame, ATEBool8* on);
    ATEErr (*SetOpticalAlignment)(TextFrameRef frame, ATEBool8 on);
    ATEErr (*GetSpacing)(TextFrameRef frame, ASReal* spacing);
    ATEErr (*SetSpacing)(TextFrameRef frame, ASReal spacing);
    ATEErr (*GetColumnGutter)(TextFrameRef frame, ASReal* gutter);
    ATEErr (*SetColumnGutter)(TextFrameRef frame, ASReal gutter);
    ATEErr (*GetRowGutter)(TextFrameRef frame, ASReal* gutter);
    ATEErr (*SetRowGutter)(TextFrameRef frame, ASReal gutter);
    ATEErr (*GetRowMajorOrder)(TextFrameRef frame, ATEBool8* rowMajor);
    ATEErr (*SetRowMajorOrder)(TextFrameRef frame, ATEBool8 rowMajor);
    // Column and row counts are ASInt32, while spacing and gutters are ASReal.
    ATEErr (*GetColumnCount)(TextFrameRef frame, ASInt32* count);
    ATEErr (*SetColumnCount)(TextFrameRef frame, ASInt32 count);
    ATEErr (*GetRowCount)(TextFrameRef frame, ASInt32* count);
    ATEErr (*SetRowCount)(TextFrameRef frame, ASInt32 count);
};
// Frame iterators come from the story and range suites, and ITextFramesIterator wraps them.
struct TextFramesIteratorSuite {
    ATEErr (*AddRef)(TextFramesIteratorRef iterator);   // entry 0
    ATEErr (*Release)(TextFramesIteratorRef iterator);  // entry 1
    ATEErr (*IsNotDone)(TextFramesIteratorRef iterator, ATEBool8* notDone);
    ATEErr (*Next)(TextFramesIteratorRef iterator);
    ATEErr (*Item)(TextFramesIteratorRef iterator, TextFrameRef* frame);
};
// Backs ITextLine: GetBaselines feeds IArrayLine and GetGlyphRunsIterator feeds
// IGlyphRunsIterator, the path from a frame's lines down to glyphs.
struct TextLineSuite {
    ATEErr (*AddRef)(TextLineRef line);   // entry 0
    ATEErr (*Release)(TextLineRef line);  // entry 1
    ATEErr (*GetTextRange)(TextLineRef line, TextRangeRef* range);
    ATEErr (*GetTextFrame)(TextLineRef line, TextFrameRef* frame);
    ATEErr (*GetBaselines)(TextLineRef line, ArrayLineRef* baselines);
    ATEErr (*GetGlyphRunsIterator)(TextLineRef line, GlyphRunsIteratorRef* iterator);
};
struct TextLinesIteratorSuite {
    ATEErr (*AddRef)(TextLinesIteratorRef iterator);   // entry 0
    ATEErr (*Release)(TextLinesIteratorRef iterator);  // entry 1
    ATEErr (*IsNotDone)(TextLinesIteratorRef iterator, ATEBool8* notDone);
    ATEErr (*Next)(TextLinesIteratorRef iterator);
    ATEErr (*Item)(TextLinesIteratorRef iterator, TextLineRef* line);
};
// Backs ITextRange; ranges are the common way into iterators, inspectors, named styles and
// features.
struct TextRangeSuite {
    ATEErr (*AddRef)(TextRangeRef range);   // entry 0
    ATEErr (*Release)(TextRangeRef range);  // entry 1
    // Clone hands out a second range reference, counted for the caller.
    ATEErr (*Clone)(TextRangeRef range, TextRangeRef* copy);
    ATEErr (*GetStart)(TextRangeRef range, ASInt32* start);
    ATEErr (*SetStart)(TextRangeRef range, ASInt32 start);
    ATEErr (*GetEnd)(TextRangeRef range, ASInt32* end);
    ATEErr (*SetEnd)(TextRangeRef range, ASInt32 end);
    ATEErr (*GetSize)(TextRangeRef range, ASInt32* size);
    // SetRange sets both ends in one call, where SetStart and SetEnd set one each.
    ATEErr (*SetRange)(TextRangeRef range, ASInt32 start, ASInt32 end);
    ATEErr (*Collapse)(TextRangeRef range, CollapseDirection direction);
    ATEErr (*Move)(TextRangeRef range, ASInt32 unit, ASInt32* moved);
    ATEErr (*GetStory)(TextRangeRef range, StoryRef* story);
    ATEErr (*SetStory)(TextRangeRef range, StoryRef story);
    ATEErr (*GetTextSelection)(TextRangeRef range, TextRangesRef* selection);
    ATEErr (*GetTextFramesIterator)(TextRangeRef range, TextFramesIteratorRef* iterator);
    ATEErr (*GetParagraphsIterator)(TextRangeRef range, ParagraphsIteratorRef* iterator);
    ATEErr (*GetWordsIterator)(TextRangeRef range, WordsIteratorRef* iterator);
    ATEErr (*GetTextRunsIterator)(TextRangeRef range, TextRunsIteratorRef* iterator);
    // Inspectors and named-style collections come back as counted references, wrapped by
    // ICharInspector, IParaInspector, ICharStyles and IParaStyles.
    ATEErr (*GetCharInspector)(TextRangeRef range, CharInspectorRef* inspector);
    ATEErr (*GetParaInspector)(TextRangeRef range, ParaInspectorRef* inspector);
    ATEErr (*GetNamedCharStyles)(TextRangeRef range, CharStylesRef* styles);
    ATEErr (*GetNamedParaStyles)(TextRangeRef range, ParaStylesRef* styles);
    // Zero-terminated name; done false when the document has no style of that name.
    ATEErr (*SetNamedCharStyle)(TextRangeRef range, const ASUnicode* name, ATEBool8* done);
    ATEErr (*SetNamedParaStyle)(TextRangeRef range, const ASUnicode* name, ATEBool8* done);
    ATEErr (*ClearNamedCharStyle)(TextRangeRef range);
    ATEErr (*ClearNamedParaStyle)(TextRangeRef range);
    // Features come in Char and Para entries of the same shape; the features references passed in
    // or out are the ones ICharFeatures and IParaFeatures wrap.
    ATEErr (*GetUniqueCharFeatures)(TextRangeRef range, CharFeaturesRef* features);
    ATEErr (*GetUniqueParaFeatures)(TextRangeRef range, ParaFeaturesRef* features);
    // The HasLocal entries answer with an ATEBool8, so a caller can test before asking for the
    // local features.
    ATEErr (*HasLocalCharFeatures)(TextRangeRef range, ATEBool8* has);
    ATEErr (*HasLocalParaFeatures)(TextRangeRef range, ATEBool8* has);
    ATEErr (*GetUniqueLocalCharFeatures)(TextRangeRef range, CharFeaturesRef* features);
    ATEErr (*GetUniqueLocalParaFeatures)(TextRangeRef range, ParaFeaturesRef* features);
    ATEErr (*SetLocalCharFeatures)(TextRangeRef range, CharFeaturesRef features);
    ATEErr (*ReplaceOrAddLocalCharFeatures)(TextRangeRef range, CharFeaturesRef features);
    ATEErr (*ClearLocalCharFeatures)(TextRangeRef range);
    ATEErr (*SetLocalParaFeatures)(TextRangeRef range, ParaFeaturesRef features);
    ATEErr (*ReplaceOrAddLocalParaFeatures)(TextRangeRef range, ParaFeaturesRef features);
    ATEErr (*ClearLocalParaFeatures)(TextRangeRef range);
    // length -1: up to the text's zero terminator.
    ATEErr (*InsertBefore)(TextRangeRef range, const ASUnicode* text, ASInt32 length);
    ATEErr (*InsertAfter)(TextRangeRef range, const ASUnicode* text, ASInt32 length);
    // The Range forms take their text from another range reference instead of a buffer.
    ATEErr (*InsertBeforeRange)(TextRangeRef range, TextRangeRef text);
    ATEErr (*InsertAfterRange)(TextRangeRef range, TextRangeRef text);
    // Writes at most maxLength units (no terminator); written gets how many.
    ATEErr (*GetContents)(TextRangeRef range, ASUnicode* text, ASInt32 maxLength, ASInt32* written);
    ATEErr (*Select)(TextRangeRef range, ATEBool8 addToSelection);
    ATEErr (*DeSelect)(TextRangeRef range);
    ATEErr (*ChangeCase)(TextRangeRef range, CaseChangeType type);
    ATEErr (*FitHeadlines)(TextRangeRef range);
    ATEErr (*Remove)(TextRangeRef range);
};
// Backs ITextRanges, a set of ranges; IWordsIterator's constructor passes one of these to
// WordsIteratorSuite::Initialize.
struct TextRangesSuite {
    ATEErr (*AddRef)(TextRangesRef ranges);   // entry 0
    ATEErr (*Release)(TextRangesRef ranges);  // entry 1
    ATEErr (*Initialize)(TextRangesRef* ranges);  // entry 3: a new, empty set
    ATEErr (*GetSize)(TextRangesRef ranges, ASInt32* size);
    // Add takes a range reference in; Item hands one out by index, counted for the caller.
    ATEErr (*Add)(TextRangesRef ranges, TextRangeRef range);
    ATEErr (*Item)(TextRangesRef ranges, ASInt32 index, TextRangeRef* range);
    ATEErr (*Remove)(TextRangesRef ranges, ASInt32 index);
    ATEErr (*RemoveAll)(TextRangesRef ranges);
    // Most reading, inspector and feature entries from here on repeat those of TextRangeSuite,
    // with the set's reference in place of a single range.
    ATEErr (*GetTextSelection)(TextRangesRef ranges, TextRangesRef* selection);
    ATEErr (*GetParagraphsIterator)(TextRangesRef ranges, ParagraphsIteratorRef* iterator);
    ATEErr (*GetWordsIterator)(TextRangesRef ranges, WordsIteratorRef* iterator);
    ATEErr (*GetTextRunsIterator)(TextRangesRef ranges, TextRunsIteratorRef* iterator);
    ATEErr (*GetContents)(TextRangesRef ranges, ASUnicode* text, ASInt32 maxLength, ASInt32* written);
    ATEErr (*ChangeCase)(TextRangesRef ranges, CaseChangeType type);
    ATEErr (*Select)(TextRangesRef ranges, ATEBool8 addToSelection);
    ATEErr (*DeSelect)(TextRangesRef ranges);
    ATEErr (*GetCharInspector)(TextRangesRef ranges, CharInspectorRef* inspector);
    ATEErr (*GetParaInspector)(TextRangesRef ranges, ParaInspectorRef* inspector);
    ATEErr (*ClearNamedCharStyle)(TextRangesRef ranges);
    ATEErr (*ClearNamedParaStyle)(TextRangesRef ranges);
    ATEErr (*GetUniqueCharFeatures)(TextRangesRef ranges, CharFeaturesRef* features);
    ATEErr (*GetUniqueParaFeatures)(TextRangesRef ranges, ParaFeaturesRef* features);
    ATEErr (*HasLocalCharFeatures)(TextRangesRef ranges, ATEBool8* has);
    ATEErr (*HasLocalParaFeatures)(TextRangesRef ranges, ATEBool8* has);
    ATEErr (*GetUniqueLocalCharFeatures)(TextRangesRef ranges, CharFeaturesRef* features);
    ATEErr (*GetUniqueLocalParaFeatures)(TextRangesRef ranges, ParaFeaturesRef* features);
    ATEErr (*SetLocalCharFeatures)(TextRangesRef ranges, CharFeaturesRef features);
    ATEErr (*ReplaceOrAddLocalCharFeatures)(TextRangesRef ranges, CharFeaturesRef features);
    ATEErr (*ClearLocalCharFeatures)(TextRangesRef ranges);
    ATEErr (*SetLocalParaFeatures)(TextRangesRef ranges, ParaFeaturesRef features);
    ATEErr (*ReplaceOrAddLocalParaFeatures)(TextRangesRef ranges, ParaFeaturesRef features);
    ATEErr (*ClearLocalParaFeatures)(TextRangesRef ranges);
};
struct TextRangesIteratorSuite {
};
struct TextResourcesSuite {
};
// Runs come back as TextRangeRef, so ITextRunsIterator::Item returns an ITextRange, not a distinct
// run type.
struct TextRunsIteratorSuite {
    ATEErr (*AddRef)(TextRunsIteratorRef iterator);   // entry 0
    ATEErr (*Release)(TextRunsIteratorRef iterator);  // entry 1
    ATEErr (*IsNotDone)(TextRunsIteratorRef iterator, ATEBool8* notDone);
    ATEErr (*Next)(TextRunsIteratorRef iterator);
    ATEErr (*Item)(TextRunsIteratorRef iterator, TextRangeRef* run);
};
struct VersionInfoSuite {
};
// Backs IWordsIterator; words also come back as TextRangeRef.
struct WordsIteratorSuite {
    ATEErr (*AddRef)(WordsIteratorRef iterator);   // entry 0
    ATEErr (*Release)(WordsIteratorRef iterator);  // entry 1
    // IWordsIterator's constructor calls this with the reference of the ranges it is given.
    ATEErr (*Initialize)(TextRangesRef ranges, Direction direction, WordsIteratorRef* iterator);  // entry 3
    ATEErr (*IsNotDone)(WordsIteratorRef iterator, ATEBool8* notDone);
    ATEErr (*Next)(WordsIteratorRef iterator);
    ATEErr (*Item)(WordsIteratorRef iterator, TextRangeRef* word);
    // What follows the current word (see the engine's word rules).
    ATEErr (*GetTrailingSpaceCount)(WordsIteratorRef iterator, ASInt32* count);
    ATEErr (*GetTrailingCount)(WordsIteratorRef iterator, ASInt32* count);
    ATEErr (*GetTrailingTerminatingPunctuationCount)(WordsIteratorRef iterator, ASInt32* count);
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
// Backs IArrayLine: Item writes two points per index, start and end, where ArrayRealPointSuite
// writes one.
struct ArrayLineSuite {
    ATEErr (*AddRef)(ArrayLineRef array);   // entry 0
    ATEErr (*Release)(ArrayLineRef array);  // entry 1
    ATEErr (*GetSize)(ArrayLineRef array, ASInt32* size);
    ATEErr (*Item)(ArrayLineRef array, ASInt32 index, ASRealPoint* start, ASRealPoint* end);
};
struct ArrayParagraphDirectionSuite {
};
struct ArrayKashidaWidthSuite {
};

// Expands the same ATE_ARRAYS list that ATEFeatures.h uses for the array wrapper classes, here
// with the suite macros, so each listed array kind gets both a class and a suite.
ATE_ARRAYS(ATE_ARRAY_SUITE_A, ATE_ARRAY_SUITE_O)

}  // namespace ATE
