#include "platform/host/DocumentListSuite.h"

#include <string>
#include <unistd.h>

#include "platform/host/Host.h"
#include "platform/host/SuiteCatalogue.h"

namespace host {

namespace {

AIErr count(ASInt32* n)
{
    Host* host = Host::current();
    if (!host || !n)
        return kSPBadParameterError;
    *n = (ASInt32)host->documents().size();
    return kNoErr;
}

AIErr nthDocument(AIDocumentHandle* document, ASInt32 index)
{
    Host* host = Host::current();
    if (!host || !document)
        return kSPBadParameterError;
    *document = nullptr;
    if (index < 0 || (size_t)index >= host->documents().size())
        return kSPBadParameterError;
    *document = host->documents()[index].get();
    return kNoErr;
}

// An existing file opens as the user would open it; any other name becomes a new document of
// that name, current.
AIErr open(const char* path, AIColorModel, ActionDialogStatus, ASBoolean, AIDocumentHandle* document)
{
    Host* host = Host::current();
    if (!host || !document)
        return kSPBadParameterError;
    *document = nullptr;
    std::string p = path ? path : "";
    if (!p.empty() && access(p.c_str(), R_OK) == 0) {
        *document = host->openDocument(p);
        return *document ? kNoErr : kSPBadParameterError;
    }
    std::string::size_type slash = p.rfind('/');
    std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
    if (name.empty())
        return kSPBadParameterError;
    *document = host->newDocument(name);
    host->setCurrentDocument(*document);
    return kNoErr;
}

AIErr activate(AIDocumentHandle document, ASBoolean)
{
    Host* host = Host::current();
    if (!host || !document)
        return kSPBadParameterError;
    for (auto const& d : host->documents()) {
        if (d.get() == document) {
            host->setCurrentDocument(document);
            return kNoErr;
        }
    }
    return kSPBadParameterError;
}

AIErr closeDoc(AIDocumentHandle document)
{
    Host* host = Host::current();
    if (!host || !host->closeDocument(document))
        return kSPBadParameterError;
    return kNoErr;
}

AIErr saveDoc(AIDocumentHandle document)
{
    Host* host = Host::current();
    if (!host || !host->saveDocument(document))
        return kSPBadParameterError;
    return kNoErr;
}

}  // namespace

void installDocumentListSuite()
{
    AIDocumentListSuite& s = suiteTable<AIDocumentListSuite>();
    s.Count = count;
    s.GetNthDocument = nthDocument;
    s.Open = open;
    s.Activate = activate;
    s.Close = closeDoc;
    s.Save = saveDoc;
}

}  // namespace host
