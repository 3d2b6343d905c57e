/*
 * Keeps every text attribute as an X-macro table. A user defines a macro of the columns, hands it
 * to a list and gets one expansion per entry in list order, so moving or adding an entry changes
 * what each user generates in that place. The character features are split into a 30-entry head,
 * nine paint entries and a 9-entry tail, so that three lists can share head and tail while
 * ordering the paint differently. The paragraph clears take a one-column macro. The inspector
 * lists use their own seven columns with only the host-to-public converter.
 */
#pragma once
// The character and paragraph attributes, one line each, from which the features and inspector
// classes declare and define their operations. An entry is
//     X(kind, name, Name, public type, implementation type, public-to-host, host-to-public)
// with the kinds P (a value passed through: double, int or bool), E (an enumeration, converted),
// F (the font), R (the character rotation, an angle), C (a colour), D (the dash array),
// L (the language, handled by the public class alone), T (tab stops) and H (character features).

// Character features 1 to 30, in their order.
#define NUV_CHAR_HEAD(X)                                                                                         \
    X(F, font, Font, Font, nuv::plugin::Font*, 0, 0)                                                             \
    X(P, fontSize, FontSize, double, double, 0, 0)                                                               \
    X(P, horizontalScale, HorizontalScale, double, double, 0, 0)                                                 \
    X(P, verticalScale, VerticalScale, double, double, 0, 0)                                                     \
    X(P, autoLeading, AutoLeading, bool, bool, 0, 0)                                                             \
    X(P, leading, Leading, double, double, 0, 0)                                                                 \
    X(P, tracking, Tracking, int, int, 0, 0)                                                                     \
    X(P, baselineShift, BaselineShift, double, double, 0, 0)                                                     \
    X(R, characterRotation, CharacterRotation, Angle, double, 0, 0)                                              \
    X(E, autoKernType, AutoKernType, AutoKernType, ATE::AutoKernType, __pubKernTypeToIntKernType,               \
      __intKernTypeToPubKernType)                                                                                \
    X(E, fontCapsOption, FontCapsOption, FontCapsType, ATE::FontCapsOption, __pubFontCapsToIntFontCaps,          \
      __intFontCapsToPubFontCaps)                                                                                \
    X(E, fontBaselineOption, FontBaselineOption, FontBaseline, ATE::FontBaselineOption,                          \
      __pubFontBaselineToIntFontBaseline, __intFontBaselineToPubFontBaseline)                                    \
    X(E, fontOpenTypePositionOption, FontOpenTypePositionOption, FontOpenTypePosition,                           \
      ATE::FontOpenTypePositionOption, __pubFontOTPositionToIntFontOTPosition,                                   \
      __intFontOTPositionToPubFontOTPosition)                                                                    \
    X(E, strikethroughPosition, StrikethroughPosition, StrikethroughPosition, ATE::StrikethroughPosition,        \
      __pubStrikethroughPositionToIntStrikethroughPosition, __intStrikethroughPositionToPubStrikethroughPosition) \
    X(E, underlinePosition, UnderlinePosition, UnderlinePosition, ATE::UnderlinePosition,                        \
      __pubUnderlinePositionToIntUnderlinePosition, __intUnderlinePositionToPubUnderlinePosition)                \
    X(P, underlineOffset, UnderlineOffset, double, double, 0, 0)                                                 \
    X(P, ligature, Ligature, bool, bool, 0, 0)                                                                   \
    X(P, discretionaryLigatures, DiscretionaryLigatures, bool, bool, 0, 0)                                       \
    X(P, contextualLigatures, ContextualLigatures, bool, bool, 0, 0)                                             \
    X(P, alternateLigatures, AlternateLigatures, bool, bool, 0, 0)                                               \
    X(P, oldStyle, OldStyle, bool, bool, 0, 0)                                                                   \
    X(P, fractions, Fractions, bool, bool, 0, 0)                                                                 \
    X(P, ordinals, Ordinals, bool, bool, 0, 0)                                                                   \
    X(P, swash, Swash, bool, bool, 0, 0)                                                                         \
    X(P, titling, Titling, bool, bool, 0, 0)                                                                     \
    X(P, connectionForms, ConnectionForms, bool, bool, 0, 0)                                                     \
    X(P, stylisticAlternates, StylisticAlternates, bool, bool, 0, 0)                                             \
    X(P, ornaments, Ornaments, bool, bool, 0, 0)                                                                 \
    X(E, figureStyle, FigureStyle, FigureStyle, ATE::FigureStyle, __pubFigureStyleToIntFigureStyle,              \
      __intFigureStyleToPubFigureStyle)                                                                          \
    X(P, noBreak, NoBreak, bool, bool, 0, 0)

// The paint attributes 31 to 39, in the order of the getters, of the setters and of the clears.
#define NUV_CHAR_FILL_COLOR(X) X(C, fillColor, FillColor, ArtColor, nuv::plugin::ArtColor, 0, 0)
// Each paint entry is a one-entry macro, so the three orders below can place the same nine without
// copying their columns; a change of type or name here reaches getters, setters and clears at
// once. Like every P entry it passes a bool through, with 0 in both converter columns. Fill is the
// 32nd getter and the 32nd setter, but the 33rd clear, because the clears put both colours first.
#define NUV_CHAR_FILL(X) X(P, fill, Fill, bool, bool, 0, 0)
// Fill visibility is the 33rd getter and the 33rd setter but the 34th clear.
#define NUV_CHAR_FILL_VISIBLE(X) X(P, fillVisible, FillVisible, bool, bool, 0, 0)
// The stroke colour moves the most between lists: 34th getter, 35th setter (after the four fill
// entries) and 32nd clear (right after the fill colour). Like the fill colour, it is a C entry
// whose two type columns differ, unlike a P entry's.
#define NUV_CHAR_STROKE_COLOR(X) X(C, strokeColor, StrokeColor, ArtColor, nuv::plugin::ArtColor, 0, 0)
// Stroke is 35th among the getters and the clears, but 36th among the setters.
#define NUV_CHAR_STROKE(X) X(P, stroke, Stroke, bool, bool, 0, 0)
// Stroke visibility is 36th among the getters and the clears, but 37th among the setters.
#define NUV_CHAR_STROKE_VISIBLE(X) X(P, strokeVisible, StrokeVisible, bool, bool, 0, 0)
// Fill-first is the 37th getter and the 37th clear, but the last setter, 39th, so it is set after
// both groups' overprints.
#define NUV_CHAR_FILL_FIRST(X) X(P, fillFirst, FillFirst, bool, bool, 0, 0)
// Fill overprint is 38th among the getters and the clears, but the 34th setter, where it closes
// the fill group.
#define NUV_CHAR_FILL_OVERPRINT(X) X(P, fillOverPrint, FillOverPrint, bool, bool, 0, 0)
// Stroke overprint is the last getter and the last clear, 39th, but the 38th setter, where it
// closes the stroke group before fill-first.
#define NUV_CHAR_STROKE_OVERPRINT(X) X(P, strokeOverPrint, StrokeOverPrint, bool, bool, 0, 0)
// Getter order: the fill colour, fill and fill visibility, then the stroke's three, then
// fill-first and the two overprints; the numbering 31 to 39 above follows this order. Each of the
// three orders names the same nine macros once. One left out or named twice would drop or double
// that member in that list only, and the three lists would no longer hold the same 48 attributes.
#define NUV_CHAR_PAINT_GET(X)                                                                              \
    NUV_CHAR_FILL_COLOR(X) NUV_CHAR_FILL(X) NUV_CHAR_FILL_VISIBLE(X) NUV_CHAR_STROKE_COLOR(X)              \
    NUV_CHAR_STROKE(X) NUV_CHAR_STROKE_VISIBLE(X) NUV_CHAR_FILL_FIRST(X) NUV_CHAR_FILL_OVERPRINT(X)        \
    NUV_CHAR_STROKE_OVERPRINT(X)
// Setter order: every fill entry including its overprint, then every stroke entry including its
// overprint, then fill-first after both groups. So fill-first is the 39th setter while it is the
// 37th getter.
#define NUV_CHAR_PAINT_SET(X)                                                                              \
    NUV_CHAR_FILL_COLOR(X) NUV_CHAR_FILL(X) NUV_CHAR_FILL_VISIBLE(X) NUV_CHAR_FILL_OVERPRINT(X)            \
    NUV_CHAR_STROKE_COLOR(X) NUV_CHAR_STROKE(X) NUV_CHAR_STROKE_VISIBLE(X) NUV_CHAR_STROKE_OVERPRINT(X)    \
    NUV_CHAR_FILL_FIRST(X)
// Clear order: both colours first, then fill, fill visibility, stroke and stroke visibility, then
// fill-first and the two overprints as in the getters. From the 35th entry on, clears and getters
// agree.
#define NUV_CHAR_PAINT_CLEAR(X)                                                                            \
    NUV_CHAR_FILL_COLOR(X) NUV_CHAR_STROKE_COLOR(X) NUV_CHAR_FILL(X) NUV_CHAR_FILL_VISIBLE(X)              \
    NUV_CHAR_STROKE(X) NUV_CHAR_STROKE_VISIBLE(X) NUV_CHAR_FILL_FIRST(X) NUV_CHAR_FILL_OVERPRINT(X)        \
    NUV_CHAR_STROKE_OVERPRINT(X)

// Character features 40 to 48.
#define NUV_CHAR_TAIL(X)                                                                                         \
    X(C, fillBackgroundColor, FillBackgroundColor, ArtColor, nuv::plugin::ArtColor, 0, 0)                        \
    X(P, fillBackground, FillBackground, bool, bool, 0, 0)                                                       \
    X(E, lineCap, LineCap, StrokeStyle::CapStyle, ATE::LineCapType, __pubCapStyleToIntCapStyle,                  \
      __intCapStyleToPubCapStyle)                                                                                \
    X(E, lineJoin, LineJoin, StrokeStyle::JoinStyle, ATE::LineJoinType, __pubJoinStyleToIntJoinStyle,            \
      __intJoinStyleToPubJoinStyle)                                                                              \
    X(P, lineWidth, LineWidth, double, double, 0, 0)                                                             \
    X(P, miterLimit, MiterLimit, double, double, 0, 0)                                                           \
    X(P, lineDashOffset, LineDashOffset, double, double, 0, 0)                                                   \
    X(D, lineDashArray, LineDashArray, std::vector<double>, std::vector<double>, 0, 0)                           \
    X(L, language, Language, Language, ATE::Language, 0, 0)

// The getters are the 30 head entries, the nine paint entries in getter order and the 9 tail
// entries, 48 in all, with language last. The character inspector's list is also 48 long but holds
// a different set: it has synthetic bold and italic and lacks auto kern type and language. It
// lists the rotation as a plain double where this list has an R entry of type Angle, and it orders
// the paint entries its own way, so positions in the two lists don't line up.
#define NUV_CHAR_GETTERS(X) NUV_CHAR_HEAD(X) NUV_CHAR_PAINT_GET(X) NUV_CHAR_TAIL(X)
// The setters are the same 48 entries and differ from the getters only at positions 31 to 39: the
// 34th setter is fill overprint where the 34th getter is the stroke colour. Head and tail expand
// identically in all three lists, so an entry there keeps its position in each; for example,
// figure style is 29th and line cap is 42nd. The sixth column of an E entry names the
// public-to-host converter; every other entry has 0 there.
#define NUV_CHAR_SETTERS(X) NUV_CHAR_HEAD(X) NUV_CHAR_PAINT_SET(X) NUV_CHAR_TAIL(X)
// The clears are again all 48, language and the dash array included, with the stroke colour 32nd
// where getters and setters have fill. Unlike the paragraph clears, these take the full
// seven-column X and give one clear per attribute.
#define NUV_CHAR_CLEARS(X) NUV_CHAR_HEAD(X) NUV_CHAR_PAINT_CLEAR(X) NUV_CHAR_TAIL(X)

// Paragraph features, in their order (T: the tab stops, H: the default character features).
#define NUV_PARA_ATTRIBUTES(X)                                                                                   \
    X(E, justification, Justification, ParagraphJustification, ATE::ParagraphJustification,                    \
      __pubParaJustToIntParaJust, __intParaJustToPubParaJust)                                                    \
    X(P, firstLineIndent, FirstLineIndent, double, double, 0, 0)                                                 \
    X(P, startIndent, StartIndent, double, double, 0, 0)                                                         \
    X(P, endIndent, EndIndent, double, double, 0, 0)                                                             \
    X(P, spaceBefore, SpaceBefore, double, double, 0, 0)                                                         \
    X(P, spaceAfter, SpaceAfter, double, double, 0, 0)                                                           \
    X(P, autoHyphenate, AutoHyphenate, bool, bool, 0, 0)                                                         \
    X(P, hyphenatedWordSize, HyphenatedWordSize, int, int, 0, 0)                                                 \
    X(P, preHyphenSize, PreHyphenSize, int, int, 0, 0)                                                           \
    X(P, postHyphenSize, PostHyphenSize, int, int, 0, 0)                                                         \
    X(P, consecutiveHyphenLimit, ConsecutiveHyphenLimit, int, int, 0, 0)                                         \
    X(P, hyphenationZone, HyphenationZone, double, double, 0, 0)                                                 \
    X(P, hyphenateCapitalized, HyphenateCapitalized, bool, bool, 0, 0)                                           \
    X(P, hyphenationPreference, HyphenationPreference, double, double, 0, 0)                                     \
    X(P, desiredWordSpacing, DesiredWordSpacing, double, double, 0, 0)                                           \
    X(P, minWordSpacing, MinWordSpacing, double, double, 0, 0)                                                   \
    X(P, maxWordSpacing, MaxWordSpacing, double, double, 0, 0)                                                   \
    X(P, desiredLetterSpacing, DesiredLetterSpacing, double, double, 0, 0)                                       \
    X(P, minLetterSpacing, MinLetterSpacing, double, double, 0, 0)                                               \
    X(P, maxLetterSpacing, MaxLetterSpacing, double, double, 0, 0)                                               \
    X(P, desiredGlyphScaling, DesiredGlyphScaling, double, double, 0, 0)                                         \
    X(P, minGlyphScaling, MinGlyphScaling, double, double, 0, 0)                                                 \
    X(P, maxGlyphScaling, MaxGlyphScaling, double, double, 0, 0)                                                 \
    X(E, singleWordJustification, SingleWordJustification, ParagraphJustification, ATE::ParagraphJustification, \
      __pubParaJustToIntParaJust, __intParaJustToPubParaJust)                                                    \
    X(P, autoLeadingPercentage, AutoLeadingPercentage, double, double, 0, 0)                                     \
    X(E, leadingType, LeadingType, LeadingType, ATE::LeadingType, __pubLeadingToIntLeading,                      \
      __intLeadingToPubLeading)                                                                                  \
    NUV_PARA_TAB_STOPS(X)                                                                                        \
    X(P, defaultTabWidth, DefaultTabWidth, double, double, 0, 0)                                                 \
    X(P, everyLineComposer, EveryLineComposer, bool, bool, 0, 0)                                                 \
    X(H, defaultCharFeatures, DefaultCharFeatures, TextCharFeatures, nuv::plugin::TextCharFeatures*, 0, 0)      \
    X(E, composerEngine, ComposerEngine, ComposerEngine, ATE::ComposerEngine,                                    \
      __pubComposerEngineToIntComposerEngine, __intComposerEngineToPubComposerEngine)
// A macro is expanded where it is used, not where it is defined, so this definition may follow
// NUV_PARA_ATTRIBUTES as long as both come before any expansion. Tab stops are the 27th of the 31
// paragraph attributes, between leading type and default tab width, and a T entry whose
// implementation type is a pointer. Kept in a macro of its own, the entry can also be expanded
// alone with the same X. The paragraph inspector list has no tab-stop entry and no default
// character features, so it holds 29 entries.
#define NUV_PARA_TAB_STOPS(X) X(T, tabStops, TabStops, TextTabStopSet, nuv::plugin::TextTabStopSet*, 0, 0)

// Paragraph clears, in their order: word spacing, letter spacing and glyph scaling clear their
// three attributes at once; the default tab width has none.
#define NUV_PARA_CLEARS(C)                                                                                       \
    C(Justification) C(FirstLineIndent) C(StartIndent) C(EndIndent) C(SpaceBefore) C(SpaceAfter)                 \
    C(AutoHyphenate) C(HyphenatedWordSize) C(PreHyphenSize) C(PostHyphenSize) C(ConsecutiveHyphenLimit)          \
    C(HyphenationZone) C(HyphenateCapitalized) C(HyphenationPreference) C(WordSpacing) C(LetterSpacing)          \
    C(GlyphScaling) C(SingleWordJustification) C(AutoLeadingPercentage) C(LeadingType) NUV_PARA_TAB_CLEAR(C)    \
    C(EveryLineComposer) C(DefaultCharFeatures) C(ComposerEngine)
// Clears take one column, the capitalised name, instead of the seven that X takes. Of the 31
// paragraph attributes, the nine desired, minimum and maximum word spacing, letter spacing and
// glyph scaling values collapse into three clears, and the default tab width has none. That gives
// 31 − 6 − 1 = 24 clears, with tab stops the 21st. Justification and single-word justification are
// cleared separately, though both use the paragraph justification converters.
#define NUV_PARA_TAB_CLEAR(C) C(TabStops)

// The character inspector's lists, in their order: X(kind, public name, implementation name,
// host name, public element, implementation element, host-to-public) with the kinds V (values as
// they are), E (enumerations, converted), F (fonts), C (colours) and D (dash arrays).
#define NUV_CHAR_INSPECTOR_LISTS(X)                                                                              \
    X(F, font, font, Font, Font, nuv::plugin::Font*, 0)                                                          \
    X(V, fontSize, fontSize, FontSize, double, double, 0)                                                        \
    X(V, horizontalScale, horizontalScale, HorizontalScale, double, double, 0)                                   \
    X(V, verticalScale, verticalScale, VerticalScale, double, double, 0)                                         \
    X(V, syntheticBold, syntheticBold, SyntheticBold, bool, bool, 0)                                             \
    X(V, syntheticItalic, syntheticItalic, SyntheticItalic, bool, bool, 0)                                       \
    X(V, autoLeading, autoLeading, AutoLeading, bool, bool, 0)                                                   \
    X(V, leading, leading, Leading, double, double, 0)                                                           \
    X(V, tracking, tracking, Tracking, int, int, 0)                                                              \
    X(V, baselineShift, baselineShift, BaselineShift, double, double, 0)                                         \
    X(V, characterRotation, characterRotation, CharacterRotation, double, double, 0)                             \
    X(E, fontCaps, fontCapsOption, FontCapsOption, FontCapsType, ATE::FontCapsOption, __intFontCapsToPubFontCaps) \
    X(E, fontBaseline, fontBaselineOption, FontBaselineOption, FontBaseline, ATE::FontBaselineOption,            \
      __intFontBaselineToPubFontBaseline)                                                                        \
    X(E, fontOpenTypePosition, fontOpenTypePositionOption, FontOpenTypePositionOption, FontOpenTypePosition,     \
      ATE::FontOpenTypePositionOption, __intFontOTPositionToPubFontOTPosition)                                   \
    X(E, strikethroughPosition, strikethroughPosition, StrikethroughPosition, StrikethroughPosition,             \
      ATE::StrikethroughPosition, __intStrikethroughPositionToPubStrikethroughPosition)                          \
    X(E, underlinePosition, underlinePosition, UnderlinePosition, UnderlinePosition, ATE::UnderlinePosition,     \
      __intUnderlinePositionToPubUnderlinePosition)                                                              \
    X(V, underlineOffset, underlineOffset, UnderlineOffset, double, double, 0)                                   \
    X(V, ligature, ligature, Ligature, bool, bool, 0)                                                            \
    X(V, discretionaryLigatures, discretionaryLigatures, DiscretionaryLigatures, bool, bool, 0)                  \
    X(V, contextualLigatures, contextualLigatures, ContextualLigatures, bool, bool, 0)                           \
    X(V, alternateLigatures, alternateLigatures, AlternateLigatures, bool, bool, 0)                              \
    X(V, oldStyle, oldStyle, OldStyle, bool, bool, 0)                                                            \
    X(V, fractions, fractions, Fractions, bool, bool, 0)                                                         \
    X(V, ordinals, ordinals, Ordinals, bool, bool, 0)                                                            \
    X(V, swash, swash, Swash, bool, bool, 0)                                                                     \
    X(V, titling, titling, Titling, bool, bool, 0)                                                               \
    X(V, connectionForms, connectionForms, ConnectionForms, bool, bool, 0)                                       \
    X(V, stylisticAlternates, stylisticAlternates, StylisticAlternates, bool, bool, 0)                           \
    X(V, ornaments, ornaments, Ornaments, bool, bool, 0)                                                         \
    X(E, figureStyle, figureStyle, FigureStyle, FigureStyle, ATE::FigureStyle, __intFigureStyleToPubFigureStyle) \
    X(V, noBreak, noBreak, NoBreak, bool, bool, 0)                                                               \
    X(V, fill, fill, Fill, bool, bool, 0)                                                                        \
    X(V, fillVisible, fillVisible, FillVisible, bool, bool, 0)                                                   \
    X(C, fillColor, fillColor, FillColor, ArtColor, nuv::plugin::ArtColor, 0)                                    \
    X(V, fillFirst, fillFirst, FillFirst, bool, bool, 0)                                                         \
    X(V, fillOverPrint, fillOverPrint, FillOverPrint, bool, bool, 0)                                             \
    X(V, fillBackground, fillBackground, FillBackground, bool, bool, 0)                                          \
    X(C, fillBackgroundColor, fillBackgroundColor, FillBackgroundColor, ArtColor, nuv::plugin::ArtColor, 0)      \
    X(V, stroke, stroke, Stroke, bool, bool, 0)                                                                  \
    X(V, strokeVisible, strokeVisible, StrokeVisible, bool, bool, 0)                                             \
    X(C, strokeColor, strokeColor, StrokeColor, ArtColor, nuv::plugin::ArtColor, 0)                              \
    X(V, strokeOverPrint, strokeOverPrint, StrokeOverPrint, bool, bool, 0)                                       \
    X(E, lineCap, lineCap, LineCap, StrokeStyle::CapStyle, ATE::LineCapType, __intCapStyleToPubCapStyle)         \
    X(E, lineJoin, lineJoin, LineJoin, StrokeStyle::JoinStyle, ATE::LineJoinType, __intJoinStyleToPubJoinStyle)  \
    X(V, lineWidth, lineWidth, LineWidth, double, double, 0)                                                     \
    X(V, miterLimit, miterLimit, MiterLimit, double, double, 0)                                                  \
    X(V, lineDashOffset, lineDashOffset, LineDashOffset, double, double, 0)                                      \
    X(D, lineDashArray, lineDashArray, LineDashArray, std::vector<double>, std::vector<double>, 0)

// The paragraph inspector's lists, in their order, the same way.
#define NUV_PARA_INSPECTOR_LISTS(X)                                                                              \
    X(E, justification, justification, Justification, ParagraphJustification, ATE::ParagraphJustification,      \
      __intParaJustToPubParaJust)                                                                                \
    X(V, firstLineIndent, firstLineIndent, FirstLineIndent, double, double, 0)                                   \
    X(V, startIndent, startIndent, StartIndent, double, double, 0)                                               \
    X(V, endIndent, endIndent, EndIndent, double, double, 0)                                                     \
    X(V, spaceBefore, spaceBefore, SpaceBefore, double, double, 0)                                               \
    X(V, spaceAfter, spaceAfter, SpaceAfter, double, double, 0)                                                  \
    X(V, autoHyphenate, autoHyphenate, AutoHyphenate, bool, bool, 0)                                             \
    X(V, hyphenatedWordSize, hyphenatedWordSize, HyphenatedWordSize, int, int, 0)                                \
    X(V, preHyphenSize, preHyphenSize, PreHyphenSize, int, int, 0)                                               \
    X(V, postHyphenSize, postHyphenSize, PostHyphenSize, int, int, 0)                                            \
    X(V, consecutiveHyphenLimit, consecutiveHyphenLimit, ConsecutiveHyphenLimit, int, int, 0)                    \
    X(V, hyphenationZone, hyphenationZone, HyphenationZone, double, double, 0)                                   \
    X(V, hyphenateCapitalized, hyphenateCapitalized, HyphenateCapitalized, bool, bool, 0)                        \
    X(V, hyphenationPreference, hyphenationPreference, HyphenationPreference, double, double, 0)                 \
    X(V, desiredWordSpacing, desiredWordSpacing, DesiredWordSpacing, double, double, 0)                          \
    X(V, minWordSpacing, minWordSpacing, MinWordSpacing, double, double, 0)                                      \
    X(V, maxWordSpacing, maxWordSpacing, MaxWordSpacing, double, double, 0)                                      \
    X(V, desiredLetterSpacing, desiredLetterSpacing, DesiredLetterSpacing, double, double, 0)                    \
    X(V, minLetterSpacing, minLetterSpacing, MinLetterSpacing, double, double, 0)                                \
    X(V, maxLetterSpacing, maxLetterSpacing, MaxLetterSpacing, double, double, 0)                                \
    X(V, desiredGlyphScaling, desiredGlyphScaling, DesiredGlyphScaling, double, double, 0)                       \
    X(V, minGlyphScaling, minGlyphScaling, MinGlyphScaling, double, double, 0)                                   \
    X(V, maxGlyphScaling, maxGlyphScaling, MaxGlyphScaling, double, double, 0)                                   \
    X(E, singleWordJustification, singleWordJustification, SingleWordJustification, ParagraphJustification,     \
      ATE::ParagraphJustification, __intParaJustToPubParaJust)                                                   \
    X(V, autoLeadingPercentage, autoLeadingPercentage, AutoLeadingPercentage, double, double, 0)                 \
    X(E, leadingType, leadingType, LeadingType, LeadingType, ATE::LeadingType, __intLeadingToPubLeading)         \
    X(V, defaultTabWidth, defaultTabWidth, DefaultTabWidth, double, double, 0)                                   \
    X(V, everyLineComposer, everyLineComposer, EveryLineComposer, bool, bool, 0)                                 \
    X(E, composerEngine, composerEngine, ComposerEngine, ComposerEngine, ATE::ComposerEngine,                    \
      __intComposerEngineToPubComposerEngine)
