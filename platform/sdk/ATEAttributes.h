/*
 * Defines the text engine's attribute lists once as X-macros and expands them, through small
 * adapter macros, into the function-pointer entries of the suite structs and the member
 * declarations of the wrapper classes. Each list takes one or two callback macros. The adapters
 * decide which arguments to keep, so the same list can yield getters and setters in one expansion
 * and clears in another. The order of a list fixes the order of the entries in every suite struct
 * built from it, so inserting, removing or moving a line shifts every later entry. Paragraph
 * clears come from a separate list, which lets a group clear three attributes under one name and
 * lets an attribute have no clear at all.
 */
#pragma once
// The text engine's attribute lists, one entry per attribute, from which the features,
// inspector and array wrappers and their suites are generated.
#include "platform/sdk/ATEAttributeTypes.h"

// Character features, in their order: V(Name, value type, suite type) for a value, R(Name,
// wrapper, reference) for an object handed over by reference.
#define ATE_CHAR_ATTRIBUTES(V, R)                                            \
    R(Font, IFont, FontRef)                                                  \
    V(FontSize, ASReal, ASReal)                                              \
    V(HorizontalScale, ASReal, ASReal)                                       \
    V(VerticalScale, ASReal, ASReal)                                         \
    V(AutoLeading, bool, ATEBool8)                                           \
    V(Leading, ASReal, ASReal)                                               \
    V(Tracking, ASInt32, ASInt32)                                            \
    V(BaselineShift, ASReal, ASReal)                                         \
    V(CharacterRotation, ASReal, ASReal)                                     \
    V(AutoKernType, AutoKernType, AutoKernType)                              \
    V(FontCapsOption, FontCapsOption, FontCapsOption)                        \
    V(FontBaselineOption, FontBaselineOption, FontBaselineOption)            \
    V(FontOpenTypePositionOption, FontOpenTypePositionOption, FontOpenTypePositionOption) \
    V(StrikethroughPosition, StrikethroughPosition, StrikethroughPosition)   \
    V(UnderlinePosition, UnderlinePosition, UnderlinePosition)               \
    V(UnderlineOffset, ASReal, ASReal)                                       \
    V(Ligature, bool, ATEBool8)                                              \
    V(DiscretionaryLigatures, bool, ATEBool8)                                \
    V(ContextualLigatures, bool, ATEBool8)                                   \
    V(AlternateLigatures, bool, ATEBool8)                                    \
    V(OldStyle, bool, ATEBool8)                                              \
    V(Fractions, bool, ATEBool8)                                             \
    V(Ordinals, bool, ATEBool8)                                              \
    V(Swash, bool, ATEBool8)                                                 \
    V(Titling, bool, ATEBool8)                                               \
    V(ConnectionForms, bool, ATEBool8)                                       \
    V(StylisticAlternates, bool, ATEBool8)                                   \
    V(Ornaments, bool, ATEBool8)                                             \
    V(FigureStyle, FigureStyle, FigureStyle)                                 \
    V(NoBreak, bool, ATEBool8)                                               \
    R(FillColor, IApplicationPaint, ApplicationPaintRef)                     \
    V(Fill, bool, ATEBool8)                                                  \
    V(FillVisible, bool, ATEBool8)                                           \
    R(StrokeColor, IApplicationPaint, ApplicationPaintRef)                   \
    V(Stroke, bool, ATEBool8)                                                \
    V(StrokeVisible, bool, ATEBool8)                                         \
    V(FillFirst, bool, ATEBool8)                                             \
    V(FillOverPrint, bool, ATEBool8)                                         \
    V(StrokeOverPrint, bool, ATEBool8)                                       \
    R(FillBackgroundColor, IApplicationPaint, ApplicationPaintRef)           \
    V(FillBackground, bool, ATEBool8)                                        \
    V(LineCap, LineCapType, LineCapType)                                     \
    V(LineJoin, LineJoinType, LineJoinType)                                  \
    V(LineWidth, ASReal, ASReal)                                             \
    V(MiterLimit, ASReal, ASReal)                                            \
    V(LineDashOffset, ASReal, ASReal)                                        \
    R(LineDashArray, IArrayReal, ArrayRealRef)                               \
    V(Language, Language, Language)

// Paragraph features, in their order, the same way.
#define ATE_PARA_ATTRIBUTES(V, R)                                                \
    V(Justification, ParagraphJustification, ParagraphJustification)           \
    V(FirstLineIndent, ASReal, ASReal)                                           \
    V(StartIndent, ASReal, ASReal)                                               \
    V(EndIndent, ASReal, ASReal)                                                 \
    V(SpaceBefore, ASReal, ASReal)                                               \
    V(SpaceAfter, ASReal, ASReal)                                                \
    V(AutoHyphenate, bool, ATEBool8)                                             \
    V(HyphenatedWordSize, ASInt32, ASInt32)                                      \
    V(PreHyphenSize, ASInt32, ASInt32)                                           \
    V(PostHyphenSize, ASInt32, ASInt32)                                          \
    V(ConsecutiveHyphenLimit, ASInt32, ASInt32)                                  \
    V(HyphenationZone, ASReal, ASReal)                                           \
    V(HyphenateCapitalized, bool, ATEBool8)                                      \
    V(HyphenationPreference, ASReal, ASReal)                                     \
    V(DesiredWordSpacing, ASReal, ASReal)                                        \
    V(MinWordSpacing, ASReal, ASReal)                                            \
    V(MaxWordSpacing, ASReal, ASReal)                                            \
    V(DesiredLetterSpacing, ASReal, ASReal)                                      \
    V(MinLetterSpacing, ASReal, ASReal)                                          \
    V(MaxLetterSpacing, ASReal, ASReal)                                          \
    V(DesiredGlyphScaling, ASReal, ASReal)                                       \
    V(MinGlyphScaling, ASReal, ASReal)                                           \
    V(MaxGlyphScaling, ASReal, ASReal)                                           \
    V(SingleWordJustification, ParagraphJustification, ParagraphJustification)  \
    V(AutoLeadingPercentage, ASReal, ASReal)                                     \
    V(LeadingType, LeadingType, LeadingType)                                     \
    R(TabStops, ITabStops, TabStopsRef)                                          \
    V(DefaultTabWidth, ASReal, ASReal)                                           \
    V(EveryLineComposer, bool, ATEBool8)                                         \
    R(DefaultCharFeatures, ICharFeatures, CharFeaturesRef)                       \
    V(ComposerEngine, ComposerEngine, ComposerEngine)

// Paragraph clears: C(Name) unassigns the attribute of that name, G(Group, A, B, C) the three
// attributes of a group at once. The default tab width has none.
#define ATE_PARA_CLEARS(C, G)                                                  \
    C(Justification) C(FirstLineIndent) C(StartIndent) C(EndIndent)            \
    C(SpaceBefore) C(SpaceAfter) C(AutoHyphenate) C(HyphenatedWordSize)       \
    C(PreHyphenSize) C(PostHyphenSize) C(ConsecutiveHyphenLimit)              \
    C(HyphenationZone) C(HyphenateCapitalized) C(HyphenationPreference)       \
    G(WordSpacing, DesiredWordSpacing, MinWordSpacing, MaxWordSpacing)        \
    G(LetterSpacing, DesiredLetterSpacing, MinLetterSpacing, MaxLetterSpacing) \
    G(GlyphScaling, DesiredGlyphScaling, MinGlyphScaling, MaxGlyphScaling)    \
    C(SingleWordJustification) C(AutoLeadingPercentage) C(LeadingType)        \
    C(TabStops) C(EveryLineComposer) C(DefaultCharFeatures) C(ComposerEngine)

// The arrays the inspectors hand out: A(Short name, element type, suite type) for values,
// O(Short name, element wrapper, element reference) for objects.
#define ATE_ARRAYS(A, O)                                                                        \
    A(ArrayReal, ASReal, ASReal)                                                                \
    A(ArrayBool, bool, ATEBool8)                                                                \
    A(ArrayInteger, ASInt32, ASInt32)                                                           \
    A(ArrayFontCapsOption, FontCapsOption, FontCapsOption)                                      \
    A(ArrayFontBaselineOption, FontBaselineOption, FontBaselineOption)                          \
    A(ArrayFontOpenTypePositionOption, FontOpenTypePositionOption, FontOpenTypePositionOption)  \
    A(ArrayStrikethroughPosition, StrikethroughPosition, StrikethroughPosition)                 \
    A(ArrayUnderlinePosition, UnderlinePosition, UnderlinePosition)                             \
    A(ArrayFigureStyle, FigureStyle, FigureStyle)                                               \
    A(ArrayLineCapType, LineCapType, LineCapType)                                               \
    A(ArrayLineJoinType, LineJoinType, LineJoinType)                                            \
    A(ArrayParagraphJustification, ParagraphJustification, ParagraphJustification)              \
    A(ArrayLeadingType, LeadingType, LeadingType)                                               \
    A(ArrayComposerEngine, ComposerEngine, ComposerEngine)                                      \
    O(ArrayFontRef, IFont, FontRef)                                                             \
    O(ArrayApplicationPaintRef, IApplicationPaint, ApplicationPaintRef)                         \
    O(ArrayArrayReal, IArrayReal, ArrayRealRef)

// The character inspector's lists, in their order: L(Name, array short name).
#define ATE_CHAR_INSPECTOR_LISTS(L)                                            \
    L(Font, ArrayFontRef) L(FontSize, ArrayReal) L(HorizontalScale, ArrayReal) \
    L(VerticalScale, ArrayReal) L(SyntheticBold, ArrayBool)                    \
    L(SyntheticItalic, ArrayBool) L(AutoLeading, ArrayBool)                    \
    L(Leading, ArrayReal) L(Tracking, ArrayInteger) L(BaselineShift, ArrayReal) \
    L(CharacterRotation, ArrayReal) L(FontCapsOption, ArrayFontCapsOption)     \
    L(FontBaselineOption, ArrayFontBaselineOption)                             \
    L(FontOpenTypePositionOption, ArrayFontOpenTypePositionOption)             \
    L(StrikethroughPosition, ArrayStrikethroughPosition)                       \
    L(UnderlinePosition, ArrayUnderlinePosition) L(UnderlineOffset, ArrayReal) \
    L(Ligature, ArrayBool) L(DiscretionaryLigatures, ArrayBool)                \
    L(ContextualLigatures, ArrayBool) L(AlternateLigatures, ArrayBool)         \
    L(OldStyle, ArrayBool) L(Fractions, ArrayBool) L(Ordinals, ArrayBool)      \
    L(Swash, ArrayBool) L(Titling, ArrayBool) L(ConnectionForms, ArrayBool)    \
    L(StylisticAlternates, ArrayBool) L(Ornaments, ArrayBool)                  \
    L(FigureStyle, ArrayFigureStyle) L(NoBreak, ArrayBool) L(Fill, ArrayBool)  \
    L(FillVisible, ArrayBool) L(FillColor, ArrayApplicationPaintRef)           \
    L(FillFirst, ArrayBool) L(FillOverPrint, ArrayBool)                        \
    L(FillBackground, ArrayBool) L(FillBackgroundColor, ArrayApplicationPaintRef) \
    L(Stroke, ArrayBool) L(StrokeVisible, ArrayBool)                           \
    L(StrokeColor, ArrayApplicationPaintRef) L(StrokeOverPrint, ArrayBool)     \
    L(LineCap, ArrayLineCapType) L(LineJoin, ArrayLineJoinType)                \
    L(LineWidth, ArrayReal) L(MiterLimit, ArrayReal)                           \
    L(LineDashOffset, ArrayReal) L(LineDashArray, ArrayArrayReal)

// The paragraph inspector's lists, in their order.
#define ATE_PARA_INSPECTOR_LISTS(L)                                                             \
    L(Justification, ArrayParagraphJustification) L(FirstLineIndent, ArrayReal)                 \
    L(StartIndent, ArrayReal) L(EndIndent, ArrayReal) L(SpaceBefore, ArrayReal)                 \
    L(SpaceAfter, ArrayReal) L(AutoHyphenate, ArrayBool) L(HyphenatedWordSize, ArrayInteger)    \
    L(PreHyphenSize, ArrayInteger) L(PostHyphenSize, ArrayInteger)                              \
    L(ConsecutiveHyphenLimit, ArrayInteger) L(HyphenationZone, ArrayReal)                       \
    L(HyphenateCapitalized, ArrayBool) L(HyphenationPreference, ArrayReal)                      \
    L(DesiredWordSpacing, ArrayReal) L(MinWordSpacing, ArrayReal) L(MaxWordSpacing, ArrayReal)  \
    L(DesiredLetterSpacing, ArrayReal) L(MinLetterSpacing, ArrayReal)                           \
    L(MaxLetterSpacing, ArrayReal) L(DesiredGlyphScaling, ArrayReal)                            \
    L(MinGlyphScaling, ArrayReal) L(MaxGlyphScaling, ArrayReal)                                 \
    L(SingleWordJustification, ArrayParagraphJustification) L(AutoLeadingPercentage, ArrayReal) \
    L(LeadingType, ArrayLeadingType) L(DefaultTabWidth, ArrayReal)                              \
    L(EveryLineComposer, ArrayBool) L(ComposerEngine, ArrayComposerEngine)

// Suite entries generated from the lists ----------------------------------------------------------
// Features: Get answers the value (an engine default when unassigned) and whether it is assigned;
// a reference handed out carries one count for the caller.
#define ATE_FEATURES_SUITE_VALUE(Ref, Name, T, S) \
    ATEErr (*Get##Name)(Ref features, ATEBool8* assigned, S* value); \
    ATEErr (*Set##Name)(Ref features, S value);
// Reference attributes pass the suite-level reference type R, not the wrapper W, in both
// directions. W is accepted only so this macro has the same parameter shape as the value form.
// Following the note above, the reference written to value carries one count that the caller owns.
#define ATE_FEATURES_SUITE_REF(Ref, Name, W, R) \
    ATEErr (*Get##Name)(Ref features, ATEBool8* assigned, R* value); \
    ATEErr (*Set##Name)(Ref features, R value);
// A clear takes only the features reference. It produces one entry per name handed in, whatever
// list that name comes from.
#define ATE_FEATURES_SUITE_CLEAR(Ref, Name) ATEErr (*Clear##Name)(Ref features);

// Inspectors: each list is a new array with one count for the caller.
#define ATE_INSPECTOR_SUITE_LIST(InspRef, Name, Array) ATEErr (*Get##Name)(InspRef inspector, Array##Ref* array);

// Arrays: entries 0 and 1 count, then the size and one element (an object with one count).
#define ATE_ARRAY_SUITE(Short, T, S)                 \
    struct Short##Suite {                            \
        ATEErr (*AddRef)(Short##Ref array);          \
        ATEErr (*Release)(Short##Ref array);         \
        ATEErr (*GetSize)(Short##Ref array, ASInt32* size); \
        ATEErr (*Item)(Short##Ref array, ASInt32 index, S* item); \
    };

// Adapters for the suite structs.
#define ATE_CF_V(N, T, S) ATE_FEATURES_SUITE_VALUE(CharFeaturesRef, N, T, S)
// Reference attributes produce the same Get/Set shape as values, but carry the reference type R,
// for example R(Font, IFont, FontRef) gives GetFont(CharFeaturesRef, ATEBool8*, FontRef*) and
// SetFont(CharFeaturesRef, FontRef).
#define ATE_CF_R(N, W, R) ATE_FEATURES_SUITE_REF(CharFeaturesRef, N, W, R)
// The clear adapters drop the type arguments, so a second pass over the character list yields
// exactly one Clear per attribute. For example, V(FontSize, ASReal, ASReal) becomes
// ClearFontSize(CharFeaturesRef).
#define ATE_CF_CV(N, T, S) ATE_FEATURES_SUITE_CLEAR(CharFeaturesRef, N)
// References get clears too, so every character attribute, FillColor and LineDashArray included,
// has a Clear entry.
#define ATE_CF_CR(N, W, R) ATE_FEATURES_SUITE_CLEAR(CharFeaturesRef, N)
// Paragraph value entries take the ParaFeaturesRef handle, so the two features kinds cannot be
// mixed up at the suite level.
#define ATE_PF_V(N, T, S) ATE_FEATURES_SUITE_VALUE(ParaFeaturesRef, N, T, S)
// Paragraph reference attributes, such as TabStops and DefaultCharFeatures, hand out TabStopsRef
// and CharFeaturesRef, each with one count for the caller.
#define ATE_PF_R(N, W, R) ATE_FEATURES_SUITE_REF(ParaFeaturesRef, N, W, R)
// Paragraph clears are driven by ATE_PARA_CLEARS rather than by ATE_PARA_ATTRIBUTES. That is why
// DefaultTabWidth, which is absent from that list, gets no Clear entry.
#define ATE_PF_C(N) ATE_FEATURES_SUITE_CLEAR(ParaFeaturesRef, N)
// A group yields a single clear named after the group, and its three member names are ignored. For
// example, G(WordSpacing, DesiredWordSpacing, MinWordSpacing, MaxWordSpacing) produces only
// ClearWordSpacing, with no ClearDesiredWordSpacing.
#define ATE_PF_G(N, A, B, C) ATE_FEATURES_SUITE_CLEAR(ParaFeaturesRef, N)
// The array short name is pasted with Ref to form the out type. For example, L(FontSize,
// ArrayReal) gives GetFontSize(CharInspectorRef, ArrayRealRef*). Every short name used in an
// inspector list therefore needs a matching entry in ATE_ARRAYS.
#define ATE_CI_L(N, A) ATE_INSPECTOR_SUITE_LIST(CharInspectorRef, N, A)
// Paragraph inspector entries take ParaInspectorRef. Their order follows ATE_PARA_INSPECTOR_LISTS,
// which is independent of the order of ATE_PARA_ATTRIBUTES.
#define ATE_PI_L(N, A) ATE_INSPECTOR_SUITE_LIST(ParaInspectorRef, N, A)
// Value arrays pass their suite type S as the element, so Item writes, for example, an ATEBool8
// for ArrayBool rather than a bool.
#define ATE_ARRAY_SUITE_A(Short, T, S) ATE_ARRAY_SUITE(Short, T, S)
// Object arrays pass the element reference R in the S position, so Item writes a reference. For
// example, O(ArrayFontRef, IFont, FontRef) gives ArrayFontRefSuite with Item(ArrayFontRefRef,
// ASInt32, FontRef*). The wrapper W is dropped at this level.
#define ATE_ARRAY_SUITE_O(Short, W, R) ATE_ARRAY_SUITE(Short, W, R)

// Entry order: Clone first, then the Get/Set pair of every attribute in list order, then every
// Clear in the same order. So GetFont and SetFont sit right after Clone, while ClearFont comes
// only after SetLanguage. Editing the list moves the offset of every later entry.
#define ATE_CHAR_FEATURES_ENTRIES                                                  \
    ATEErr (*Clone)(CharFeaturesRef features, CharFeaturesRef* copy);             \
    ATE_CHAR_ATTRIBUTES(ATE_CF_V, ATE_CF_R)                                        \
    ATE_CHAR_ATTRIBUTES(ATE_CF_CV, ATE_CF_CR)
// Same layout as the character entries (Clone, then all Get/Set pairs), but the clears follow
// ATE_PARA_CLEARS. Group clears therefore sit among the single clears in that list's order, such
// as ClearWordSpacing after ClearHyphenationPreference.
#define ATE_PARA_FEATURES_ENTRIES                                                  \
    ATEErr (*Clone)(ParaFeaturesRef features, ParaFeaturesRef* copy);             \
    ATE_PARA_ATTRIBUTES(ATE_PF_V, ATE_PF_R)                                        \
    ATE_PARA_CLEARS(ATE_PF_C, ATE_PF_G)

// Members of the wrapper classes generated from the lists ---------------------------------------
#define ATE_WF_V(N, T, S) T Get##N(bool* assigned) const; void Set##N(T value); void Clear##N();
// The getter builds a wrapper W from the handed-out reference, and the setter takes a wrapper by
// const reference. Character wrappers declare Clear##N inside this per-attribute macro, one for
// each attribute, matching the clear entries in the suite.
#define ATE_WF_R(N, W, R) W Get##N(bool* assigned) const; void Set##N(W const& value); void Clear##N();
// Paragraph value members have no clear here, since their clears come from ATE_PARA_CLEARS. The
// assigned pointer in the getter reports whether the value was set.
#define ATE_WP_V(N, T, S) T Get##N(bool* assigned) const; void Set##N(T value);
// Paragraph reference members, for example GetTabStops(bool*) returning ITabStops and
// SetTabStops(ITabStops const&).
#define ATE_WP_R(N, W, R) W Get##N(bool* assigned) const; void Set##N(W const& value);
// One Clear method per single entry of ATE_PARA_CLEARS.
#define ATE_WP_C(N) void Clear##N();
// A group becomes one method. For example, ClearGlyphScaling() stands for DesiredGlyphScaling,
// MinGlyphScaling and MaxGlyphScaling together.
#define ATE_WP_G(N, A, B, C) void Clear##N();
#define ATE_WI_L(N, A) I##A Get##N() const;

// Clone, then Get/Set/Clear for each character attribute. In the wrapper class the order affects
// only declaration order, not any layout.
#define ATE_CHAR_FEATURES_MEMBERS \
    ICharFeatures Clone() const;  \
    ATE_CHAR_ATTRIBUTES(ATE_WF_V, ATE_WF_R)
// Clone and the Get/Set pairs, followed by the clears from the separate list, mirroring
// ATE_PARA_FEATURES_ENTRIES.
#define ATE_PARA_FEATURES_MEMBERS             \
    IParaFeatures Clone() const;              \
    ATE_PARA_ATTRIBUTES(ATE_WP_V, ATE_WP_R)   \
    ATE_PARA_CLEARS(ATE_WP_C, ATE_WP_G)
// One getter per character inspector list. This list includes SyntheticBold and SyntheticItalic,
// which are not character features, so inspector members cannot be derived from
// ATE_CHAR_ATTRIBUTES.
#define ATE_CHAR_INSPECTOR_MEMBERS ATE_CHAR_INSPECTOR_LISTS(ATE_WI_L)
// One getter per paragraph inspector list. These lists cover only value attributes, so there are
// none for TabStops or DefaultCharFeatures.
#define ATE_PARA_INSPECTOR_MEMBERS ATE_PARA_INSPECTOR_LISTS(ATE_WI_L)

// A named style: its name (GetName answers the units written, at most limit; no terminator),
// its parent of the same kind (SetParent answers false for a parent that would make a cycle) and
// its features (SetFeatures replaces them, ReplaceOrAddFeatures merges the assigned ones in).
#define ATE_STYLE_MEMBERS(Style, Features)               \
    ASInt32 GetName(ASUnicode* name, ASInt32 limit) const; \
    bool SetName(const ASUnicode* name);                 \
    bool HasParent() const;                              \
    Style GetParent() const;                             \
    bool SetParent(Style const& parent);                 \
    Features GetFeatures() const;                        \
    void SetFeatures(Features const& features);          \
    void ReplaceOrAddFeatures(Features const& features);

// A document's named styles of one kind, seen through a view (all, the unreferenced ones, the
// ones a range refers to) that every wrapper on the collection shares.
#define ATE_STYLES_MEMBERS(Style)                                   \
    ASInt32 GetSize() const;                                        \
    void ShowAllStyles() const;                                     \
    void ShowOnlyUnreferencedStyles() const;                        \
    void ShowOnlyStylesReferencedIn(ITextRange const& range) const; \
    void MoveStyleTo(Style const& style, ASInt32 position);
