#pragma once
// AppKit's drawing functions, recorded into the current graphics context (no-ops without one),
// and the system beep, which is counted.
#include "platform/appkit/NSGeometry.h"
#include "platform/appkit/NSObjCRuntime.h"

typedef NSUInteger NSCompositingOperation;
enum : NSCompositingOperation {
    NSCompositingOperationClear = 0,
    NSCompositingOperationCopy = 1,
    NSCompositingOperationSourceOver = 2,
    NSCompositingOperationSourceIn = 3,
    NSCompositingOperationSourceOut = 4,
    NSCompositingOperationSourceAtop = 5,
};

void NSRectFill(NSRect rect);
void NSRectFillUsingOperation(NSRect rect, NSCompositingOperation operation);
void NSFrameRect(NSRect rect);
void NSFrameRectWithWidth(NSRect rect, CGFloat width);
void NSBeep();

namespace nuvappkit {
// Beeps since the last reset.
int beepCount();
void resetBeeps();
}  // namespace nuvappkit
