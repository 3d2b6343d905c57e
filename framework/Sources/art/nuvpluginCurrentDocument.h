#pragma once
// The host's current document as the host application object keeps it: made for the document
// current at construction.
#include <cstdint>
#include <string>

#include "framework/Sources/art/nuvpluginHitData.h"
#include "framework/Sources/geometry/nuvpluginArtboardRect.h"
#include "framework/utils/Vector.h"
#include "platform/sdk/AIDocumentSuite.h"
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIMatchingArtSuite.h"
#include "platform/sdk/AIPathStyle.h"
#include "platform/sdk/AIPluginMessages.h"
#include "platform/sdk/FilePath.h"

namespace nuv {
namespace plugin {

class Art;
class ArtStyle;
class Artboard;
class Gradient;
class Pattern;
class Symbol;
class DocumentView;
class Grid;
class IllustratorDictionary;
class Layer;

class CurrentDocument {
public:
    CurrentDocument();
    virtual ~CurrentDocument();

    // The host document the object stands for; null when none was current.
    AIDocumentHandle docHandle() const;
    // The document's current view (its first), kept by this object and replaced on the next
    // call; null when the host has none.
    DocumentView* currentView();
    // 0 when the host does not say.
    unsigned int viewCount() const;
    // A new view owned by the caller; null outside the document's views.
    DocumentView* viewAtIndex(unsigned int index) const;
    // A new grid, kept by this object until the next call.
    Grid* grid();
    // The document's top-level layers, indexed from 0; new objects owned by the caller, or null.
    unsigned int layerCount() const;
    Layer* layerAtIndex(unsigned int index) const;
    Layer* firstLayer() const;
    // layerAtIndex(layerCount() - 1): null without layers.
    Layer* lastLayer() const;
    // The exact title first, then the first top-level layer whose title matches it with ASCII
    // letters folded to lower case.
    Layer* layerByTitle(std::string const& title) const;
    // The host's current layer, kept by this object and replaced on the next call (and by
    // setCurrentLayer); null when the host names none.
    Layer* currentLayer();
    void setCurrentLayer(Layer* layer);
    // A new layer placed by the host paint order relative to prep (none: null).
    Layer* insertLayer(AIPaintOrder order, Layer* prep) const;
    // The art in isolation mode, a new object owned by the caller; null outside isolation mode.
    Art* isolatedArt() const;
    bool inIsolationMode() const;
    void exitIsolationMode() const;

    // Art queries: new vectors of new art, the caller's (vector and art). matchingArt answers
    // null on a host error.
    nuv::utils::Vector<Art*>* selectedArt() const;
    nuv::utils::Vector<Art*>* matchingArt(AIMatchingArtSpec const* specs, unsigned short count) const;
    // Every art of the host type, whatever its attributes.
    nuv::utils::Vector<Art*>* artOfType(AIArtType type) const;
    // Every art under the point, front-most first. The document is changed while it runs (each
    // art found is moved below all, a placeholder group keeping its place) and is back in its
    // former order, without placeholders, when it returns.
    nuv::utils::Vector<Art*>* artAtPoint(ArtboardPoint const& point, HitData::HitRequest request);
    void deselectAllArt() const;
    // The common style of the selection and which of its fields all of it shares; the colour
    // maps are made uniform for their colour's kind.
    void selectedArtPathStyle(AIPathStyle& style, AIPathStyleMap& map) const;
    AIPathStyle selectedArtPathStyle() const;
    void setSelectedArtPathStyle(AIPathStyle const& style);
    void setSelectedArtPathStyle(AIPathStyle const& style, AIPathStyleMap const& map);

    // Paint resources; counts are 0 on a host error, lookups new objects or null. Symbols count
    // the unlisted ones too.
    uint32_t symbolDefCount() const;
    Symbol* symbolDefAtIndex(uint32_t index) const;
    uint32_t patternCount() const;
    Pattern* patternAtIndex(uint32_t index) const;
    uint32_t artStyleCount() const;
    ArtStyle* artStyleAtIndex(uint32_t index) const;
    uint32_t gradientCount() const;
    Gradient* gradientAtIndex(uint32_t index) const;
    // From the host's artboard list; 0 without a document.
    int artboardCount() const;
    // A new artboard for index, owned by the caller; null outside the document's artboards.
    Artboard* artboardAtIndex(int index) const;
    // The host's active artboard, kept by this object and replaced on the next call (and by
    // setCurrentArtboard); null when the host names none.
    Artboard* currentArtboard();
    void setCurrentArtboard(Artboard* artboard);
    // A new artboard with the host's defaults at index (0 to the count); null when refused.
    Artboard* insertArtboard(int index) const;
    // The first artboard whose name matches title with ASCII letters folded to lower case.
    Artboard* artboardByTitle(std::string const& title) const;

    // The stored (not the display) forms; a document never saved has only its name as path.
    std::string filePath() const;
    std::string fileName() const;
    bool modified() const;
    void setModified(bool modified);
    // True when the host answers without error.
    bool close() const;
    bool save() const;
    // Writes the document to path through the host format of that name; options null for the
    // format's own. True when the host answers without error.
    bool write(std::string const& path, std::string const& formatName, AIFileFormatOptions const* options,
               bool askForParams) const;
    // The host's raw values (16-bit, sign-extended); 0 and -1 when the host leaves them.
    int16_t rulerUnits() const;
    int16_t colorModel() const;
    // The host's record; the host's error is not examined (zeroes when it leaves it).
    AIDocumentSetup setup() const;
    ArtboardRect maxBounds() const;
    void sync() const;
    void redraw() const;
    void undo() const;
    void redo() const;
    // Copies the saved document's file to path + suffix, or path + suffix + 1 ... 100 when taken;
    // false for a document never saved, a folder without a write bit (0220) and a failed copy.
    bool backup(std::string const& suffix) const;
    // The document's dictionary with one reference for the caller; taken on the first call and
    // kept (a null answer is asked again next time).
    IllustratorDictionary* dictionary();
    // Gives the kept document dictionary back to the host (its document is about to close: once
    // closed, the host may hand its value out again).
    void __giveBackDictionary();
    // The document's text resources and the focused story as the host gives them: raw
    // references, each with one host count for the caller (null when there is none).
    ATE::DocumentTextResourcesRef textResources() const;
    ATE::StoryRef textFocus() const;
    bool hasTextFocus() const;

private:
    CurrentDocument(CurrentDocument const&);
    CurrentDocument& operator=(CurrentDocument const&);

    ai::FilePath __fileSpec() const;

    AIDocumentHandle _doc;
    IllustratorDictionary* _dictionary;
    Layer* _currentLayer;
    DocumentView* _currentView;
    Grid* _grid;
    Artboard* _currentArtboard;
};

}  // namespace plugin
}  // namespace nuv
