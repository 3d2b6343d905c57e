/*
 * Declares a live-effect message that passes its type and record on to LiveEffectMessage, with
 * nothing added.
 */
#pragma once
#include "framework/core/dispatch/LiveEffectMessage.h"

namespace nuv {
namespace core {

class LiveEffectGoMessage : public LiveEffectMessage {
public:
    LiveEffectGoMessage(MessageType type, void* record) : LiveEffectMessage(type, record) {}
    virtual ~LiveEffectGoMessage() {}
};

}  // namespace core
}  // namespace nuv
