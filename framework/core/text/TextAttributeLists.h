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
#define NUV_CHAR_FILL(X) X(P, fill, Fill, bool, bool, 0, 0)
#define NUV_CHAR_FILL_VISIBLE(X) X(P, fillVisible, FillVisible, bool, bool, 0, 0)
#define NUV_CHAR_STROKE_COLOR(X) X(C, strokeColor, StrokeColor, ArtColor, nuv::plugin::ArtColor, 0, 0)
#define NUV_CHAR_STROKE(X) X(P, stroke, Stroke, bool, bool, 0, 0)
#define NUV_CHAR_STROKE_VISIBLE(X) X(P, strokeVisible, StrokeVisible, bool, bool, 0, 0)
#define NUV_CHAR_FILL_FIRST(X) X(P, fillFirst, FillFirst, bool, bool, 0, 0)
#define NUV_CHAR_FILL_OVERPRINT(X) X(P, fillOverPrint, FillOverPrint, bool, bool, 0, 0)
#define NUV_CHAR_STROKE_OVERPRINT(X) X(P, strokeOverPrint, StrokeOverPrint, bool, bool, 0, 0)
#define NUV_CHAR_PAINT_GET(X)                                                                              \
    NUV_CHAR_FILL_COLOR(X) NUV_CHAR_FILL(X) NUV_CHAR_FILL_VISIBLE(X) NUV_CHAR_STROKE_COLOR(X)              \
    NUV_CHAR_STROKE(X) NUV_CHAR_STROKE_VISIBLE(X) NUV_CHAR_FILL_FIRST(X) NUV_CHAR_FILL_OVERPRINT(X)        \
    NUV_CHAR_STROKE_OVERPRINT(X)
#define NUV_CHAR_PAINT_SET(X)                                                                              \
    NUV_CHAR_FILL_COLOR(X) NUV_CHAR_FILL(X) NUV_CHAR_FILL_VISIBLE(X) NUV_CHAR_FILL_OVERPRINT(X)            \
    NUV_CHAR_STROKE_COLOR(X) NUV_CHAR_STROKE(X) NUV_CHAR_STROKE_VISIBLE(X) NUV_CHAR_STROKE_OVERPRINT(X)    \
    NUV_CHAR_FILL_FIRST(X)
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

#define NUV_CHAR_GETTERS(X) NUV_CHAR_HEAD(X) NUV_CHAR_PAINT_GET(X) NUV_CHAR_TAIL(X)
#define NUV_CHAR_SETTERS(X) NUV_CHAR_HEAD(X) NUV_CHAR_PAINT_SET(X) NUV_CHAR_TAIL(X)
#define NUV_CHAR_CLEARS(X) NUV_CHAR_HEAD(X) NUV_CHAR_PAINT_CLEAR(X) NUV_CHAR_TAIL(X)
