#include "framework/core/vocabulary/PathStyleConversions.h"

namespace nuv {
namespace core {

namespace {

// A public colour flag stands for the kind and the first four component flags of the host map;
// the other six component flags are left clear.
const int kColorComponentFlags = 4;

void colorFlagToHost(bool known, AIColorMap& out)
{
    out.kind = known;
    for (int i = 0; i < kColorComponentFlags; ++i)
        out.c[i] = known;
}

bool hostColorFlag(const AIColorMap& map)
{
    if (!map.kind)
        return false;
    for (int i = 0; i < kColorComponentFlags; ++i)
        if (!map.c[i])
            return false;
    return true;
}

}  // namespace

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
    out.stroke.cap = map.stroke.cap;
    out.stroke.join = map.stroke.join;
    out.stroke.miterLimit = map.stroke.miterLimit;

    out.clip = true;
    out.lockClip = true;
    out.evenodd = map.evenOdd;
    out.resolution = map.resolution;
    return out;
}

PathStyle::Map __intPathStyleMapToPubPathStyleMap(const AIPathStyleMap& map)
{
    PathStyle::Map out(false);
    out.useFill = map.fillPaint != 0;
    out.fill.color = hostColorFlag(map.fill.color);
    out.fill.overprint = map.fill.overprint != 0;

    out.useStroke = map.strokePaint != 0;
    out.stroke.color = hostColorFlag(map.stroke.color);
    out.stroke.overprint = map.stroke.overprint != 0;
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
