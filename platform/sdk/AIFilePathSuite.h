#pragma once
// "AI File Path Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/AIUnicodeStringSuite.h"
#include "platform/sdk/SPTypes.h"

#define kAIFilePathSuite "AI File Path Suite"
#define kAIFilePathSuiteVersion 1003

namespace ai {
class FilePath;
}

struct AIFilePathSuite {
    // A new host string the caller destroys: the whole path, in display form or as stored.
    AIErr (*GetFullPath)(const ai::FilePath& path, ASBoolean displayName, AIUnicodeStringRef* fullPath);
    // A new host string: the last component of the path, extension included.
    AIErr (*GetFileName)(const ai::FilePath& path, ASBoolean displayName, AIUnicodeStringRef* fileName);
};
