#pragma once
// The host's "AI User Interface Theme Suite": a light or dark theme with five colours for each
// kind of window (panels 1, dialogs 0).
namespace host {

void installUIThemeSuite();
// Light at start.
void setUIThemeDark(bool dark);

}  // namespace host
