#pragma once
// "AI Document Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"
#include "platform/sdk/AIPluginMessages.h"
#include "platform/sdk/AITypes.h"
#include "platform/sdk/ATETypes.h"
#include "platform/sdk/AIEntryTypes.h"
#include "platform/sdk/AIFileFormatOptions.h"

#define kAIDocumentSuite "AI Document Suite"
#define kAIDocumentSuiteVersion 1013

namespace ai {
class FilePath;
}

// A document's page setup as the host keeps it.
struct AIDocumentSetup {
    AIReal width;
    AIReal height;
    ASBoolean showPlacedImages;
    ASInt16 pageView;
    AIReal outputResolution;
    ASBoolean splitLongPaths;
    ASBoolean useDefaultScreen;
    ASBoolean compatibleGradients;
    ASBoolean printTiles;
    ASBoolean tileFullPages;
};

struct AIDocumentSuite {
    // The current document; an error when no document is open.
    AIErr (*GetDocument)(AIDocumentHandle* document);
    // The current document's file: its full path once saved, else only its name.
    AIErr (*GetDocumentFileSpecification)(ai::FilePath& file);
    AIErr (*GetDocumentModified)(ASBoolean* modified);
    AIErr (*SetDocumentModified)(ASBoolean modified);
    // 16-bit ruler units (the host's values) and colour model (0 gray, 1 RGB, 2 CMYK).
    AIErr (*GetDocumentRulerUnits)(ASInt16* units);
    AIErr (*GetDocumentColorModel)(ASInt16* model);
    AIErr (*SyncDocument)();
    AIErr (*RedrawDocument)();
    AIErr (*Undo)();
    AIErr (*Redo)();
    AIErr (*GetDocumentSetup)(AIDocumentSetup* setup);
    // The largest bounds an artboard may have, in host coordinates (y up).
    AIErr (*GetDocumentMaxArtboardBounds)(AIRealRect* bounds);
    // Writes the current document to file through the format of that name, with the format's own
    // options or the ones given; askForParms lets the format ask the user first.
    AIErr (*WriteDocument)(const ai::FilePath& file, const char* fileFormatName, ASBoolean askForParms);
    AIErr (*WriteDocumentWithOptions)(const ai::FilePath& file, const char* fileFormatName,
                                      AIFileFormatOptions options, ASBoolean askForParms);
    // The current document's dictionary, with one new reference for the caller.
    AIErr (*GetDictionary)(AIDictionaryRef* dictionary);
    // The current document's text resources, with one count for the caller.
    AIErr (*GetDocumentTextResources)(ATE::DocumentTextResourcesRef* resources);
    // The story with the text focus (null without focus), with one count for the caller.
    AIErr (*GetTextFocus)(ATE::StoryRef* story);
    AIErr (*SetTextFocus)(ATE::StoryRef story);
    AIErr (*HasTextFocus)(ASBoolean* focus);
    AIErr (*LoseTextFocus)();
    // The selected text (null without a selection), with one count for the caller.
    AIErr (*GetTextSelection)(ATE::TextRangesRef* selection);
    // Whether the handle is an open document.
    AIErr (*ValidateDocument)(AIDocumentHandle document, ASBoolean* valid);
    // The document's URL ("" for a document never saved), kept by the host until the document
    // changes its file or closes.
    AIErr (*GetDocumentURL)(AIDocumentHandle document, const char** url);
};
