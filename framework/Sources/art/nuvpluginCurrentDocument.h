#pragma once
// The host's current document as the host application object keeps it: made for the document
// current at construction.
#include <string>

#include "platform/sdk/AIPluginMessages.h"
#include "platform/sdk/FilePath.h"

namespace nuv {
namespace plugin {

class CurrentDocument {
public:
    CurrentDocument();
    virtual ~CurrentDocument();

    // The host document the object stands for; null when none was current.
    AIDocumentHandle docHandle() const;
    // The stored (not the display) forms; a document never saved has only its name as path.
    std::string filePath() const;
    std::string fileName() const;
    bool modified() const;
    void setModified(bool modified);
    // True when the host answers without error.
    bool close() const;
    bool save() const;

private:
    CurrentDocument(CurrentDocument const&);
    CurrentDocument& operator=(CurrentDocument const&);

    ai::FilePath __fileSpec() const;

    AIDocumentHandle _doc;
};

}  // namespace plugin
}  // namespace nuv
