/*
 * Wraps one host document handle and forwards each operation to the host's document-list,
 * document, art-style and symbol suites, answering an empty or zero result when a suite or its
 * function is missing. Save, close, activate, print and url first ask exists whether the host
 * still validates the handle, while the counts and lookups test only for a null handle. Copies
 * share the handle, and the destructor does nothing to the host document.
 */
#include "framework/Sources/art/nuvpluginDocument.h"

#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/Sources/paint/nuvpluginArtStyle.h"
#include "framework/Sources/paint/nuvpluginSymbol.h"
#include "framework/core/art/IntArtBeneath.h"
#include "framework/core/art/IntArtMade.h"
#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace plugin {

// Static and called by every constructor, the copy constructor included; assignment only copies
// the handle.
void Document::__acquireSuites()
{
    acquireSuite<AIArtStyleSuite>();
    acquireSuite<AIDocumentListSuite>();
    acquireSuite<AIDocumentSuite>();
    acquireSuite<AISymbolSuite>();
    acquireSuite<AIUnicodeStringSuite>();
}

Document::Document(AIDocumentHandle const& handle) : _doc(handle) { __acquireSuites(); }

// The handle is set only when newDocument returns zero, meaning no error; otherwise it stays null
// and exists answers false.
Document::Document(std::string const& name, AINewDocumentPreset* settings, ActionDialogStatus status)
    : _doc(nullptr)
{
    __acquireSuites();
    ai::UnicodeString preset = stdStringToUString(name);
    AIDocumentHandle made = nullptr;
    if (!nuv::core::__IntArtMade::newDocument(preset, settings, status, &made))
        _doc = made;
}

Document::Document(Document const& other) : _doc(other._doc) { __acquireSuites(); }

Document::~Document() {}

Document& Document::operator=(Document const& other)
{
    _doc = other._doc;
    return *this;
}

AIDocumentHandle Document::docHandle() const { return _doc; }

void Document::save()
{
    AIDocumentListSuite* s = acquireSuite<AIDocumentListSuite>();
    if (exists() && s && s->Save)
        s->Save(_doc);
}

// Placement runs before Close and only for a document the host still has open; __documentsGone
// runs in every case, even when nothing was closed.
void Document::close()
{
    AIDocumentListSuite* s = acquireSuite<AIDocumentListSuite>();
    if (exists() && s && s->Close) {
        // As with the current document's close, when it is current.
        nuv::core::__IntArtBeneath::__placeInCurrentDocument(_doc);
        s->Close(_doc);
    }
    // Its art ends with it, as with the current document's close.
    nuv::core::__IntArtBeneath::__documentsGone();
}

void Document::activate()
{
    AIDocumentListSuite* s = acquireSuite<AIDocumentListSuite>();
    if (exists() && s && s->Activate)
        s->Activate(_doc, true);
}

void Document::print(ActionDialogStatus status)
{
    AIDocumentListSuite* s = acquireSuite<AIDocumentListSuite>();
    if (exists() && s && s->Print)
        s->Print(_doc, status);
}

std::string Document::url() const
{
    AIDocumentSuite* s = acquireSuite<AIDocumentSuite>();
    const char* url = nullptr;
    if (!exists() || !s || !s->GetDocumentURL || s->GetDocumentURL(_doc, &url) || !url)
        return std::string();
    return std::string(url);
}

// False for a null handle, a missing suite or function, an error from the call, or a handle the
// host reports as not valid.
bool Document::exists() const
{
    AIDocumentSuite* s = acquireSuite<AIDocumentSuite>();
    ASBoolean valid = false;
    return _doc && s && s->ValidateDocument && !s->ValidateDocument(_doc, &valid) && valid;
}

uint32_t Document::artStyleCount() const
{
    AIArtStyleSuite* s = acquireSuite<AIArtStyleSuite>();
    ASInt32 count = 0;
    // A negative count is treated like an error, so the cast to unsigned never wraps.
    if (!_doc || !s || !s->CountDocumentArtStyles || s->CountDocumentArtStyles(&count, _doc) || count < 0)
        return 0;
    return (uint32_t)count;
}

uint32_t Document::symbolDefCount() const
{
    AISymbolSuite* s = acquireSuite<AISymbolSuite>();
    ASInt32 count = 0;
    if (!_doc || !s || !s->CountSymbolPatternsFromDocument || s->CountSymbolPatternsFromDocument(&count, _doc) ||
        count < 0)
        return 0;
    return (uint32_t)count;
}

ArtStyle* Document::artStyleAtIndex(uint32_t index) const
{
    AIArtStyleSuite* s = acquireSuite<AIArtStyleSuite>();
    AIArtStyleHandle style = nullptr;
    // The count is asked again on each lookup, and a null handle counts 0, so every index is
    // refused; with 3 styles, indexes 0 to 2 are looked up and 3 answers null.
    if (index >= artStyleCount() || !s || !s->GetNthDocumentArtStyle ||
        s->GetNthDocumentArtStyle((ASInt32)index, &style, _doc) || !style)
        return nullptr;
    return new ArtStyle(style);
}

Symbol* Document::symbolDefAtIndex(uint32_t index) const
{
    AISymbolSuite* s = acquireSuite<AISymbolSuite>();
    AIPatternHandle symbol = nullptr;
    if (index >= symbolDefCount() || !s || !s->GetNthSymbolPatternFromDocument ||
        s->GetNthSymbolPatternFromDocument((ASInt32)index, &symbol, _doc) || !symbol)
        return nullptr;
    void* handle = symbol;
    return new Symbol(handle);
}

}  // namespace plugin
}  // namespace nuv
