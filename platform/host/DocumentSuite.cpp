/*
 * Implements the document suite and the file path suite over the host's current document, plus
 * getDictionary, which has external linkage and is reachable from other files. Most getters go
 * through current(), which treats a current document that is no longer open as absent and answers
 * "DOC?". Out pointers are checked first, so a null out pointer gives kSPBadParameterError even
 * without a document. Sync, redraw, undo and redo only raise per-document counters chosen by
 * pointer to member, writing delegates to host::writeDocument, and the file path functions work
 * purely on the path's UTF-8 text.
 */
#include "platform/host/DocumentSuite.h"

#include "platform/host/FileFormatSuite.h"
#include "platform/host/Host.h"
#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/FilePath.h"

namespace host {

namespace {

_t_AIDocumentOpaque* current()
{
    Host* host = Host::current();
    // A document can still be recorded as current after it closed; the open check makes it read as
    // no document.
    if (!host || !host->isOpenDocument(host->currentDocument()))
        return nullptr;
    return host->currentDocument();
}

// A saved document is named by its full path; a new one only by its name.
AIErr fileSpecification(ai::FilePath& file)
{
    _t_AIDocumentOpaque* document = current();
    if (!document)
        return nuvFourCC("DOC?");
    // An unsaved "Untitled-1" gives "Untitled-1"; a saved one gives its full path, such as
    // "/tmp/a.ai".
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
    // Any non-zero value counts as modified, since the stored flag is a bool.
    document->modified = modified != 0;
    return kNoErr;
}

AIErr rulerUnits(ASInt16* units)
{
    _t_AIDocumentOpaque* document = current();
    if (!units)
        return kSPBadParameterError;
    if (!document)
        return nuvFourCC("DOC?");
    *units = document->rulerUnits;
    return kNoErr;
}

AIErr colorModel(ASInt16* model)
{
    _t_AIDocumentOpaque* document = current();
    if (!model)
        return kSPBadParameterError;
    if (!document)
        return nuvFourCC("DOC?");
    *model = document->colorModel;
    return kNoErr;
}

// Counted per document, so that tests see which document a call reached.
AIErr count(int _t_AIDocumentOpaque::*counter)
{
    _t_AIDocumentOpaque* document = current();
    if (!document)
        return nuvFourCC("DOC?");
    // The member pointer picks which counter rises, so the four wrappers below share this lookup
    // and its "DOC?" answer.
    ++(document->*counter);
    return kNoErr;
}

AIErr syncDocument() { return count(&_t_AIDocumentOpaque::syncs); }
AIErr redrawDocument() { return count(&_t_AIDocumentOpaque::redraws); }
AIErr undo() { return count(&_t_AIDocumentOpaque::undos); }
AIErr redo() { return count(&_t_AIDocumentOpaque::redos); }

AIErr documentSetup(AIDocumentSetup* setup)
{
    _t_AIDocumentOpaque* document = current();
    if (!setup)
        return kSPBadParameterError;
    if (!document)
        return nuvFourCC("DOC?");
    *setup = document->setup;
    return kNoErr;
}

AIErr maxArtboardBounds(AIRealRect* bounds)
{
    _t_AIDocumentOpaque* document = current();
    if (!bounds)
        return kSPBadParameterError;
    if (!document)
        return nuvFourCC("DOC?");
    *bounds = document->maxBounds;
    return kNoErr;
}

AIErr writeDocument(const ai::FilePath& file, const char* formatName, ASBoolean askForParms)
{
    Host* host = Host::current();
    if (!host)
        return kSPBadParameterError;
    // Passes a null options pointer, where the WithOptions form passes the address of its by-value
    // copy; askForParms is narrowed to bool.
    return host::writeDocument(*host, file.__utf8(), formatName, nullptr, askForParms != 0);
}

AIErr writeDocumentWithOptions(const ai::FilePath& file, const char* formatName, AIFileFormatOptions options,
                               ASBoolean askForParms)
{
    Host* host = Host::current();
    if (!host)
        return kSPBadParameterError;
    // options is a by-value parameter, so this address is valid only for the duration of the call.
    return host::writeDocument(*host, file.__utf8(), formatName, &options, askForParms != 0);
}

// The display form equals the stored one, except for a name without a folder (a document never
// saved), whose display path is "/".
AIErr fullPath(const ai::FilePath& path, ASBoolean displayName, AIUnicodeStringRef* out)
{
    if (!out)
        return kSPBadParameterError;
    std::string const& p = path.__utf8();
    // With displayName set, "Untitled-1" gives "/" while "/tmp/a.ai" comes back unchanged; without
    // it both come back as stored.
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
    // "/tmp/a.ai" gives "a.ai"; a name with no slash comes back whole, and a trailing slash gives
    // an empty name.
    return makeHostString(slash == std::string::npos ? p : p.substr(slash + 1), out);
}

}  // namespace

// The current document's dictionary, made on first request; one new reference for the caller.
AIErr getDictionary(AIDictionaryRef* dictionary)
{
    // Cleared first so the caller sees null on every error path.
    if (dictionary)
        *dictionary = nullptr;
    Host* host = Host::current();
    _t_AIDocumentOpaque* document = current();
    // The call is noted before the argument checks, so rejected calls are recorded too.
    if (HostDocument* d = HostDocument::current())
        d->noteCall("GetDictionary");
    if (!dictionary)
        return kSPBadParameterError;
    // A null document also covers a missing host, so host is only dereferenced after this check.
    if (!document)
        return nuvFourCC("DOC?");
    *dictionary = host->data().documentDictionary(document);
    // A reference is added on every call, not just the first, and the caller owns it.
    host->data().addRef(*dictionary);
    return kNoErr;
}

namespace {

AIErr validateDocument(AIDocumentHandle document, ASBoolean* valid)
{
    Host* host = Host::current();
    if (!host || !valid)
        return kSPBadParameterError;
    *valid = host->isOpenDocument(document);
    return kNoErr;
}

// A saved document's file as a file URL, bytes outside the unreserved ones and "/" escaped.
AIErr documentURL(AIDocumentHandle document, const char** url)
{
    Host* host = Host::current();
    if (!host || !url)
        return kSPBadParameterError;
    *url = nullptr;
    if (!host->isOpenDocument(document))
        return nuvFourCC("DOC?");
    std::string out;
    // An unsaved document yields an empty string rather than a null pointer.
    if (!document->path.empty()) {
        out = "file://";
        static const char* hex = "0123456789ABCDEF";
        for (unsigned char c : document->path) {
            if (isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
                out += (char)c;
            } else {
                out += '%';
                out += hex[c >> 4];
                out += hex[c & 0xF];
            }
        }
    }
    // Kept on the document so the returned pointer stays valid until the document's url changes
    // again or the document goes away.
    document->url = out;
    *url = document->url.c_str();
    return kNoErr;
}

}  // namespace

void installDocumentSuite()
{
    AIDocumentSuite& s = suiteTable<AIDocumentSuite>();
    s.GetDocumentFileSpecification = fileSpecification;
    s.GetDocumentModified = getModified;
    s.SetDocumentModified = setModified;
    s.GetDocumentRulerUnits = rulerUnits;
    s.GetDocumentColorModel = colorModel;
    s.SyncDocument = syncDocument;
    s.WriteDocument = writeDocument;
    s.WriteDocumentWithOptions = writeDocumentWithOptions;
    s.RedrawDocument = redrawDocument;
    s.Undo = undo;
    s.Redo = redo;
    s.GetDocumentSetup = documentSetup;
    s.GetDocumentMaxArtboardBounds = maxArtboardBounds;
    s.GetDictionary = getDictionary;
    s.ValidateDocument = validateDocument;
    s.GetDocumentURL = documentURL;
}

void installFilePathSuite()
{
    AIFilePathSuite& s = suiteTable<AIFilePathSuite>();
    s.GetFullPath = fullPath;
    s.GetFileName = fileName;
}

}  // namespace host
