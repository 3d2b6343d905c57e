#include "framework/core/art/CurrentDocument.h"

#include "framework/Sources/art/nuvpluginCurrentDocument.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/core/vocabulary/FileFormatOptionConversions.h"
#include "framework/core/vocabulary/RulerUnitsConversions.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/appkit/NSApplication.h"
#include "platform/appkit/NSArray.h"
#include "platform/appkit/NSNumber.h"
#include "platform/appkit/NSWindow.h"

namespace nuv {
namespace core {

class __IntCurrDocData {
public:
    virtual ~__IntCurrDocData() {}
};

namespace {

// The implementation for the host's current document, or null with none open.
nuv::plugin::CurrentDocument* impl()
{
    nuv::plugin::Illustrator* app = nuv::plugin::Illustrator::instance();
    return app ? app->currentDocument() : nullptr;
}

}  // namespace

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
    AIFileFormatOptions hostOptions = __pubFileFormatOptToIntFileFormatOpt(options);
    return d->write(path, format.name(), &hostOptions, askForParams);
}

RulerUnits CurrentDocument::rulerUnits() const
{
    nuv::plugin::CurrentDocument* d = impl();
    return d ? __intRulerUnitsToPubRulerUnits(d->rulerUnits()) : (RulerUnits)0;
}

DocumentColorModel CurrentDocument::colorModel() const
{
    nuv::plugin::CurrentDocument* d = impl();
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

NSWindow* CurrentDocument::platformWindow() const
{
    nuv::plugin::CurrentDocument* d = impl();
    if (!d)
        return nullptr;
    NSApplication* app = nuv::plugin::Illustrator::instance()->platformApp();
    if (!app)
        return nullptr;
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
        if (nuv::plugin::nsStringToStdString(window->title()).compare(0, name.size(), name) == 0)
            return window;
    }
    return nullptr;
}

}  // namespace core
}  // namespace nuv
