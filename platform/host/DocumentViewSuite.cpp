#include "platform/host/DocumentViewSuite.h"

#include <memory>
#include <vector>

#include "platform/host/Host.h"
#include "platform/host/SuiteCatalogue.h"

namespace host {

namespace {

std::vector<std::unique_ptr<_t_AIDocumentViewOpaque>> gViews;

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

AIErr countViews(ASInt32* count)
{
    if (!count)
        return kSPBadParameterError;
    *count = currentDocument() ? 1 : 0;
    return kNoErr;
}

AIErr nthView(ASInt32 n, AIDocumentViewHandle* view)
{
    if (!view)
        return kSPBadParameterError;
    *view = nullptr;
    AIDocumentHandle document = currentDocument();
    if (!document || n != 0)
        return nuvFourCC("VIW?");
    *view = documentView(document);
    return kNoErr;
}

}  // namespace

void installDocumentViewSuite()
{
    gViews.clear();
    AIDocumentViewSuite& s = suiteTable<AIDocumentViewSuite>();
    s.GetDocumentViewZoom = getZoom;
    s.CountDocumentViews = countViews;
    s.GetNthDocumentView = nthView;
}

AIDocumentViewHandle documentView(AIDocumentHandle document)
{
    if (!document)
        return nullptr;
    for (auto const& v : gViews)
        if (v->document == document)
            return v.get();
    gViews.emplace_back(new _t_AIDocumentViewOpaque{document, 1.0f});
    return gViews.back().get();
}

}  // namespace host
