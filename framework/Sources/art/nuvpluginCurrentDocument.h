#pragma once
// The host's current document as the host application object keeps it: made for the document
// current at construction.
#include "platform/sdk/AIPluginMessages.h"

namespace nuv {
namespace plugin {

class Artboard;
class DocumentView;

class CurrentDocument {
public:
    CurrentDocument();
    virtual ~CurrentDocument();

    // The host document the object stands for; null when none was current.
    AIDocumentHandle docHandle() const;
    // The document's current view, kept by this object and replaced on the next call; null when
    // the host has none.
    DocumentView* currentView();
    int viewCount() const;
    int artboardCount() const;
    // A new artboard for index, owned by the caller; null outside the document's artboards.
    Artboard* artboardAtIndex(int index) const;
    // The host's current artboard, kept by this object and replaced on the next call; null when
    // the host names none.
    Artboard* currentArtboard();

private:
    CurrentDocument(CurrentDocument const&);
    CurrentDocument& operator=(CurrentDocument const&);

    AIDocumentHandle _doc;
    DocumentView* _currentView;
    Artboard* _currentArtboard;
};

}  // namespace plugin
}  // namespace nuv
