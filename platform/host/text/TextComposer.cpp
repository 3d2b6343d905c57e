#include "platform/host/text/TextComposer.h"

#include "platform/host/text/TextSpans.h"

namespace host {
namespace text {

namespace {

// Where the line starting at start ends, for a line width of width (0: no wrapping).
int lineEnd(StoryModel const& s, int start, int width)
{
    int n = s.size();
    int i = start;
    while (i < n) {
        ASUnicode c = s.text[(size_t)i];
        if (c == 0x0D) {
            ++i;
            if (i < n && s.text[(size_t)i] == 0x0A)
                ++i;
            return i;
        }
        if (c == 0x0A || c == 0x2028)
            return i + 1;
        if (width > 0 && i - start == width) {
            for (int k = i - 1; k > start; --k)
                if (isWhiteSpace(s.text[(size_t)k]))
                    return k + 1;
            return i;
        }
        ++i;
    }
    return n;
}

}  // namespace

std::vector<ComposedLine> compose(TextDocument& document, int story)
{
    std::vector<ComposedLine> lines;
    StoryModel* s = document.story(story);
    if (!s)
        return lines;
    int pos = 0;
    int n = s->size();
    for (AIArtHandle art : document.framesOf(story)) {
        FrameModel* f = document.frame(art);
        int width = f->type == ATE::kPointTextFrame ? 0 : f->lineWidth;
        int capacity = f->maxLines > 0 ? f->maxLines * (f->columns > 0 ? f->columns : 1) * (f->rows > 0 ? f->rows : 1) : -1;
        while (pos < n && capacity != 0) {
            int end = lineEnd(*s, pos, width);
            lines.push_back(ComposedLine{art, Span{story, pos, end}});
            pos = end;
            if (capacity > 0)
                --capacity;
        }
    }
    return lines;
}

Span frameSpan(TextDocument& document, AIArtHandle frame, bool includeOverflow)
{
    FrameModel* f = document.frame(frame);
    if (!f)
        return Span();
    std::vector<ComposedLine> lines = compose(document, f->story);
    std::vector<AIArtHandle> thread = document.framesOf(f->story);
    // A frame without lines shows an empty stretch where the text before it ends.
    int start = 0;
    int end = -1;
    for (ComposedLine const& l : lines) {
        if (l.frame == frame) {
            if (end < 0)
                start = l.span.start;
            end = l.span.end;
        } else if (end < 0) {
            start = l.span.end;
        }
    }
    if (end < 0)
        end = start;
    if (includeOverflow && !thread.empty() && thread.back() == frame)
        end = document.story(f->story)->size();
    return Span{f->story, start, end};
}

}  // namespace text
}  // namespace host
