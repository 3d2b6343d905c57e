/*
 * Implements the public current document as a thin forwarder: each call looks up the host's front
 * document anew through impl() and answers an empty, false or zero value when none is open.
 * Results from the document implementation become public objects owned by the caller: layers and
 * artboards through adopt, art lists through appendArt, which takes over and frees the vector it
 * is given. Editing modes, default styles, fonts and text focus go to host suites, each acquired
 * at the point of use. The only state kept is a Grid in the private data, which lives as long as
 * this object.
 */
#include "framework/core/art/CurrentDocument.h"

#include "framework/Sources/prefs/nuvpluginIllustratorDictionary.h"
#include "framework/core/prefs/ai/Dictionary.h"

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/Sources/art/nuvpluginArtboard.h"
#include "framework/Sources/paint/nuvpluginArtStyle.h"
#include "framework/Sources/paint/nuvpluginPattern.h"
#include "framework/Sources/paint/nuvpluginSymbol.h"
#include "framework/core/art/Art.h"
#include "framework/core/paint/ArtStyle.h"
#include "framework/core/paint/Pattern.h"
#include "framework/core/paint/Symbol.h"
#include "framework/core/text/Font.h"
#include "framework/core/vocabulary/ArtConversions.h"
#include "framework/core/vocabulary/PathStyleConversions.h"
#include "framework/Sources/art/nuvpluginCurrentDocument.h"
#include "framework/Sources/art/nuvpluginLayer.h"
#include "framework/Sources/art/nuvpluginDocumentView.h"
#include "framework/core/art/Artboard.h"
#include "framework/core/art/DocumentView.h"
#include "framework/core/art/Grid.h"
#include "framework/core/art/Layer.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/foundation/nuvpluginAdoptNew.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/core/vocabulary/FileFormatOptionConversions.h"
#include "framework/core/vocabulary/RulerUnitsConversions.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/appkit/NSApplication.h"
#include "platform/appkit/NSArray.h"
#include "platform/appkit/NSNumber.h"
#include "platform/appkit/NSWindow.h"
#include "framework/Sources/text/nuvpluginTextRangeSet.h"
#include "framework/Sources/text/nuvpluginTextStory.h"
#include "framework/core/text/TextHandle.h"
#include "framework/core/text/TextRangeSet.h"
#include "framework/core/text/TextStory.h"

namespace nuv {
namespace core {

// Private data behind CurrentDocument; it exists to hold the grid so that grid() can hand out a
// pointer that stays valid for the object's whole life.
class __IntCurrDocData {
public:
    virtual ~__IntCurrDocData() {}

    Grid grid;
};

namespace {

// The implementation for the host's current document, or null with none open.
nuv::plugin::CurrentDocument* impl()
{
    // The application singleton may itself be absent, so both it and its current document are
    // checked; callers treat null as no document.
    nuv::plugin::Illustrator* app = nuv::plugin::Illustrator::instance();
    return app ? app->currentDocument() : nullptr;
}

// Public objects over implementation results: a new implementation is taken over, one the
// document keeps is cloned first.
std::unique_ptr<Layer> adopt(nuv::plugin::Layer* impl)
{
    if (!impl)
        return nullptr;
    // An empty wrapper counts as no layer, so callers never get back a public layer that answers
    // as empty.
    std::unique_ptr<Layer> out(new Layer(__accessCtor(impl)));
    if (out->isEmpty())
        return nullptr;
    return out;
}

std::unique_ptr<Artboard> adopt(nuv::plugin::Artboard* impl)
{
    if (!impl)
        return nullptr;
    // Unlike the layer overload there is no emptiness check; the Artboard constructor takes impl
    // by reference and may swap it for the implementation already registered at that index.
    return std::unique_ptr<Artboard>(new Artboard(impl));
}

}  // namespace

// Acquires the text utility, app context, isolation, path style, pattern and symbol suites once
// when the object is built; methods below still acquire the ones they call at the point of use.
CurrentDocument::CurrentDocument() : _data(new __IntCurrDocData)
{
    nuv::plugin::acquireSuite<AIATETextUtilSuite>();
    nuv::plugin::acquireSuite<AIAppContextSuite>();
    nuv::plugin::acquireSuite<AIIsolationModeSuite>();
    nuv::plugin::acquireSuite<AIPathStyleSuite>();
    nuv::plugin::acquireSuite<AIPatternSuite>();
    nuv::plugin::acquireSuite<AISymbolSuite>();
}

CurrentDocument::~CurrentDocument()
{
    // Nulling _data after deleting it keeps a second destructor pass from freeing the grid twice.
    delete _data;
    _data = nullptr;
}

AIDocumentHandle CurrentDocument::aiDocumentHandle() const
{
    nuv::plugin::CurrentDocument* d = impl();
    return d ? d->docHandle() : nullptr;
}

std::string CurrentDocument::filePath() const
{
    nuv::plugin::CurrentDocument* d = impl();
    return d ? d->filePath() : std::string();
}

std::string CurrentDocument::fileName() const
{
    nuv::plugin::CurrentDocument* d = impl();
    return d ? d->fileName() : std::string();
}

bool CurrentDocument::modified() const
{
    nuv::plugin::CurrentDocument* d = impl();
    return d ? d->modified() : false;
}

void CurrentDocument::setModified(bool modified)
{
    if (nuv::plugin::CurrentDocument* d = impl())
        d->setModified(modified);
}

bool CurrentDocument::close() const
{
    nuv::plugin::CurrentDocument* d = impl();
    return d ? d->close() : false;
}

bool CurrentDocument::save() const
{
    nuv::plugin::CurrentDocument* d = impl();
    return d ? d->save() : false;
}

bool CurrentDocument::save(std::string const& path, FileFormat const& format, bool askForParams) const
{
    nuv::plugin::CurrentDocument* d = impl();
    // An empty format is refused before the host is asked to write; this overload passes no
    // options.
    if (!d || format.isEmpty())
        return false;
    return d->write(path, format.name(), nullptr, askForParams);
}

bool CurrentDocument::save(std::string const& path, FileFormat const& format, FileFormat::Options options,
                           bool askForParams) const
{
    nuv::plugin::CurrentDocument* d = impl();
    if (!d || format.isEmpty())
        return false;
    // The public options become a host struct on the stack, and its address is only used during
    // the write call.
    AIFileFormatOptions hostOptions = __pubFileFormatOptToIntFileFormatOpt(options);
    return d->write(path, format.name(), &hostOptions, askForParams);
}

RulerUnits CurrentDocument::rulerUnits() const
{
    nuv::plugin::CurrentDocument* d = impl();
    // Units are converted through the shared table; with no document the cast 0 is answered.
    return d ? __intRulerUnitsToPubRulerUnits(d->rulerUnits()) : (RulerUnits)0;
}

DocumentColorModel CurrentDocument::colorModel() const
{
    nuv::plugin::CurrentDocument* d = impl();
    // With no document the switch sees -1; any host code other than 0, 1 or 2 also lands on
    // UnknownColorModel, e.g. a host code of 3 answers unknown.
    switch (d ? d->colorModel() : -1) {
    case 0:
        return GrayColorModel;
    case 1:
        return RGBColorModel;
    case 2:
        return CMYKColorModel;
    default:
        return UnknownColorModel;
    }
}

std::unique_ptr<CurrentDocument::Setup> CurrentDocument::setup() const
{
    nuv::plugin::CurrentDocument* d = impl();
    if (!d)
        return nullptr;
    // Host flags are integers; each one becomes a bool by comparing with zero, so any non-zero
    // value, not only 1, reads as true.
    AIDocumentSetup host = d->setup();
    std::unique_ptr<Setup> setup(new Setup);
    setup->size = Size(host.width, host.height);
    setup->showPlacedImages = host.showPlacedImages != 0;
    setup->outputResolution = host.outputResolution;
    setup->splitLongPaths = host.splitLongPaths != 0;
    setup->printTiles = host.printTiles != 0;
    setup->tileFullPages = host.tileFullPages != 0;
    return setup;
}

ArtboardRect CurrentDocument::maxBounds() const
{
    nuv::plugin::CurrentDocument* d = impl();
    return d ? ArtboardRect(d->maxBounds()) : ArtboardRect();
}

void CurrentDocument::sync() const
{
    if (nuv::plugin::CurrentDocument* d = impl())
        d->sync();
}

void CurrentDocument::redraw() const
{
    if (nuv::plugin::CurrentDocument* d = impl())
        d->redraw();
}

void CurrentDocument::syncAndRedraw() const { impl(); }

void CurrentDocument::undo() const
{
    if (nuv::plugin::CurrentDocument* d = impl())
        d->undo();
}

void CurrentDocument::redo() const
{
    if (nuv::plugin::CurrentDocument* d = impl())
        d->redo();
}

// Layers, artboards ---------------------------------------------------------------------------------

unsigned int CurrentDocument::layerCount() const
{
    nuv::plugin::CurrentDocument* d = impl();
    return d ? d->layerCount() : 0;
}

std::unique_ptr<Layer> CurrentDocument::layerAtIndex(unsigned int index) const
{
    nuv::plugin::CurrentDocument* d = impl();
    // layerAtIndex hands back a new implementation, so adopt can take it over directly without
    // cloning.
    return d ? adopt(d->layerAtIndex(index)) : nullptr;
}

std::unique_ptr<Layer> CurrentDocument::layerByTitle(std::string const& title) const
{
    nuv::plugin::CurrentDocument* d = impl();
    return d ? adopt(d->layerByTitle(title)) : nullptr;
}

std::unique_ptr<Layer> CurrentDocument::firstLayer() const
{
    nuv::plugin::CurrentDocument* d = impl();
    return d ? adopt(d->firstLayer()) : nullptr;
}

std::unique_ptr<Layer> CurrentDocument::lastLayer() const
{
    nuv::plugin::CurrentDocument* d = impl();
    return d ? adopt(d->lastLayer()) : nullptr;
}

std::unique_ptr<Layer> CurrentDocument::currentLayer() const
{
    nuv::plugin::CurrentDocument* d = impl();
    // The document keeps its current layer, so a clone is adopted; the public object then owns its
    // own implementation and the document's copy is left alone.
    nuv::plugin::Layer* kept = d ? d->currentLayer() : nullptr;
    return kept ? adopt(kept->clone()) : nullptr;
}

void CurrentDocument::setCurrentLayer(Layer const& layer)
{
    if (nuv::plugin::CurrentDocument* d = impl())
        d->setCurrentLayer(__accessImpl(layer));
}

unsigned int CurrentDocument::artboardCount() const
{
    nuv::plugin::CurrentDocument* d = impl();
    // The host count is signed; a negative value is clamped to 0 rather than wrapping to a huge
    // unsigned count.
    int count = d ? d->artboardCount() : 0;
    return count > 0 ? (unsigned int)count : 0;
}

std::unique_ptr<Artboard> CurrentDocument::artboardAtIndex(unsigned int index) const
{
    nuv::plugin::CurrentDocument* d = impl();
    return d ? adopt(d->artboardAtIndex((int)index)) : nullptr;
}

std::unique_ptr<Artboard> CurrentDocument::artboardByTitle(std::string const& title) const
{
    nuv::plugin::CurrentDocument* d = impl();
    return d ? adopt(d->artboardByTitle(title)) : nullptr;
}

std::unique_ptr<Artboard> CurrentDocument::currentArtboard() const
{
    nuv::plugin::CurrentDocument* d = impl();
    // As with the current layer, the kept artboard is cloned before adoption so the returned
    // handle does not own the document's implementation.
    nuv::plugin::Artboard* kept = d ? d->currentArtboard() : nullptr;
    return kept ? adopt(kept->clone()) : nullptr;
}

void CurrentDocument::setCurrentArtboard(Artboard const& artboard)
{
    if (nuv::plugin::CurrentDocument* d = impl())
        d->setCurrentArtboard(__accessImpl(artboard));
}

bool CurrentDocument::insertArtboard(unsigned int index, Artboard& artboard) const
{
    nuv::plugin::CurrentDocument* d = impl();
    // Both no document and a failed insertion give a null made and a false result, leaving
    // artboard unchanged.
    std::unique_ptr<Artboard> made = d ? adopt(d->insertArtboard((int)index)) : nullptr;
    if (!made)
        return false;
    // Copy-assignment makes artboard share the new handle; made can then be destroyed at return
    // while artboard still refers to the inserted artboard.
    artboard = *made;
    return true;
}

std::unique_ptr<ai::Dictionary> CurrentDocument::dictionary()
{
    nuv::plugin::CurrentDocument* d = impl();
    nuv::plugin::IllustratorDictionary* dict = d ? d->dictionary() : nullptr;
    if (!dict)
        return std::unique_ptr<ai::Dictionary>();
    std::unique_ptr<ai::Dictionary> out(new ai::Dictionary(*dict));
    // The host dictionary is released only after the wrapper has been built from it.
    dict->release();
    return out;
}

NSWindow* CurrentDocument::platformWindow() const
{
    nuv::plugin::CurrentDocument* d = impl();
    if (!d)
        return nullptr;
    NSApplication* app = nuv::plugin::Illustrator::instance()->platformApp();
    if (!app)
        return nullptr;
    // Window numbers are listed across all spaces, so a document window on another space can still
    // be found.
    NSArray* numbers = NSWindow::windowNumbersWithOptions(NSWindowNumberListAllSpaces);
    if (!numbers || numbers->count() == 0)
        return nullptr;
    std::string name = d->fileName();
    for (NSUInteger i = 0; i < numbers->count(); ++i) {
        NSNumber* number = dynamic_cast<NSNumber*>(numbers->objectAtIndex(i));
        if (!number)
            continue;
        NSWindow* window = app->windowWithWindowNumber(number->intValue());
        if (!window)
            continue;
        // A prefix test: with fileName "plan.ai", a title "plan.ai @ 50%" matches, because the
        // first name.size() characters of the title equal the name.
        if (nuv::plugin::nsStringToStdString(window->title()).compare(0, name.size(), name) == 0)
            return window;
    }
    return nullptr;
}

// Views and the grid ---------------------------------------------------------------------------------

unsigned int CurrentDocument::viewCount() const
{
    nuv::plugin::CurrentDocument* d = impl();
    return d ? d->viewCount() : 0;
}

std::unique_ptr<DocumentView> CurrentDocument::viewAtIndex(unsigned int index) const
{
    nuv::plugin::CurrentDocument* d = impl();
    nuv::plugin::DocumentView* view = d ? d->viewAtIndex(index) : nullptr;
    if (!view)
        return nullptr;
    std::unique_ptr<DocumentView> out(new DocumentView(view));
    // An empty wrapper has not taken the view over, so the implementation from viewAtIndex is
    // deleted here to avoid leaking it.
    if (out->isEmpty()) {
        delete view;
        return nullptr;
    }
    return out;
}

std::unique_ptr<DocumentView> CurrentDocument::currentView() const
{
    nuv::plugin::CurrentDocument* d = impl();
    nuv::plugin::DocumentView* kept = d ? d->currentView() : nullptr;
    if (!kept)
        return nullptr;
    // The document keeps its current view, so only its handle is wrapped and the kept
    // implementation stays the document's.
    return std::unique_ptr<DocumentView>(new DocumentView(kept->viewHandle()));
}

Grid* CurrentDocument::grid() const { return &_data->grid; }

// Text ----------------------------------------------------------------------------------------------

bool CurrentDocument::hasTextFocus() const
{
    nuv::plugin::CurrentDocument* d = impl();
    return d && d->hasTextFocus();
}

std::unique_ptr<TextStory> CurrentDocument::focusedText() const
{
    AIDocumentSuite* documents = nuv::plugin::acquireSuite<AIDocumentSuite>();
    ATE::StoryRef ref = nullptr;
    // A missing suite, a missing function, a host error or a null reference all answer null.
    if (!documents || !documents->GetTextFocus || documents->GetTextFocus(&ref) != kNoErr || !ref)
        return nullptr;
    // The host's count goes with the wrapper; the story object holds one of its own.
    ATE::IStory held(ref);
    return __TextHandle::single<TextStory>(nuv::plugin::TextStory::acquire(ref));
}

std::unique_ptr<TextRangeSet> CurrentDocument::selectedText() const
{
    AIDocumentSuite* documents = nuv::plugin::acquireSuite<AIDocumentSuite>();
    ATE::TextRangesRef ref = nullptr;
    if (!documents || !documents->GetTextSelection || documents->GetTextSelection(&ref) != kNoErr || !ref)
        return nullptr;
    ATE::ITextRanges held(ref);
    // The set is built from the reference while held still carries the host's count, as in
    // focusedText.
    return __TextHandle::single<TextRangeSet>(nuv::plugin::TextRangeSet::acquire(ref));
}

bool CurrentDocument::setFocusedText(TextStory const& story) const
{
    if (story.isEmpty())
        return false;
    AIDocumentSuite* documents = nuv::plugin::acquireSuite<AIDocumentSuite>();
    std::unique_ptr<ATE::IStory> wrapper = story.ateStory();
    // The wrapper stays alive across the call so the reference passed to SetTextFocus is still
    // valid.
    if (!wrapper || !documents || !documents->SetTextFocus)
        return false;
    return documents->SetTextFocus(wrapper->GetRef()) == kNoErr;
}

void CurrentDocument::loseTextFocus() const
{
    AIDocumentSuite* documents = nuv::plugin::acquireSuite<AIDocumentSuite>();
    if (documents && documents->LoseTextFocus)
        documents->LoseTextFocus();
}

// Art queries ---------------------------------------------------------------------------------------

namespace {

// Public art over an implementation vector, which goes with its art: each entry is cloned into
// the art registry.
void appendArt(nuv::utils::Vector<nuv::plugin::Art*>* found, std::vector<Art*>& into, bool reserve)
{
    // A null vector means the query found nothing; appendArt otherwise takes over the vector and
    // every entry in it.
    if (!found)
        return;
    // Only matchingArt asks for reserve; the other callers append without growing the capacity
    // first.
    if (reserve)
        into.reserve(into.size() + found->size());
    for (nuv::plugin::Art*& a : *found) {
        if (!a)
            continue;
        // Each found entry is cloned and the clone registered through __accessCtor; the original
        // is deleted below whether or not the clone survived.
        nuv::plugin::Art* clone = a->clone();
        Art* art = new Art(__accessCtor(clone));
        // An empty public art is dropped with its clone, so the output only holds art that answers
        // as non-empty.
        if (art->isEmpty()) {
            delete clone;
            delete art;
        } else {
            into.push_back(art);
        }
        delete a;
        a = nullptr;
    }
    // The vector is cleared and deleted here, so callers must not touch it after passing it in.
    found->clear();
    delete found;
}

nuv::plugin::ArtboardPoint implPoint(ArtboardPoint const& p) { return nuv::plugin::ArtboardPoint(p.x, p.y); }

}  // namespace

void __appendArtOfType(AIArtType type, std::vector<Art*>& into)
{
    if (nuv::plugin::CurrentDocument* d = impl())
        appendArt(d->artOfType(type), into, false);
}

std::vector<Art*> CurrentDocument::selectedArt() const
{
    std::vector<Art*> out;
    if (nuv::plugin::CurrentDocument* d = impl())
        appendArt(d->selectedArt(), out, false);
    return out;
}

bool CurrentDocument::anyArtSelected() const
{
    nuv::plugin::CurrentDocument* d = impl();
    if (!d)
        return false;
    // Each layerAtIndex call returns a new implementation, freed by the unique_ptr; the walk stops
    // at the first top-level layer reporting selected art.
    unsigned int count = d->layerCount();
    for (unsigned int i = 0; i < count; ++i) {
        std::unique_ptr<nuv::plugin::Layer> layer(d->layerAtIndex(i));
        if (layer && layer->hasSelectedArt())
            return true;
    }
    return false;
}

void CurrentDocument::deselectAllArt() const
{
    if (nuv::plugin::CurrentDocument* d = impl())
        d->deselectAllArt();
}

std::vector<Art*> CurrentDocument::artOfType(MatchArtType types) const
{
    std::vector<Art*> out;
    // A zero mask returns before any host query.
    if (types == 0 || !impl())
        return out;
    // The exact full mask is answered with one kArtTypeAny query instead of eleven per-kind
    // queries.
    if (types == AllMatchArtType) {
        __appendArtOfType(kArtTypeAny, out);
        return out;
    }
    const struct {
        MatchArtType bit;
        AIArtType host;
    } order[] = {{GroupMatchArtType, kArtTypeGroup},         {CompoundPathMatchArtType, kArtTypeCompoundPath},
                 {SymbolMatchArtType, kArtTypeSymbol},       {PluginGroupMatchArtType, kArtTypePluginGroup},
                 {ForeignMatchArtType, kArtTypeForeign},     {PathMatchArtType, kArtTypePath},
                 {TextFrameMatchArtType, kArtTypeTextFrame}, {PlacedMatchArtType, kArtTypePlaced},
                 {RasterMatchArtType, kArtTypeRaster},       {MeshMatchArtType, kArtTypeMesh},
                 {LegacyTextMatchArtType, kArtTypeLegacyText}};
    // Kinds are queried in the table's order, not the bit order: a mask of paths and groups yields
    // all groups first, then all paths.
    for (auto const& o : order)
        if (types & o.bit)
            __appendArtOfType(o.host, out);
    return out;
}

std::vector<Art*> CurrentDocument::matchingArt(std::vector<MatchArtSpec> const& specs) const
{
    std::vector<Art*> out;
    // An empty spec list returns before even looking up the document.
    nuv::plugin::CurrentDocument* d = specs.empty() ? nullptr : impl();
    if (!d)
        return out;
    std::vector<AIMatchingArtSpec> host = __pubMatchArtSpecsToIntMatchingArtSpecs(specs);
    // If conversion yields no host specs, the host is not asked.
    if (host.empty())
        return out;
    appendArt(d->matchingArt(host.data(), (unsigned short)host.size()), out, true);
    return out;
}

std::vector<Art*> CurrentDocument::artAtPoint(ArtboardPoint const& point, HitRequest request) const
{
    std::vector<Art*> out;
    if (nuv::plugin::CurrentDocument* d = impl())
        appendArt(d->artAtPoint(implPoint(point), __pubHitRequestToIntHitRequest(request)), out, false);
    return out;
}

std::unique_ptr<Art> CurrentDocument::isolatedArt() const
{
    nuv::plugin::CurrentDocument* d = impl();
    // With no document adoptNew receives null; it also takes over a new isolated art from the
    // implementation.
    return nuv::plugin::adoptNew<Art>(d ? d->isolatedArt() : nullptr, __accessCtor);
}

bool CurrentDocument::inIsolationMode() const
{
    nuv::plugin::CurrentDocument* d = impl();
    return d && d->inIsolationMode();
}

void CurrentDocument::exitIsolationMode() const
{
    if (nuv::plugin::CurrentDocument* d = impl())
        d->exitIsolationMode();
}

bool CurrentDocument::enterIsolationMode(Art const& art, bool invisibleFlag)
{
    if (!impl())
        return false;
    AIIsolationModeSuite* s = nuv::plugin::acquireSuite<AIIsolationModeSuite>();
    ArtObject* h = __liveHandle(&art);
    // The art itself is isolated when the host allows it; true is answered once the host says it
    // can be isolated.
    if (s && s->CanIsolateArt && s->CanIsolateArt(h)) {
        if (s->EnterIsolationMode)
            s->EnterIsolationMode(h, invisibleFlag);
        return true;
    }
    // Otherwise the parent group is isolated instead; a missing parent or a layer group gives
    // false.
    std::unique_ptr<Art> parent(art.parent());
    if (!parent || parent->isLayerGroup())
        return false;
    return parent->isolate(invisibleFlag);
}

bool CurrentDocument::selectedArtPathStyle(PathStyle& style, PathStyle::Map& map) const
{
    nuv::plugin::CurrentDocument* d = impl();
    if (!d)
        return false;
    // Both host structs start zeroed, so fields the host leaves unset convert as zeros.
    AIPathStyle hostStyle = {};
    AIPathStyleMap hostMap = {};
    d->selectedArtPathStyle(hostStyle, hostMap);
    style = __intPathStyleToPubPathStyle(hostStyle);
    map = __intPathStyleMapToPubPathStyleMap(hostMap);
    return true;
}

PathStyle CurrentDocument::selectedArtPathStyle() const
{
    nuv::plugin::CurrentDocument* d = impl();
    return d ? __intPathStyleToPubPathStyle(d->selectedArtPathStyle()) : PathStyle();
}

void CurrentDocument::setSelectedArtPathStyle(PathStyle const& style, PathStyle::Map const& map)
{
    if (nuv::plugin::CurrentDocument* d = impl())
        d->setSelectedArtPathStyle(__pubPathStyleToIntPathStyle(style), __pubPathStyleMapToIntPathStyleMap(map));
}

void CurrentDocument::setSelectedArtPathStyle(PathStyle const& style)
{
    if (nuv::plugin::CurrentDocument* d = impl())
        d->setSelectedArtPathStyle(__pubPathStyleToIntPathStyle(style));
}

// Resources and editing modes -----------------------------------------------------------------------

unsigned int CurrentDocument::symbolDefCount() const
{
    nuv::plugin::CurrentDocument* d = impl();
    return d ? d->symbolDefCount() : 0;
}

std::unique_ptr<Symbol> CurrentDocument::symbolDefAtIndex(unsigned int index) const
{
    nuv::plugin::CurrentDocument* d = impl();
    return nuv::plugin::adoptNew<Symbol>(d ? d->symbolDefAtIndex(index) : nullptr, __accessCtor);
}

unsigned int CurrentDocument::patternCount() const
{
    nuv::plugin::CurrentDocument* d = impl();
    return d ? d->patternCount() : 0;
}

std::unique_ptr<Pattern> CurrentDocument::patternAtIndex(unsigned int index) const
{
    nuv::plugin::CurrentDocument* d = impl();
    return nuv::plugin::adoptNew<Pattern>(d ? d->patternAtIndex(index) : nullptr, __accessCtor);
}

unsigned int CurrentDocument::artStyleCount() const
{
    nuv::plugin::CurrentDocument* d = impl();
    return d ? d->artStyleCount() : 0;
}

std::unique_ptr<ArtStyle> CurrentDocument::artStyleAtIndex(unsigned int index) const
{
    nuv::plugin::CurrentDocument* d = impl();
    return nuv::plugin::adoptNew<ArtStyle>(d ? d->artStyleAtIndex(index) : nullptr, __accessCtor);
}

namespace {

// get points to a function-pointer field of the suite; s->*get picks that field, so one helper
// serves both the path and the text getter.
PathStyle initialStyle(AIErr (*AIPathStyleSuite::*get)(AIPathStyle*))
{
    AIPathStyleSuite* s = nuv::plugin::acquireSuite<AIPathStyleSuite>();
    AIPathStyle style = {};
    // A non-zero host error, like a missing suite or function, gives a default PathStyle.
    if (!impl() || !s || !(s->*get) || (s->*get)(&style))
        return PathStyle();
    return __intPathStyleToPubPathStyle(style);
}

// Same pattern as initialStyle for the setters; any host error from the setter is ignored.
void setInitialStyle(AIErr (*AIPathStyleSuite::*set)(const AIPathStyle*), PathStyle const& style)
{
    AIPathStyleSuite* s = nuv::plugin::acquireSuite<AIPathStyleSuite>();
    if (!impl() || !s || !(s->*set))
        return;
    AIPathStyle host = __pubPathStyleToIntPathStyle(style);
    (s->*set)(&host);
}

}  // namespace

PathStyle CurrentDocument::defaultPathStyle() const { return initialStyle(&AIPathStyleSuite::GetInitialPathStyle); }

PathStyle CurrentDocument::defaultTextStyle() const { return initialStyle(&AIPathStyleSuite::GetInitialTextStyle); }

void CurrentDocument::setDefaultPathStyle(PathStyle const& style)
{
    setInitialStyle(&AIPathStyleSuite::SetInitialPathStyle, style);
}

void CurrentDocument::setDefaultTextStyle(PathStyle const& style)
{
    setInitialStyle(&AIPathStyleSuite::SetInitialTextStyle, style);
}

bool CurrentDocument::enterSymbolEditingMode(Symbol const& symbol, Art const* instance)
{
    AISymbolSuite* s = nuv::plugin::acquireSuite<AISymbolSuite>();
    if (!impl() || !s || !s->EnterSymbolEditMode)
        return false;
    AIPatternHandle h = static_cast<AIPatternHandle>(symbol.aiPatternHandle());
    // The host returns zero on success, so the negation answers true only when edit mode was
    // entered.
    return !s->EnterSymbolEditMode(h, __liveHandle(instance));
}

bool CurrentDocument::inSymbolEditingMode() const
{
    AISymbolSuite* s = nuv::plugin::acquireSuite<AISymbolSuite>();
    return impl() && s && s->InSymbolEditingMode && s->InSymbolEditingMode();
}

void CurrentDocument::exitSymbolEditingMode() const
{
    AISymbolSuite* s = nuv::plugin::acquireSuite<AISymbolSuite>();
    // The mode check runs first because it answers false when the suite or its query is missing;
    // the exit function is looked up only after that.
    if (inSymbolEditingMode() && s->ExitSymbolEditMode)
        s->ExitSymbolEditMode();
}

bool CurrentDocument::applySymbolEditingModeChanges(Symbol const& symbol)
{
    // Both the mode and the symbol's own edit state must hold before the host is asked to apply
    // changes.
    if (!inSymbolEditingMode() || !symbol.isBeingEdited())
        return false;
    AISymbolSuite* s = nuv::plugin::acquireSuite<AISymbolSuite>();
    AIPatternHandle h = static_cast<AIPatternHandle>(symbol.aiPatternHandle());
    // Passing true asks the host to apply the edits; zero from the host becomes true.
    return s->ApplySymbolEditModeChanges && !s->ApplySymbolEditModeChanges(h, true);
}

bool CurrentDocument::enterPatternEditingMode(Pattern const& pattern)
{
    AIPatternSuite* s = nuv::plugin::acquireSuite<AIPatternSuite>();
    // Non-fill patterns are refused before the suite is used.
    if (!impl() || pattern.patternType() != Pattern::FillPatternType || !s || !s->EnterPatternEditMode)
        return false;
    return !s->EnterPatternEditMode(static_cast<AIPatternHandle>(pattern.aiPatternHandle()));
}

bool CurrentDocument::inPatternEditingMode() const
{
    AIPatternSuite* s = nuv::plugin::acquireSuite<AIPatternSuite>();
    if (!impl() || !s || !s->GetPatternEditMode)
        return false;
    AIPatternHandle editing = nullptr;
    return s->GetPatternEditMode(&editing, nullptr) && editing;
}

void CurrentDocument::exitPatternEditingMode() const
{
    AIPatternSuite* s = nuv::plugin::acquireSuite<AIPatternSuite>();
    // The same end call is made with no pattern and false, unlike applyPatternEditingModeChanges,
    // which passes the pattern and true.
    if (inPatternEditingMode() && s->EndPatternEditMode)
        s->EndPatternEditMode(nullptr, false);
}

bool CurrentDocument::applyPatternEditingModeChanges(Pattern const& pattern)
{
    // Requires pattern edit mode, a fill pattern and that this pattern is the one being edited.
    if (!inPatternEditingMode() || pattern.patternType() != Pattern::FillPatternType || !pattern.isBeingEdited())
        return false;
    AIPatternSuite* s = nuv::plugin::acquireSuite<AIPatternSuite>();
    return s->EndPatternEditMode &&
           !s->EndPatternEditMode(static_cast<AIPatternHandle>(pattern.aiPatternHandle()), true);
}

std::unique_ptr<Font> CurrentDocument::currentFont() const
{
    AIATETextUtilSuite* s = nuv::plugin::acquireSuite<AIATETextUtilSuite>();
    AIFontKey key = nullptr;
    // A host error or a null key answers null; no document is needed.
    if (!s || !s->GetCurrentFont || s->GetCurrentFont(&key) || !key)
        return nullptr;
    return std::unique_ptr<Font>(new Font(key));
}

void CurrentDocument::setCurrentFont(Font const& font)
{
    AIATETextUtilSuite* s = nuv::plugin::acquireSuite<AIATETextUtilSuite>();
    AIFontKey key = font.aiFontKey();
    // A font without a key, or a missing suite or setter, leaves the host's current font
    // unchanged.
    if (key && s && s->SetCurrentFont)
        s->SetCurrentFont(key);
}

}  // namespace core
}  // namespace nuv
