#pragma once
// One host document by its handle, open or newly made: any document, not only the current one.
// Every operation that changes the document first asks the host whether it is still open.
#include <cstdint>
#include <string>

#include "platform/sdk/AIDocumentListSuite.h"
#include "platform/sdk/AIPluginMessages.h"

namespace nuv {
namespace plugin {

class ArtStyle;
class Symbol;

class Document {
public:
    // Holds the handle (may be null).
    explicit Document(AIDocumentHandle const& handle);
    // A new host document from the preset named name, or from settings when given; the handle
    // stays null when the host makes nothing.
    Document(std::string const& name, AINewDocumentPreset* settings, ActionDialogStatus status);
    Document(Document const& other);
    virtual ~Document();

    virtual AIDocumentHandle docHandle() const;
    virtual void save();
    virtual void close();
    virtual void activate();
    virtual void print(ActionDialogStatus status);
    // "" for a document that is gone or never saved.
    virtual std::string url() const;
    // Whether the host still has the document open.
    virtual bool exists() const;

    // 0 on a host error; the lookups answer new objects owned by the caller, or null.
    uint32_t artStyleCount() const;
    uint32_t symbolDefCount() const;
    ArtStyle* artStyleAtIndex(uint32_t index) const;
    Symbol* symbolDefAtIndex(uint32_t index) const;

    Document& operator=(Document const& other);

    // The handle, for the registry key.
    AIDocumentHandle handle() const { return _doc; }

private:
    static void __acquireSuites();

    AIDocumentHandle _doc;
};

}  // namespace plugin
}  // namespace nuv
