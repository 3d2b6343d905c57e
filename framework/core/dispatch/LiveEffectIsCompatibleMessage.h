/*
 * Declares the live-effect message that keeps only its type; LiveEffectMessage drops the record
 * and nothing is added.
 */
#pragma once
#include "framework/core/dispatch/LiveEffectMessage.h"

namespace nuv {
namespace core {

class LiveEffectIsCompatibleMessage : public LiveEffectMessage {
public:
    LiveEffectIsCompatibleMessage(MessageType type, void* record) : LiveEffectMessage(type, record) {}
    virtual ~LiveEffectIsCompatibleMessage() {}
};

}  // namespace core
}  // namespace nuv
