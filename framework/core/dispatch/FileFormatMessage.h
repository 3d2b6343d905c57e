#pragma once
#include <string>
#include <vector>

#include "framework/core/art/Artboard.h"

#include "framework/core/dispatch/FileFormat.h"
#include "framework/core/dispatch/Message.h"

namespace nuv {
namespace core {

// "AI File Format": the format asked to read, write or check a file. The host's record is read
// while the message is being handled; afterwards only the format remains.
class FileFormatMessage : public Message {
public:
    FileFormatMessage(MessageType type, void* record);
    virtual ~FileFormatMessage();

    FileFormat* fileFormat() const;
    FileFormat::Options operation() const;
    bool extendedOperation() const;
    void* actionParam() const;
    std::string filePath() const;
    void setFilePath(const std::string& path);
    // New artboards of the record's range, in its order, each owned by the caller; indices the
    // current document has no artboard for are skipped.
    std::vector<Artboard*> artboards() const;
};

}  // namespace core
}  // namespace nuv
