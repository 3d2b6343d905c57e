// The user's document actions on the simulated host: documents on real files, and the
// notifications each action sends, in the order HostEvents.md gives.
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/host/Host.h"
#include "platform/host/HostDocument.h"

namespace host {

namespace {

// The text after the last slash; a path with no slash is its own base name, and a path ending in a
// slash gives "", which the save functions treat as having no file name. For example "/tmp/a.txt"
// gives "a.txt".
std::string baseName(const std::string& path)
{
    std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Joins a relative path to the working directory without resolving ".", ".." or links, so "a.txt"
// in /home/x becomes "/home/x/a.txt"; if getcwd fails, the path comes back as given.
std::string absolute(const std::string& path)
{
    if (!path.empty() && path[0] == '/')
        return path;
    char cwd[PATH_MAX];
    if (!getcwd(cwd, sizeof cwd))
        return path;
    return std::string(cwd) + "/" + path;
}

// The resolved path of an existing file, or "".
std::string resolved(const std::string& path)
{
    char buffer[PATH_MAX];
    // realpath only succeeds for a path that exists, so a file not yet made resolves to "", and
    // saveDocumentAs depends on that.
    if (!realpath(absolute(path).c_str(), buffer))
        return "";
    return buffer;
}

// Reads the whole file as bytes. It returns false when the file cannot be opened, and then content
// is left untouched, or when the read hits a stream error.
bool readFile(const std::string& path, std::string& content)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    content = s.str();
    return !in.bad();
}

// Truncates the file and writes it again. Success is judged only after close, so a failure while
// flushing the last bytes is reported too.
bool writeFile(const std::string& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out << content;
    out.close();
    return !out.fail();
}

// The error text is optional; a caller that passes null still sees the false or null return.
void fail(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
}

}  // namespace

// Only membership in _open counts. closeDocument erases the handle from _open before it moves the
// record away, so a closed document's handle is refused here.
bool Host::isOpenDocument(AIDocumentHandle document) const { return _open.count(document) != 0; }

AIDocumentHandle Host::documentWithFile(const std::string& full) const
{
    // An empty path never matches, so a document with no file is never found by path.
    if (full.empty())
        return nullptr;
    for (auto const& d : _documents)
        if (d->path == full)
            return d.get();
    return nullptr;
}

AIDocumentHandle Host::openDocument(const std::string& path, std::string* error)
{
    // The resolved path is the document's identity, so a relative spelling or a link to an already
    // open file finds the same document.
    std::string full = resolved(path);
    if (path.empty() || full.empty()) {
        fail(error, "no such file: " + path);
        return nullptr;
    }
    // Only a file is a document: a folder is refused, and a pipe or device is never read.
    struct stat st;
    if (::stat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        // The second stat only picks the message: "is a folder" for a directory, and "not a
        // document file" for any other non-regular file or a failed stat.
        fail(error, (::stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? "is a folder, not a document: "
                                                                            : "not a document file: ") +
                        path);
        return nullptr;
    }
    // An already open file is not read again. Its window becomes current and only Document Changed
    // is sent, not Opened.
    if (AIDocumentHandle already = documentWithFile(full)) {
        _currentDocument = already;
        notify("AI Document Changed Notifier");
        return already;
    }
    std::string content;
    if (!readFile(full, content)) {
        fail(error, "cannot read " + full);
        return nullptr;
    }
    AIDocumentHandle document = newDocument(baseName(full));
    document->path = full;
    document->content = content;
    _currentDocument = document;
    // Opened, then Changed, then Current Layer; createDocument sends the same three in the same
    // order.
    notify("AI Document Opened Notifier");
    notify("AI Document Changed Notifier");
    notify("AI Current Layer Notifier");
    return document;
}

AIDocumentHandle Host::createDocument(const std::string& name)
{
    // An empty name is replaced by "Untitled".
    AIDocumentHandle document = newDocument(name.empty() ? "Untitled" : name);
    _currentDocument = document;
    notify("AI Document Opened Notifier");
    notify("AI Document Changed Notifier");
    notify("AI Current Layer Notifier");
    return document;
}

bool Host::editDocument(std::string* error)
{
    AIDocumentHandle document = _currentDocument;
    // Acts only on the current document, and the check refuses a current handle that is not in the
    // open set.
    if (!isOpenDocument(document)) {
        fail(error, "no document is open");
        return false;
    }
    // Each edit appends one "edit\n" line and marks the document modified, then sends Art
    // Properties Changed followed by Document Changed.
    document->content += "edit\n";
    document->modified = true;
    notify("AI Art Properties Changed Notifier");
    notify("AI Document Changed Notifier");
    return true;
}

bool Host::saveDocument(AIDocumentHandle document, std::string* error)
{
    if (!isOpenDocument(document)) {
        fail(error, "no document is open");
        return false;
    }
    // An empty path means no file has been named yet, so only saveDocumentAs can write this
    // document.
    if (document->path.empty()) {
        fail(error, "the document has never been saved: use save-as");
        return false;
    }
    // Nothing changed, nothing written: the file keeps whatever is on disk now.
    if (!document->modified)
        return true;
    if (!writeFile(document->path, document->content)) {
        fail(error, "cannot write " + document->path);
        return false;
    }
    // The flag is cleared only after a successful write, so a failed save leaves the document
    // modified and a later save tries again.
    document->modified = false;
    notify("AI Document Write Postprocess Notifier");
    return true;
}

bool Host::saveDocumentAs(const std::string& path, std::string* error)
{
    AIDocumentHandle document = _currentDocument;
    if (!isOpenDocument(document)) {
        fail(error, "no document is open");
        return false;
    }
    std::string target = absolute(path);
    // Two windows never show one file: a file open in another window is not written over, nor
    // made again under the name of one since removed.
    std::string::size_type slash = target.rfind('/');
    // Builds the comparison key: the resolved file if it exists, otherwise the resolved folder
    // plus the last component. For example, a new "/tmp/x/n.txt" whose folder resolves to
    // "/private/tmp/x" gives "/private/tmp/x/n.txt". When the folder is "/", the "" keeps the
    // result from starting with "//". If neither resolves, the key stays "" and no document
    // matches it.
    std::string where = resolved(target);
    std::string folder = where.empty() && slash != std::string::npos ? resolved(target.substr(0, slash + 1)) : "";
    if (!folder.empty())
        where = (folder == "/" ? "" : folder) + target.substr(slash);
    AIDocumentHandle other = documentWithFile(where);
    // Saving over the document's own file is allowed; only another window's file is refused.
    if (other && other != document) {
        fail(error, "\"" + other->name + "\" is open in another window: close it first");
        return false;
    }
    // The write comes before the path changes, so a failure leaves the path, name and modified
    // flag as they were.
    if (path.empty() || baseName(target).empty() || !writeFile(target, document->content)) {
        fail(error, "cannot write " + path);
        return false;
    }
    // The file now exists, so this normally resolves; otherwise the unresolved target is kept as
    // the path.
    std::string full = resolved(target);
    document->path = full.empty() ? target : full;
    document->name = baseName(document->path);
    document->modified = false;
    // Write Postprocess, then After Save As, then Document Changed.
    notify("AI Document Write Postprocess Notifier");
    notify("AI Command Notifier: After Save As");
    notify("AI Document Changed Notifier");
    return true;
}

// Writes a copy of the current content to another file. The document's path, name and modified
// flag stay unchanged, no notifier is sent, and the other-window check made by save-as is skipped.
bool Host::writeDocumentTo(const std::string& path, std::string* error)
{
    AIDocumentHandle document = _currentDocument;
    if (!isOpenDocument(document)) {
        fail(error, "no document is open");
        return false;
    }
    std::string target = absolute(path);
    if (path.empty() || baseName(target).empty() || !writeFile(target, document->content)) {
        fail(error, "cannot write " + path);
        return false;
    }
    return true;
}

bool Host::switchDocument(size_t index, std::string* error)
{
    // The index follows _documents order. The document becomes current and Changed is sent even if
    // it was already current.
    if (index >= _documents.size()) {
        fail(error, "no document " + std::to_string(index));
        return false;
    }
    _currentDocument = _documents[index].get();
    notify("AI Document Changed Notifier");
    return true;
}

bool Host::closeDocument(AIDocumentHandle document, std::string* error)
{
    if (!isOpenDocument(document)) {
        fail(error, "no document is open");
        return false;
    }
    // The document closing is current while the plug-ins hear of it.
    _currentDocument = document;
    notify("AI Document About To Close Notifier");
    if (!isOpenDocument(document))
        return true;  // a plug-in closed it meanwhile
    size_t index = 0;
    // The loop relies on every handle in _open also being in _documents.
    while (_documents[index].get() != document)
        ++index;
    _open.erase(document);
    // The record moves to _closedDocuments instead of being destroyed, so memory behind handles
    // still held elsewhere stays allocated while isOpenDocument refuses the handle.
    _closedDocuments.push_back(std::move(_documents[index]));
    _documents.erase(_documents.begin() + index);
    _data->documentClosed(document);
    document->model->text.end();
    document->model->freeArt();
    // The new current document is the one that took the closed one's place, or the one before it
    // if the closed one was last. Closing index 2 of 3 leaves 2 documents and picks index 1;
    // closing index 0 of 3 picks what was index 1.
    _currentDocument = _documents.empty() ? nullptr : _documents[index < _documents.size() ? index : index - 1].get();
    notify("AI Document Closed Notifier");
    notify("AI Command Notifier: After Close");
    // Closed and After Close are always sent; Changed is sent only when some document is left.
    if (_currentDocument)
        notify("AI Document Changed Notifier");
    return true;
}

}  // namespace host
