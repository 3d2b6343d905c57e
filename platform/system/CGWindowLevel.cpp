/*
 * Maps the floating and modal panel keys to NSWindow's levels of those names; every other key, the
 * normal one included, gets NSNormalWindowLevel.
 */
#include "platform/system/CGWindowLevel.h"

#include "platform/appkit/NSWindow.h"

CGWindowLevel CGWindowLevelForKey(CGWindowLevelKey key)
{
    switch (key) {
    case kCGFloatingWindowLevelKey: return (CGWindowLevel)NSFloatingWindowLevel;
    case kCGModalPanelWindowLevelKey: return (CGWindowLevel)NSModalPanelWindowLevel;
    default: return (CGWindowLevel)NSNormalWindowLevel;
    }
}
