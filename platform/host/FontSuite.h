#pragma once
// The host's "AI Font Suite" over a fixed list of installed fonts; the first is the default font.
#include <string>
#include <vector>

namespace host {

void installFontSuite();

// The names of the installed fonts, in the host's index order.
std::vector<std::string> installedFontNames();

}  // namespace host
