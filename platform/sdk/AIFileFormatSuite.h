#pragma once
// "AI File Format Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/AIFileFormatOptions.h"
#include "platform/sdk/AIPluginMessages.h"
#include "platform/sdk/AIUnicodeStringSuite.h"
#include "platform/sdk/SPTypes.h"

#define kAIFileFormatSuite "AI File Format Suite"
#define kAIFileFormatSuiteVersion 1012

#define kAIFileFormatCaller "AI File Format"

// What the host's add call needs beyond the name: the Mac file type, the title as a length-prefixed
// string (at most 255 bytes), its ordering value and the comma-separated extensions.
struct PlatformAddFileFormatData {
    ASUInt32 type;
    const unsigned char* title;
    ASInt32 titleOrder;
    const char* extension;
};

struct AIFileFormatSuite {
    AIErr (*GetFileFormatName)(AIFileFormatHandle format, char** name);
    AIErr (*GetFileFormatOptions)(AIFileFormatHandle format, AIFileFormatOptions* options);
    AIErr (*SetFileFormatOptions)(AIFileFormatHandle format, AIFileFormatOptions options);
    // The comma-separated extensions, written into a buffer of at least 512 bytes.
    AIErr (*GetFileFormatExtension)(AIFileFormatHandle format, char* extension);
    // At most *count types are written; *count becomes the number written.
    AIErr (*GetFileFormatFileTypes)(AIFileFormatHandle format, ASInt32* count, ASUInt32* types);
    // Adds a format of the plug-in; extendedOptions carries only bit 0x1.
    AIErr (*AddFileFormat)(SPPluginRef self, const char* name, const PlatformAddFileFormatData* data,
                           AIFileFormatOptions options, AIFileFormatHandle* format, ASUInt32 extendedOptions);
    // The host's own formats first, then those the plug-ins added.
    AIErr (*CountFileFormats)(ASInt32* count);
    AIErr (*GetNthFileFormat)(ASInt32 n, AIFileFormatHandle* format);
    AIErr (*GetFileFormatTitle)(AIFileFormatHandle format, AIUnicodeStringRef* title);
};
