#pragma once
// The host's document model: what one open document holds. Gradients, fill patterns, brush
// patterns and symbols live in one resource space; named colours, art styles, the art tree, its
// layers and unique identifiers beside them (the parts under platform/host/model/). Handles are
// numbers dressed as pointers, never dereferenced; a stale or made-up handle is simply not found
// and the suites answer an error. Art handle values are reused only when a test asks for it
// (ArtTree::reuseFreedHandles).
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/host/CallCounter.h"
#include "platform/host/model/ArtStyleTable.h"
#include "platform/host/model/ArtTree.h"
#include "platform/host/model/ArtboardList.h"
#include "platform/host/model/LayerList.h"
#include "platform/host/model/MaskTable.h"
#include "platform/host/model/UidTable.h"
#include "platform/host/model/ViewList.h"

#include "platform/host/text/TextDocument.h"

#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIColor.h"
#include "platform/sdk/AICustomColorSuite.h"
#include "platform/sdk/AIGradientSuite.h"
#include "platform/sdk/AIGridSuite.h"
#include "platform/sdk/AILiveEffectSuite.h"
#include "platform/sdk/AIMatchingArtSuite.h"
#include "platform/sdk/AIPluginMessages.h"
#include "platform/sdk/AITypes.h"
#include "platform/sdk/AIUnicodeStringSuite.h"

namespace host {

// A new host string holding the UTF-8 text; the receiver destroys it.
AIErr makeHostString(const std::string& utf8, AIUnicodeStringRef* out);
// The UTF-8 text of a host string; false for a null string.
bool readHostString(AIUnicodeStringRef s, std::string& utf8);

class HostDocument {
public:
    enum ResourceKind { GradientResource, PatternResource, SymbolResource, BrushPatternResource };

    struct Resource {
        ResourceKind kind;
        std::string name;
        AIArtHandle art;  // pattern or brush source art, symbol definition
        ASInt16 gradientType;
        std::vector<AIGradientStop> stops;
        bool unlisted = false;  // a symbol kept out of the symbols panel
    };

    typedef ArtNode Art;

    struct NamedColor {
        AICustomColor definition;
        std::string name;
    };

    HostDocument();
    HostDocument(HostDocument const&) = delete;
    HostDocument& operator=(HostDocument const&) = delete;

    // The current document of the current host, or null.
    static HostDocument* current();
    // The same, counting a call of the suite function there.
    static HostDocument* called(const char* function);
    // The model of the document while it is open in the current host, counting the call there;
    // else null.
    static HostDocument* called(AIDocumentHandle document, const char* function);

    // Resources ------------------------------------------------------------------------------
    void* newResource(ResourceKind kind, const std::string& name);
    Resource* resource(const void* handle);
    // The resource when it is of one of the kinds (a mask of 1 << kind).
    Resource* resource(const void* handle, unsigned kinds);
    // A resource's art (its definition, for a symbol) goes with it.
    bool deleteResource(const void* handle);
    // Gives the resource art of its own: a copy of art, outside the layers, held by the resource
    // alone and marked as a definition; the art it had goes, art stays the user's. False, and
    // nothing changed, when art is not there, or for a symbol is or holds an instance of it
    // (those instances would hold themselves).
    bool setResourceArt(const void* handle, AIArtHandle art);
    size_t resourceCount(ResourceKind kind) const;
    // Resources of a kind in the order they were made, unlisted symbols only when asked; null
    // outside.
    size_t resourceCount(ResourceKind kind, bool includeUnlisted) const;
    void* nthResource(ResourceKind kind, size_t index, bool includeUnlisted) const;
    // A new gradient: linear, white to black.
    AIGradientHandle newGradient();

    // Art -------------------------------------------------------------------------------------
    // New art that is not placed anywhere yet (placeArt puts it into the tree).
    AIArtHandle newArt(AIArtType type, AIRealRect bounds);
    Art* art(const AIArtHandle handle);
    // A free deep copy of art, whole: children, a plug-in group's edit and result art, each
    // mask with its flags and a copy of its art, text frames with a copy of their text (frames of
    // one story copied together share one copy of it, in its thread order). Null when art is not
    // there.
    AIArtHandle copyArt(AIArtHandle art);
    // Disposes the art and what it contains. Layer groups go only with their layer, held art
    // (ArtNode::held: a resource's own art among it) only through disposeHeld by the record that
    // holds it.
    bool disposeArt(AIArtHandle handle);
    void disposeHeld(AIArtHandle handle);
    size_t artCount() const { return tree.size(); }
    // Symbol instances placed of a symbol.
    std::vector<AIArtHandle> instancesOf(AIPatternHandle symbol);
    // Puts art (free or placed) by paint order relative to prep. Without prep, above and
    // inside-on-top go on top of the insertion layer, below and inside-on-bottom to its bottom;
    // above all and below all go to the top of the first layer and the bottom of the last,
    // whatever prep is. Inside orders need a group, a compound path or a layer group.
    bool placeArt(AIArtHandle art, AIPaintOrder order, AIArtHandle prep);
    // A new layer on top of the others (it becomes current when there was none).
    AILayerHandle newLayer(const std::string& name);
    // Deletes the layer with its sublayers and all the art in them.
    bool deleteLayer(AILayerHandle layer);
    // The document closed: all its art is freed, with every record the host keeps under its values,
    // which may be handed out again.
    void freeArt();

    ArtTree tree;
    LayerList layers;
    UidTable uids;
    MaskTable masks;
    ArtboardList artboards;
    // The document's views; one is opened with the document.
    ViewList views;
    // The grid: lines 72 points apart with 8 subdivisions, drawn behind the art, dark lines
    // 25 % and light ones 75 % grey. A test's switch makes the host refuse the settings.
    AIGridSettings grid;
    bool refuseGridSettings = false;

    // The document's stories and text frames.
    text::TextDocument text;

    // Art styles ------------------------------------------------------------------------------
    // A new anonymous style without paint fields.
    AIArtStyleHandle newArtStyle();
    bool isArtStyle(AIArtStyleHandle style) { return styles.style(style) != nullptr; }
    ArtStyleTable styles;

    // Live effects merged into the selection, in order: the effect, the host's merge action (0, 1
    // or 2) and the art that was selected.
    struct EffectMerge {
        AILiveEffectHandle effect;
        ASInt32 action;
        std::vector<AIArtHandle> art;
    };
    std::vector<EffectMerge> effectMerges;

    // Isolation mode: the isolated art, null outside isolation mode.
    AIArtHandle isolatedArt;
    // The last place request the placed suite was given, for tests.
    struct PlaceRequest {
        ASInt32 mode = -1;
        ASInt32 param = 0;
        ASInt16 flag = 0;
        std::string path;
    };
    PlaceRequest lastPlaceRequest;
    // What the last matching query and expansion were asked, for tests.
    std::vector<AIMatchingArtSpec> lastMatchSpecs;
    ASInt32 lastExpandFlags = 0;

    // Named colours ------------------------------------------------------------------------------
    // Null when the name is empty or already in use.
    AICustomColorHandle newNamedColor(const AICustomColor& definition, const std::string& name);
    NamedColor* namedColor(AICustomColorHandle handle);
    size_t namedColorCount() const { return _colors.size(); }

    // Editing ---------------------------------------------------------------------------------
    AIPatternHandle editingPattern;
    AIPatternHandle editingSymbol;
    // A test's switch: art the host refuses to reorder.
    std::set<AIArtHandle> pinnedArt;
    // A test's switch: pattern editing mode reported on without a pattern.
    bool patternModeWithoutPattern = false;
    // The styles new paths and new text get.
    AIPathStyle initialPathStyle = {};
    AIPathStyle initialTextStyle = {};

    // Calls of suite functions by name, for tests that check what reached the host.
    void noteCall(const char* function) { _calls.note(function); }
    int calls(const std::string& function) const;
    int totalCalls() const;

private:
    static std::uintptr_t nextHandle();
    // Disposes root and everything below it, with every record the host keeps under their values.
    void disposeSubtree(AIArtHandle root);
    // copyArt's tree and masks: the copies made are added to made; each mask's art in maskArts is
    // copied once, so that a copy ends whatever holds what.
    AIArtHandle copyTree(AIArtHandle art, ArtTree::Copies& made, std::set<AIArtHandle>& maskArts);

    std::map<std::uintptr_t, Resource> _resources;
    std::map<std::uintptr_t, NamedColor> _colors;
    CallCounter _calls;
    int _gradientNames;
};

// The current document, counting a call of the suite function, and the art's node; else the
// error the art suites answer: "DOC?" without a document, "ART?" for art not in it.
AIErr findArt(const char* function, AIArtHandle art, HostDocument*& d, ArtNode*& n);
// The same for art that must be of the type; art of another type is a bad parameter.
AIErr findArt(const char* function, AIArtHandle art, ASInt16 type, HostDocument*& d, ArtNode*& n);

}  // namespace host
