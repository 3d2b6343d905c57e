#pragma once
#include "framework/core/paint/PathStyle.h"
#include "platform/sdk/AIPathStyle.h"

namespace nuv {
namespace core {

// The whole style. Colours go through the implementation colour; a public colour without one goes
// out as none (fill) or black (stroke). Cap and join codes outside the tables go out as 0 and
// come back as 100. The host's clip and lock-clip flags go out false and are not read back.
AIPathStyle __pubPathStyleToIntPathStyle(const PathStyle& style);
PathStyle __intPathStyleToPubPathStyle(const AIPathStyle& style);

// Which fields of a path style are known, field by field. The host's clip and lock-clip flags
// have no public counterpart: they go out as known and are not read back.
AIPathStyleMap __pubPathStyleMapToIntPathStyleMap(const PathStyle::Map& map);
PathStyle::Map __intPathStyleMapToPubPathStyleMap(const AIPathStyleMap& map);

}  // namespace core
}  // namespace nuv
