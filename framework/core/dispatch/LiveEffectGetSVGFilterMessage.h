/*
 * Declares the live-effect message that keeps only its type; LiveEffectMessage drops the record
 * and nothing is added.
 */
#pragma once
#include "framework/core/dispatch/LiveEffectMessage.h"

namespace nuv {
namespace core {

class LiveEffectGetSVGFilterMessage : public LiveEffectMessage {
public:
    LiveEffectGetSVGFilterMessage(MessageType type, void* record) : LiveEffectMessage(type, record) {}
    virtual ~LiveEffectGetSVGFilterMessage() {}
};

}  // namespace core
}  // namespace nuv
