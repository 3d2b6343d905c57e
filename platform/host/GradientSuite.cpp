/*
 * Serves the gradient suite over the current document's gradient resources. Most functions first
 * resolve the handle through find, which needs a current document, records the call by name on it
 * and looks the handle up among gradient resources only. Failures answer a four-character error or
 * a bad-parameter error before anything is changed. Each gradient keeps its stops in a vector;
 * rampColor mixes the two stops around a percentage and serves both the colour query and the
 * colour of an inserted stop. installGradientSuite puts these functions into the suite table.
 */
#include "platform/host/GradientSuite.h"

#include <algorithm>
#include <string>

#include "platform/host/ColorConversionSuite.h"
#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AIColorConversionSuite.h"
#include "platform/sdk/AIGradientSuite.h"

namespace host {

namespace {

const AIErr kNoDocumentErr = nuvFourCC("DOC?");
const AIErr kBadIndexErr = nuvFourCC("IDX?");
const AIErr kTooFewStopsErr = nuvFourCC("STP2");
// A one-bit mask for the gradient kind, so that resource() resolves a handle only when it names a
// gradient.
const unsigned kGradients = 1u << HostDocument::GradientResource;

// r is cleared before anything else, so callers that ignore the error never see a stale pointer.
// The call is recorded before the handle is checked, which means a bad handle still shows up in
// the document's call log.
AIErr find(const char* function, AIGradientHandle handle, HostDocument::Resource*& r)
{
    HostDocument* d = HostDocument::current();
    r = nullptr;
    if (!d)
        return kNoDocumentErr;
    d->noteCall(function);
    r = d->resource(handle, kGradients);
    return r ? kNoErr : kSPBadParameterError;
}

// RGB of a flat colour; patterns, gradients and unknown named colours count as black.
void rgbOf(AIColor const& c, double rgb[3])
{
    // The fourth sample defaults to 1 and is overwritten only for four-colour input.
    float s[4] = {0, 0, 0, 1};
    switch (c.kind) {
    case kColorTagGray:
        // The gray value is inverted before it is passed as the mono sample: for example, a gray
        // of 0.25 is passed as 0.75.
        s[0] = 1.0f - c.c.g.gray;
        samplesToRGB(kAIMonoColorSpace, s, rgb);
        return;
    case kColorTagFourColor:
        s[0] = c.c.f.cyan, s[1] = c.c.f.magenta, s[2] = c.c.f.yellow, s[3] = c.c.f.black;
        samplesToRGB(kAICMYKColorSpace, s, rgb);
        return;
    case kColorTagThreeColor:
        s[0] = c.c.rgb.red, s[1] = c.c.rgb.green, s[2] = c.c.rgb.blue;
        samplesToRGB(kAIRGBColorSpace, s, rgb);
        return;
    case kColorTagCustom:
        if (HostDocument* d = HostDocument::current()) {
            if (HostDocument::NamedColor* n = d->namedColor(c.c.c.color)) {
                AICustomColor const& def = n->definition;
                // Custom colours other than four-colour or three-colour ones are read as Lab.
                int space = def.kind == kCustomFourColor   ? kAICMYKColorSpace
                            : def.kind == kCustomThreeColor ? kAIRGBColorSpace
                                                            : kAILabColorSpace;
                // The definition's colour components are read as a float array in the chosen
                // space.
                samplesToRGB(space, reinterpret_cast<const float*>(&def.c), rgb);
                return;
            }
        }
        break;
    default:
        break;
    }
    // Reached for patterns, gradients, unknown custom colours and custom colours when no document
    // is current.
    rgb[0] = rgb[1] = rgb[2] = 0.0;
}

// The ramp's colour at a percentage: the stops' colours mixed in RGB (kept in their own model when
// both neighbours share a gray or process model).
AIColor rampColor(std::vector<AIGradientStop> const& stops, double percent, float* opacity)
{
    // hi ends at the first stop whose ramp point is not below percent. With stops at 0, 50 and 100
    // and a percent of 50, hi is 1, a is stops[0] and t is 50/50 = 1, so the result is b's colour
    // exactly.
    size_t hi = 0;
    while (hi < stops.size() && stops[hi].rampPoint < percent)
        ++hi;
    // Before the first stop or past the last, the end stop is copied unmixed. An empty vector must
    // not reach this function, because stops[0] would be read.
    if (hi == 0 || hi == stops.size()) {
        AIGradientStop const& s = stops[hi == 0 ? 0 : stops.size() - 1];
        if (opacity)
            *opacity = s.opacity;
        return s.color;
    }
    AIGradientStop const& a = stops[hi - 1];
    AIGradientStop const& b = stops[hi];
    double span = b.rampPoint - a.rampPoint;
    // Two stops at the same point would divide by zero, so t falls back to 0 and a's colour wins.
    double t = span > 0 ? (percent - a.rampPoint) / span : 0.0;
    if (opacity)
        *opacity = (float)(a.opacity + t * (b.opacity - a.opacity));
    AIColor out = {};
    // Two gray neighbours mix as gray, and two process neighbours mix channel by channel, below.
    // Any other pair goes through RGB, so one gray and one RGB stop give a three-colour result.
    if (a.color.kind == b.color.kind && a.color.kind == kColorTagGray) {
        out.kind = kColorTagGray;
        out.c.g.gray = (float)(a.color.c.g.gray + t * (b.color.c.g.gray - a.color.c.g.gray));
        return out;
    }
    if (a.color.kind == b.color.kind && a.color.kind == kColorTagFourColor) {
        out.kind = kColorTagFourColor;
        // The loop walks cyan, magenta, yellow and black as four consecutive floats.
        const float* x = &a.color.c.f.cyan;
        const float* y = &b.color.c.f.cyan;
        float* o = &out.c.f.cyan;
        for (int i = 0; i < 4; ++i)
            o[i] = (float)(x[i] + t * (y[i] - x[i]));
        return out;
    }
    double ra[3], rb[3];
    rgbOf(a.color, ra);
    rgbOf(b.color, rb);
    out.kind = kColorTagThreeColor;
    out.c.rgb.red = (float)(ra[0] + t * (rb[0] - ra[0]));
    out.c.rgb.green = (float)(ra[1] + t * (rb[1] - ra[1]));
    out.c.rgb.blue = (float)(ra[2] + t * (rb[2] - ra[2]));
    return out;
}

AIErr grNewGradient(AIGradientHandle* gradient)
{
    HostDocument* d = HostDocument::current();
    // The out-parameter is nulled first so every failure path leaves it null. A null pointer is
    // still logged as a call before being refused.
    if (gradient)
        *gradient = nullptr;
    if (!d)
        return kNoDocumentErr;
    d->noteCall("NewGradient");
    if (!gradient)
        return kSPBadParameterError;
    *gradient = d->newGradient();
    return kNoErr;
}

AIErr grDeleteGradient(AIGradientHandle gradient)
{
    HostDocument::Resource* r;
    if (AIErr e = find("DeleteGradient", gradient, r))
        return e;
    HostDocument::current()->deleteResource(gradient);
    return kNoErr;
}

AIErr grGetGradientName(AIGradientHandle gradient, AIUnicodeStringRef* name)
{
    HostDocument::Resource* r;
    // Nulled before the lookup so a failed lookup leaves no stale string reference.
    if (name)
        *name = nullptr;
    if (AIErr e = find("GetGradientName", gradient, r))
        return e;
    return name ? makeHostString(r->name, name) : kSPBadParameterError;
}

AIErr grSetGradientName(AIGradientHandle gradient, AIUnicodeStringRef name)
{
    HostDocument::Resource* r;
    if (AIErr e = find("SetGradientName", gradient, r))
        return e;
    std::string text;
    // The name is replaced only after the string reads successfully; on failure the old name
    // stays.
    if (!readHostString(name, text))
        return kSPBadParameterError;
    r->name = text;
    return kNoErr;
}

AIErr grGetGradientType(AIGradientHandle gradient, ASInt16* type)
{
    HostDocument::Resource* r;
    if (AIErr e = find("GetGradientType", gradient, r))
        return e;
    if (!type)
        return kSPBadParameterError;
    *type = r->gradientType;
    return kNoErr;
}

AIErr grSetGradientType(AIGradientHandle gradient, ASInt16 type)
{
    HostDocument::Resource* r;
    if (AIErr e = find("SetGradientType", gradient, r))
        return e;
    // Only the linear and radial kinds are stored; anything else leaves the type unchanged.
    if (type != kLinearGradient && type != kRadialGradient)
        return kSPBadParameterError;
    r->gradientType = type;
    return kNoErr;
}

AIErr grGetGradientStopCount(AIGradientHandle gradient, ASInt16* count)
{
    HostDocument::Resource* r;
    if (AIErr e = find("GetGradientStopCount", gradient, r))
        return e;
    if (!count)
        return kSPBadParameterError;
    *count = (ASInt16)r->stops.size();
    return kNoErr;
}

// atEnd admits n equal to the stop count, the one extra place an insert may use. For example, with
// two stops, inRange(r, 2, true) is true and inRange(r, 2, false) is false.
bool inRange(HostDocument::Resource* r, ASInt16 n, bool atEnd)
{
    return n >= 0 && (size_t)n < r->stops.size() + (atEnd ? 1 : 0);
}

AIErr grGetNthGradientStop(AIGradientHandle gradient, ASInt16 n, AIGradientStop* stop)
{
    HostDocument::Resource* r;
    if (AIErr e = find("GetNthGradientStop", gradient, r))
        return e;
    if (!stop)
        return kSPBadParameterError;
    if (!inRange(r, n, false))
        return kBadIndexErr;
    *stop = r->stops[(size_t)n];
    return kNoErr;
}

AIErr grSetNthGradientStop(AIGradientHandle gradient, ASInt16 n, AIGradientStop* stop)
{
    HostDocument::Resource* r;
    if (AIErr e = find("SetNthGradientStop", gradient, r))
        return e;
    if (!stop)
        return kSPBadParameterError;
    if (!inRange(r, n, false))
        return kBadIndexErr;
    AIGradientStop s = *stop;
    // Values are clamped, not rejected: midPoint and rampPoint to 0..100 and opacity to 0..1. A
    // ramp point of 120 is stored as 100. The stop keeps its index whatever its new ramp point.
    s.midPoint = std::min(100.0f, std::max(0.0f, s.midPoint));
    s.rampPoint = std::min(100.0f, std::max(0.0f, s.rampPoint));
    s.opacity = std::min(1.0f, std::max(0.0f, s.opacity));
    r->stops[(size_t)n] = s;
    return kNoErr;
}

AIErr grInsertGradientStop(AIGradientHandle gradient, ASInt16 n, AIGradientStop* stop)
{
    HostDocument::Resource* r;
    if (AIErr e = find("InsertGradientStop", gradient, r))
        return e;
    if (!stop)
        return kSPBadParameterError;
    // The cap keeps the count representable as the ASInt16 that GetGradientStopCount answers.
    if (!inRange(r, n, true) || r->stops.size() >= 0x7fff)
        return kBadIndexErr;
    // The new stop sits halfway between its neighbours, in the ramp's colour there.
    std::vector<AIGradientStop>& stops = r->stops;
    // Examples with stops at 0 and 100: inserting at n = 1 gives lo 0 and hi 100, so 50; at n = 0,
    // lo and hi are both 0; at n = 2, both are 100. An empty ramp accepts only n = 0, giving 50.
    double lo = n > 0 ? stops[(size_t)n - 1].rampPoint : 0.0;
    double hi = (size_t)n < stops.size() ? stops[(size_t)n].rampPoint : 100.0;
    AIGradientStop s = {};
    s.midPoint = 50.0f;
    s.rampPoint = (float)((lo + hi) / 2.0);
    s.opacity = 1.0f;
    // With no stops to sample, the new stop is a zero-initialised gray at full opacity.
    if (stops.empty()) {
        s.color.kind = kColorTagGray;
    } else {
        // rampColor also overwrites the opacity of 1 with the ramp's opacity at that point.
        s.color = rampColor(stops, s.rampPoint, &s.opacity);
    }
    stops.insert(stops.begin() + n, s);
    *stop = s;
    return kNoErr;
}

AIErr grDeleteGradientStop(AIGradientHandle gradient, ASInt16 n, AIGradientStop* stop)
{
    HostDocument::Resource* r;
    if (AIErr e = find("DeleteGradientStop", gradient, r))
        return e;
    if (!stop)
        return kSPBadParameterError;
    if (!inRange(r, n, false))
        return kBadIndexErr;
    // A ramp of two or fewer stops refuses deletion, so the last two can never be removed.
    if (r->stops.size() <= 2)
        return kTooFewStopsErr;
    *stop = r->stops[(size_t)n];
    r->stops.erase(r->stops.begin() + n);
    return kNoErr;
}

AIErr grGetGradientColorAtPosition(AIGradientHandle gradient, float percent, AIColor* color)
{
    HostDocument::Resource* r;
    if (AIErr e = find("GetGradientColorAtPosition", gradient, r))
        return e;
    // The negated range test also rejects NaN, since every comparison with NaN is false.
    if (!color || !(percent >= 0.0f && percent <= 100.0f) || r->stops.empty())
        return kSPBadParameterError;
    *color = rampColor(r->stops, percent, nullptr);
    return kNoErr;
}

ASBoolean grValidateGradient(AIGradientHandle gradient)
{
    HostDocument::Resource* r;
    // A gradient is valid exactly when find succeeds, so each validation is also logged as a call.
    return find("ValidateGradient", gradient, r) == kNoErr;
}

AIErr grCountGradients(ASInt32* count)
{
    HostDocument* d = HostDocument::called("CountGradients");
    if (!d)
        return nuvFourCC("DOC?");
    if (!count)
        return kSPBadParameterError;
    *count = (ASInt32)d->resourceCount(HostDocument::GradientResource, true);
    return kNoErr;
}

AIErr grGetNthGradient(ASInt32 n, AIGradientHandle* gradient)
{
    if (gradient)
        *gradient = nullptr;
    HostDocument* d = HostDocument::called("GetNthGradient");
    if (!d)
        return nuvFourCC("DOC?");
    // A negative n is refused here before the cast to size_t would turn it into a huge index.
    if (!gradient || n < 0)
        return kSPBadParameterError;
    *gradient = static_cast<AIGradientHandle>(d->nthResource(HostDocument::GradientResource, (size_t)n, true));
    // An index past the end comes back null and is answered as a bad parameter.
    return *gradient ? kNoErr : kSPBadParameterError;
}

}  // namespace

void installGradientSuite()
{
    // Each slot of the suite's table is pointed at the matching function above.
    AIGradientSuite& s = suiteTable<AIGradientSuite>();
    s.NewGradient = grNewGradient;
    s.DeleteGradient = grDeleteGradient;
    s.GetGradientName = grGetGradientName;
    s.SetGradientName = grSetGradientName;
    s.GetGradientType = grGetGradientType;
    s.SetGradientType = grSetGradientType;
    s.GetGradientStopCount = grGetGradientStopCount;
    s.GetNthGradientStop = grGetNthGradientStop;
    s.SetNthGradientStop = grSetNthGradientStop;
    s.InsertGradientStop = grInsertGradientStop;
    s.DeleteGradientStop = grDeleteGradientStop;
    s.GetGradientColorAtPosition = grGetGradientColorAtPosition;
    s.ValidateGradient = grValidateGradient;
    s.CountGradients = grCountGradients;
    s.GetNthGradient = grGetNthGradient;
}

}  // namespace host
