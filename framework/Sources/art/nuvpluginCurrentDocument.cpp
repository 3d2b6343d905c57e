#include "framework/Sources/art/nuvpluginCurrentDocument.h"

#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace plugin {

CurrentDocument::CurrentDocument() : _doc(nullptr)
{
    AIDocumentSuite* documents = acquireSuite<AIDocumentSuite>();
    if (documents && documents->GetDocument && documents->GetDocument(&_doc))
        _doc = nullptr;
}

CurrentDocument::~CurrentDocument() {}

AIDocumentHandle CurrentDocument::docHandle() const { return _doc; }

}  // namespace plugin
}  // namespace nuv
