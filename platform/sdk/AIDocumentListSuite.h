#pragma once
// "AI Document List Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/AIPluginMessages.h"
#include "platform/sdk/SPTypes.h"

#define kAIDocumentListSuite "AI Document List Suite"
#define kAIDocumentListSuiteVersion 1007

typedef ASInt32 AIColorModel;
typedef ASInt32 ActionDialogStatus;

struct AIDocumentListSuite {
    AIErr (*Count)(ASInt32* count);
    AIErr (*GetNthDocument)(AIDocumentHandle* document, ASInt32 index);
    // Opens the file at path (UTF-8) as a new current document.
    AIErr (*Open)(const char* path, AIColorModel colorModel, ActionDialogStatus dialogStatus, ASBoolean forceCopy,
                  AIDocumentHandle* document);
    AIErr (*Activate)(AIDocumentHandle document, ASBoolean bringToFront);
    // Closes the document as the host closes documents (unsaved changes are discarded here).
    AIErr (*Close)(AIDocumentHandle document);
    // Writes the document to its file; an error for a document never saved.
    AIErr (*Save)(AIDocumentHandle document);
};
