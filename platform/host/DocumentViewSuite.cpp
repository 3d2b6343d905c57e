/*
 * Implements the document view and grid suites over the views and grid settings each open
 * document's model keeps. A view handle is accepted only while some open document's view list
 * contains it: ownerOf scans every document, and find turns a miss into "VIW?", notes the call on
 * the owning model and, for geometry calls, refuses a view without a positive zoom. The geometry
 * itself comes from ViewList, so these functions only check arguments and copy results.
 * documentView, openView and closeView let the host side open and close views, after which the
 * suite rejects a closed handle.
 */
#include "platform/host/DocumentViewSuite.h"

#include "platform/host/Host.h"
#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AIGridSuite.h"

namespace host {

namespace {

const AIErr kNoViewErr = nuvFourCC("VIW?");

// The open document whose open views include view, or null.
HostDocument* ownerOf(AIDocumentViewHandle view)
{
    Host* host = Host::current();
    if (!host || !view)
        return nullptr;
    // A linear search over all documents, so a view that no document still lists is rejected
    // rather than dereferenced.
    for (auto const& d : host->documents())
        if (d->model && d->model->views.contains(view))
            return d->model.get();
    return nullptr;
}

// The view when it is open (and, for geometry, has a usable zoom); counts the call.
AIErr find(const char* function, AIDocumentViewHandle view, bool geometry = false)
{
    HostDocument* d = ownerOf(view);
    if (!d)
        return kNoViewErr;
    // Noted even when the zoom check then fails, so a refused geometry call is still recorded.
    d->noteCall(function);
    // Written as !(zoom > 0) so that a NaN zoom is refused along with zero and negative ones.
    return geometry && !(view->zoom > 0) ? kSPBadParameterError : kNoErr;
}

AIErr getBounds(AIDocumentViewHandle view, AIRealRect* bounds)
{
    // The view is checked before the out pointer, so an unknown view answers "VIW?" even with a
    // null bounds pointer.
    if (AIErr e = find("GetDocumentViewBounds", view, true))
        return e;
    if (!bounds)
        return kSPBadParameterError;
    *bounds = ViewList::bounds(*view);
    return kNoErr;
}

AIErr artworkToView(AIDocumentViewHandle view, const AIRealPoint* artwork, AIPoint* out)
{
    if (AIErr e = find("ArtworkPointToViewPoint", view, true))
        return e;
    if (!artwork || !out)
        return kSPBadParameterError;
    *out = ViewList::artworkToView(*view, *artwork);
    return kNoErr;
}

AIErr viewToArtwork(AIDocumentViewHandle view, const AIPoint* point, AIRealPoint* out)
{
    if (AIErr e = find("ViewPointToArtworkPoint", view, true))
        return e;
    if (!point || !out)
        return kSPBadParameterError;
    *out = ViewList::viewToArtwork(*view, *point);
    return kNoErr;
}

AIErr getCenter(AIDocumentViewHandle view, AIRealPoint* center)
{
    if (AIErr e = find("GetDocumentViewCenter", view, true))
        return e;
    if (!center)
        return kSPBadParameterError;
    *center = ViewList::center(*view);
    return kNoErr;
}

AIErr setCenter(AIDocumentViewHandle view, const AIRealPoint* center)
{
    if (AIErr e = find("SetDocumentViewCenter", view, true))
        return e;
    if (!center)
        return kSPBadParameterError;
    ViewList::setCenter(*view, *center);
    return kNoErr;
}

AIErr getZoom(AIDocumentViewHandle view, AIReal* zoom)
{
    // Reading the zoom needs no usable zoom, so a zero zoom can still be read back here.
    if (AIErr e = find("GetDocumentViewZoom", view))
        return e;
    if (!zoom)
        return kSPBadParameterError;
    *zoom = view->zoom;
    return kNoErr;
}

AIErr setZoom(AIDocumentViewHandle view, AIReal zoom)
{
    if (AIErr e = find("SetDocumentViewZoom", view, true))
        return e;
    // Changing the zoom needs the current one usable, and a refusal from ViewList::setZoom also
    // becomes kSPBadParameterError.
    return ViewList::setZoom(*view, zoom) ? kNoErr : kSPBadParameterError;
}

AIErr countViews(ASInt32* count)
{
    if (!count)
        return kSPBadParameterError;
    HostDocument* d = HostDocument::called("CountDocumentViews");
    *count = d ? (ASInt32)d->views.count() : 0;
    return kNoErr;
}

AIErr nthView(ASInt32 n, AIDocumentViewHandle* view)
{
    if (!view)
        return kSPBadParameterError;
    *view = nullptr;
    HostDocument* d = HostDocument::called("GetNthDocumentView");
    if (!d || n < 0)
        return kNoViewErr;
    *view = d->views.nth((size_t)n);
    return *view ? kNoErr : kNoViewErr;
}

AIErr getScreenMode(AIDocumentViewHandle view, AIScreenMode* mode)
{
    if (AIErr e = find("GetScreenMode", view))
        return e;
    if (!mode)
        return kSPBadParameterError;
    *mode = view->screenMode;
    return kNoErr;
}

AIErr setScreenMode(AIDocumentViewHandle view, AIScreenMode mode)
{
    if (AIErr e = find("SetScreenMode", view))
        return e;
    // Only modes 0 to 3 are stored; otherwise the view keeps its old mode.
    if (mode < 0 || mode > 3)
        return kSPBadParameterError;
    view->screenMode = mode;
    return kNoErr;
}

AIErr setGridOptions(AIDocumentViewHandle view, ASBoolean show, ASBoolean snap)
{
    if (AIErr e = find("SetGridOptions", view))
        return e;
    view->gridShown = show != 0;
    view->gridSnaps = snap != 0;
    return kNoErr;
}

// "AI Grid Suite" -------------------------------------------------------------------------------

const AIErr kGridRefusedErr = nuvFourCC("GRD!");

AIErr getGridSettings(AIGridSettings* settings)
{
    // Here the document is checked before the pointer, the reverse of the view functions' order.
    HostDocument* d = HostDocument::called("GetGridSettings");
    if (!d)
        return nuvFourCC("DOC?");
    if (!settings)
        return kSPBadParameterError;
    // A refusal leaves both the caller's record and the document's grid untouched.
    if (d->refuseGridSettings)
        return kGridRefusedErr;
    *settings = d->grid;
    return kNoErr;
}

AIErr setGridSettings(const AIGridSettings* settings)
{
    HostDocument* d = HostDocument::called("SetGridSettings");
    if (!d)
        return nuvFourCC("DOC?");
    // Only the graph and dotted styles pass, with a positive spacing (NaN fails) and a count of at
    // least 1.
    if (!settings || (settings->style != kAIGridStyleGraph && settings->style != kAIGridStyleDotted) ||
        !(settings->spacing.spacing > 0) || settings->spacing.count < 1)
        return kSPBadParameterError;
    // Validation runs before the refusal switch, so bad settings answer kSPBadParameterError even
    // while refusing.
    if (d->refuseGridSettings)
        return kGridRefusedErr;
    d->grid = *settings;
    return kNoErr;
}

// find answers zero on success; the && keeps an unknown view's fields from being read, and that
// case reads as false.
ASBoolean showingGrid(AIDocumentViewHandle view) { return !find("IsShowingGrid", view) && view->gridShown; }

ASBoolean snappingToGrid(AIDocumentViewHandle view) { return !find("IsSnappingToGrid", view) && view->gridSnaps; }

}  // namespace

void installDocumentViewSuite()
{
    AIDocumentViewSuite& s = suiteTable<AIDocumentViewSuite>();
    s.GetDocumentViewBounds = getBounds;
    s.ArtworkPointToViewPoint = artworkToView;
    s.ViewPointToArtworkPoint = viewToArtwork;
    s.GetDocumentViewCenter = getCenter;
    s.GetDocumentViewZoom = getZoom;
    s.SetDocumentViewZoom = setZoom;
    s.SetDocumentViewCenter = setCenter;
    s.CountDocumentViews = countViews;
    s.GetNthDocumentView = nthView;
    s.GetScreenMode = getScreenMode;
    s.SetScreenMode = setScreenMode;
    s.SetGridOptions = setGridOptions;
}

void installGridSuite()
{
    AIGridSuite& s = suiteTable<AIGridSuite>();
    s.GetGridSettings = getGridSettings;
    s.SetGridSettings = setGridSettings;
    s.IsShowingGrid = showingGrid;
    s.IsSnappingToGrid = snappingToGrid;
}

AIDocumentViewHandle documentView(AIDocumentHandle document)
{
    Host* host = Host::current();
    if (!host || !document || !host->isOpenDocument(document) || !document->model)
        return nullptr;
    // nth(0) is null once every view of the document has been closed.
    return document->model->views.nth(0);
}

AIDocumentViewHandle openView(AIDocumentHandle document)
{
    Host* host = Host::current();
    if (!host || !document || !host->isOpenDocument(document) || !document->model)
        return nullptr;
    // Appended after the existing views, so documentView keeps returning the first one.
    return document->model->views.open();
}

bool closeView(AIDocumentViewHandle view)
{
    HostDocument* d = ownerOf(view);
    // False for a handle no open document lists, including one already closed.
    return d && d->views.close(view);
}

}  // namespace host
