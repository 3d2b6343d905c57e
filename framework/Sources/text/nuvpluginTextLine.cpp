/*
 * Reads a composed text line from the host. Baselines come by bounds-checked index, along with the
 * line's range and frame. Its glyph runs are walked into a new vector, and each run is acquired
 * through its interned factory.
 */
#include "framework/Sources/text/nuvpluginTextLine.h"

#include "framework/Sources/geometry/nuvpluginArtboardPoint.h"
#include "framework/Sources/text/nuvpluginTextArt.h"
#include "framework/Sources/text/nuvpluginTextGlyphRun.h"
#include "framework/Sources/text/nuvpluginTextRange.h"
#include "framework/Sources/text/nuvpluginTextWalk.h"

namespace nuv {
namespace plugin {

TextLine::TextLine(ATE::TextLineRef const& ref) : __TextInterned<TextLine, ATE::TextLineRef, ATE::ITextLine, ATE::TextLineSuite>(ref) {}

void TextLine::__acquireExtraSuite() { acquireSuite<AITextFrameSuite>(); }

int TextLine::baselineCount() const { return __wrapper.GetBaselines().GetSize(); }

bool TextLine::baseline(int index, ArtboardPoint& start, ArtboardPoint& end) const
{
    if (index < 0 || index >= baselineCount())
        return false;
    ASRealPoint a = {0, 0}, b = {0, 0};
    // Item fills both endpoints through out-parameters, which start at zero.
    __wrapper.GetBaselines().Item(index, &a, &b);
    ArtboardPoint from(a), to(b);
    start.x = from.x;
    start.y = from.y;
    end.x = to.x;
    end.y = to.y;
    return true;
}

TextRange* TextLine::textRange() const
{
    ATE::ITextRange r = __wrapper.GetTextRange();
    return r.IsNull() ? nullptr : TextRange::acquire(r.GetRef());
}

TextArt* TextLine::textFrame() const
{
    ATE::ITextFrame f = __wrapper.GetTextFrame();
    // Frames go through TextArt::ofFrame rather than an interned factory.
    return f.IsNull() ? nullptr : TextArt::ofFrame(f);
}

nuv::utils::Vector<TextGlyphRun*>* TextLine::glyphRuns() const
{
    ATE::IGlyphRunsIterator it = __wrapper.GetGlyphRunsIterator();
    // The walk calls the lambda once per run in the host's order, so each vector entry carries one
    // use.
    return __textWalk<TextGlyphRun>(it, [](ATE::IGlyphRun const& r) { return TextGlyphRun::acquire(r.GetRef()); });
}

}  // namespace plugin
}  // namespace nuv
