#pragma once
// "AI Panel Suite" as the plug-in sees it: the host's palette windows. The framework reaches its
// functions by their place in the suite, so unused places are kept and each place is pinned.
#include <cstddef>

#include "platform/sdk/AITypes.h"
#include "platform/sdk/AIUnicodeStringSuite.h"
#include "platform/sdk/SPTypes.h"

#define kAIPanelSuite "AI Panel Suite"
#define kAIPanelSuiteVersion 1001

class NSView;

struct _opaque_AIPanel;
typedef _opaque_AIPanel* AIPanelRef;
struct _opaque_AIPanelFlyoutMenu;
typedef _opaque_AIPanelFlyoutMenu* AIPanelFlyoutMenuRef;
typedef void* AIPanelUserData;
// The panel's content view; it lies in a window of the host's.
typedef NSView* AIPanelPlatformWindow;

// Called by the host on its main thread.
typedef void (*AIPanelFlyoutMenuPreVisibilityProc)(AIPanelRef panel);
typedef void (*AIPanelFlyoutMenuProc)(AIPanelRef panel, ASUInt32 itemID);
typedef void (*AIPanelVisibilityChangedNotifyProc)(AIPanelRef panel, ASBoolean isVisible);
typedef void (*AIPanelSizeChangedNotifyProc)(AIPanelRef panel);

struct AIPanelSuite {
    // A new, hidden panel: identifier and title are host strings the caller keeps; stateCount is
    // the number of size states; the user data comes back with GetUserData.
    AIErr (*Create)(SPPluginRef plugin, AIUnicodeStringRef id, AIUnicodeStringRef title, ASInt32 stateCount,
                    const AISize* size, ASBoolean isResizable, AIPanelFlyoutMenuRef flyout,
                    AIPanelUserData userData, AIPanelRef* panel);                                      // 1
    AIErr (*Destroy)(AIPanelRef panel);                                                                // 2
    AIErr (*GetPlatformWindow)(AIPanelRef panel, AIPanelPlatformWindow* view);                         // 3
    AIErr (*Show)(AIPanelRef panel, ASBoolean show);                                                   // 4
    AIErr (*IsShown)(AIPanelRef panel, ASBoolean* shown);                                              // 5
    AIErr (*GetUserData)(AIPanelRef panel, AIPanelUserData* userData);                                 // 6
    void (*reserved7)();
    AIErr (*SetTitle)(AIPanelRef panel, AIUnicodeStringRef title);                                     // 8
    // A new host string the caller destroys.
    AIErr (*GetTitle)(AIPanelRef panel, AIUnicodeStringRef* title);                                    // 9
    void (*reserved10)();
    // The tab icon's resource ids for the light and the dark theme.
    AIErr (*SetIconResourceID)(AIPanelRef panel, ASInt32 lightID, ASInt32 darkID);                     // 11
    AIErr (*GetSize)(AIPanelRef panel, AISize* size);                                                  // 12
    // The size the panel was made for; the host keeps it for its layouts.
    AIErr (*SetPreferredSize)(AIPanelRef panel, const AISize* size);                                   // 13
    void (*reserved14)();
    AIErr (*SetMaximumSize)(AIPanelRef panel, const AISize* size);                                     // 15
    void (*reserved16)();
    void (*reserved17)();
    void (*reserved18)();
    AIErr (*SetSize)(AIPanelRef panel, const AISize* size);                                            // 19
    void (*reserved20)();
    void (*reserved21)();
    void (*reserved22)();
    void (*reserved23)();
    void (*reserved24)();
    void (*reserved25)();
    void (*reserved26)();
    void (*reserved27)();
    // Null detaches the menu; the panel never owns it.
    AIErr (*SetFlyoutMenu)(AIPanelRef panel, AIPanelFlyoutMenuRef flyout);                             // 28
    void (*reserved29)();
    void (*reserved30)();
    void (*reserved31)();
    AIErr (*Move)(AIPanelRef panel, AIPoint point);                                                    // 32
    AIErr (*SetFlyoutMenuPreVisibilityProc)(AIPanelRef panel, AIPanelFlyoutMenuPreVisibilityProc proc); // 33
    AIErr (*SetFlyoutMenuProc)(AIPanelRef panel, AIPanelFlyoutMenuProc proc);                          // 34
    AIErr (*SetVisibilityChangedNotifyProc)(AIPanelRef panel, AIPanelVisibilityChangedNotifyProc proc); // 35
    AIErr (*SetSizeChangedNotifyProc)(AIPanelRef panel, AIPanelSizeChangedNotifyProc proc);            // 36
};

#define NUV_PANEL_SLOT(field, place) \
    static_assert(offsetof(AIPanelSuite, field) == ((place)-1) * sizeof(void*), "AIPanelSuite place of " #field)
NUV_PANEL_SLOT(Create, 1);
NUV_PANEL_SLOT(Destroy, 2);
NUV_PANEL_SLOT(GetPlatformWindow, 3);
NUV_PANEL_SLOT(Show, 4);
NUV_PANEL_SLOT(IsShown, 5);
NUV_PANEL_SLOT(GetUserData, 6);
NUV_PANEL_SLOT(SetTitle, 8);
NUV_PANEL_SLOT(GetTitle, 9);
NUV_PANEL_SLOT(SetIconResourceID, 11);
NUV_PANEL_SLOT(GetSize, 12);
NUV_PANEL_SLOT(SetPreferredSize, 13);
NUV_PANEL_SLOT(SetMaximumSize, 15);
NUV_PANEL_SLOT(SetSize, 19);
NUV_PANEL_SLOT(SetFlyoutMenu, 28);
NUV_PANEL_SLOT(Move, 32);
NUV_PANEL_SLOT(SetFlyoutMenuPreVisibilityProc, 33);
NUV_PANEL_SLOT(SetFlyoutMenuProc, 34);
NUV_PANEL_SLOT(SetVisibilityChangedNotifyProc, 35);
NUV_PANEL_SLOT(SetSizeChangedNotifyProc, 36);
#undef NUV_PANEL_SLOT
