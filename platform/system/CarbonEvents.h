#pragma once
// Carbon's state of the event being processed: modifier keys and mouse buttons, set by tests and
// by the automation that makes events.
#include "platform/system/CFBase.h"

enum : UInt32 {
    cmdKey = 0x0100,
    shiftKey = 0x0200,
    alphaLock = 0x0400,
    optionKey = 0x0800,
    controlKey = 0x1000,
};

UInt32 GetCurrentEventKeyModifiers();
// Bit 0 the primary button, bit 1 the secondary, bit 2 the third.
UInt32 GetCurrentEventButtonState();

namespace nuvsys {
void setCurrentEventKeyModifiers(UInt32 modifiers);
void setCurrentEventButtonState(UInt32 buttons);
}  // namespace nuvsys
