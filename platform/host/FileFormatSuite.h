#pragma once
// The host's file formats ("AI File Format Suite") and the messages it sends a plug-in's format
// when the user saves or opens through it. The host has formats of its own (plug-in null), listed
// before those the plug-ins add; a format, once added, stays.
#include <string>
#include <vector>

#include "platform/sdk/AIFileFormatSuite.h"

struct _t_AIFileFormatOpaque {
    SPPluginRef plugin;
    std::string name;
    AIFileFormatOptions options;
    std::string extensions;  // comma-separated, as the host keeps them
    std::vector<ASUInt32> macTypes;
    std::string title;  // the add call's length-prefixed title, its bytes taken as UTF-8
    ASInt32 titleOrder = 0;
    ASUInt32 extendedOptions = 0;
};

namespace host {

class Host;

void installFileFormatSuite();

// A format of the plug-in, as if it had registered it.
AIFileFormatHandle addFileFormat(SPPluginRef plugin, const std::string& name, AIFileFormatOptions options,
                                 const std::string& extensions, const std::vector<ASUInt32>& macTypes);
// Every format, the host's own first, in the suite's order.
std::vector<AIFileFormatHandle> fileFormats();
// The format of that name, or null.
AIFileFormatHandle fileFormatNamed(const std::string& name);

// "AI File Format"/selector with that record, to the plug-in of the record's format; the header is
// filled in.
SPErr sendFileFormatMessage(Host& host, const char* selector, AIFileFormatMessage& record);
// The user saves the current document as path through the format: "AI File Format"/"AI Go" with
// the options, the path and no artboard range. Answers the path as the plug-in left it in the
// record ("" when the format is unknown).
std::string saveAs(Host& host, AIFileFormatHandle format, const std::string& path, AIFileFormatOptions options);
// "AI Document Suite" WriteDocument: the current document written to path through the format of
// that name, with the options given or else the format's own (HostEvents.md).
// How many write calls the document suite has passed on since the suite was installed.
int writeDocumentCalls();
AIErr writeDocument(Host& host, const std::string& path, const char* formatName, const AIFileFormatOptions* options,
                    bool askForParams);

}  // namespace host
