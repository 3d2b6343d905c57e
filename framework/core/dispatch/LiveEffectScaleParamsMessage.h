/*
 * Declares the live-effect message that keeps only its type; LiveEffectMessage drops the record
 * and nothing is added.
 */
#pragma once
#include "framework/core/dispatch/LiveEffectMessage.h"

namespace nuv {
namespace core {

class LiveEffectScaleParamsMessage : public LiveEffectMessage {
public:
    LiveEffectScaleParamsMessage(MessageType type, void* record) : LiveEffectMessage(type, record) {}
    virtual ~LiveEffectScaleParamsMessage() {}
};

}  // namespace core
}  // namespace nuv
