#include "platform/host/text/TextLayout.h"

#include "platform/host/FontSuite.h"
#include "platform/host/HostDocument.h"
#include "platform/host/text/TextSpans.h"

namespace host {
namespace text {

namespace {

const float kAdvance = 6;
const float kLeading = 12;
const float kAscent = 9;

}  // namespace

std::shared_ptr<const LineLayout> layoutLine(TextDocument& document, AIArtHandle frame, Span const& span, int index)
{
    std::shared_ptr<LineLayout> out(new LineLayout);
    out->document = document.id();
    out->frame = frame;
    out->span = span;
    FrameModel* f = document.frame(frame);
    StoryModel* s = document.story(span.story);
    ArtNode* n = document.owner ? document.owner->tree.node(frame) : nullptr;
    if (!f || !s || !n || span.start < 0 || span.end > s->size() || span.start > span.end)
        return out;

    AIRealRect const& b = n->bounds;
    bool hasBounds = b.left != b.right || b.top != b.bottom;
    float left = hasBounds ? b.left : n->anchor.h;
    float top = hasBounds ? b.top : n->anchor.v + kAscent;
    float y = top - kAscent - kLeading * (float)index;

    // One glyph per character: its code point, and its place on the line.
    std::vector<ASInt32> ids;
    std::vector<int> firstUnit;
    for (int i = span.start; i < span.end; ++i) {
        unsigned int c = s->text[(size_t)i];
        firstUnit.push_back(i);
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < span.end) {
            unsigned int low = s->text[(size_t)i + 1];
            if (low >= 0xDC00 && low < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        ids.push_back((ASInt32)c);
    }
    float right = f->type != ATE::kPointTextFrame && hasBounds ? b.right : left + kAdvance * (float)ids.size();
    if (f->splitLines) {
        float mid = (left + right) / 2;
        out->baselines = {{left, y}, {mid, y}, {mid, y}, {right, y}};
    } else {
        out->baselines = {{left, y}, {right, y}};
    }

    size_t glyph = 0;
    for (Span const& r : runSpans(*s, span.start, span.end)) {
        ComposedRun run;
        run.span = r;
        run.text = s->text.substr((size_t)r.start, (size_t)(r.end - r.start));
        for (; glyph < ids.size() && firstUnit[glyph] < r.end; ++glyph) {
            run.glyphIDs.push_back(ids[glyph]);
            run.origins.push_back(ASRealPoint{left + kAdvance * (float)glyph, y});
        }
        run.ascent = kAscent;
        run.descent = 3;
        run.tracking = 0;
        run.spaceGlyphWidth = kAdvance;
        run.distanceToBaseline = kAscent;
        run.underlinePosition = -1;
        run.underlineThickness = 0.5f;
        run.minCapHeight = 8;
        run.maxCapHeight = 8.5f;
        run.orientation = f->orientation == ATE::kHorizontal ? ATE::kHorizontalGlyphs : ATE::kVerticalGlyphs;
        run.font = host::defaultFontKey();
        out->runs.push_back(run);
    }
    return out;
}

}  // namespace text
}  // namespace host
