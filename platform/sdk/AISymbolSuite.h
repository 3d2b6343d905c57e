#pragma once
// "AI Symbol Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
// Symbols are pattern handles (see the pattern suite); these functions refuse other kinds.
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIPluginMessages.h"
#include "platform/sdk/AIColor.h"
#include "platform/sdk/AITypes.h"
#include "platform/sdk/SPTypes.h"

#define kAISymbolSuite "AI Symbol Suite"
#define kAISymbolSuiteVersion 1006

// Where a new symbol's registration point sits on its art, as a bounds pin point (5 the centre).
typedef ASInt32 AISymbolRegistrationPoint;

struct AISymbolSuite {
    // A new symbol whose definition is a copy of art.
    AIErr (*NewSymbolPattern)(AIPatternHandle* symbol, AIArtHandle art, AISymbolRegistrationPoint registration,
                              ASBoolean enableGuides, ASBoolean keepArt);
    AIErr (*DeleteSymbolPattern)(AIPatternHandle symbol);
    ASBoolean (*ValidateSymbolPattern)(AIPatternHandle symbol);
    AIErr (*GetSymbolPatternArt)(AIPatternHandle symbol, AIArtHandle* art);
    AIErr (*SetSymbolPatternArt)(AIPatternHandle symbol, AIArtHandle art, ASBoolean keepTransforms);
    // Places an instance centred at center, by paint order relative to prep (null: the current layer).
    AIErr (*PlaceSymbolInstance)(AIPatternHandle symbol, AIRealPoint center, ASInt16 paintOrder, AIArtHandle prep,
                                 AIArtHandle* newArt);
    // Enters editing of the symbol, from instance when not null.
    AIErr (*EnterSymbolEditMode)(AIPatternHandle symbol, AIArtHandle instance);
    ASBoolean (*SymbolPatternIsBeingEdited)(AIPatternHandle symbol);
    // The symbol of a symbol instance, and giving an instance another symbol.
    AIErr (*GetSymbolPatternOfSymbolArt)(AIArtHandle art, AIPatternHandle* symbol);
    AIErr (*SetSymbolPatternOfSymbolArt)(AIArtHandle art, AIPatternHandle symbol);
    // The current document's symbols; unlisted ones (kept out of the symbols panel) on request.
    AIErr (*CountSymbolPatterns)(ASInt32* count, ASBoolean includeUnlisted);
    AIErr (*GetNthSymbolPattern)(ASInt32 n, AIPatternHandle* symbol, ASBoolean includeUnlisted);
    // Every symbol of an open document, unlisted ones included.
    AIErr (*CountSymbolPatternsFromDocument)(ASInt32* count, AIDocumentHandle document);
    AIErr (*GetNthSymbolPatternFromDocument)(ASInt32 n, AIPatternHandle* symbol, AIDocumentHandle document);
    // Symbol editing mode: whether it is on, leaving it, and leaving it with the edits applied to
    // the symbol being edited (or dropped).
    ASBoolean (*InSymbolEditingMode)();
    AIErr (*ExitSymbolEditMode)();
    AIErr (*ApplySymbolEditModeChanges)(AIPatternHandle symbol, ASBoolean apply);
};
