#include "platform/host/DocumentSuite.h"

#include "platform/host/Host.h"
#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/FilePath.h"

namespace host {

namespace {

_t_AIDocumentOpaque* current()
{
    Host* host = Host::current();
    if (!host || !host->isOpenDocument(host->currentDocument()))
        return nullptr;
    return host->currentDocument();
}

// A saved document's specification is its full path; a new one's only its name.
AIErr fileSpecification(ai::FilePath& file)
{
    _t_AIDocumentOpaque* document = current();
    if (!document)
        return nuvFourCC("DOC?");
    file.__assign(document->path.empty() ? document->name : document->path);
    return kNoErr;
}

AIErr getModified(ASBoolean* modified)
{
    _t_AIDocumentOpaque* document = current();
    if (!modified)
        return kSPBadParameterError;
    if (!document)
        return nuvFourCC("DOC?");
    *modified = document->modified ? 1 : 0;
    return kNoErr;
}

AIErr setModified(ASBoolean modified)
{
    _t_AIDocumentOpaque* document = current();
    if (!document)
        return nuvFourCC("DOC?");
    document->modified = modified != 0;
    return kNoErr;
}

// The display form equals the stored one, except for a name without a folder (a document never
// saved), whose display path is "/".
AIErr fullPath(const ai::FilePath& path, ASBoolean displayName, AIUnicodeStringRef* out)
{
    if (!out)
        return kSPBadParameterError;
    std::string const& p = path.__utf8();
    if (displayName && p.find('/') == std::string::npos)
        return makeHostString("/", out);
    return makeHostString(p, out);
}

AIErr fileName(const ai::FilePath& path, ASBoolean, AIUnicodeStringRef* out)
{
    if (!out)
        return kSPBadParameterError;
    std::string const& p = path.__utf8();
    std::string::size_type slash = p.rfind('/');
    return makeHostString(slash == std::string::npos ? p : p.substr(slash + 1), out);
}

}  // namespace

void installDocumentSuite()
{
    AIDocumentSuite& s = suiteTable<AIDocumentSuite>();
    s.GetDocumentFileSpecification = fileSpecification;
    s.GetDocumentModified = getModified;
    s.SetDocumentModified = setModified;
}

void installFilePathSuite()
{
    AIFilePathSuite& s = suiteTable<AIFilePathSuite>();
    s.GetFullPath = fullPath;
    s.GetFileName = fileName;
}

}  // namespace host
