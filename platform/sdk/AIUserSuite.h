#pragma once
// "AI User Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/AIUnicodeStringSuite.h"
#include "platform/sdk/SPTypes.h"

#define kAIUserSuite "AI User Suite"
#define kAIUserSuiteVersion 1010

namespace ai {
class FilePath;
}

// The file types a dialog offers; null offers every file.
struct AIFileDialogFilters;

// The user closed a file dialog without choosing.
enum : int32_t { kAIUserDialogCanceledErr = nuvFourCC("CNCL") };

struct AIUserSuite {
    // The host's own alert boxes: one text and an OK button; they return once the user closes them.
    void (*ErrorAlert)(AIUnicodeStringRef text);
    void (*MessageAlert)(AIUnicodeStringRef text);
    // The host's own file dialogs. Each returns once the user has answered: kNoErr with the full
    // path of what was chosen in path, or kAIUserDialogCanceledErr with path unchanged.
    AIErr (*FolderDialog)(AIUnicodeStringRef title, ai::FilePath& path);
    AIErr (*OpenFileDialog)(AIUnicodeStringRef title, const AIFileDialogFilters* filters, ai::FilePath& path);
    AIErr (*SaveFileDialog)(AIUnicodeStringRef title, const AIFileDialogFilters* filters,
                            AIUnicodeStringRef defaultName, ai::FilePath& path);
};
