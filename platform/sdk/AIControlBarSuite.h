#pragma once
// "AI Control Bar Suite" as the plug-in sees it: a plug-in's strip in the host's control bar.
#include "platform/sdk/AITypes.h"
#include "platform/sdk/SPTypes.h"

#define kAIControlBarSuite "AI Control Bar Suite"
#define kAIControlBarSuiteVersion 1001

class NSView;

struct _opaque_AIControlBar;
typedef _opaque_AIControlBar* AIControlBarRef;
typedef void* AIControlBarUserData;
typedef NSView* AIControlBarPlatformWindow;

// Called by the host on its main thread.
typedef void (*AIControlBarVisibilityChangedNotifyProc)(AIControlBarRef bar, ASBoolean isVisible);
typedef void (*AIControlBarSizeChangedNotifyProc)(AIControlBarRef bar);

struct AIControlBarSuite {
    // A new, hidden bar of that size; minWidth and maxWidth bound the width the host gives it.
    AIErr (*Create)(SPPluginRef plugin, const AISize* size, AIControlBarUserData userData, AIControlBarRef* bar,
                    ASReal minWidth, ASReal maxWidth);
    AIErr (*Destroy)(AIControlBarRef bar);
    AIErr (*Show)(AIControlBarRef bar, ASBoolean show);
    AIErr (*IsShown)(AIControlBarRef bar, ASBoolean* shown);
    AIErr (*GetPlatformWindow)(AIControlBarRef bar, AIControlBarPlatformWindow* view);
    AIErr (*GetWidth)(AIControlBarRef bar, ASReal* width);
    AIErr (*SetWidth)(AIControlBarRef bar, ASReal width);
    AIErr (*Move)(AIControlBarRef bar, AIPoint point);
    AIErr (*GetUserData)(AIControlBarRef bar, AIControlBarUserData* userData);
    AIErr (*SetVisibilityChangedNotifyProc)(AIControlBarRef bar, AIControlBarVisibilityChangedNotifyProc proc);
    AIErr (*SetSizeChangedNotifyProc)(AIControlBarRef bar, AIControlBarSizeChangedNotifyProc proc);
};
