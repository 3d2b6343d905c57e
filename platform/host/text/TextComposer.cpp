/*
 * Lays a story's text out into its frames as lines and caches the result per story, keyed by the
 * story's version and the frames' settings. Frames take lines in story order until each one's line
 * capacity runs out. glyphBoxes and frameSpan both read this cached composition, so layout is
 * redone only when the text or the frame settings change.
 */
#include "platform/host/text/TextComposer.h"

#include "platform/host/text/TextSpans.h"

namespace host {
namespace text {

namespace {

// Where the line starting at start ends, for a line width of width (0: no wrapping).
// The width counts characters, a surrogate pair as one, so a break never falls inside a pair.
int lineEnd(StoryModel const& s, int start, int width)
{
    int n = s.size();
    int i = start;
    int chars = 0;
    while (i < n) {
        ASUnicode c = s.text[(size_t)i];
        // CR, CR LF, LF and U+2028 end the line after themselves. Example: width 3 and "ab cd":
        // the count reaches 3 at i=3, k=2 is a space, so the line ends at 3.
        if (c == 0x0D) {
            ++i;
            if (i < n && s.text[(size_t)i] == 0x0A)
                ++i;
            return i;
        }
        if (c == 0x0A || c == 0x2028)
            return i + 1;
        if (width > 0 && chars == width) {
            // Stopping at k > start means a lone leading space is not a break; the hard break at i
            // still keeps the line non-empty, so the caller always advances.
            for (int k = i - 1; k > start; --k)
                if (isWhiteSpace(s.text[(size_t)k]))
                    return k + 1;
            return i;
        }
        bool pair = c >= 0xD800 && c < 0xDC00 && i + 1 < n && s.text[(size_t)i + 1] >= 0xDC00 &&
                    s.text[(size_t)i + 1] < 0xE000;
        i += pair ? 2 : 1;
        ++chars;
    }
    return n;
}

}  // namespace

std::shared_ptr<const Composition> composition(TextDocument& document, int story)
{
    // An empty composition, answered for a story the document does not have.
    static const auto* none = new std::shared_ptr<const Composition>(std::make_shared<Composition>());
    StoryModel* s = document.story(story);
    if (!s)
        return *none;
    std::vector<Composition::Frame> frames;
    for (AIArtHandle art : s->frames)
        if (FrameModel* f = document.frame(art)) {
            // Point text never wraps.
            int width = f->type == ATE::kPointTextFrame ? 0 : f->lineWidth;
            // Example: maxLines 5, 2 columns, rows 0 gives 5*2*1 = 10 lines; maxLines 0 or less
            // gives -1, unlimited.
            int capacity = f->maxLines > 0 ? f->maxLines * (f->columns > 0 ? f->columns : 1) * (f->rows > 0 ? f->rows : 1) : -1;
            frames.push_back(Composition::Frame{art, width, capacity});
        }
    // A reference into the document's cache, so the assignment below replaces the kept
    // composition.
    std::shared_ptr<const Composition>& kept = document.compositions[story];
    if (kept && kept->version == s->version && kept->frames == frames)
        return kept;
    std::shared_ptr<Composition> c = std::make_shared<Composition>();
    c->version = s->version;
    c->frames = frames;
    c->size = s->size();
    int pos = 0;
    int n = s->size();
    for (Composition::Frame const& f : frames) {
        int start = pos, capacity = f.capacity;
        // A capacity of -1 never reaches 0, so that frame takes all remaining text and later
        // frames get empty spans.
        while (pos < n && capacity != 0) {
            int end = lineEnd(*s, pos, f.width);
            c->lines.push_back(ComposedLine{f.art, Span{story, pos, end}});
            pos = end;
            if (capacity > 0)
                --capacity;
        }
        // Every frame gets a shown span, even an empty one.
        c->shown.emplace_back(f.art, Span{story, start, pos});
    }
    kept = c;
    return c;
}

bool drawsNothing(unsigned int c)
{
    return c <= 0x20 || c == 0x7F || (c >= 0x80 && c <= 0xA0) || (c >= 0x2000 && c <= 0x200D) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x2060 || c == 0x3000;
}

std::vector<GlyphBox> glyphBoxes(TextDocument& document, AIArtHandle frame, AIRealRect bounds, AIRealPoint anchor)
{
    const float kWidth = 6, kHeight = 12;
    std::vector<GlyphBox> out;
    FrameModel* f = document.frame(frame);
    StoryModel* s = f ? document.story(f->story) : nullptr;
    if (!s)
        return out;
    bool hasBounds = bounds.left != bounds.right || bounds.top != bounds.bottom;
    float left = hasBounds ? bounds.left : anchor.h;
    // With empty bounds, the top sits 9 units above the anchor.
    float top = hasBounds ? bounds.top : anchor.v + 9;
    int line = 0;
    std::shared_ptr<const Composition> c = composition(document, f->story);
    for (ComposedLine const& l : c->lines) {
        if (l.frame != frame)
            continue;
        int cell = 0;
        // cell advances even for characters that draw nothing, so spaces still take up width.
        for (int i = l.span.start; i < l.span.end; ++i, ++cell) {
            unsigned int c = s->text[(size_t)i];
            int at = i;
            if (c >= 0xD800 && c < 0xDC00 && i + 1 < l.span.end) {
                unsigned int low = s->text[(size_t)i + 1];
                if (low >= 0xDC00 && low < 0xE000) {
                    // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; the box
                    // keeps the high half's index.
                    c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                    ++i;
                }
            }
            if (drawsNothing(c))
                continue;
            float x = left + kWidth * cell, y = top - kHeight * line;
            out.push_back(GlyphBox{at, AIRealRect{x, y, x + kWidth, y - kHeight}});
        }
        ++line;
    }
    return out;
}

Span frameSpan(TextDocument& document, AIArtHandle frame, bool includeOverflow)
{
    FrameModel* f = document.frame(frame);
    if (!f)
        return Span();
    std::shared_ptr<const Composition> c = composition(document, f->story);
    for (size_t i = 0; i < c->shown.size(); ++i)
        if (c->shown[i].first == frame)
            return c->shownBy(i, includeOverflow);
    // A frame that is not among its story's frames shows nothing.
    return Span{f->story, 0, 0};
}

}  // namespace text
}  // namespace host
