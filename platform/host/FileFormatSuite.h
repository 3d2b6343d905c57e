#pragma once
// The host's file formats ("AI File Format Suite") and the messages it sends a plug-in's format
// when the user saves or opens through it. A format, once added, stays.
#include <string>
#include <vector>

#include "platform/sdk/AIFileFormatSuite.h"

struct _t_AIFileFormatOpaque {
    SPPluginRef plugin;
    std::string name;
    AIFileFormatOptions options;
    std::string extensions;  // comma-separated, as the host keeps them
    std::vector<ASUInt32> macTypes;
};

namespace host {

class Host;

void installFileFormatSuite();

// A format of the plug-in, as if it had registered it.
AIFileFormatHandle addFileFormat(SPPluginRef plugin, const std::string& name, AIFileFormatOptions options,
                                 const std::string& extensions, const std::vector<ASUInt32>& macTypes);
std::vector<AIFileFormatHandle> fileFormats();

// "AI File Format"/selector with that record, to the plug-in of the record's format; the header is
// filled in.
SPErr sendFileFormatMessage(Host& host, const char* selector, AIFileFormatMessage& record);
// The user saves the current document as path through the format: "AI File Format"/"AI Go" with
// the options, the path and no artboard range. Answers the path as the plug-in left it in the
// record ("" when the format is unknown).
std::string saveAs(Host& host, AIFileFormatHandle format, const std::string& path, AIFileFormatOptions options);

}  // namespace host
