/*
 * Declares a live-effect message that passes type and record to LiveEffectMessage, which keeps
 * only the type.
 */
#pragma once
#include "framework/core/dispatch/LiveEffectMessage.h"

namespace nuv {
namespace core {

class LiveEffectMergeMessage : public LiveEffectMessage {
public:
    LiveEffectMergeMessage(MessageType type, void* record) : LiveEffectMessage(type, record) {}
    virtual ~LiveEffectMergeMessage() {}
};

}  // namespace core
}  // namespace nuv
