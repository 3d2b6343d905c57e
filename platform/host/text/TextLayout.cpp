#include "platform/host/text/TextLayout.h"

#include "platform/host/FontSuite.h"
#include "platform/host/HostDocument.h"
#include "platform/host/text/TextSpans.h"

namespace host {
namespace text {

namespace {

const float kSize = 12;
const float kAdvance = kSize / 2;
const float kLeading = 15;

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

    bool point = f->type == ATE::kPointTextFrame;
    ASRealPoint origin = point ? n->anchor : ASRealPoint{n->bounds.left, n->bounds.top};
    float y = origin.v - kLeading * (float)index;
    float x1 = point ? origin.h + kAdvance * (float)(span.end - span.start) : n->bounds.right;
    if (f->splitLines) {
        float mid = (origin.h + x1) / 2;
        out->baselines = {{origin.h, y}, {mid, y}, {mid, y}, {x1, y}};
    } else {
        out->baselines = {{origin.h, y}, {x1, y}};
    }

    for (Span const& r : runSpans(*s, span.start, span.end)) {
        ComposedRun run;
        run.span = r;
        run.text = s->text.substr((size_t)r.start, (size_t)(r.end - r.start));
        for (int i = r.start; i < r.end; ++i) {
            run.glyphIDs.push_back((ASInt32)s->text[(size_t)i]);
            run.origins.push_back(ASRealPoint{origin.h + kAdvance * (float)(i - span.start), y});
        }
        run.ascent = kSize * 19 / 24;
        run.descent = kSize * 5 / 24;
        run.tracking = 0;
        run.spaceGlyphWidth = kSize / 4;
        run.distanceToBaseline = run.ascent;
        run.underlinePosition = -kSize / 12;
        run.underlineThickness = kSize / 24;
        run.minCapHeight = kSize * 2 / 3;
        run.maxCapHeight = kSize * 17 / 24;
        run.orientation = f->orientation == ATE::kHorizontal ? ATE::kHorizontalGlyphs : ATE::kVerticalGlyphs;
        run.font = host::defaultFont();
        out->runs.push_back(run);
    }
    return out;
}

}  // namespace text
}  // namespace host
