/*
 * Converts path styles, and the maps that say which style fields are known, between public and
 * host records. Style values are copied field by field. Colours pass through the implementation
 * colour, and cap and join pass through small switch tables whose unmatched cases fall to butt and
 * miter. Map conversion copies each public flag into the host field. Reading back collapses each
 * host field to true when it is nonzero. Colour flags are the exception: one public flag covers
 * the host kind flag plus the first four component flags.
 */
#include "framework/core/vocabulary/PathStyleConversions.h"

#include "framework/Sources/paint/nuvpluginArtColor.h"

namespace nuv {
namespace core {

namespace {

// A public colour flag stands for the kind and the first four component flags of the host map;
// the other six component flags are left clear.
const int kColorComponentFlags = 4;

// Sets the kind flag and the first four component flags to the same value. The remaining component
// flags keep whatever the caller's zeroed record holds.
void colorFlagToHost(bool known, AIColorMap& out)
{
    out.kind = known;
    for (int i = 0; i < kColorComponentFlags; ++i)
        out.c[i] = known;
}

// True only when the kind flag and all four leading component flags are set. For example, kind set
// with c[2] clear reads as false.
bool hostColorFlag(const AIColorMap& map)
{
    if (!map.kind)
        return false;
    for (int i = 0; i < kColorComponentFlags; ++i)
        if (!map.c[i])
            return false;
    return true;
}

// Round and projecting map directly. Every other cap, butt included, goes out as the host's butt
// code.
AILineCap capToHost(StrokeStyle::CapStyle cap)
{
    switch (cap) {
    case StrokeStyle::RoundCapStyle:
        return kLineCapRound;
    case StrokeStyle::ProjectingCapStyle:
        return kLineCapProjecting;
    default:
        return kLineCapButt;
    }
}

// Round and bevel map directly. Every other join, miter included, goes out as the host's miter
// code.
AILineJoin joinToHost(StrokeStyle::JoinStyle join)
{
    switch (join) {
    case StrokeStyle::RoundJoinStyle:
        return kLineJoinRound;
    case StrokeStyle::BevelJoinStyle:
        return kLineJoinBevel;
    default:
        return kLineJoinMiter;
    }
}

// __accessImpl can yield null, as the check shows. The caller's fallback colour is then converted
// instead.
AIColor colorToHost(const ArtColor& color, const nuv::plugin::ArtColor& fallback)
{
    const nuv::plugin::ArtColor* impl = __accessImpl(color);
    return impl ? impl->toAIColor() : fallback.toAIColor();
}

}  // namespace

AIPathStyle __pubPathStyleToIntPathStyle(const PathStyle& style)
{
    // Zeroed first, so any host field not assigned below goes out as 0.
    AIPathStyle out = {};
    out.fillPaint = style.useFill;
    out.fill.color = colorToHost(style.fill.color, nuv::plugin::ArtColor::none());
    out.fill.overprint = style.fill.overprint;

    out.strokePaint = style.useStroke;
    out.stroke.color = colorToHost(style.stroke.color, nuv::plugin::ArtColor::black());
    out.stroke.overprint = style.stroke.overprint;
    // Widths, offsets and limits are narrowed from double to the host's float.
    out.stroke.width = (float)style.stroke.width;
    // The count is copied as it stands. All kDashValueCount slots are copied whatever the count
    // is, so slots past the count travel unchanged.
    out.stroke.dash.length = style.stroke.dash.count;
    out.stroke.dash.offset = (float)style.stroke.dash.offset;
    for (int i = 0; i < kDashValueCount; ++i)
        out.stroke.dash.array[i] = (float)style.stroke.dash.lengths[i];
    out.stroke.cap = capToHost(style.stroke.cap);
    out.stroke.join = joinToHost(style.stroke.join);
    out.stroke.miterLimit = (float)style.stroke.miterLimit;

    // A public style has no clip state, so the host's clip and lock-clip flags always go out
    // false.
    out.clip = false;
    out.lockClip = false;
    out.evenodd = style.evenOdd;
    out.resolution = (float)style.resolution;
    return out;
}

PathStyle __intPathStyleToPubPathStyle(const AIPathStyle& style)
{
    PathStyle out;
    out.useFill = style.fillPaint != 0;
    // A new implementation colour is wrapped from the host colour on every conversion.
    out.fill.color = __accessCtor(nuv::plugin::ArtColor(style.fill.color));
    out.fill.overprint = style.fill.overprint != 0;

    out.useStroke = style.strokePaint != 0;
    out.stroke.color = __accessCtor(nuv::plugin::ArtColor(style.stroke.color));
    out.stroke.overprint = style.stroke.overprint != 0;
    out.stroke.width = style.stroke.width;
    out.stroke.dash.count = style.stroke.dash.length;
    out.stroke.dash.offset = style.stroke.dash.offset;
    for (int i = 0; i < kDashValueCount; ++i)
        out.stroke.dash.lengths[i] = style.stroke.dash.array[i];
    out.stroke.miterLimit = style.stroke.miterLimit;
    // Host cap codes other than round and projecting read back as butt.
    switch (style.stroke.cap) {
    case kLineCapRound:
        out.stroke.cap = StrokeStyle::RoundCapStyle;
        break;
    case kLineCapProjecting:
        out.stroke.cap = StrokeStyle::ProjectingCapStyle;
        break;
    default:
        out.stroke.cap = StrokeStyle::ButtCapStyle;
        break;
    }
    // Host join codes other than round and bevel read back as miter.
    switch (style.stroke.join) {
    case kLineJoinRound:
        out.stroke.join = StrokeStyle::RoundJoinStyle;
        break;
    case kLineJoinBevel:
        out.stroke.join = StrokeStyle::BevelJoinStyle;
        break;
    default:
        out.stroke.join = StrokeStyle::MiterJoinStyle;
        break;
    }

    out.evenOdd = style.evenodd != 0;
    out.resolution = style.resolution;
    return out;
}

// Each public flag is copied into the matching host field. Colour flags are the one case that
// spreads across five host flags.
AIPathStyleMap __pubPathStyleMapToIntPathStyleMap(const PathStyle::Map& map)
{
    AIPathStyleMap out = {};
    out.fillPaint = map.useFill;
    colorFlagToHost(map.fill.color, out.fill.color);
    out.fill.overprint = map.fill.overprint;

    out.strokePaint = map.useStroke;
    colorFlagToHost(map.stroke.color, out.stroke.color);
    out.stroke.overprint = map.stroke.overprint;
    out.stroke.width = map.stroke.width;
    out.stroke.dash.length = map.stroke.dash.count;
    out.stroke.dash.offset = map.stroke.dash.offset;
    for (int i = 0; i < kDashValueCount; ++i)
        out.stroke.dash.array[i] = map.stroke.dash.lengths[i];
    // Cap and join flags are copied directly, unlike their style counterparts, which go through
    // translation tables.
    out.stroke.cap = map.stroke.cap;
    out.stroke.join = map.stroke.join;
    out.stroke.miterLimit = map.stroke.miterLimit;

    // Clip and lock-clip have no public flag, so they are always marked as known.
    out.clip = true;
    out.lockClip = true;
    out.evenodd = map.evenOdd;
    out.resolution = map.resolution;
    return out;
}

PathStyle::Map __intPathStyleMapToPubPathStyleMap(const AIPathStyleMap& map)
{
    // Built with false, and then every field is assigned below.
    PathStyle::Map out(false);
    out.useFill = map.fillPaint != 0;
    out.fill.color = hostColorFlag(map.fill.color);
    out.fill.overprint = map.fill.overprint != 0;

    out.useStroke = map.strokePaint != 0;
    out.stroke.color = hostColorFlag(map.stroke.color);
    out.stroke.overprint = map.stroke.overprint != 0;
    // Any nonzero host flag reads as known. A width flag of 2 gives true, and 0 gives false.
    out.stroke.width = map.stroke.width != 0;
    out.stroke.dash.count = map.stroke.dash.length != 0;
    out.stroke.dash.offset = map.stroke.dash.offset != 0;
    for (int i = 0; i < kDashValueCount; ++i)
        out.stroke.dash.lengths[i] = map.stroke.dash.array[i] != 0;
    out.stroke.cap = map.stroke.cap != 0;
    out.stroke.join = map.stroke.join != 0;
    out.stroke.miterLimit = map.stroke.miterLimit != 0;

    out.evenOdd = map.evenodd != 0;
    out.resolution = map.resolution != 0;
    return out;
}

}  // namespace core
}  // namespace nuv
