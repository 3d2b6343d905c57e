#include "platform/host/DocumentListSuite.h"

#include <string>
#include <unistd.h>

#include "platform/host/Host.h"
#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"

namespace host {

namespace {

AIErr count(ASInt32* n)
{
    Host* host = Host::current();
    if (!host || !n)
        return kSPBadParameterError;
    *n = (ASInt32)host->documents().size();
    return kNoErr;
}

AIErr nthDocument(AIDocumentHandle* document, ASInt32 index)
{
    Host* host = Host::current();
    if (!host || !document)
        return kSPBadParameterError;
    *document = nullptr;
    if (index < 0 || (size_t)index >= host->documents().size())
        return kSPBadParameterError;
    *document = host->documents()[index].get();
    return kNoErr;
}

// An existing file opens as the user would open it; any other name becomes a new document of
// that name, current.
AIErr open(const char* path, AIColorModel, ActionDialogStatus, ASBoolean, AIDocumentHandle* document)
{
    Host* host = Host::current();
    if (!host || !document)
        return kSPBadParameterError;
    *document = nullptr;
    std::string p = path ? path : "";
    if (!p.empty() && access(p.c_str(), R_OK) == 0) {
        *document = host->openDocument(p);
        return *document ? kNoErr : kSPBadParameterError;
    }
    std::string::size_type slash = p.rfind('/');
    std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
    if (name.empty())
        return kSPBadParameterError;
    *document = host->newDocument(name);
    host->setCurrentDocument(*document);
    return kNoErr;
}

AIErr activate(AIDocumentHandle document, ASBoolean)
{
    Host* host = Host::current();
    if (!host || !document)
        return kSPBadParameterError;
    for (auto const& d : host->documents()) {
        if (d.get() == document) {
            host->setCurrentDocument(document);
            return kNoErr;
        }
    }
    return kSPBadParameterError;
}

AIErr closeDoc(AIDocumentHandle document)
{
    Host* host = Host::current();
    if (!host || !host->closeDocument(document))
        return kSPBadParameterError;
    return kNoErr;
}

AIErr saveDoc(AIDocumentHandle document)
{
    Host* host = Host::current();
    if (!host || !host->saveDocument(document))
        return kSPBadParameterError;
    return kNoErr;
}

// The host's own presets: a Letter page in CMYK and points, and a screen in RGB and pixels.
bool namedPreset(const std::string& name, AINewDocumentPreset& p)
{
    p.docNumArtboards = 1;
    p.docArtboardLayout = 2;
    p.docArtboardSpacing = 20;
    p.docArtboardRowsOrCols = 1;
    p.docRasterResolution = p.docTransparencyGrid = p.docPreviewMode = 0;
    if (name == "Print") {
        p.docWidth = 612;
        p.docHeight = 792;
        p.docColorMode = 2;
        p.docUnits = 3;
        return true;
    }
    if (name == "Web") {
        p.docWidth = 1920;
        p.docHeight = 1080;
        p.docColorMode = 1;
        p.docUnits = 6;
        return true;
    }
    return false;
}

// Artboard i of n laid out by the settings (y up; the first at the origin).
ArtboardList::Board layoutBoard(const AINewDocumentPreset& p, ASInt32 i)
{
    ASInt32 n = p.docNumArtboards;
    ASInt32 across = p.docArtboardRowsOrCols < 1 ? 1 : p.docArtboardRowsOrCols;
    ASInt32 layout = p.docArtboardLayout;
    bool rightToLeft = layout >= 4;
    int base = rightToLeft ? layout - 4 : layout;
    ASInt32 col = 0, row = 0, cols = 1;
    switch (base) {
    case 0: cols = across; col = i % across; row = i / across; break;            // grid by row
    case 1: cols = (n + across - 1) / across; col = i / across; row = i % across; break;  // grid by column
    case 2: cols = n; col = i; break;                                           // one row
    default: row = i; break;                                                    // one column
    }
    if (rightToLeft && base != 3)
        col = cols - 1 - col;
    float left = col * (p.docWidth + p.docArtboardSpacing);
    float top = -row * (p.docHeight + p.docArtboardSpacing);
    ArtboardList::Board b;
    b.name = "Artboard " + std::to_string(i + 1);
    b.bounds = AIRealRect{left, top, left + p.docWidth, top - p.docHeight};
    b.rulerOrigin = AIRealPoint{left, top};
    return b;
}

// A new document as the user's New makes it (HostEvents.md), from the settings or a preset.
AIErr newDoc(ai::UnicodeString& presetName, AINewDocumentPreset* settings, ActionDialogStatus status,
             AIDocumentHandle* document)
{
    Host* host = Host::current();
    if (!host || !document)
        return kSPBadParameterError;
    *document = nullptr;
    std::string name, title;
    readHostString(presetName.__ref(), name);
    AINewDocumentPreset p = {};
    if (settings) {
        p.docWidth = settings->docWidth;
        p.docHeight = settings->docHeight;
        p.docNumArtboards = settings->docNumArtboards;
        p.docArtboardLayout = settings->docArtboardLayout;
        p.docArtboardSpacing = settings->docArtboardSpacing;
        p.docArtboardRowsOrCols = settings->docArtboardRowsOrCols;
        p.docColorMode = settings->docColorMode;
        p.docUnits = settings->docUnits;
        p.docRasterResolution = settings->docRasterResolution;
        p.docTransparencyGrid = settings->docTransparencyGrid;
        p.docPreviewMode = settings->docPreviewMode;
        readHostString(settings->docTitle.__ref(), title);
    } else if (!namedPreset(name, p)) {
        return kSPBadParameterError;
    }
    if (p.docWidth <= 0 || p.docHeight <= 0 || p.docNumArtboards < 1 || p.docNumArtboards > 100 ||
        p.docArtboardLayout < 0 || p.docArtboardLayout > 6 || p.docColorMode < 0 || p.docColorMode > 2)
        return kSPBadParameterError;
    if (title.empty())
        title = "Untitled-" + std::to_string(host->documents().size() + 1);
    AIDocumentHandle d = host->createDocument(title);
    d->newDialogStatus = status;
    d->setup.width = p.docWidth;
    d->setup.height = p.docHeight;
    d->colorModel = (short)p.docColorMode;
    d->rulerUnits = (short)p.docUnits;
    d->rasterResolution = p.docRasterResolution;
    d->transparencyGrid = p.docTransparencyGrid;
    d->previewMode = p.docPreviewMode;
    for (ASInt32 i = 0; i < p.docNumArtboards; ++i)
        d->model->artboards.add(layoutBoard(p, i));
    *document = d;
    return kNoErr;
}

AIErr printDoc(AIDocumentHandle document, ActionDialogStatus status)
{
    Host* host = Host::current();
    if (!host || !host->isOpenDocument(document))
        return kSPBadParameterError;
    ++document->prints;
    document->printDialogStatus = status;
    return kNoErr;
}

}  // namespace

void installDocumentListSuite()
{
    AIDocumentListSuite& s = suiteTable<AIDocumentListSuite>();
    s.Count = count;
    s.GetNthDocument = nthDocument;
    s.Open = open;
    s.Activate = activate;
    s.Close = closeDoc;
    s.Save = saveDoc;
    s.New = newDoc;
    s.Print = printDoc;
}

}  // namespace host
