/*
 * Serves the host's current document to plug-in code: its layers, artboards, views, selection,
 * paint lists, file and undo operations, each through a direct host suite call. Most getters
 * return new objects the caller owns. currentLayer, currentView, currentArtboard and grid instead
 * return an object this one keeps, replacing it on the next call and deleting it in the
 * destructor. The dictionary is cached with a reference of its own. The document handle is read
 * once, at construction. artAtPoint hit-tests repeatedly, parks each found art at the bottom and
 * then puts it back.
 */
#include "framework/Sources/art/nuvpluginCurrentDocument.h"

#include "framework/Sources/prefs/nuvpluginIllustratorDictionary.h"

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/Sources/art/nuvpluginLayer.h"
#include "framework/Sources/art/nuvpluginLayerIterator.h"
#include "framework/Sources/paint/nuvpluginArtStyle.h"
#include "framework/Sources/paint/nuvpluginGradient.h"
#include "framework/Sources/paint/nuvpluginPattern.h"
#include "framework/Sources/paint/nuvpluginSymbol.h"
#include "framework/core/art/IntArtBeneath.h"
#include "framework/core/art/IntArtMade.h"
#include "framework/utils/Map.h"
#include "framework/Sources/art/nuvpluginArtboard.h"
#include "framework/Sources/art/nuvpluginDocumentView.h"
#include "framework/Sources/art/nuvpluginGrid.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/Sources/paint/nuvpluginHostString.h"
#include "framework/suites/SuiteAccess.h"
#include "framework/utils/Files.h"
#include "framework/utils/Strings.h"
#include "platform/sdk/ArtboardList.h"
#include "platform/sdk/ArtboardProperties.h"

namespace nuv {
namespace plugin {

CurrentDocument::CurrentDocument()
    : _doc(nullptr), _dictionary(nullptr), _currentLayer(nullptr), _currentView(nullptr), _grid(nullptr),
      _currentArtboard(nullptr)
{
    acquireSuite<AIArtStyleSuite>();
    AIDocumentSuite* documents = acquireSuite<AIDocumentSuite>();
    acquireSuite<AIDocumentViewSuite>();
    acquireSuite<AIGradientSuite>();
    acquireSuite<AIIsolationModeSuite>();
    acquireSuite<AILayerSuite>();
    acquireSuite<AIMatchingArtSuite>();
    acquireSuite<AIMdMemorySuite>();
    acquireSuite<AIPathStyleSuite>();
    acquireSuite<AIPatternSuite>();
    acquireSuite<AISymbolSuite>();
    acquireSuite<AIUnicodeStringSuite>();
    acquireSuite<AIFilePathSuite>();
    acquireSuite<AIArtboardSuite>();
    // A failed GetDocument leaves _doc null, and close(), save() and the art-style calls then pass
    // that null on to the host.
    if (documents && documents->GetDocument && documents->GetDocument(&_doc))
        _doc = nullptr;
}

CurrentDocument::~CurrentDocument()
{
    // The cached dictionary holds one reference of its own, given back here; references handed to
    // callers stay theirs to release.
    if (_dictionary)
        _dictionary->release();
    delete _currentLayer;
    delete _currentView;
    delete _grid;
    delete _currentArtboard;
}

AIDocumentHandle CurrentDocument::docHandle() const { return _doc; }

IllustratorDictionary* CurrentDocument::dictionary()
{
    // Fetched once; each call then adds a reference for the caller. The cache stays alive until
    // __giveBackDictionary or destruction.
    if (!_dictionary)
        _dictionary = IllustratorDictionary::CurrentDocumentDictionary();
    return IllustratorDictionary::acquire(_dictionary);
}

void CurrentDocument::__giveBackDictionary()
{
    // The next dictionary() call then fetches afresh.
    if (_dictionary)
        _dictionary->release();
    _dictionary = nullptr;
}

ATE::DocumentTextResourcesRef CurrentDocument::textResources() const
{
    ATE::DocumentTextResourcesRef resources = nullptr;
    AIDocumentSuite* documents = acquireSuite<AIDocumentSuite>();
    if (documents && documents->GetDocumentTextResources)
        documents->GetDocumentTextResources(&resources);
    return resources;
}

ATE::StoryRef CurrentDocument::textFocus() const
{
    ATE::StoryRef story = nullptr;
    AIDocumentSuite* documents = acquireSuite<AIDocumentSuite>();
    if (documents && documents->GetTextFocus)
        documents->GetTextFocus(&story);
    return story;
}

bool CurrentDocument::hasTextFocus() const
{
    ASBoolean focus = 0;
    AIDocumentSuite* documents = acquireSuite<AIDocumentSuite>();
    if (documents && documents->HasTextFocus)
        documents->HasTextFocus(&focus);
    return focus != 0;
}

DocumentView* CurrentDocument::currentView()
{
    // The view returned by the previous call ends here, so callers must not keep it across calls.
    // The result is view 0, or null when there is none.
    delete _currentView;
    _currentView = viewAtIndex(0);
    return _currentView;
}

unsigned int CurrentDocument::viewCount() const
{
    AIDocumentViewSuite* views = acquireSuite<AIDocumentViewSuite>();
    ASInt32 count = 0;
    // A failing or negative count reads as no views, so viewAtIndex then returns null for every
    // index.
    if (!views || !views->CountDocumentViews || views->CountDocumentViews(&count) || count < 0)
        return 0;
    return (unsigned int)count;
}

DocumentView* CurrentDocument::viewAtIndex(unsigned int index) const
{
    if (index >= viewCount())
        return nullptr;
    AIDocumentViewSuite* views = acquireSuite<AIDocumentViewSuite>();
    AIDocumentViewHandle view = nullptr;
    if (!views || !views->GetNthDocumentView || views->GetNthDocumentView((ASInt32)index, &view) || !view)
        return nullptr;
    // A new object for the caller; only currentView keeps the result itself.
    return new DocumentView(view);
}

Grid* CurrentDocument::grid()
{
    // Each call builds a new grid and ends the one returned before.
    delete _grid;
    _grid = new Grid;
    return _grid;
}

int CurrentDocument::artboardCount() const
{
    AIArtboardSuite* boards = acquireSuite<AIArtboardSuite>();
    ASInt32 count = 0;
    ai::ArtboardList list;
    // The result is not checked, so the count stays 0 when the suite lacks GetCount.
    if (boards && boards->GetCount)
        boards->GetCount(list.Ref(), &count);
    return count;
}

Artboard* CurrentDocument::artboardAtIndex(int index) const
{
    // Valid indices run from 0 to count - 1: with 3 artboards, index 3 gives null.
    if (index < 0 || index >= artboardCount())
        return nullptr;
    return new Artboard(index);
}

Artboard* CurrentDocument::currentArtboard()
{
    // The previous result ends here even when the host then reports no active artboard, in which
    // case null is returned.
    delete _currentArtboard;
    _currentArtboard = nullptr;
    AIArtboardSuite* boards = acquireSuite<AIArtboardSuite>();
    ai::ArtboardList list;
    if (!boards || !boards->GetActive || !list.Ref())
        return nullptr;
    ASInt32 index = 0;
    AIErr e = boards->GetActive(list.Ref(), &index);
    list.Release();
    if (!e)
        _currentArtboard = new Artboard(index);
    return _currentArtboard;
}

void CurrentDocument::setCurrentArtboard(Artboard* artboard)
{
    if (!artboard)
        return;
    // The cached object is kept when it is the caller's own object or has the same index;
    // otherwise a clone is cached, so the caller keeps its artboard. In both cases the host is
    // told to activate that index.
    if (!_currentArtboard || (_currentArtboard != artboard && !_currentArtboard->sameAs(artboard))) {
        delete _currentArtboard;
        _currentArtboard = artboard->clone();
    }
    AIArtboardSuite* boards = acquireSuite<AIArtboardSuite>();
    ai::ArtboardList list;
    if (boards && boards->SetActive && list.Ref())
        boards->SetActive(list.Ref(), artboard->artboardID());
}

Artboard* CurrentDocument::insertArtboard(int index) const
{
    // The count itself is allowed: with 3 artboards, index 3 appends after the last.
    if (index < 0 || index > artboardCount())
        return nullptr;
    AIArtboardSuite* boards = acquireSuite<AIArtboardSuite>();
    ai::ArtboardList list;
    if (!boards || !boards->Insert || !list.Ref())
        return nullptr;
    ai::ArtboardProperties properties;
    ASInt32 where = index;
    // A default-constructed record is inserted. The returned object is for the requested index,
    // not for what the host writes back into where.
    AIErr e = boards->Insert(list.Ref(), properties.Ref(), &where);
    list.Release();
    return e ? nullptr : new Artboard(index);
}

Artboard* CurrentDocument::artboardByTitle(std::string const& title) const
{
    AIArtboardSuite* boards = acquireSuite<AIArtboardSuite>();
    ai::ArtboardList list;
    ASInt32 count = 0;
    if (!boards || !list.Ref() || !boards->GetCount || boards->GetCount(list.Ref(), &count))
        return nullptr;
    // Titles match without regard to case, since both sides go through stringLower, and the lowest
    // matching index wins. Artboards whose record or name cannot be read are skipped.
    std::string wanted = nuv::utils::stringLower(title);
    for (ASInt32 i = 0; i < count; ++i) {
        ai::ArtboardProperties properties;
        if (!boards->GetArtboardProperties || boards->GetArtboardProperties(list.Ref(), i, properties.RefOut()))
            continue;
        HostString name;
        if (properties.GetName(name.out()))
            continue;
        if (nuv::utils::stringLower(name.str()) == wanted)
            return new Artboard(i);
    }
    return nullptr;
}

ai::FilePath CurrentDocument::__fileSpec() const
{
    ai::FilePath spec;
    AIDocumentSuite* documents = acquireSuite<AIDocumentSuite>();
    // The spec comes back unfilled when the suite lacks the call.
    if (documents && documents->GetDocumentFileSpecification)
        documents->GetDocumentFileSpecification(spec);
    return spec;
}

std::string CurrentDocument::filePath() const { return uStringToStdString(__fileSpec().GetFullPath(false)); }

std::string CurrentDocument::fileName() const { return uStringToStdString(__fileSpec().GetFileName(false)); }

bool CurrentDocument::modified() const
{
    ASBoolean flag = 0;
    AIDocumentSuite* documents = acquireSuite<AIDocumentSuite>();
    if (documents && documents->GetDocumentModified)
        documents->GetDocumentModified(&flag);
    return flag != 0;
}

void CurrentDocument::setModified(bool modified)
{
    AIDocumentSuite* documents = acquireSuite<AIDocumentSuite>();
    if (documents && documents->SetDocumentModified)
        documents->SetDocumentModified(modified ? 1 : 0);
}

bool CurrentDocument::close() const
{
    AIDocumentListSuite* list = acquireSuite<AIDocumentListSuite>();
    // While the document is current the host tells which objects made from a handle are its,
    // whether or not an about-to-close notice reaches the plug-in.
    nuv::core::__IntArtBeneath::__placeInCurrentDocument(_doc);
    // True only when the host's Close reports kNoErr; __documentsGone below runs whatever the
    // answer.
    bool closed = list && list->Close && list->Close(_doc) == kNoErr;
    // The host freed the document's art with it: every object of it, a hit's too, has learnt so
    // from the first notice after that, else learns it now.
    nuv::core::__IntArtBeneath::__documentsGone();
    return closed;
}

bool CurrentDocument::save() const
{
    AIDocumentListSuite* list = acquireSuite<AIDocumentListSuite>();
    return list && list->Save && list->Save(_doc) == kNoErr;
}

bool CurrentDocument::write(std::string const& path, std::string const& formatName,
                            AIFileFormatOptions const* options, bool askForParams) const
{
    AIDocumentSuite* documents = acquireSuite<AIDocumentSuite>();
    if (!documents)
        return false;
    ai::FilePath file(stdStringToUString(path), true);
    // With options the options call is used, otherwise the plain one. A missing entry point gives
    // false without trying the other call.
    if (options)
        return documents->WriteDocumentWithOptions &&
               documents->WriteDocumentWithOptions(file, formatName.c_str(), *options, askForParams ? 1 : 0) ==
                   kNoErr;
    return documents->WriteDocument &&
           documents->WriteDocument(file, formatName.c_str(), askForParams ? 1 : 0) == kNoErr;
}

int16_t CurrentDocument::rulerUnits() const
{
    ASInt16 units = 0;
    AIDocumentSuite* documents = acquireSuite<AIDocumentSuite>();
    if (documents && documents->GetDocumentRulerUnits)
        documents->GetDocumentRulerUnits(&units);
    return units;
}

int16_t CurrentDocument::colorModel() const
{
    // -1 is returned when the host could not be asked.
    ASInt16 model = -1;
    AIDocumentSuite* documents = acquireSuite<AIDocumentSuite>();
    if (documents && documents->GetDocumentColorModel)
        documents->GetDocumentColorModel(&model);
    return model;
}

AIDocumentSetup CurrentDocument::setup() const
{
    // Zero-filled when the host cannot be asked.
    AIDocumentSetup setup = {};
    AIDocumentSuite* documents = acquireSuite<AIDocumentSuite>();
    if (documents && documents->GetDocumentSetup)
        documents->GetDocumentSetup(&setup);
    return setup;
}

ArtboardRect CurrentDocument::maxBounds() const
{
    AIRealRect bounds = {0, 0, 0, 0};
    AIDocumentSuite* documents = acquireSuite<AIDocumentSuite>();
    if (documents && documents->GetDocumentMaxArtboardBounds)
        documents->GetDocumentMaxArtboardBounds(&bounds);
    return ArtboardRect(bounds);
}

void CurrentDocument::sync() const
{
    AIDocumentSuite* documents = acquireSuite<AIDocumentSuite>();
    if (documents && documents->SyncDocument)
        documents->SyncDocument();
}

void CurrentDocument::redraw() const
{
    AIDocumentSuite* documents = acquireSuite<AIDocumentSuite>();
    if (documents && documents->RedrawDocument)
        documents->RedrawDocument();
}

void CurrentDocument::undo() const
{
    AIDocumentSuite* documents = acquireSuite<AIDocumentSuite>();
    if (documents && documents->Undo)
        documents->Undo();
}

void CurrentDocument::redo() const
{
    AIDocumentSuite* documents = acquireSuite<AIDocumentSuite>();
    if (documents && documents->Redo)
        documents->Redo();
}

bool CurrentDocument::backup(std::string const& suffix) const
{
    std::string path = filePath(), name = fileName();
    // The folder is the path less the name's length: path /work/plan.ai with name plan.ai gives
    // /work/.
    if (path == name || path.size() < name.size())
        return false;
    std::string folder = path.substr(0, path.size() - name.size());
    unsigned short mode = 0;
    // No backup is made when the folder's permission bits cannot be read or none of the masked
    // bits is set.
    if (!nuv::utils::getFilePermissions(folder, mode) || (mode & 0x90) == 0)
        return false;
    std::string target = path + suffix;
    // With suffix .bak it tries plan.ai.bak, then plan.ai.bak1 and so on. The loop stops at the
    // first name that does not exist, or once plan.ai.bak100 is formed, and that name is then used
    // as it is.
    for (int n = 1; nuv::utils::fileExists(target) && n != 101; ++n)
        target = path + suffix + nuv::utils::itoa(n);
    return nuv::utils::copyFileToPath(path, target);
}

unsigned int CurrentDocument::layerCount() const
{
    AILayerSuite* s = acquireSuite<AILayerSuite>();
    ASInt32 count = 0;
    if (s && s->CountLayers)
        s->CountLayers(&count);
    // A failing or negative count reads as 0 layers.
    return count > 0 ? (unsigned int)count : 0;
}

Layer* CurrentDocument::layerAtIndex(unsigned int index) const
{
    if (index >= layerCount())
        return nullptr;
    AILayerSuite* s = acquireSuite<AILayerSuite>();
    AILayerHandle layer = nullptr;
    if (!s || !s->GetNthLayer || s->GetNthLayer((ASInt32)index, &layer) || !layer)
        return nullptr;
    return new Layer(layer);
}

Layer* CurrentDocument::firstLayer() const
{
    AILayerSuite* s = acquireSuite<AILayerSuite>();
    AILayerHandle layer = nullptr;
    if (!s || !s->GetFirstLayer || s->GetFirstLayer(&layer) || !layer)
        return nullptr;
    // The host is asked for its first layer directly, not by index.
    return new Layer(layer);
}

// With no layers, 0 - 1 wraps to the largest unsigned value, which layerAtIndex rejects, so the
// result is null.
Layer* CurrentDocument::lastLayer() const { return layerAtIndex(layerCount() - 1); }

Layer* CurrentDocument::layerByTitle(std::string const& title) const
{
    AILayerSuite* s = acquireSuite<AILayerSuite>();
    if (!s)
        return nullptr;
    AILayerHandle layer = nullptr;
    HostString exact(title);
    // The host's exact-title lookup comes first. Only when it fails are all layers compared
    // without regard to case, and the lowest matching index wins.
    if (s->GetLayerByTitle && !s->GetLayerByTitle(&layer, exact.ref()) && layer)
        return new Layer(layer);
    std::string wanted = nuv::utils::stringLower(title);
    unsigned int count = layerCount();
    for (unsigned int i = 0; i < count; ++i) {
        layer = nullptr;
        if (!s->GetNthLayer || s->GetNthLayer((ASInt32)i, &layer) || !layer)
            continue;
        HostString name;
        if (!s->GetLayerTitle || s->GetLayerTitle(layer, name.out()))
            continue;
        if (nuv::utils::stringLower(name.str()) == wanted)
            return new Layer(layer);
    }
    return nullptr;
}

Layer* CurrentDocument::currentLayer()
{
    // The previous result ends here, and null is returned when the host gives no current layer.
    delete _currentLayer;
    _currentLayer = nullptr;
    AILayerSuite* s = acquireSuite<AILayerSuite>();
    AILayerHandle layer = nullptr;
    if (s && s->GetCurrentLayer && !s->GetCurrentLayer(&layer) && layer)
        _currentLayer = new Layer(layer);
    return _currentLayer;
}

void CurrentDocument::setCurrentLayer(Layer* layer)
{
    if (!layer)
        return;
    // The cached object is kept when it is the caller's own layer or the same one; otherwise a
    // clone is cached, and the caller keeps its layer.
    if (!_currentLayer || (_currentLayer != layer && !_currentLayer->sameAs(layer))) {
        delete _currentLayer;
        _currentLayer = layer->clone();
    }
    AILayerSuite* s = acquireSuite<AILayerSuite>();
    if (!s)
        return;
    // The host settles its layer list on an insertion: one is made and deleted at once.
    AILayerHandle scratch = nullptr;
    // A failed insertion skips only the deletion; the current layer is still set.
    if (!nuv::core::__IntArtMade::insertLayer(nullptr, kPaintOrderAboveAll, &scratch) && scratch && s->DeleteLayer)
        s->DeleteLayer(scratch);
    if (s->SetCurrentLayer)
        s->SetCurrentLayer(layer->layerHandle());
}

Layer* CurrentDocument::insertLayer(AIPaintOrder order, Layer* prep) const
{
    AILayerHandle layer = nullptr;
    // A nonzero result and a null handle both give null.
    if (nuv::core::__IntArtMade::insertLayer(prep ? prep->layerHandle() : nullptr, (ASInt16)order, &layer) || !layer)
        return nullptr;
    return new Layer(layer);
}

Art* CurrentDocument::isolatedArt() const
{
    AIIsolationModeSuite* s = acquireSuite<AIIsolationModeSuite>();
    // Null outside isolation mode; inside it, the isolated art as a new object for the caller, or
    // null when the host gives none.
    if (!s || !s->IsInIsolationMode || !s->IsInIsolationMode())
        return nullptr;
    AIArtHandle art = nullptr;
    if (s->GetIsolatedArt)
        s->GetIsolatedArt(&art);
    return art ? new Art(art) : nullptr;
}

bool CurrentDocument::inIsolationMode() const
{
    AIIsolationModeSuite* s = acquireSuite<AIIsolationModeSuite>();
    return s && s->IsInIsolationMode && s->IsInIsolationMode();
}

void CurrentDocument::exitIsolationMode() const
{
    AIIsolationModeSuite* s = acquireSuite<AIIsolationModeSuite>();
    if (s && s->ExitIsolationMode)
        s->ExitIsolationMode();
}

namespace {

// Gives a host handle array back, also an empty one.
void disposeHandles(AIArtHandleArray handles)
{
    AIMdMemorySuite* m = acquireSuite<AIMdMemorySuite>();
    if (handles && m && m->MdMemoryDisposeHandle)
        m->MdMemoryDisposeHandle(reinterpret_cast<AIMdMemoryHandle>(handles));
}

// The tolerance every hit test in artAtPoint uses.
const double kHitTolerance = 2.0;

}  // namespace

nuv::utils::Vector<Art*>* CurrentDocument::selectedArt() const
{
    // Never null: an empty vector comes back when nothing is selected or the suite is missing. The
    // caller owns the vector and each Art, and null handles in the host's array are skipped.
    nuv::utils::Vector<Art*>* out = new nuv::utils::Vector<Art*>;
    AIMatchingArtSuite* s = acquireSuite<AIMatchingArtSuite>();
    AIArtHandleArray handles = nullptr;
    ASInt32 count = 0;
    if (s && s->GetSelectedArt)
        s->GetSelectedArt(&handles, &count);
    for (ASInt32 i = 0; handles && i < count; ++i)
        if (AIArtHandle h = (*handles)[i])
            out->push_back(new Art(h));
    // The array is host memory and goes back whatever was found.
    disposeHandles(handles);
    return out;
}

nuv::utils::Vector<Art*>* CurrentDocument::matchingArt(AIMatchingArtSpec const* specs, unsigned short count) const
{
    AIMatchingArtSuite* s = acquireSuite<AIMatchingArtSuite>();
    // Unlike selectedArt, null here means the host could not be asked or failed, while an empty
    // vector means no match.
    if (!s || !s->GetMatchingArt)
        return nullptr;
    // The specs are copied into a local vector, which is passed as null when count is 0.
    std::vector<AIMatchingArtSpec> copy(specs, specs + count);
    AIArtHandleArray handles = nullptr;
    ASInt32 found = 0;
    AIErr e = s->GetMatchingArt(copy.empty() ? nullptr : copy.data(), (ASInt16)count, &handles, &found);
    if (e) {
        disposeHandles(handles);
        return nullptr;
    }
    nuv::utils::Vector<Art*>* out = new nuv::utils::Vector<Art*>;
    for (ASInt32 i = 0; handles && i < found; ++i)
        out->push_back(new Art((*handles)[i]));
    disposeHandles(handles);
    return out;
}

nuv::utils::Vector<Art*>* CurrentDocument::artOfType(AIArtType type) const
{
    // A spec of the type alone, with its attribute fields zero.
    AIMatchingArtSpec spec = {(ASInt16)type, 0, 0};
    return matchingArt(&spec, 1);
}

nuv::utils::Vector<Art*>* CurrentDocument::artAtPoint(ArtboardPoint const& point, HitData::HitRequest request)
{
    // Collects the art under the point, top first. Each hit is cloned into the result, a
    // placeholder group is made just below it and the art is sent below all, so the next test
    // finds what lay beneath. Afterwards each art goes back above its placeholder, which is then
    // disposed.
    nuv::utils::Vector<Art*>* out = new nuv::utils::Vector<Art*>;
    HitData* hit = new HitData(nullptr, point, request, kHitTolerance, true);
    // Placeholder -> the hit result whose art it stands for; both the operation's.
    nuv::utils::Map<Art*, HitData*> parked;
    Art* first = nullptr;
    // Trace: A over B over C at the point. The hits give A, B, then C, each sent to the bottom in
    // turn; the fourth test finds A, the first, and out holds clones of A, B and C.
    while (hit->hit() && hit->art()) {
        Art* art = hit->art();
        if (first && art->sameAs(first))
            break;
        // Art found once already would be moved, hit and found again for ever.
        bool again = false;
        for (Art* found : *out)
            again = again || found->sameAs(art);
        if (again)
            break;
        out->push_back(art->clone());
        // An art is moved only once something holds its place.
        Art* placeholder = new Art(kArtTypeGroup, kPaintOrderBelow, art);
        // Without a placeholder the art would have nowhere to return to, so the walk stops before
        // moving it; its clone is already in the result.
        if (!placeholder->artHandle()) {
            delete placeholder;
            break;
        }
        parked.insert(placeholder, hit);
        art->reorder(kPaintOrderBelowAll, nullptr);
        if (!first)
            first = art;
        hit = new HitData(nullptr, point, request, kHitTolerance, true);
    }
    // The last hit object was never parked and ends here; parked ones end in the loop below.
    delete hit;
    for (auto const& entry : parked) {
        Art* placeholder = entry.first;
        HitData* parkedHit = entry.second;
        // Art that ended meanwhile has no place to go back to.
        if (Art* art = parkedHit->art())
            art->reorder(kPaintOrderAbove, placeholder);
        delete parkedHit;
        // Each placeholder group is disposed in the host before its object is deleted.
        placeholder->dispose();
        delete placeholder;
    }
    parked.clear();
    return out;
}

void CurrentDocument::deselectAllArt() const
{
    sync();
    // The walk starts at the first layer and goes on through its siblings, and each layer
    // deselects its own art; with no layers nothing happens.
    Layer* layer = firstLayer();
    if (!layer)
        return;
    // A null iterator ends the loop before any step.
    LayerIterator* it = layer->begin();
    for (; it && !it->atEnd(); ++*it)
        if (Layer* l = it->layer())
            l->deselectArt();
    delete it;
    delete layer;
}

namespace {

// A colour map marked for its kind is made uniform: components the kind has no use for follow
// the ones it has; patterns, gradients and unknown kinds are left unmarked.
void uniform(AIColorMap& m, AIColorTag kind)
{
    if (!m.kind)
        return;
    switch (kind) {
    // Gray with c[0] true sets all four true, so the unused components agree with the one gray
    // component.
    case kColorTagGray: m.c[1] = m.c[2] = m.c[3] = m.c[0]; break;
    case kColorTagFourColor: break;
    // All four become c[0] && c[1]: c[0] true and c[1] false gives all false.
    case kColorTagCustom: m.c[0] = m.c[1] = m.c[2] = m.c[3] = m.c[0] && m.c[1]; break;
    case kColorTagThreeColor: m.c[0] = m.c[1] = m.c[2] = m.c[3] = m.c[0] && m.c[1] && m.c[2]; break;
    // No colour has no components to differ, so all four are set true.
    case kColorTagNone: m.c[0] = m.c[1] = m.c[2] = m.c[3] = true; break;
    default: m.kind = false; break;
    }
}

}  // namespace

void CurrentDocument::selectedArtPathStyle(AIPathStyle& style, AIPathStyleMap& map) const
{
    AIPathStyleSuite* s = acquireSuite<AIPathStyleSuite>();
    if (s && s->GetCurrentPathStyle)
        s->GetCurrentPathStyle(&style, &map, nullptr);
    // The maps are made uniform by the kinds in the style just read. When the host cannot be
    // asked, style and map stay as the caller passed them.
    uniform(map.stroke.color, style.stroke.color.kind);
    uniform(map.fill.color, style.fill.color.kind);
}

AIPathStyle CurrentDocument::selectedArtPathStyle() const
{
    AIPathStyle style = {};
    AIPathStyleMap map = {};
    AIPathStyleSuite* s = acquireSuite<AIPathStyleSuite>();
    if (s && s->GetCurrentPathStyle)
        s->GetCurrentPathStyle(&style, &map, nullptr);
    // Only the style is returned, zero-filled when the host cannot be asked; the map read
    // alongside it is dropped.
    return style;
}

void CurrentDocument::setSelectedArtPathStyle(AIPathStyle const& style)
{
    // The host call receives local copies, so the caller's style is left as it was. This overload
    // passes no map.
    AIPathStyle copy = style;
    AIPathStyleSuite* s = acquireSuite<AIPathStyleSuite>();
    if (s && s->SetCurrentPathStyle)
        s->SetCurrentPathStyle(&copy, nullptr, nullptr);
}

void CurrentDocument::setSelectedArtPathStyle(AIPathStyle const& style, AIPathStyleMap const& map)
{
    AIPathStyle copy = style;
    AIPathStyleMap mapCopy = map;
    AIPathStyleSuite* s = acquireSuite<AIPathStyleSuite>();
    if (s && s->SetCurrentPathStyle)
        s->SetCurrentPathStyle(&copy, &mapCopy, nullptr);
}

uint32_t CurrentDocument::symbolDefCount() const
{
    AISymbolSuite* s = acquireSuite<AISymbolSuite>();
    ASInt32 count = 0;
    // A failing or negative count reads as 0, so symbolDefAtIndex then returns null for every
    // index.
    if (!s || !s->CountSymbolPatterns || s->CountSymbolPatterns(&count, true) || count < 0)
        return 0;
    return (uint32_t)count;
}

Symbol* CurrentDocument::symbolDefAtIndex(uint32_t index) const
{
    AISymbolSuite* s = acquireSuite<AISymbolSuite>();
    AIPatternHandle h = nullptr;
    // Each call checks the index against a fresh count, then asks for the handle; a range error,
    // missing suite, host error or null handle all give null.
    if (index >= symbolDefCount() || !s || !s->GetNthSymbolPattern || s->GetNthSymbolPattern((ASInt32)index, &h, true) ||
        !h)
        return nullptr;
    void* handle = h;
    return new Symbol(handle);
}

uint32_t CurrentDocument::patternCount() const
{
    AIPatternSuite* s = acquireSuite<AIPatternSuite>();
    ASInt32 count = 0;
    if (!s || !s->CountPatterns || s->CountPatterns(&count) || count < 0)
        return 0;
    return (uint32_t)count;
}

Pattern* CurrentDocument::patternAtIndex(uint32_t index) const
{
    AIPatternSuite* s = acquireSuite<AIPatternSuite>();
    AIPatternHandle h = nullptr;
    if (index >= patternCount() || !s || !s->GetNthPattern || s->GetNthPattern((ASInt32)index, &h) || !h)
        return nullptr;
    void* handle = h;
    return new Pattern(handle);
}

uint32_t CurrentDocument::artStyleCount() const
{
    AIArtStyleSuite* s = acquireSuite<AIArtStyleSuite>();
    ASInt32 count = 0;
    // Passes the handle read at construction, as artStyleAtIndex does.
    if (!s || !s->CountDocumentArtStyles || s->CountDocumentArtStyles(&count, _doc) || count < 0)
        return 0;
    return (uint32_t)count;
}

ArtStyle* CurrentDocument::artStyleAtIndex(uint32_t index) const
{
    AIArtStyleSuite* s = acquireSuite<AIArtStyleSuite>();
    AIArtStyleHandle h = nullptr;
    if (index >= artStyleCount() || !s || !s->GetNthDocumentArtStyle ||
        s->GetNthDocumentArtStyle((ASInt32)index, &h, _doc) || !h)
        return nullptr;
    return new ArtStyle(h);
}

uint32_t CurrentDocument::gradientCount() const
{
    AIGradientSuite* s = acquireSuite<AIGradientSuite>();
    ASInt32 count = 0;
    if (!s || !s->CountGradients || s->CountGradients(&count) || count < 0)
        return 0;
    return (uint32_t)count;
}

Gradient* CurrentDocument::gradientAtIndex(uint32_t index) const
{
    AIGradientSuite* s = acquireSuite<AIGradientSuite>();
    AIGradientHandle h = nullptr;
    // Null when the index is out of range, the suite is missing, the host fails or it gives no
    // handle; otherwise a new object for the caller.
    if (index >= gradientCount() || !s || !s->GetNthGradient || s->GetNthGradient((ASInt32)index, &h) || !h)
        return nullptr;
    void* handle = h;
    return new Gradient(handle);
}

}  // namespace plugin
}  // namespace nuv
