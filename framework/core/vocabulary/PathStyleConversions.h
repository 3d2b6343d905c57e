#pragma once
#include "framework/core/paint/PathStyle.h"
#include "platform/sdk/AIPathStyle.h"

namespace nuv {
namespace core {

// Which fields of a path style are known, field by field. The host's clip and lock-clip flags
// have no public counterpart: they go out as known and are not read back.
AIPathStyleMap __pubPathStyleMapToIntPathStyleMap(const PathStyle::Map& map);
PathStyle::Map __intPathStyleMapToPubPathStyleMap(const AIPathStyleMap& map);

}  // namespace core
}  // namespace nuv
