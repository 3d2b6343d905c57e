// The user's actions on panels, flyout menus and control bars (see HostEvents.md).
#include <algorithm>

#include "platform/host/Host.h"
#include "platform/host/HostPanels.h"

namespace host {

using namespace panels_model;

// Returns false only for a handle that is not a live panel. Showing a panel that is already shown
// still returns true, and setPanelShown then does nothing.
bool Host::showPanel(AIPanelRef panel)
{
    if (!isPanel(panel))
        return false;
    setPanelShown(panel, true);
    return true;
}

bool Host::hidePanel(AIPanelRef panel)
{
    if (!isPanel(panel))
        return false;
    setPanelShown(panel, false);
    return true;
}

bool Host::resizePanel(AIPanelRef panel, AISize size)
{
    if (!isPanel(panel) || !panel->resizable)
        return false;
    // Clamps each side to between 0 and maximumSize, which newPanel sets to the creation size.
    // With a maximum of 200×100, a request of 300×-5 becomes 200×0.
    size.width = std::max(0.0f, std::min(size.width, panel->maximumSize.width));
    size.height = std::max(0.0f, std::min(size.height, panel->maximumSize.height));
    setPanelSize(panel, size);
    return true;
}

bool Host::openFlyoutMenu(AIPanelRef panel)
{
    if (!isPanel(panel) || !panel->flyout)
        return false;
    // Opening only runs the plug-in's pre-visibility proc, if one is set, and succeeds even
    // without one.
    if (panel->flyoutShowing)
        panel->flyoutShowing(panel);
    return true;
}

bool Host::chooseFlyoutItem(AIPanelRef panel, ASUInt32 itemID)
{
    if (!isPanel(panel) || !panel->flyout)
        return false;
    _opaque_AIPanelFlyoutMenu::Item* item = flyoutItem(panel->flyout, itemID);
    // Separators and disabled items cannot be chosen; the proc is told the item's id.
    if (!item || item->separator || !item->enabled)
        return false;
    if (panel->flyoutChosen)
        panel->flyoutChosen(panel, itemID);
    return true;
}

std::vector<FlyoutMenuItem> Host::flyoutItems(AIPanelRef panel) const
{
    std::vector<FlyoutMenuItem> out;
    if (!isPanel(panel) || !panel->flyout)
        return out;
    for (auto const& i : panel->flyout->items)
        out.push_back(FlyoutMenuItem{i.id, i.text, i.separator, i.enabled, i.mark == kAIPanelFlyoutMenuItemMark_CHECK});
    return out;
}

bool Host::showControlBar(AIControlBarRef bar)
{
    if (!isControlBar(bar))
        return false;
    setControlBarShown(bar, true);
    return true;
}

bool Host::hideControlBar(AIControlBarRef bar)
{
    if (!isControlBar(bar))
        return false;
    setControlBarShown(bar, false);
    return true;
}

bool Host::resizeControlBar(AIControlBarRef bar, ASReal width)
{
    // The negated test also refuses NaN; minWidth and maxWidth are not applied here.
    if (!isControlBar(bar) || !(width >= 0))
        return false;
    setControlBarWidth(bar, width);
    return true;
}

}  // namespace host
