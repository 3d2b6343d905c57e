#pragma once
#include <memory>

#include "framework/core/art/Art.h"
#include "framework/core/dispatch/Message.h"

namespace nuv {
namespace core {

// "AI Plugin Group": the plug-in group art the message is about.
class CustomArtMessage : public Message {
public:
    CustomArtMessage(MessageType type, void* record);
    virtual ~CustomArtMessage();

    // A new Art for the message's art, owned by the caller; holds nothing when the message is not
    // valid.
    std::unique_ptr<Art> customArt() const;
};

}  // namespace core
}  // namespace nuv
