#pragma once
// The engine's composer, a fixed and simple one:
// - a line ends after a line break (CR, LF, CR LF taken as one, U+2028) or at the end of the
//   story;
// - in a frame with a line width of w > 0 characters (a surrogate pair is one), a longer line
//   breaks after its last white space within its first w characters (its first character
//   aside), or after exactly w characters when it has none there;
//   point text (frame type 0) never wraps;
// - the story's frames take its lines in thread order: a frame with maxLines m > 0 holds
//   m x columns x rows lines, a frame with 0 every line left; lines that find no frame are the
//   overflow.
// Baselines, glyphs and glyph runs of each line: TextLayout.h.
//
// Outlines (what expanding text gives): every character sits in a cell 6 points wide and 12 high;
// a frame's line j spans from top - 12 j down to top - 12 (j + 1) (y up), where top is the top of
// the frame's bounds, or 9 above the anchor for point text without bounds (the anchor is on the
// first baseline); cell k of a line starts at left + 6 k, left being the bounds' left or the
// anchor. Each character that draws something becomes one closed rectangular path of its cell;
// control characters, white space and the invisible spaces of drawsNothing draw nothing but
// take their cell.
#include <memory>
#include <utility>
#include <vector>

#include "platform/host/text/TextDocument.h"
#include "platform/sdk/AITypes.h"

namespace host {
namespace text {

struct ComposedLine {
    AIArtHandle frame;
    Span span;
};

// A story as composed: every line that has a frame, in order, and the text each frame shows
// without the overflow (a frame without lines shows an empty stretch where the text before it
// ends), in thread order. The document keeps it while the story's text, its frames and their
// settings stay as they were, so that asking again costs what the frames cost, not the text.
struct Composition {
    struct Frame {
        AIArtHandle art;
        int width;     // characters per line, 0: no wrapping
        int capacity;  // lines, -1: every line left
        bool operator==(Frame const& o) const { return art == o.art && width == o.width && capacity == o.capacity; }
    };
    std::vector<ComposedLine> lines;
    std::vector<std::pair<AIArtHandle, Span>> shown;
    // What it was made from.
    unsigned version = 0;
    std::vector<Frame> frames;
    int size = 0;  // the story's

    // What the frame at place i of shown shows; with the overflow, the last one reaches the
    // story's end.
    Span shownBy(size_t i, bool includeOverflow) const
    {
        Span s = shown[i].second;
        if (includeOverflow && i + 1 == shown.size())
            s.end = size;
        return s;
    }
};

std::shared_ptr<const Composition> composition(TextDocument& document, int story);
struct GlyphBox {
    int index;        // the character's UTF-16 offset in the story
    AIRealRect cell;  // y up
};

// Characters that draw no outline.
bool drawsNothing(unsigned int codePoint);
// The cells of the characters a frame shows that draw something, in text order.
std::vector<GlyphBox> glyphBoxes(TextDocument& document, AIArtHandle frame, AIRealRect bounds, AIRealPoint anchor);
// The text a frame shows; with overflow, the last frame of the thread reaches the story's end.
Span frameSpan(TextDocument& document, AIArtHandle frame, bool includeOverflow);

}  // namespace text
}  // namespace host
