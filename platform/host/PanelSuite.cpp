// "AI Panel Suite": argument checks over the panel model of HostPanels.
#include "platform/host/HostDocument.h"
#include "platform/host/HostPanels.h"
#include "platform/host/SuiteCatalogue.h"

namespace host {

namespace {

using namespace panels_model;

const AIErr kBad = kSPBadParameterError;

AIErr create(SPPluginRef plugin, AIUnicodeStringRef id, AIUnicodeStringRef title, ASInt32 stateCount,
             const AISize* size, ASBoolean isResizable, AIPanelFlyoutMenuRef flyout, AIPanelUserData userData,
             AIPanelRef* panel)
{
    // *panel is nulled first, so every refusal below leaves it null.
    if (!panel)
        return kBad;
    *panel = nullptr;
    std::string identifier, text;
    // Both id and title must read as host strings; a null plugin or size is refused.
    if (!plugin || !size || !readHostString(id, identifier) || !readHostString(title, text))
        return kBad;
    // Negative sizes are refused. A flyout, when given, must be a live menu of the flyout suite,
    // and null means no flyout.
    if (size->width < 0 || size->height < 0 || (flyout && !isFlyoutMenu(flyout)))
        return kBad;
    *panel = newPanel(plugin, identifier, text, stateCount, *size, isResizable != 0, flyout, userData);
    return kNoErr;
}

AIErr destroy(AIPanelRef panel)
{
    if (!isPanel(panel))
        return kBad;
    destroyPanel(panel);
    return kNoErr;
}

AIErr platformWindow(AIPanelRef panel, AIPanelPlatformWindow* view)
{
    if (!view)
        return kBad;
    *view = nullptr;
    if (!isPanel(panel))
        return kBad;
    *view = panel->view;
    return kNoErr;
}

AIErr show(AIPanelRef panel, ASBoolean shown)
{
    if (!isPanel(panel))
        return kBad;
    // The request is counted before it is applied, so showing an already shown panel still adds to
    // showRequests.
    ++(shown ? panel->showRequests : panel->hideRequests);
    setPanelShown(panel, shown != 0);
    return kNoErr;
}

AIErr isShown(AIPanelRef panel, ASBoolean* shown)
{
    if (!isPanel(panel) || !shown)
        return kBad;
    *shown = panel->shown ? 1 : 0;
    return kNoErr;
}

AIErr userData(AIPanelRef panel, AIPanelUserData* data)
{
    if (!isPanel(panel) || !data)
        return kBad;
    *data = panel->userData;
    return kNoErr;
}

AIErr setTitle(AIPanelRef panel, AIUnicodeStringRef title)
{
    std::string text;
    // An unreadable title leaves the old one in place.
    if (!isPanel(panel) || !readHostString(title, text))
        return kBad;
    panel->title = text;
    return kNoErr;
}

AIErr getTitle(AIPanelRef panel, AIUnicodeStringRef* title)
{
    if (!title)
        return kBad;
    *title = nullptr;
    // The output is nulled before the panel check, so a bad panel leaves it null.
    if (!isPanel(panel))
        return kBad;
    return makeHostString(panel->title, title);
}

AIErr setIcons(AIPanelRef panel, ASInt32 light, ASInt32 dark)
{
    if (!isPanel(panel))
        return kBad;
    panel->lightIcon = light;
    panel->darkIcon = dark;
    return kNoErr;
}

AIErr getSize(AIPanelRef panel, AISize* size)
{
    if (!isPanel(panel) || !size)
        return kBad;
    *size = panel->size;
    return kNoErr;
}

AIErr setPreferredSize(AIPanelRef panel, const AISize* size)
{
    if (!isPanel(panel) || !size)
        return kBad;
    // The preferred and maximum sizes are only recorded, with no sign check and no change to the
    // current size; only setSize checks the sign and goes through setPanelSize.
    panel->sizeGiven = *size;
    return kNoErr;
}

AIErr setMaximumSize(AIPanelRef panel, const AISize* size)
{
    if (!isPanel(panel) || !size)
        return kBad;
    panel->maximumSize = *size;
    return kNoErr;
}

AIErr setSize(AIPanelRef panel, const AISize* size)
{
    if (!isPanel(panel) || !size || size->width < 0 || size->height < 0)
        return kBad;
    // Width and height of zero pass; only negative values are refused.
    setPanelSize(panel, *size);
    return kNoErr;
}

AIErr setFlyout(AIPanelRef panel, AIPanelFlyoutMenuRef flyout)
{
    if (!isPanel(panel) || (flyout && !isFlyoutMenu(flyout)))
        return kBad;
    // A null flyout detaches any menu from the panel.
    panel->flyout = flyout;
    return kNoErr;
}

AIErr move(AIPanelRef panel, AIPoint point)
{
    if (!isPanel(panel))
        return kBad;
    movePanel(panel, point);
    return kNoErr;
}

AIErr setShowingProc(AIPanelRef panel, AIPanelFlyoutMenuPreVisibilityProc proc)
{
    if (!isPanel(panel))
        return kBad;
    // The callback is only stored here; a null proc clears it.
    panel->flyoutShowing = proc;
    return kNoErr;
}

AIErr setChosenProc(AIPanelRef panel, AIPanelFlyoutMenuProc proc)
{
    if (!isPanel(panel))
        return kBad;
    panel->flyoutChosen = proc;
    return kNoErr;
}

AIErr setVisibilityProc(AIPanelRef panel, AIPanelVisibilityChangedNotifyProc proc)
{
    if (!isPanel(panel))
        return kBad;
    panel->visibilityChanged = proc;
    return kNoErr;
}

AIErr setSizeProc(AIPanelRef panel, AIPanelSizeChangedNotifyProc proc)
{
    if (!isPanel(panel))
        return kBad;
    panel->sizeChanged = proc;
    return kNoErr;
}

}  // namespace

void installPanelSuite()
{
    reset();
    AIPanelSuite& s = suiteTable<AIPanelSuite>();
    s.Create = create;
    s.Destroy = destroy;
    s.GetPlatformWindow = platformWindow;
    s.Show = show;
    s.IsShown = isShown;
    s.GetUserData = userData;
    s.SetTitle = setTitle;
    s.GetTitle = getTitle;
    s.SetIconResourceID = setIcons;
    s.GetSize = getSize;
    s.SetPreferredSize = setPreferredSize;
    s.SetMaximumSize = setMaximumSize;
    s.SetSize = setSize;
    s.SetFlyoutMenu = setFlyout;
    s.Move = move;
    s.SetFlyoutMenuPreVisibilityProc = setShowingProc;
    s.SetFlyoutMenuProc = setChosenProc;
    s.SetVisibilityChangedNotifyProc = setVisibilityProc;
    s.SetSizeChangedNotifyProc = setSizeProc;
}

}  // namespace host
