#pragma once
// What the composer makes of each line it sets (TextComposer.h gives which text goes on which
// line of which frame), on the same grid as the outlines of expanded text (TextComposer.h):
// - one font size for all text, 12 points, and the host's default font ("AI Font Suite") as the
//   font every glyph run is drawn with;
// - one glyph per character (a surrogate pair is one), line breaks included; a glyph's ID is its
//   character's code point, and each glyph advances 6 points;
// - a frame's left and top are those of its art's bounds, or for art without bounds the anchor's
//   h and 9 above the anchor (host coordinates, y up); line j of a frame (from 0) has its baseline
//   at top - 9 - 12 j (a fixed leading of 12 points), from left to the right edge of the bounds,
//   or for point text to left + 6 n for n glyphs; a frame whose splitLines is set runs each line
//   in two segments that meet at its middle, one baseline each;
// - glyph k of a line (from 0) has its origin at (left + 6 k, the line's baseline);
// - a line has one glyph run per stretch of equal character features (TextSpans.h, runs);
// - metrics of every run: ascent 9, descent 3, tracking 0, space glyph width 6, distance to
//   baseline 9, underline position -1, underline thickness 0.5, cap heights 8 and 8.5;
// - glyph orientation: horizontal (0) in a horizontal frame, vertical (1) in vertical frames,
//   which are otherwise laid out as horizontal ones.
// A line entry keeps the layout made when it was handed out and its glyph runs share it, so they
// answer that composition as long as they live, whatever happens to the text afterwards.
#include <memory>
#include <vector>

#include "platform/host/text/TextDocument.h"

namespace host {
namespace text {

struct ComposedRun {
    Span span;
    Units text;
    std::vector<ASInt32> glyphIDs;
    std::vector<ASRealPoint> origins;
    float ascent = 0, descent = 0, tracking = 0, spaceGlyphWidth = 0, distanceToBaseline = 0,
          underlinePosition = 0, underlineThickness = 0, minCapHeight = 0, maxCapHeight = 0;
    ATE::GlyphOrientation orientation = ATE::kHorizontalGlyphs;
    void* font = nullptr;  // the host font key
};

struct LineLayout {
    int document = 0;
    AIArtHandle frame = nullptr;
    Span span;
    std::vector<ASRealPoint> baselines;  // start and end of each segment
    std::vector<ComposedRun> runs;
};

// The layout of a line of the frame: its text, and its place among the frame's lines.
std::shared_ptr<const LineLayout> layoutLine(TextDocument& document, AIArtHandle frame, Span const& span, int index);

}  // namespace text
}  // namespace host
