#pragma once
// The art's option sets, blend values and text orientation between the public and host values.
#include "framework/core/art/Art.h"
#include "platform/sdk/AIArtSuite.h"
#include "platform/sdk/AIBlendStyleSuite.h"
#include "platform/sdk/AIExpandSuite.h"
#include "platform/sdk/AITextFrameSuite.h"
#include "platform/sdk/AITransformArtSuite.h"

namespace nuv {
namespace core {

// Bit by bit both ways; bits without a row are dropped.
AIExpandFlagValue __pubExpandOptsToIntExpandOpts(Art::ExpandOptions options);
Art::ExpandOptions __intExpandOptsToPubExpandOpts(AIExpandFlagValue flags);
// Visible bounds are the absence of host bits; stroke by preference goes only without "no
// stroke", and comes back only when the host's "no stroke" is not set.
AIArtBoundsOptions __pubBoundsOptsToIntBoundsOpts(Art::BoundsOptions options);
Art::BoundsOptions __intBoundsOptsToPubBoundsOpts(AIArtBoundsOptions options);
AITransformArtOptions __pubTransformOptsToIntTransformOpts(Art::TransformOptions options);
// Vertical text gives host 1, everything else 0.
AITextOrientation __pubTextOrientToIntTextOrient(TextOrientation orientation);
// Host 0 and 1 give 100 and 110, anything else 0.
TextOrientation __intTextOrientToPubTextOrient(AITextOrientation orientation);
// Blend modes are 10 × (host + 1); knockouts 10, 20, 100 for host 0, 1, 2. Values without a row
// give 0 going public, and false (nothing to send) going to the host.
BlendMode __intBlendModeToPubBlendMode(AIBlendingMode mode);
bool __pubBlendModeToIntBlendMode(BlendMode mode, AIBlendingMode& out);
BlendKnockout __intKnockoutToPubKnockout(AIKnockout knockout);
bool __pubKnockoutToIntKnockout(BlendKnockout knockout, AIKnockout& out);

}  // namespace core
}  // namespace nuv
