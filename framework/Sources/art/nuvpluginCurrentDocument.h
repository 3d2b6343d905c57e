#pragma once
// The host's current document as the host application object keeps it: made for the document
// current at construction.
#include "platform/sdk/AIPluginMessages.h"

namespace nuv {
namespace plugin {

class CurrentDocument {
public:
    CurrentDocument();
    virtual ~CurrentDocument();

    // The host document the object stands for; null when none was current.
    AIDocumentHandle docHandle() const;

private:
    CurrentDocument(CurrentDocument const&);
    CurrentDocument& operator=(CurrentDocument const&);

    AIDocumentHandle _doc;
};

}  // namespace plugin
}  // namespace nuv
