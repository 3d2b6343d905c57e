#pragma once
// The engine's composer, a fixed and simple one:
// - a line ends after a line break (CR, LF, CR LF taken as one, U+2028) or at the end of the
//   story;
// - in a frame with a line width of w > 0 characters, a longer line breaks after its last white
//   space within its first w characters (its first character aside), or after exactly w
//   characters when it has none there;
//   point text (frame type 0) never wraps;
// - the story's frames take its lines in thread order: a frame with maxLines m > 0 holds
//   m x columns x rows lines, a frame with 0 every line left; lines that find no frame are the
//   overflow.
// Baselines, glyphs and glyph runs of each line: TextLayout.h.
#include <vector>

#include "platform/host/text/TextDocument.h"

namespace host {
namespace text {

struct ComposedLine {
    AIArtHandle frame;
    Span span;
};

// Every line of the story that has a frame, in order.
std::vector<ComposedLine> compose(TextDocument& document, int story);
// The text a frame shows; with overflow, the last frame of the thread reaches the story's end.
Span frameSpan(TextDocument& document, AIArtHandle frame, bool includeOverflow);

}  // namespace text
}  // namespace host
