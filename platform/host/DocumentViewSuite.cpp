#include "platform/host/DocumentViewSuite.h"

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "platform/host/Host.h"
#include "platform/host/SuiteCatalogue.h"

namespace host {

namespace {

std::vector<std::unique_ptr<_t_AIDocumentViewOpaque>> gViews;
std::set<AIDocumentHandle> gWindowless;

bool known(AIDocumentViewHandle view)
{
    for (auto const& v : gViews)
        if (v.get() == view)
            return true;
    return false;
}

AIDocumentHandle currentDocument()
{
    Host* host = Host::current();
    return host ? static_cast<const Host*>(host)->currentDocument() : nullptr;
}

AIErr getZoom(AIDocumentViewHandle view, AIReal* zoom)
{
    if (!known(view) || !zoom)
        return kSPBadParameterError;
    *zoom = view->zoom;
    return kNoErr;
}

const AIReal kWidth = 800, kHeight = 600;

AIErr getBounds(AIDocumentViewHandle view, AIRealRect* bounds)
{
    if (!known(view) || !bounds || !(view->zoom > 0))
        return kSPBadParameterError;
    *bounds = AIRealRect{0, 0, kWidth / view->zoom, -kHeight / view->zoom};
    return kNoErr;
}

AIErr artworkToView(AIDocumentViewHandle view, const AIRealPoint* artwork, AIPoint* out)
{
    if (!known(view) || !artwork || !out)
        return kSPBadParameterError;
    out->h = (ASInt32)std::lround(artwork->h * view->zoom);
    out->v = (ASInt32)std::lround(-artwork->v * view->zoom);
    return kNoErr;
}

AIErr countViews(ASInt32* count)
{
    if (!count)
        return kSPBadParameterError;
    *count = documentView(currentDocument()) ? 1 : 0;
    return kNoErr;
}

AIErr nthView(ASInt32 n, AIDocumentViewHandle* view)
{
    if (!view)
        return kSPBadParameterError;
    *view = nullptr;
    AIDocumentViewHandle only = documentView(currentDocument());
    if (!only || n != 0)
        return nuvFourCC("VIW?");
    *view = only;
    return kNoErr;
}

}  // namespace

void installDocumentViewSuite()
{
    gViews.clear();
    gWindowless.clear();
    AIDocumentViewSuite& s = suiteTable<AIDocumentViewSuite>();
    s.GetDocumentViewBounds = getBounds;
    s.ArtworkPointToViewPoint = artworkToView;
    s.GetDocumentViewZoom = getZoom;
    s.CountDocumentViews = countViews;
    s.GetNthDocumentView = nthView;
}

AIDocumentViewHandle documentView(AIDocumentHandle document)
{
    if (!document || gWindowless.count(document))
        return nullptr;
    for (auto const& v : gViews)
        if (v->document == document)
            return v.get();
    gViews.emplace_back(new _t_AIDocumentViewOpaque{document, 1.0f});
    return gViews.back().get();
}

void setDocumentShownInWindow(AIDocumentHandle document, bool shown)
{
    if (!document)
        return;
    if (shown)
        gWindowless.erase(document);
    else
        gWindowless.insert(document);
}

}  // namespace host
