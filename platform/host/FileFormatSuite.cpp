/*
 * Keeps a registry of file formats as owned objects in gFormats and serves the file format suite
 * over it. Plug-ins get raw pointers, and every suite call checks them against the registry with
 * known(). installFileFormatSuite empties the registry, resets the write count and lists the
 * host's own formats first, so plug-in formats added later follow them in index order. saveAs and
 * writeDocument build an AIFileFormatMessage on the stack and send it to the format's plug-in.
 * Host formats have no plug-in, so writeDocument has the host write them itself.
 */
#include "platform/host/FileFormatSuite.h"

#include <cstring>
#include <memory>

#include "platform/host/Host.h"
#include "platform/host/HostDocument.h"
#include "platform/host/HostState.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/FilePath.h"

namespace host {

namespace {

HostState<std::vector<std::unique_ptr<_t_AIFileFormatOpaque>>> gFormats;
int gWrites = 0;

// A handle counts only when it is the address of a format in the registry, so a pointer from
// before the last install, or from anywhere else, is refused by every suite call; the search is
// linear in the number of formats.
bool known(AIFileFormatHandle format)
{
    for (auto const& f : *gFormats)
        if (f.get() == format)
            return true;
    return false;
}

// The name is handed out as a pointer into the format's own string, not a copy, and stays valid
// while the format is in the registry, which is until the suite is installed again.
AIErr getName(AIFileFormatHandle format, char** name)
{
    if (!known(format) || !name)
        return kSPBadParameterError;
    *name = const_cast<char*>(format->name.c_str());
    return kNoErr;
}

AIErr getOptions(AIFileFormatHandle format, AIFileFormatOptions* options)
{
    if (!known(format) || !options)
        return kSPBadParameterError;
    *options = format->options;
    return kNoErr;
}

AIErr setOptions(AIFileFormatHandle format, AIFileFormatOptions options)
{
    if (!known(format))
        return kSPBadParameterError;
    format->options = options;
    return kNoErr;
}

AIErr getExtension(AIFileFormatHandle format, char* extension)
{
    if (!known(format) || !extension)
        return kSPBadParameterError;
    // Copies at most 511 bytes and always writes a terminator at index 511, so the caller's buffer
    // must hold 512 bytes whatever the extension's length; "svg,svgz" comes out whole, comma
    // included.
    std::strncpy(extension, format->extensions.c_str(), 511);
    extension[511] = '\0';
    return kNoErr;
}

AIErr getFileTypes(AIFileFormatHandle format, ASInt32* count, ASUInt32* types)
{
    // count is the room in types on entry and the number written on exit; with a count of 0, types
    // may be null and the answer is 0, not the number of types the format has.
    if (!known(format) || !count || *count < 0 || (*count > 0 && !types))
        return kSPBadParameterError;
    ASInt32 n = 0;
    for (ASUInt32 type : format->macTypes) {
        if (n >= *count)
            break;
        types[n++] = type;
    }
    *count = n;
    return kNoErr;
}

AIErr addFormat(SPPluginRef self, const char* name, const PlatformAddFileFormatData* data,
                AIFileFormatOptions options, AIFileFormatHandle* format, ASUInt32 extendedOptions)
{
    Host* host = Host::current();
    // Plain arguments are checked before the host and the plug-in, and an options value of zero
    // counts as a bad parameter.
    if (!format || !data || !name || !*name || options == 0)
        return kSPBadParameterError;
    if (!host || !self || !host->isPlugin(self))
        return kSPBadParameterError;
    // Names must be unique across host and plug-in formats alike, so a plug-in cannot add
    // "Portable Document".
    if (fileFormatNamed(name))
        return nuvFourCC("DUPL");
    std::unique_ptr<_t_AIFileFormatOpaque> f(new _t_AIFileFormatOpaque{self, name, options, "", {}, "", 0, 0});
    if (data->extension)
        f->extensions = data->extension;
    if (data->type)
        f->macTypes.push_back(data->type);
    // The title is length-prefixed: its first byte counts the bytes that follow, so the bytes
    // {3,'A','B','C'} become "ABC".
    if (data->title)
        f->title.assign(reinterpret_cast<const char*>(data->title + 1), data->title[0]);
    f->titleOrder = data->titleOrder;
    // Only the lowest bit of the extended options is kept.
    f->extendedOptions = extendedOptions & 0x1;
    // The unique_ptr keeps the object's address fixed as the vector grows, which keeps the handle
    // given back below valid.
    gFormats->push_back(std::move(f));
    *format = gFormats->back().get();
    return kNoErr;
}

AIErr countFormats(ASInt32* count)
{
    if (!count)
        return kSPBadParameterError;
    *count = (ASInt32)gFormats->size();
    return kNoErr;
}

AIErr nthFormat(ASInt32 n, AIFileFormatHandle* format)
{
    // Index order is registry order: the host's formats at 0, 1 and 2, then plug-in formats in the
    // order they were added.
    if (!format || n < 0 || (size_t)n >= gFormats->size())
        return kSPBadParameterError;
    *format = (*gFormats)[n].get();
    return kNoErr;
}

AIErr getTitle(AIFileFormatHandle format, AIUnicodeStringRef* title)
{
    if (!known(format) || !title)
        return kSPBadParameterError;
    return makeHostString(format->title, title);
}

// The host's own formats; they have no plug-in.
void addHostFormats()
{
    struct Own {
        const char* name;
        const char* extensions;
        ASUInt32 type;
    } const own[] = {
        {"Native Drawing", "drw", nuvFourCC("DRAW")},
        {"Portable Document", "pdf", nuvFourCC("PDF ")},
        {"Scalable Vector Graphics", "svg,svgz", nuvFourCC("SVG ")},
    };
    for (Own const& o : own) {
        // Host formats carry a null plugin, which sendFileFormatMessage refuses, and take their
        // name as their title.
        gFormats->emplace_back(new _t_AIFileFormatOpaque{nullptr, o.name, 0x3, o.extensions, {o.type}, o.name, 0, 0});
    }
}

}  // namespace

void installFileFormatSuite()
{
    // Clearing deletes every format, so handles from an earlier install become unknown to known().
    gFormats->clear();
    gWrites = 0;
    addHostFormats();
    AIFileFormatSuite& s = suiteTable<AIFileFormatSuite>();
    s.GetFileFormatName = getName;
    s.GetFileFormatOptions = getOptions;
    s.SetFileFormatOptions = setOptions;
    s.GetFileFormatExtension = getExtension;
    s.GetFileFormatFileTypes = getFileTypes;
    s.AddFileFormat = addFormat;
    s.CountFileFormats = countFormats;
    s.GetNthFileFormat = nthFormat;
    s.GetFileFormatTitle = getTitle;
}

AIFileFormatHandle addFileFormat(SPPluginRef plugin, const std::string& name, AIFileFormatOptions options,
                                 const std::string& extensions, const std::vector<ASUInt32>& macTypes)
{
    // Unlike addFormat, this checks nothing, so a duplicate name or a null plugin is stored as
    // given.
    gFormats->emplace_back(new _t_AIFileFormatOpaque{plugin, name, options, extensions, macTypes, name, 0, 0});
    return gFormats->back().get();
}

std::vector<AIFileFormatHandle> fileFormats()
{
    std::vector<AIFileFormatHandle> out;
    for (auto const& f : *gFormats)
        out.push_back(f.get());
    return out;
}

AIFileFormatHandle fileFormatNamed(const std::string& name)
{
    for (auto const& f : *gFormats)
        if (f->name == name)
            return f.get();
    return nullptr;
}

SPErr sendFileFormatMessage(Host& host, const char* selector, AIFileFormatMessage& record)
{
    // Refuses an unknown handle and any host format, since neither has a plug-in to receive the
    // message.
    if (!known(record.fileFormat) || !record.fileFormat->plugin)
        return kSPBadParameterError;
    return host.sendTo(record.fileFormat->plugin, kAIFileFormatCaller, selector, &record.d);
}

std::string saveAs(Host& host, AIFileFormatHandle format, const std::string& path, AIFileFormatOptions options)
{
    if (!known(format))
        return std::string();
    AIFileFormatMessage record;
    // Zeroing leaves every field the host does not set at zero, including the artboard range.
    std::memset(&record, 0, sizeof record);
    record.fileFormat = format;
    record.option = (ASInt32)options;
    ai::FilePath file(path);
    // The record points at the FilePath in this stack frame, so whatever the plug-in does to it
    // can be read back once the message returns.
    record.filePath = &file;
    sendFileFormatMessage(host, "AI Go", record);
    // The plug-in may have assigned another path to the record's.
    return file.__utf8();
}

}  // namespace host

namespace host {

int writeDocumentCalls() { return gWrites; }

AIErr writeDocument(Host& host, const std::string& path, const char* formatName, const AIFileFormatOptions* options,
                    bool askForParams)
{
    // Counted before any check, so refused calls count too.
    ++gWrites;
    AIFileFormatHandle format = formatName ? fileFormatNamed(formatName) : nullptr;
    if (!format)
        return nuvFourCC("FMT?");
    if (!host.isOpenDocument(host.currentDocument()))
        return nuvFourCC("DOC?");
    if (path.empty())
        return kSPBadParameterError;
    // A host format is written by the host itself, and neither the options nor askForParams play
    // any part then.
    if (!format->plugin)
        return host.writeDocumentTo(path) ? kNoErr : nuvFourCC("WRIT");
    // A plug-in's format writes the file itself.
    AIFileFormatMessage record;
    std::memset(&record, 0, sizeof record);
    record.fileFormat = format;
    record.option = (ASInt32)(options ? *options : format->options);
    ai::FilePath file(path);
    record.filePath = &file;
    // Both messages get the same record, so anything the plug-in leaves in it while asked for
    // parameters reaches "AI Go"; an error from the first message returns before "AI Go" is sent.
    if (askForParams) {
        SPErr err = sendFileFormatMessage(host, "AI Get Parameters", record);
        if (err)
            return err;
    }
    return sendFileFormatMessage(host, "AI Go", record);
}

}  // namespace host
