/*
 * Builds the composition of one line of a frame: a LineLayout naming its document, frame and span,
 * with one ComposedRun per run of the span and the line's baseline segments. The frame, story and
 * art node are looked up first. If any is missing, or the span falls outside the story, the layout
 * comes back with only those three fields set and no runs or baselines. The pen position carries
 * from run to run, so glyph origins continue across runs.
 */
#include "platform/host/text/TextLayout.h"

#include "platform/host/HostDocument.h"
#include "platform/host/text/TextAttributes.h"
#include "platform/host/text/TextSpans.h"

namespace host {
namespace text {

namespace {

const float kLeading = 12;
const float kTopToBaseline = 9;

}  // namespace

std::shared_ptr<const LineLayout> layoutLine(TextDocument& document, FrameId const& frame, Span const& span, int index)
{
    std::shared_ptr<LineLayout> out(new LineLayout);
    out->document = document.id();
    out->frame = frame;
    out->span = span;
    FrameModel* f = document.frame(frame);
    StoryModel* s = document.story(span.story);
    ArtNode* n = document.owner ? document.owner->tree.node(frame.art) : nullptr;
    // Guards the substr and character reads below against a span that lies outside the story's
    // text.
    if (!f || !s || !n || span.start < 0 || span.end > s->size() || span.start > span.end)
        return out;

    AIRealRect const& b = n->bounds;
    bool hasBounds = b.left != b.right || b.top != b.bottom;
    float left = hasBounds ? b.left : n->anchor.h;
    float top = hasBounds ? b.top : n->anchor.v + kTopToBaseline;
    float y = top - kTopToBaseline - kLeading * (float)index;

    float x = left;
    for (Span const& r : runSpans(*s, span.start, span.end)) {
        ComposedRun run;
        run.span = r;
        run.text = s->text.substr((size_t)r.start, (size_t)(r.end - r.start));
        float size = (float)effectiveValue(*s, r.start, true, CharAttr::kFontSize).number;
        // Written as !(size > 0) so that a NaN size also falls back to 12.
        if (!(size > 0))
            size = 12;
        // One glyph per character: its code point, at the pen position.
        for (int i = r.start; i < r.end; ++i) {
            unsigned int c = s->text[(size_t)i];
            // A surrogate pair is joined only when the low half follows within the run (0xD800
            // 0xDC00 gives 0x10000), and it advances once; a lone surrogate is its own glyph.
            if (c >= 0xD800 && c < 0xDC00 && i + 1 < r.end) {
                unsigned int low = s->text[(size_t)i + 1];
                if (low >= 0xDC00 && low < 0xE000) {
                    c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                    ++i;
                }
            }
            run.glyphIDs.push_back((ASInt32)c);
            run.origins.push_back(ASRealPoint{x, y});
            x += size / 2;
        }
        run.ascent = size * 3 / 4;
        run.descent = size / 4;
        run.tracking = 0;
        run.spaceGlyphWidth = size / 2;
        run.distanceToBaseline = run.ascent;
        run.underlinePosition = -size / 12;
        run.underlineThickness = size / 24;
        run.minCapHeight = size * 2 / 3;
        run.maxCapHeight = size * 17 / 24;
        run.orientation = f->orientation == ATE::kHorizontal ? ATE::kHorizontalGlyphs : ATE::kVerticalGlyphs;
        run.font = effectiveValue(*s, r.start, true, CharAttr::kFont).fontKey;
        run.features = commonAttrs({r}, true, false);
        out->runs.push_back(run);
    }

    // For example, point text at left 10 with four glyphs of size 12 ends at 34.
    float right = f->type != ATE::kPointTextFrame && hasBounds ? b.right : x;
    if (f->splitLines) {
        float mid = (left + right) / 2;
        out->baselines = {{left, y}, {mid, y}, {mid, y}, {right, y}};
    } else {
        out->baselines = {{left, y}, {right, y}};
    }
    return out;
}

}  // namespace text
}  // namespace host
