#pragma once
// The host's "AI URL Suite": whether a web browser can be opened.
namespace host {

void installURLSuite();
// A browser is available unless a test says otherwise; every new host starts with one.
void setBrowserAvailable(bool available);

}  // namespace host
