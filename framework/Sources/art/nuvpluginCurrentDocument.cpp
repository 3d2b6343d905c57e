#include "framework/Sources/art/nuvpluginCurrentDocument.h"

#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace plugin {

CurrentDocument::CurrentDocument() : _doc(nullptr)
{
    acquireSuite<AIFilePathSuite>();
    acquireSuite<AIDocumentListSuite>();
    AIDocumentSuite* documents = acquireSuite<AIDocumentSuite>();
    if (documents && documents->GetDocument && documents->GetDocument(&_doc))
        _doc = nullptr;
}

CurrentDocument::~CurrentDocument() {}

AIDocumentHandle CurrentDocument::docHandle() const { return _doc; }

ai::FilePath CurrentDocument::__fileSpec() const
{
    ai::FilePath spec;
    AIDocumentSuite* documents = acquireSuite<AIDocumentSuite>();
    if (documents && documents->GetDocumentFileSpecification)
        documents->GetDocumentFileSpecification(spec);
    return spec;
}

std::string CurrentDocument::filePath() const { return uStringToStdString(__fileSpec().GetFullPath(false)); }

std::string CurrentDocument::fileName() const { return uStringToStdString(__fileSpec().GetFileName(false)); }

bool CurrentDocument::modified() const
{
    ASBoolean flag = 0;
    AIDocumentSuite* documents = acquireSuite<AIDocumentSuite>();
    if (documents && documents->GetDocumentModified)
        documents->GetDocumentModified(&flag);
    return flag != 0;
}

void CurrentDocument::setModified(bool modified)
{
    AIDocumentSuite* documents = acquireSuite<AIDocumentSuite>();
    if (documents && documents->SetDocumentModified)
        documents->SetDocumentModified(modified ? 1 : 0);
}

bool CurrentDocument::close() const
{
    AIDocumentListSuite* list = acquireSuite<AIDocumentListSuite>();
    return list && list->Close && list->Close(_doc) == kNoErr;
}

bool CurrentDocument::save() const
{
    AIDocumentListSuite* list = acquireSuite<AIDocumentListSuite>();
    return list && list->Save && list->Save(_doc) == kNoErr;
}

}  // namespace plugin
}  // namespace nuv
