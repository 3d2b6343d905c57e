/*
 * Wraps a host document in a handle whose state lives in a __IntDocData, which holds the shared
 * nuv::plugin::Document. A constructor either joins the implementation already registered for a
 * host handle, or creates one and passes it to adopt together with the accessor that yields its
 * handle. Copies share the other handle's data, and assignment reassigns it. Every operation
 * fetches the implementation through __impl and does nothing, or answers zero, an empty string or
 * null, when there is none.
 */
#include "framework/core/art/Document.h"

#include "framework/Sources/art/nuvpluginDocument.h"
#include "framework/Sources/foundation/nuvpluginAdoptNew.h"
#include "framework/Sources/paint/nuvpluginArtStyle.h"
#include "framework/Sources/paint/nuvpluginSymbol.h"
#include "framework/core/art/IntDocData.h"
#include "framework/core/paint/ArtStyle.h"
#include "framework/core/paint/Symbol.h"
#include "framework/core/vocabulary/DocumentPresetConversions.h"

namespace nuv {
namespace core {

nuv::plugin::Document* __accessImpl(Document const& document) { return document.__impl(); }

Document __accessCtor(nuv::plugin::Document*& impl) { return Document(impl); }

namespace {

// These are passed to the host as the dialog status: kShowDialog when showDialog is true, and
// kNoDialog otherwise.
const ActionDialogStatus kShowDialog = 1;
const ActionDialogStatus kNoDialog = 3;

}  // namespace

// Defaults: one 612 by 792 artboard laid out in a row with 20 between artboards, CMYK, point
// rulers, screen raster resolution, no transparency grid and the default preview.
Document::Preset::Preset()
    : title(), size(612, 792), artboardCount(1), artboardLayout(RowLayout), artboardSpacing(20.0),
      artboardRowsOrCols(1), colorModel(CMYKColorModel), rulerUnits(PointsRulerUnits),
      rasterResolution(ScreenRasterResolution), transparencyGrid(NoTransparencyGrid), previewMode(DefaultPreviewMode)
{
}

Document::Preset::~Preset() {}

Document::Document() : __data(new __IntDocData) {}

Document::Document(AIDocumentHandle handle) : __data(new __IntDocData)
{
    if (!handle)
        return;
    __IntDocData::Registry::Entry* e = __IntDocData::Registry::entry(handle);
    // The registered implementation is reused only when the entry actually holds one; an entry
    // without one falls through and a new implementation is made.
    if (e && e->first && e->first->impl) {
        __data->join(e);
        return;
    }
    nuv::plugin::Document* impl = new nuv::plugin::Document(handle);
    // When adopt refuses the new implementation, this constructor still owns it and deletes it,
    // which leaves the document empty.
    if (!__data->adopt(impl, &nuv::plugin::Document::handle))
        delete impl;
}

Document::Document(nuv::plugin::Document*& impl) : __data(new __IntDocData)
{
    // Unlike the handle and preset constructors, this one never deletes a refused impl; the
    // pointer stays with the caller.
    if (impl)
        __data->adopt(impl, &nuv::plugin::Document::handle);
}

Document::Document(Preset const& preset, bool showDialog) : __data(new __IntDocData)
{
    // The public preset is converted into the host's preset struct, and the host is passed a
    // pointer to that struct.
    AINewDocumentPreset settings = __pubDocPresetToIntDocPreset(preset);
    nuv::plugin::Document* impl = new nuv::plugin::Document("", &settings, showDialog ? kShowDialog : kNoDialog);
    if (!__data->adopt(impl, &nuv::plugin::Document::handle))
        delete impl;
}

Document::Document(std::string const& name, bool showDialog) : __data(new __IntDocData)
{
    nuv::plugin::Document* impl = new nuv::plugin::Document(name, nullptr, showDialog ? kShowDialog : kNoDialog);
    if (!__data->adopt(impl, &nuv::plugin::Document::handle))
        delete impl;
}

// The copy starts with its own empty data and then shares the other's, so both handles reach the
// same implementation.
Document::Document(Document const& other) : __data(new __IntDocData) { __data->share(*other.__data); }

Document::~Document() { delete __data; }

Document& Document::operator=(Document const& other)
{
    __data->assign(*other.__data);
    return *this;
}

nuv::plugin::Document* Document::__impl() const { return __data->impl(); }

AIDocumentHandle Document::aiDocumentHandle() const
{
    nuv::plugin::Document* i = __impl();
    return i ? i->docHandle() : nullptr;
}

bool Document::isEmpty() const { return __data->isEmpty(); }

void Document::save()
{
    if (nuv::plugin::Document* i = __impl())
        i->save();
}

void Document::close()
{
    if (nuv::plugin::Document* i = __impl())
        i->close();
}

void Document::activate()
{
    if (nuv::plugin::Document* i = __impl())
        i->activate();
}

void Document::print(bool showDialog)
{
    if (nuv::plugin::Document* i = __impl())
        i->print(showDialog ? kShowDialog : kNoDialog);
}

std::string Document::url() const
{
    nuv::plugin::Document* i = __impl();
    return i ? i->url() : std::string();
}

bool Document::exists() const
{
    nuv::plugin::Document* i = __impl();
    return i && i->exists();
}

bool Document::operator==(Document const& other) const
{
    nuv::plugin::Document* a = __impl();
    nuv::plugin::Document* b = other.__impl();
    // Two empty documents are equal, and an empty one never equals a non-empty one.
    if (!a || !b)
        return !a && !b;
    // The comparison uses host document handles, so two implementations of one host document
    // compare equal.
    return a->docHandle() == b->docHandle();
}

bool Document::operator!=(Document const& other) const { return !operator==(other); }

uint32_t Document::symbolDefCount() const
{
    nuv::plugin::Document* i = __impl();
    return i ? i->symbolDefCount() : 0;
}

std::unique_ptr<Symbol> Document::symbolDefAtIndex(uint32_t index) const
{
    nuv::plugin::Document* i = __impl();
    // An empty document hands null to adoptNew in place of the host's symbol.
    return nuv::plugin::adoptNew<Symbol>(i ? i->symbolDefAtIndex(index) : nullptr, __accessCtor);
}

uint32_t Document::artStyleCount() const
{
    nuv::plugin::Document* i = __impl();
    return i ? i->artStyleCount() : 0;
}

std::unique_ptr<ArtStyle> Document::artStyleAtIndex(uint32_t index) const
{
    nuv::plugin::Document* i = __impl();
    return nuv::plugin::adoptNew<ArtStyle>(i ? i->artStyleAtIndex(index) : nullptr, __accessCtor);
}

}  // namespace core
}  // namespace nuv
