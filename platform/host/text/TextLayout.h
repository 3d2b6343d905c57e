#pragma once
// What the composer makes of each line it sets (TextComposer.h gives which text goes on which
// line of which frame). Fixed and simple, so that tests can compute every number:
// - one font size for all text, 12 points, and the host's default font ("AI Font Suite") as the
//   font every glyph run is drawn with;
// - one glyph per UTF-16 unit, line breaks included; a glyph's ID is the unit's value, and each
//   glyph advances 6 points (half the size);
// - the frame's origin is the anchor of point text and the top-left corner of the art's bounds for
//   other frames (host coordinates, y up); line i of a frame (from 0) has its baseline at
//   origin.v - 15 i (a fixed leading of 15 points), from origin.h to origin.h + 6 n for point
//   text of n glyphs, and to the right edge of the bounds for other frames; a frame whose
//   splitLines is set runs each line in two segments that meet at its middle, one baseline each;
// - glyph k of a line (from 0) has its origin at (origin.h + 6 k, the line's baseline);
// - a line has one glyph run per stretch of equal character features (TextSpans.h, runs);
// - metrics of a run, from the size s = 12: ascent 19/24 s (9.5), descent 5/24 s (2.5), tracking
//   0, space glyph width s/4 (3), distance to baseline the ascent (9.5), underline position
//   -s/12 (-1), underline thickness s/24 (0.5), cap heights 2/3 s and 17/24 s (8 and 8.5);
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
