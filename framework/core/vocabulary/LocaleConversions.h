#pragma once
#include "framework/core/foundation/Locale.h"
#include "platform/sdk/AILocale.h"

namespace nuv {
namespace core {

// Exact inverses over the table; US English (210) and the host's 3 stand for everything else.
::ai::Locale::ID __pubLocaleToIntLocale(Locale locale);
Locale __intLocaleToPubLocale(::ai::Locale::ID locale);

}  // namespace core
}  // namespace nuv
