/*
 * Converts art option sets, blend values and text orientation between public and host numbers.
 * Expand and transform options go bit by bit through the kExpand and kTransform tables. Bounds
 * options are written out case by case because the two stroke options exclude each other. The
 * to-host blend and knockout conversions return a bool saying whether there is a value to send,
 * and write their output only when there is.
 */
#include "framework/core/vocabulary/ArtOptionConversions.h"

namespace nuv {
namespace core {

namespace {

struct Bit {
    uint32_t pub;
    int32_t host;
};

// Public bits run from 1 to 512 in order while the host bits skip a range, so no single shift maps
// one onto the other.
const Bit kExpand[] = {{1, 0x1},      {2, 0x2},      {4, 0x4},       {8, 0x8},       {16, 0x10},
                       {32, 0x20},    {64, 0x40},    {128, 0x4000},  {256, 0x8000},  {512, 0x10000}};

// Rows are not in host order: public 8 maps to host 0x400 and public 16 to host 0x8.
const Bit kTransform[] = {{1, 0x1},   {2, 0x2},   {4, 0x4},   {8, 0x400},
                          {16, 0x8},  {32, 0x20}, {64, 0x40}, {128, 0x80}};

template <size_t N>
int32_t toHost(uint32_t bits, Bit const (&table)[N])
{
    int32_t out = 0;
    // Example: public 129 sets the rows for 1 and 128, giving host 0x1 | 0x4000 = 0x4001.
    for (Bit const& b : table)
        if (bits & b.pub)
            out |= b.host;
    return out;
}

template <size_t N>
uint32_t toPub(int32_t bits, Bit const (&table)[N])
{
    uint32_t out = 0;
    for (Bit const& b : table)
        if (bits & b.host)
            out |= b.pub;
    return out;
}

}  // namespace

AIExpandFlagValue __pubExpandOptsToIntExpandOpts(Art::ExpandOptions options) { return toHost(options, kExpand); }

Art::ExpandOptions __intExpandOptsToPubExpandOpts(AIExpandFlagValue flags)
{
    return Art::ExpandOptions(toPub(flags, kExpand));
}

AIArtBoundsOptions __pubBoundsOptsToIntBoundsOpts(Art::BoundsOptions options)
{
    AIArtBoundsOptions out = 0;
    if (options & Art::ControlBoundsOption)
        out |= kControlBounds;
    // No stroke wins: with both stroke options set, only kNoStrokeBounds is sent.
    if (options & Art::NoStrokeBoundsOption)
        out |= kNoStrokeBounds;
    else if (options & Art::PreferenceStrokeBoundsOption)
        out |= kWStrokeDependsOnPreference;
    if (options & Art::NoExtendedBoundsOption)
        out |= kNoExtendedBounds;
    if (options & Art::NoHiddenArtBoundsOption)
        out |= kNoHiddenBounds;
    if (options & Art::NoUnpaintedBoundsOption)
        out |= kExcludeUnpaintedObjectBounds;
    if (options & Art::NoGuidesBoundsOption)
        out |= kExcludeGuideBounds;
    return out;
}

Art::BoundsOptions __intBoundsOptsToPubBoundsOpts(AIArtBoundsOptions options)
{
    // Every result carries VisibleBoundsOption, whatever other bits the host sets.
    uint32_t out = Art::VisibleBoundsOption;
    if (options & kControlBounds)
        out |= Art::ControlBoundsOption;
    if (options & kNoStrokeBounds)
        out |= Art::NoStrokeBoundsOption;
    else if (options & kWStrokeDependsOnPreference)
        out |= Art::PreferenceStrokeBoundsOption;
    if (options & kNoExtendedBounds)
        out |= Art::NoExtendedBoundsOption;
    if (options & kNoHiddenBounds)
        out |= Art::NoHiddenArtBoundsOption;
    if (options & kExcludeUnpaintedObjectBounds)
        out |= Art::NoUnpaintedBoundsOption;
    if (options & kExcludeGuideBounds)
        out |= Art::NoGuidesBoundsOption;
    return Art::BoundsOptions(out);
}

AITransformArtOptions __pubTransformOptsToIntTransformOpts(Art::TransformOptions options)
{
    return toHost(options, kTransform);
}

AITextOrientation __pubTextOrientToIntTextOrient(TextOrientation orientation)
{
    return orientation == VerticalTextOrientation ? kVerticalTextOrientation : kHorizontalTextOrientation;
}

TextOrientation __intTextOrientToPubTextOrient(AITextOrientation orientation)
{
    switch (orientation) {
    case kHorizontalTextOrientation: return HorizontalTextOrientation;
    case kVerticalTextOrientation: return VerticalTextOrientation;
    }
    // Reached for any host value outside the two cases.
    return TextOrientation(0);
}

BlendMode __intBlendModeToPubBlendMode(AIBlendingMode mode)
{
    // Example: host 3 gives 40; host -1 or 16 gives 0.
    return mode >= 0 && mode <= 15 ? BlendMode(10 * (mode + 1)) : BlendMode(0);
}

bool __pubBlendModeToIntBlendMode(BlendMode mode, AIBlendingMode& out)
{
    int32_t v = mode;
    // Example: 40 gives host 3, while 45 fails the multiple-of-ten test and leaves out untouched.
    if (v < NormalBlendMode || v > LuminosityBlendMode || v % 10 != 0)
        return false;
    out = v / 10 - 1;
    return true;
}

BlendKnockout __intKnockoutToPubKnockout(AIKnockout knockout)
{
    switch (knockout) {
    case kKnockoutOff:
        return OffBlendKnockout;
    case kKnockoutOn:
        return OnBlendKnockout;
    case kKnockoutInherit:
        return InheritBlendKnockout;
    default:
        return BlendKnockout(0);
    }
}

bool __pubKnockoutToIntKnockout(BlendKnockout knockout, AIKnockout& out)
{
    // Any other value, 0 included, returns false and leaves out untouched.
    switch (knockout) {
    case OffBlendKnockout:
        out = kKnockoutOff;
        return true;
    case OnBlendKnockout:
        out = kKnockoutOn;
        return true;
    case InheritBlendKnockout:
        out = kKnockoutInherit;
        return true;
    default:
        return false;
    }
}

}  // namespace core
}  // namespace nuv
