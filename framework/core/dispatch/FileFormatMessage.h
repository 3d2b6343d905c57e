#pragma once
#include <string>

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
};

}  // namespace core
}  // namespace nuv
