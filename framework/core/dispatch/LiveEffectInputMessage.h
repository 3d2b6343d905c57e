/*
 * Declares a live-effect message that passes type and record to LiveEffectMessage, which keeps
 * only the type.
 */
#pragma once
#include "framework/core/dispatch/LiveEffectMessage.h"

namespace nuv {
namespace core {

class LiveEffectInputMessage : public LiveEffectMessage {
public:
    LiveEffectInputMessage(MessageType type, void* record) : LiveEffectMessage(type, record) {}
    virtual ~LiveEffectInputMessage() {}
};

}  // namespace core
}  // namespace nuv
