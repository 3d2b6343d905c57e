#include "framework/Sources/art/nuvpluginCurrentDocument.h"

#include "framework/Sources/art/nuvpluginArtboard.h"
#include "framework/Sources/art/nuvpluginDocumentView.h"
#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace plugin {

CurrentDocument::CurrentDocument() : _doc(nullptr), _currentView(nullptr), _currentArtboard(nullptr)
{
    AIDocumentSuite* documents = acquireSuite<AIDocumentSuite>();
    if (documents && documents->GetDocument && documents->GetDocument(&_doc))
        _doc = nullptr;
}

CurrentDocument::~CurrentDocument()
{
    delete _currentView;
    delete _currentArtboard;
}

AIDocumentHandle CurrentDocument::docHandle() const { return _doc; }

DocumentView* CurrentDocument::currentView()
{
    delete _currentView;
    _currentView = nullptr;
    AIDocumentViewSuite* views = acquireSuite<AIDocumentViewSuite>();
    AIDocumentViewHandle view = nullptr;
    if (_doc && views && views->GetNthDocumentView && !views->GetNthDocumentView(0, &view) && view)
        _currentView = new DocumentView(view);
    return _currentView;
}

int CurrentDocument::viewCount() const
{
    AIDocumentViewSuite* views = __nuvplugin_sAIDocumentView;
    ASInt32 count = 0;
    if (_doc && views && views->CountDocumentViews && !views->CountDocumentViews(&count))
        return count;
    return 0;
}

int CurrentDocument::artboardCount() const
{
    AIArtboardSuite* boards = acquireSuite<AIArtboardSuite>();
    ASInt32 count = 0;
    if (_doc && boards && boards->GetArtboardCount && !boards->GetArtboardCount(&count))
        return count;
    return 0;
}

Artboard* CurrentDocument::artboardAtIndex(int index) const
{
    if (index < 0 || index >= artboardCount())
        return nullptr;
    return new Artboard(index);
}

Artboard* CurrentDocument::currentArtboard()
{
    delete _currentArtboard;
    _currentArtboard = nullptr;
    AIArtboardSuite* boards = acquireSuite<AIArtboardSuite>();
    ASInt32 index = -1;
    if (_doc && boards && boards->GetActiveArtboardIndex && !boards->GetActiveArtboardIndex(&index))
        _currentArtboard = new Artboard(index);
    return _currentArtboard;
}

}  // namespace plugin
}  // namespace nuv
