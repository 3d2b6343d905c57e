/*
 * Implements the document list suite as free functions over the current Host's list of open
 * documents, and installDocumentListSuite writes them into the suite table. Every entry point
 * first looks up Host::current() and answers kSPBadParameterError when there is none or when an
 * out pointer is null. Count and GetNthDocument each raise a per-host call counter, and the host's
 * failsCount and failsListing switches can make them answer "BUSY". New takes a settings record or
 * a named preset, validates it and lays out its artboards through layoutBoard. Open either opens a
 * readable file or makes a new document named after the path's last component.
 */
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
    // The call is counted before the failure switch is checked, so a refused call still shows in
    // calls().count.
    ++host->calls().count;
    if (host->failsCount()) {
        *n = 0;
        return nuvFourCC("BUSY");
    }
    *n = (ASInt32)host->documents().size();
    return kNoErr;
}

AIErr nthDocument(AIDocumentHandle* document, ASInt32 index)
{
    Host* host = Host::current();
    if (!host || !document)
        return kSPBadParameterError;
    ++host->calls().nthDocument;
    *document = nullptr;
    // The cast to size_t comes after the negative test, so a negative index never wraps; with 3
    // documents, indexes 0 to 2 pass and 3 fails.
    if (index < 0 || (size_t)index >= host->documents().size())
        return kSPBadParameterError;
    // failsListing names one document; only the index holding that document answers "BUSY", and
    // the others list normally.
    if (host->failsListing() && host->documents()[index].get() == host->failsListing())
        return nuvFourCC("BUSY");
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
    // A null path becomes empty, which skips the file test and then fails for an empty name.
    std::string p = path ? path : "";
    // Only a file readable by this process counts as existing; anything else, an unreadable file
    // included, falls through to making a new document.
    if (!p.empty() && access(p.c_str(), R_OK) == 0) {
        *document = host->openDocument(p);
        return *document ? kNoErr : kSPBadParameterError;
    }
    // For a "/tmp/cards/Deck.ai" that does not exist, the new document is named "Deck.ai"; a path
    // ending in "/" leaves an empty name and is refused.
    std::string::size_type slash = p.rfind('/');
    std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
    if (name.empty())
        return kSPBadParameterError;
    *document = host->newDocument(name);
    // Only this new-document branch sets the current document here.
    host->setCurrentDocument(*document);
    return kNoErr;
}

AIErr activate(AIDocumentHandle document, ASBoolean)
{
    Host* host = Host::current();
    if (!host || !document)
        return kSPBadParameterError;
    if (!host->isOpenDocument(document))
        return kSPBadParameterError;
    host->setCurrentDocument(document);
    return kNoErr;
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

// What a new document is made from: the settings record's fields, without its title (the host
// reads the record, never makes one: its string class belongs to the plug-in's side).
struct Settings {
    AIReal width = 0, height = 0;
    // These defaults matter only for presets, because a settings record overwrites every field:
    // one artboard, layout 2 (a single row in layoutBoard) and 20 units of spacing.
    ASInt32 artboards = 1, layout = 2;
    AIReal spacing = 20;
    ASInt32 rowsOrCols = 1, colorModel = 0, units = 0, rasterResolution = 0, transparencyGrid = 0,
            previewMode = 0;
};

// The host's own presets: a Letter page in CMYK and points, and a screen in RGB and pixels.
bool namedPreset(const std::string& name, Settings& p)
{
    if (name == "Print") {
        p.width = 612;
        p.height = 792;
        p.colorModel = 2;
        p.units = 3;
        return true;
    }
    if (name == "Web") {
        p.width = 1920;
        p.height = 1080;
        p.colorModel = 1;
        p.units = 6;
        return true;
    }
    return false;
}

// Artboard i of the settings' artboards, laid out as they say (y up; the first at the origin).
ArtboardList::Board layoutBoard(const Settings& p, ASInt32 i)
{
    ASInt32 n = p.artboards;
    // A count below 1 is treated as 1, so the divisions and remainders below never divide by zero.
    ASInt32 across = p.rowsOrCols < 1 ? 1 : p.rowsOrCols;
    // Layouts 4 and up are the first ones mirrored right to left, so layout 5 is layout 1
    // reversed.
    bool rightToLeft = p.layout >= 4;
    int base = rightToLeft ? p.layout - 4 : p.layout;
    ASInt32 col = 0, row = 0, cols = 1;
    switch (base) {
    case 0: cols = across; col = i % across; row = i / across; break;                    // grid by row
    // Columns needed when each column holds across artboards: 5 artboards with rowsOrCols 2 give
    // (5 + 1) / 2 = 3 columns, and index 3 lands in column 1, row 1.
    case 1: cols = (n + across - 1) / across; col = i / across; row = i % across; break;  // grid by column
    case 2: cols = n; col = i; break;                                                   // one row
    default: row = i; break;                                                            // one column
    }
    // A single column has nothing to mirror; otherwise columns count from the right, so with
    // layout 5 and the 3 columns above, column 1 stays 1 and column 0 becomes 2.
    if (rightToLeft && base != 3)
        col = cols - 1 - col;
    // Each step moves one page plus spacing: with width 100, height 50 and spacing 20, column 1
    // row 1 starts at left 120, top -70, and its bounds end at right 220, bottom -120.
    float left = col * (p.width + p.spacing);
    float top = -row * (p.height + p.spacing);
    ArtboardList::Board b;
    // Names are one-based, so index 0 becomes "Artboard 1".
    b.name = "Artboard " + std::to_string(i + 1);
    b.bounds = AIRealRect{left, top, left + p.width, top - p.height};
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
    // The preset name is read even when a settings record is given, but the record then wins and
    // the name goes unused.
    readHostString(presetName.__ref(), name);
    Settings p;
    if (settings) {
        p.width = settings->docWidth;
        p.height = settings->docHeight;
        p.artboards = settings->docNumArtboards;
        p.layout = settings->docArtboardLayout;
        p.spacing = settings->docArtboardSpacing;
        p.rowsOrCols = settings->docArtboardRowsOrCols;
        p.colorModel = settings->docColorMode;
        p.units = settings->docUnits;
        p.rasterResolution = settings->docRasterResolution;
        p.transparencyGrid = settings->docTransparencyGrid;
        p.previewMode = settings->docPreviewMode;
        // Only a record supplies a title; presets leave it empty for the default below.
        readHostString(settings->docTitle.__ref(), title);
    } else if (!namedPreset(name, p)) {
        return kSPBadParameterError;
    }
    // The same limits apply to record and preset values: 1 to 100 artboards, layouts 0 to 6 and
    // color models 0 to 2.
    if (p.width <= 0 || p.height <= 0 || p.artboards < 1 || p.artboards > 100 || p.layout < 0 || p.layout > 6 ||
        p.colorModel < 0 || p.colorModel > 2)
        return kSPBadParameterError;
    if (title.empty())
        title = "Untitled-" + std::to_string(host->documents().size() + 1);
    AIDocumentHandle d = host->createDocument(title);
    d->newDialogStatus = status;
    d->setup.width = p.width;
    d->setup.height = p.height;
    d->colorModel = (short)p.colorModel;
    d->rulerUnits = (short)p.units;
    d->rasterResolution = p.rasterResolution;
    d->transparencyGrid = p.transparencyGrid;
    d->previewMode = p.previewMode;
    // Artboards are added in index order, so the list order matches the "Artboard n" names.
    for (ASInt32 i = 0; i < p.artboards; ++i)
        d->model->artboards.add(layoutBoard(p, i));
    *document = d;
    return kNoErr;
}

AIErr printDoc(AIDocumentHandle document, ActionDialogStatus status)
{
    Host* host = Host::current();
    if (!host || !host->isOpenDocument(document))
        return kSPBadParameterError;
    // Printing only counts the call and keeps the dialog status on the document.
    ++document->prints;
    document->printDialogStatus = status;
    return kNoErr;
}

}  // namespace

void installDocumentListSuite()
{
    // suiteTable returns the table by reference, so these assignments fill the very slots that
    // callers of the suite reach.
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
