#pragma once
// "AI File Format Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/AIFileFormatOptions.h"
#include "platform/sdk/AIPluginMessages.h"
#include "platform/sdk/SPTypes.h"

#define kAIFileFormatSuite "AI File Format Suite"
#define kAIFileFormatSuiteVersion 1012

#define kAIFileFormatCaller "AI File Format"

struct AIFileFormatSuite {
    AIErr (*GetFileFormatName)(AIFileFormatHandle format, char** name);
    AIErr (*GetFileFormatOptions)(AIFileFormatHandle format, AIFileFormatOptions* options);
    AIErr (*SetFileFormatOptions)(AIFileFormatHandle format, AIFileFormatOptions options);
    // The comma-separated extensions, written into a buffer of at least 512 bytes.
    AIErr (*GetFileFormatExtension)(AIFileFormatHandle format, char* extension);
    // At most *count types are written; *count becomes the number written.
    AIErr (*GetFileFormatFileTypes)(AIFileFormatHandle format, ASInt32* count, ASUInt32* types);
};
