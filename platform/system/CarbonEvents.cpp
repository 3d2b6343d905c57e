#include "platform/system/CarbonEvents.h"

#include <atomic>

namespace {
// Monitors read these from their own threads.
std::atomic<UInt32> gModifiers(0);
std::atomic<UInt32> gButtons(0);
}  // namespace

UInt32 GetCurrentEventKeyModifiers() { return gModifiers.load(); }

UInt32 GetCurrentEventButtonState() { return gButtons.load(); }

namespace nuvsys {
void setCurrentEventKeyModifiers(UInt32 modifiers) { gModifiers.store(modifiers); }
void setCurrentEventButtonState(UInt32 buttons) { gButtons.store(buttons); }
}  // namespace nuvsys
