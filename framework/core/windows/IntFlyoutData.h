#pragma once
// The shared record of a flyout's handles, kept in the entries data of its pop-up menu's widget
// container, and what the flyout and the panel ask each other about the menu they share.
// Included by .cpp files only.
#include <map>
#include <string>

#include "framework/core/controls/PublicEntryList.h"

namespace nuv {
namespace plugin {
class Panel;
class PopupMenu;
class Widget;
}  // namespace plugin
namespace core {

class Panel;

class __IntFlyoutData {
public:
    __IntFlyoutData() : panel(nullptr), panelID(0) {}
    virtual ~__IntFlyoutData() { pendingChecks.clear(); }

    // The handle the flyout was attached through. It is only handed out while it lives; the
    // panel itself is always reached through panelID in the window registry.
    Panel* panel;
    unsigned int panelID;  // 0 until attached
    __PublicEntryList entryList;
    std::map<std::string, bool> pendingChecks;

private:
    __IntFlyoutData(__IntFlyoutData const&);
    __IntFlyoutData& operator=(__IntFlyoutData const&);
};

// The implementation of the live panel window with that id; null when it has gone.
nuv::plugin::Panel* __panelOfWindow(unsigned int windowID);
// Whether some public panel handle lives at that address.
bool __isLivePanelHandle(Panel const* handle);
// Whether flyout handles still hold the menu (its widget container names it): then it is theirs
// to delete, and a panel letting go of it only forgets it.
bool __flyoutMenuHeldByHandles(nuv::plugin::Widget* menu);
// Whether a live panel other than except holds the menu as its flyout menu.
bool __flyoutMenuHeldByPanels(nuv::plugin::PopupMenu* menu, nuv::plugin::Panel* except);

}  // namespace core
}  // namespace nuv
