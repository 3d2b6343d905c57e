/*
 * Wraps the host's file-format message record. When the type and record pass, the constructor
 * keeps a handle-form FileFormat and the record pointer in private message data. The format stays
 * readable for the message's lifetime. The operation, extended flag, action parameter, file path
 * and artboards read the record only while a message method is running, and otherwise give zero,
 * null or empty values.
 */
#include "framework/core/dispatch/FileFormatMessage.h"

#include "framework/Sources/art/nuvpluginArtboard.h"
#include "framework/Sources/art/nuvpluginCurrentDocument.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/core/dispatch/Dispatcher.h"
#include "framework/core/dispatch/IntMsgData.h"
#include "framework/core/vocabulary/FileFormatOptionConversions.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/sdk/FilePath.h"

namespace nuv {
namespace core {

// Adds the format wrapper and the host record to the shared message data; record stays null unless
// the constructor accepts the message.
class __IntFileFormatMsgData : public __IntMsgData {
public:
    explicit __IntFileFormatMsgData(MessageType t) : __IntMsgData(t), record(nullptr) {}
    virtual ~__IntFileFormatMsgData() {}

    FileFormat format;
    AIFileFormatMessage* record;
};

namespace {

// Casts without a type check, so _data must have been made as this class; it then filters out
// messages the constructor rejected.
__IntFileFormatMsgData* valid(__IntMsgData* d)
{
    auto* r = static_cast<__IntFileFormatMsgData*>(d);
    return r && r->valid ? r : nullptr;
}

// The host's record, only while a message is being handled.
AIFileFormatMessage* handling(__IntMsgData* d)
{
    auto* r = valid(d);
    return r && __messageMethodExecing ? r->record : nullptr;
}

}  // namespace

FileFormatMessage::FileFormatMessage(MessageType type, void* record)
{
    // Acquired for artboards(), even for a message that will not be valid.
    nuv::plugin::acquireSuite<AIArtboardRangeSuite>();
    auto* r = new __IntFileFormatMsgData(type);
    _data = r;
    // The message stays invalid unless __accepts passes for this type and record with the bounds
    // 80 and 110, and the record names a format.
    if (!__accepts(type, record, 80, 110))
        return;
    auto* host = static_cast<AIFileFormatMessage*>(record);
    if (!host->fileFormat)
        return;
    r->valid = true;
    r->format = FileFormat(host->fileFormat);
    r->record = host;
}

FileFormatMessage::~FileFormatMessage()
{
    delete _data;
    _data = nullptr;
}

FileFormat* FileFormatMessage::fileFormat() const
{
    auto* r = valid(_data);
    return r ? &r->format : nullptr;
}

FileFormat::Options FileFormatMessage::operation() const
{
    AIFileFormatMessage* host = handling(_data);
    return host ? __intFileFormatOptToPubFileFormatOpt((AIFileFormatOptions)host->option) : FileFormat::Options(0);
}

bool FileFormatMessage::extendedOperation() const
{
    AIFileFormatMessage* host = handling(_data);
    // Only the exact value 1 counts as extended.
    return host && host->extendedOp == 1;
}

void* FileFormatMessage::actionParam() const
{
    AIFileFormatMessage* host = handling(_data);
    return host ? host->actionParm : nullptr;
}

std::string FileFormatMessage::filePath() const
{
    AIFileFormatMessage* host = handling(_data);
    if (!host || !host->filePath)
        return std::string();
    return nuv::plugin::uStringToStdString(host->filePath->GetFullPath(false));
}

void FileFormatMessage::setFilePath(const std::string& path)
{
    AIFileFormatMessage* host = handling(_data);
    if (!host || !host->filePath)
        return;
    *host->filePath = ai::FilePath(nuv::plugin::stdStringToUString(path), true);
}

std::vector<Artboard*> FileFormatMessage::artboards() const
{
    std::vector<Artboard*> out;
    AIFileFormatMessage* host = handling(_data);
    nuv::plugin::CurrentDocument* doc = host ? nuv::plugin::Illustrator::instance()->currentDocument() : nullptr;
    AIArtboardRangeSuite* ranges = __nuvplugin_sAIArtboardRange;
    // Not handling a message, no current document, no range in the record, or no iterator
    // functions all give an empty list.
    if (!doc || !host->artboardRange || !ranges || !ranges->Begin || !ranges->Next)
        return out;
    AIArtboardRangeIterator iterator = nullptr;
    if (ranges->Begin(host->artboardRange, &iterator))
        return out;
    ASInt32 index = -1;
    // Next returns zero while it yields an index; the first nonzero result ends the loop.
    while (!ranges->Next(iterator, &index)) {
        nuv::plugin::Artboard* board = doc->artboardAtIndex(index);
        if (!board)
            continue;
        out.push_back(new Artboard(__accessCtor(board)));
    }
    return out;
}

}  // namespace core
}  // namespace nuv
