#pragma once
// The one public current document: whatever document the host has in front at the moment of a
// call. It holds no per-document state, so it never goes stale across document switches; with no
// document open every operation answers "", false or null, or does nothing.
#include <memory>
#include <string>
#include <vector>

#include "framework/core/art/DocumentColorModel.h"
#include "framework/core/art/HitRequest.h"
#include "framework/core/art/MatchArtSpec.h"
#include "framework/core/art/RulerUnits.h"
#include "framework/core/dispatch/FileFormat.h"
#include "framework/core/geometry/ArtboardRect.h"
#include "framework/core/geometry/ArtboardPoint.h"
#include "framework/core/geometry/Size.h"
#include "framework/core/paint/PathStyle.h"
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIPluginMessages.h"

class NSWindow;

namespace nuv {
namespace core {

class __IntCurrDocData;
class Art;
class ArtStyle;
class Font;
class Pattern;
class Symbol;
class TextRangeSet;
class TextStory;
namespace ai {
class Dictionary;
}
class Artboard;
class DocumentView;
class Grid;
class Illustrator;
class Layer;

class CurrentDocument {
public:
    // A document's page setup; the defaults stand where the host gave nothing.
    class Setup {
    public:
        Setup()
            : size(612, 792), showPlacedImages(true), outputResolution(800.0), splitLongPaths(false),
              printTiles(false), tileFullPages(false)
        {
        }
        virtual ~Setup() {}

        Size size;
        bool showPlacedImages;
        double outputResolution;
        bool splitLongPaths;
        bool printTiles;
        bool tileFullPages;
    };

    ~CurrentDocument();

    AIDocumentHandle aiDocumentHandle() const;
    std::string filePath() const;
    std::string fileName() const;
    bool modified() const;
    void setModified(bool modified);
    bool close() const;
    bool save() const;
    // Writes the document to path through the format (askForParams lets the format ask the user
    // first); false for an empty format, without asking the host.
    bool save(std::string const& path, FileFormat const& format, bool askForParams) const;
    bool save(std::string const& path, FileFormat const& format, FileFormat::Options options,
              bool askForParams) const;
    // 0 for units or a model the framework does not know, and with no document.
    RulerUnits rulerUnits() const;
    DocumentColorModel colorModel() const;
    // Empty with no document.
    std::unique_ptr<Setup> setup() const;
    // A default rectangle with no document.
    ArtboardRect maxBounds() const;
    void sync() const;
    void redraw() const;
    // Reaches the current document and does nothing more.
    void syncAndRedraw() const;
    void undo() const;
    void redo() const;
    // The document's dictionary; empty with no document.
    std::unique_ptr<ai::Dictionary> dictionary();
    // The first of the application's windows on screen (front to back) whose title begins with
    // the document's file name; not owned. Null with no document or no such window. A document
    // whose name begins another's may be answered that document's window.
    NSWindow* platformWindow() const;

    // Art queries -------------------------------------------------------------------------------------
    // Lists of new Art objects, each owned by the caller; empty with no document.
    std::vector<Art*> selectedArt() const;
    bool anyArtSelected() const;
    void deselectAllArt() const;
    // Grouped by kind (groups, compound paths, symbols, plug-in groups, foreign art, paths, text
    // frames, placed, raster, meshes, legacy text), each kind in the host's order.
    std::vector<Art*> artOfType(MatchArtType types) const;
    // The art that matches any of the match rules.
    std::vector<Art*> matchingArt(std::vector<MatchArtSpec> const& specs) const;
    // Every unlocked, visible art under the point, front-most first. The document is changed while
    // it runs and is back in its former order when it returns.
    std::vector<Art*> artAtPoint(ArtboardPoint const& point, HitRequest request) const;
    std::unique_ptr<Art> isolatedArt() const;
    bool inIsolationMode() const;
    void exitIsolationMode() const;
    // Isolates the art, or its parent group when the art itself cannot be; false for art directly
    // in a layer that cannot be isolated.
    bool enterIsolationMode(Art const& art, bool invisibleFlag);
    // The common style of the selection and which of its fields all of it shares; false (the
    // arguments untouched) with no document.
    bool selectedArtPathStyle(PathStyle& style, PathStyle::Map& map) const;
    PathStyle selectedArtPathStyle() const;
    // Gives the selection the fields of the style that the map marks, or the whole style.
    void setSelectedArtPathStyle(PathStyle const& style, PathStyle::Map const& map);
    void setSelectedArtPathStyle(PathStyle const& style);

    // Resources and editing modes --------------------------------------------------------------------
    // Symbols count the unlisted ones too. Lookups answer new objects, empty outside the counts.
    unsigned int symbolDefCount() const;
    std::unique_ptr<Symbol> symbolDefAtIndex(unsigned int index) const;
    unsigned int patternCount() const;
    std::unique_ptr<Pattern> patternAtIndex(unsigned int index) const;
    unsigned int artStyleCount() const;
    std::unique_ptr<ArtStyle> artStyleAtIndex(unsigned int index) const;
    // The styles new paths and new text get; a default style with no document.
    PathStyle defaultPathStyle() const;
    PathStyle defaultTextStyle() const;
    void setDefaultPathStyle(PathStyle const& style);
    void setDefaultTextStyle(PathStyle const& style);
    // instance may be null.
    bool enterSymbolEditingMode(Symbol const& symbol, Art const* instance);
    bool inSymbolEditingMode() const;
    void exitSymbolEditingMode() const;
    // False unless symbol is the one being edited.
    bool applySymbolEditingModeChanges(Symbol const& symbol);
    // Fill patterns only.
    bool enterPatternEditingMode(Pattern const& pattern);
    bool inPatternEditingMode() const;
    void exitPatternEditingMode() const;
    // False unless pattern is the fill pattern being edited.
    bool applyPatternEditingModeChanges(Pattern const& pattern);
    // These ask the host directly, document or not. Empty when the host names no font.
    std::unique_ptr<Font> currentFont() const;
    // Nothing for a font without a key.
    void setCurrentFont(Font const& font);

    // Text ------------------------------------------------------------------------------------------
    // False with no document.
    bool hasTextFocus() const;
    // These ask the host directly, document or not. Empty when there is no focused story or no
    // text selection.
    std::unique_ptr<TextStory> focusedText() const;
    std::unique_ptr<TextRangeSet> selectedText() const;
    // False for an empty story, without calling the host; else whether the host took it.
    bool setFocusedText(TextStory const& story) const;
    void loseTextFocus() const;

    // Layers, artboards ---------------------------------------------------------------------------
    // Top-level layers, indexed from 0 (the frontmost). Lookups answer new objects, empty when
    // there is none (and with no document).
    unsigned int layerCount() const;
    std::unique_ptr<Layer> layerAtIndex(unsigned int index) const;
    // The exact title first, then ASCII letters without regard to case (the lower index wins).
    std::unique_ptr<Layer> layerByTitle(std::string const& title) const;
    std::unique_ptr<Layer> firstLayer() const;
    std::unique_ptr<Layer> lastLayer() const;
    std::unique_ptr<Layer> currentLayer() const;
    void setCurrentLayer(Layer const& layer);
    unsigned int artboardCount() const;
    std::unique_ptr<Artboard> artboardAtIndex(unsigned int index) const;
    std::unique_ptr<Artboard> artboardByTitle(std::string const& title) const;
    std::unique_ptr<Artboard> currentArtboard() const;
    void setCurrentArtboard(Artboard const& artboard);
    // A new artboard with the host's defaults at index (up to the count: a new last one); true
    // with artboard made its handle.
    bool insertArtboard(unsigned int index, Artboard& artboard) const;

    // Views and the grid ---------------------------------------------------------------------------
    unsigned int viewCount() const;
    std::unique_ptr<DocumentView> viewAtIndex(unsigned int index) const;
    // The view the user works in (the first).
    std::unique_ptr<DocumentView> currentView() const;
    // The grid of whatever document is current; it needs no document, never changes and stays
    // this object's.
    Grid* grid() const;

private:
    friend class Illustrator;
    CurrentDocument();
    CurrentDocument(CurrentDocument const&);
    CurrentDocument& operator=(CurrentDocument const&);

    __IntCurrDocData* _data;
};

// Appends the art of one host type of the current document to into; nothing with no document.
void __appendArtOfType(AIArtType type, std::vector<Art*>& into);

}  // namespace core
}  // namespace nuv
