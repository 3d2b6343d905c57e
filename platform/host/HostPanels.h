#pragma once
// The host's panels, their flyout menus and the plug-ins' strips in the control bar, behind "AI
// Panel Suite", "AI Panel Flyout Menu Suite" and "AI Control Bar Suite". The user's actions on
// them are host::Host's (showPanel, chooseFlyoutItem...); what each sends is in HostEvents.md.
//
// A panel's view is the content view of a window of the host's, placed at the panel's position;
// a bar's view lies inside a host window 28 points wider than the bar. Records go when the
// plug-in destroys them; a stale handle is looked up, never followed, and answers an error.
#include <string>
#include <vector>

#include "platform/sdk/AIControlBarSuite.h"
#include "platform/sdk/AIPanelFlyoutMenuSuite.h"
#include "platform/sdk/AIPanelSuite.h"

class NSView;
class NSWindow;

struct _opaque_AIPanelFlyoutMenu {
    struct Item {
        ASUInt32 id;
        std::string text;
        bool separator;
        bool enabled;
        AIPanelFlyoutMenuItemMark mark;
    };
    std::vector<Item> items;
};

struct _opaque_AIPanel {
    SPPluginRef plugin;
    std::string identifier;
    std::string title;
    ASInt32 lightIcon;
    ASInt32 darkIcon;
    ASInt32 stateCount;
    AISize sizeGiven;      // at creation, and as the plug-in states it later (SetPreferredSize)
    AISize size;           // current
    AISize maximumSize;
    bool resizable;
    AIPoint position;
    bool shown;
    AIPanelUserData userData;
    AIPanelFlyoutMenuRef flyout;
    AIPanelFlyoutMenuPreVisibilityProc flyoutShowing;
    AIPanelFlyoutMenuProc flyoutChosen;
    AIPanelVisibilityChangedNotifyProc visibilityChanged;
    AIPanelSizeChangedNotifyProc sizeChanged;
    NSWindow* window;      // retained
    NSView* view;          // the window's content view
    int showRequests;      // Show(true) calls by the plug-in
    int hideRequests;      // Show(false) calls by the plug-in
};

struct _opaque_AIControlBar {
    SPPluginRef plugin;
    AISize size;           // the bar's own: width and height of its view
    ASReal minWidth;
    ASReal maxWidth;
    AIPoint position;
    bool shown;
    AIControlBarUserData userData;
    AIControlBarVisibilityChangedNotifyProc visibilityChanged;
    AIControlBarSizeChangedNotifyProc sizeChanged;
    NSWindow* window;      // retained; its frame is the bar's width + 28 wide
    NSView* view;          // inside the window's content view
};

namespace host {

void installPanelSuite();
void installPanelFlyoutMenuSuite();
void installControlBarSuite();

// Live records, in the order they were made.
std::vector<AIPanelRef> panels();
std::vector<AIPanelFlyoutMenuRef> flyoutMenus();
std::vector<AIControlBarRef> controlBars();
bool isPanel(AIPanelRef panel);
bool isFlyoutMenu(AIPanelFlyoutMenuRef menu);
bool isControlBar(AIControlBarRef bar);
// The live panel of that title, or null.
AIPanelRef panelTitled(const std::string& title);

// One item of a flyout menu as the user sees it.
struct FlyoutMenuItem {
    ASUInt32 id;
    std::string text;
    bool separator;
    bool enabled;
    bool marked;
    bool operator==(FlyoutMenuItem const& o) const
    {
        return id == o.id && text == o.text && separator == o.separator && enabled == o.enabled && marked == o.marked;
    }
};

namespace panels_model {
// The model the three suites and the host's user actions share.
AIPanelRef newPanel(SPPluginRef plugin, const std::string& identifier, const std::string& title, ASInt32 stateCount,
                    AISize size, bool resizable, AIPanelFlyoutMenuRef flyout, AIPanelUserData userData);
void destroyPanel(AIPanelRef panel);
// Orders the window in or out; the visibility notifier hears of a change only.
void setPanelShown(AIPanelRef panel, bool shown);
// Window and view take the size, then the size notifier runs.
void setPanelSize(AIPanelRef panel, AISize size);
void movePanel(AIPanelRef panel, AIPoint point);

AIPanelFlyoutMenuRef newFlyoutMenu();
void destroyFlyoutMenu(AIPanelFlyoutMenuRef menu);
_opaque_AIPanelFlyoutMenu::Item* flyoutItem(AIPanelFlyoutMenuRef menu, ASUInt32 id);

AIControlBarRef newControlBar(SPPluginRef plugin, AISize size, AIControlBarUserData userData, ASReal minWidth,
                              ASReal maxWidth);
void destroyControlBar(AIControlBarRef bar);
void setControlBarShown(AIControlBarRef bar, bool shown);
void setControlBarWidth(AIControlBarRef bar, ASReal width);
void moveControlBar(AIControlBarRef bar, AIPoint point);
// Drops every record left from an earlier host (their windows go too).
void reset();
}  // namespace panels_model

}  // namespace host
