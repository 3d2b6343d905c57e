#pragma once
// The host's "AI Folders Suite": the folders it knows by kind, set by tests (none at start).
#include <string>

namespace host {

void installFoldersSuite();
// An empty path forgets the kind.
void setFolder(int type, const std::string& path);

}  // namespace host
