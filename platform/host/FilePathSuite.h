#pragma once
// The host's file paths ("AI File Path Suite"): each reference the plug-in holds is one host object
// until it is disposed.
#include <string>

#include "platform/sdk/AIFilePathSuite.h"

struct _t_AIFilePath {
    std::string path;
};

namespace host {

void installFilePathSuite();

// A new host path (for records the host fills); dispose it with disposeFilePath.
AIFilePathRef newFilePath(const std::string& path);
void disposeFilePath(AIFilePathRef path);
// Paths made and not yet disposed, by the plug-in and the host together.
int liveFilePaths();

}  // namespace host
