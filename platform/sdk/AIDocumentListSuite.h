#pragma once
// "AI Document List Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/AIPluginMessages.h"
#include "platform/sdk/AITypes.h"
#include "platform/sdk/SPTypes.h"
#include "platform/sdk/UnicodeString.h"

#define kAIDocumentListSuite "AI Document List Suite"
#define kAIDocumentListSuiteVersion 1007

typedef ASInt32 AIColorModel;
typedef ASInt32 ActionDialogStatus;

// The settings of a new document. Layout: 0 grid by row, 1 grid by column, 2 row, 3 column, 4 to
// 6 the first three right to left. Colour model 0 gray, 1 RGB, 2 CMYK; ruler units as the
// document suite's.
struct AINewDocumentPreset {
    ai::UnicodeString docTitle;
    AIReal docWidth;
    AIReal docHeight;
    ASInt32 docNumArtboards;
    ASInt32 docArtboardLayout;
    AIReal docArtboardSpacing;
    ASInt32 docArtboardRowsOrCols;
    ASInt32 docColorMode;
    ASInt32 docUnits;
    ASInt32 docRasterResolution;
    ASInt32 docTransparencyGrid;
    ASInt32 docPreviewMode;
};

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
    // A new current document: from settings when given, else from the host's preset of that name.
    AIErr (*New)(ai::UnicodeString& presetName, AINewDocumentPreset* settings, ActionDialogStatus dialogStatus,
                 AIDocumentHandle* document);
    AIErr (*Print)(AIDocumentHandle document, ActionDialogStatus dialogStatus);
};
