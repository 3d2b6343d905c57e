#pragma once
// The twenty picture ids between the public rollover set and a control's implementation set.
#include "framework/Sources/controls/nuvpluginImageWidget.h"
#include "framework/core/controls/ImageWithRolloverIDs.h"

namespace nuv {
namespace core {

// bgOver as given.
nuv::plugin::ImageWidget::ImageIDs __pubRolloverIDsToIntIDs(ImageWithRolloverIDs const& ids, bool bgOver);
ImageWithRolloverIDs __intIDsToPubRolloverIDs(nuv::plugin::ImageWidget::ImageIDs const& ids);

}  // namespace core
}  // namespace nuv
