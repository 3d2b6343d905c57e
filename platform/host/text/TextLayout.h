#pragma once
// What the composer makes of each line it sets (TextComposer.h gives which text goes on which
// line of which frame), on the grid of the outlines of expanded text (TextComposer.h) for text of
// the default size:
// - a line has one glyph run per stretch of equal character features (TextSpans.h, runs); a run
//   is drawn with the font and font size its text shows (TextAttributes.h: local features, else
//   the named style's, else the defaults, 12 points and the host's default font); a size of 0 or
//   less is taken as 12;
// - one glyph per character (a surrogate pair is one), line breaks included; a glyph's ID is its
//   character's code point, and each glyph advances half its run's size (6 points at 12);
// - a frame's left and top are those of its art's bounds, or for art without bounds the anchor's
//   h and 9 above the anchor (host coordinates, y up); line j of a frame (from 0) has its baseline
//   at top - 9 - 12 j (a fixed leading of 12 points), from left to the right edge of the bounds,
//   or for point text to left plus the line's advances; a frame whose splitLines is set runs each
//   line in two segments that meet at its middle, one baseline each;
// - a glyph's origin is on its line's baseline, at left plus the advances of the glyphs before it;
// - metrics of a run of size s: ascent 3/4 s, descent s/4, tracking 0, space glyph width s/2,
//   distance to baseline 3/4 s, underline position -s/12, underline thickness s/24, cap heights
//   2/3 s and 17/24 s (at 12: 9, 3, 0, 6, 9, -1, 0.5, 8 and 8.5);
// - a run's character features are those its text shows, common to all of it;
// - glyph orientation: horizontal (0) in a horizontal frame, vertical (1) in vertical frames,
//   which are otherwise laid out as horizontal ones.
// A line entry keeps the layout made when it was handed out and its glyph runs share it, so they
// answer that composition as long as they live, whatever happens to the text afterwards.
#include <memory>
#include <vector>

#include "platform/host/text/TextAttributes.h"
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
    AttrsPtr features;     // the character features its text showed
};

struct LineLayout {
    int document = 0;
    FrameId frame;
    Span span;
    std::vector<ASRealPoint> baselines;  // start and end of each segment
    std::vector<ComposedRun> runs;
};

// The layout of a line of the frame: its text, and its place among the frame's lines.
std::shared_ptr<const LineLayout> layoutLine(TextDocument& document, FrameId const& frame, Span const& span, int index);

}  // namespace text
}  // namespace host
