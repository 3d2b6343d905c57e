#include "platform/host/FileFormatSuite.h"

#include <cstring>
#include <memory>

#include "platform/host/Host.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/FilePath.h"

namespace host {

namespace {

std::vector<std::unique_ptr<_t_AIFileFormatOpaque>> gFormats;

bool known(AIFileFormatHandle format)
{
    for (auto const& f : gFormats)
        if (f.get() == format)
            return true;
    return false;
}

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
    std::strncpy(extension, format->extensions.c_str(), 511);
    extension[511] = '\0';
    return kNoErr;
}

AIErr getFileTypes(AIFileFormatHandle format, ASInt32* count, ASUInt32* types)
{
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

}  // namespace

void installFileFormatSuite()
{
    gFormats.clear();
    AIFileFormatSuite& s = suiteTable<AIFileFormatSuite>();
    s.GetFileFormatName = getName;
    s.GetFileFormatOptions = getOptions;
    s.SetFileFormatOptions = setOptions;
    s.GetFileFormatExtension = getExtension;
    s.GetFileFormatFileTypes = getFileTypes;
}

AIFileFormatHandle addFileFormat(SPPluginRef plugin, const std::string& name, AIFileFormatOptions options,
                                 const std::string& extensions, const std::vector<ASUInt32>& macTypes)
{
    gFormats.emplace_back(new _t_AIFileFormatOpaque{plugin, name, options, extensions, macTypes});
    return gFormats.back().get();
}

std::vector<AIFileFormatHandle> fileFormats()
{
    std::vector<AIFileFormatHandle> out;
    for (auto const& f : gFormats)
        out.push_back(f.get());
    return out;
}

SPErr sendFileFormatMessage(Host& host, const char* selector, AIFileFormatMessage& record)
{
    if (!known(record.fileFormat))
        return kSPBadParameterError;
    return host.sendTo(record.fileFormat->plugin, kAIFileFormatCaller, selector, &record.d);
}

std::string saveAs(Host& host, AIFileFormatHandle format, const std::string& path, AIFileFormatOptions options)
{
    if (!known(format))
        return std::string();
    AIFileFormatMessage record;
    std::memset(&record, 0, sizeof record);
    record.fileFormat = format;
    record.option = (ASInt32)options;
    ai::FilePath file(path);
    record.filePath = &file;
    sendFileFormatMessage(host, "AI Go", record);
    // The plug-in may have assigned another path to the record's.
    return file.__utf8();
}

}  // namespace host
