#pragma once
// The host's "AI Font Suite" over a list of installed fonts. Each host starts with five standard
// fonts, the first the default; tests may set their own.
#include <string>
#include <vector>

namespace host {

void installFontSuite();

// Replaces the installed fonts: names in the host's order (a name may come twice, each time a
// font of its own) and the default by its index, none when out of range.
void setInstalledFonts(std::vector<std::string> const& names, size_t defaultIndex = 0);

// The names of the installed fonts, in the host's index order.
std::vector<std::string> installedFontNames();

}  // namespace host
