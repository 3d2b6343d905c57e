#pragma once
// The host's "AI URL Suite": whether a web browser can be opened, and the URLs it was asked to open.
#include <string>
#include <vector>

namespace host {

void installURLSuite();
// A browser is available unless a test says otherwise; every new host starts with one.
void setBrowserAvailable(bool available);
// Every URL opened since the host was made, in order.
std::vector<std::string> const& openedURLs();

}  // namespace host
