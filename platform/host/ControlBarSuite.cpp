// "AI Control Bar Suite": argument checks over the control bars of HostPanels.
#include "platform/host/HostPanels.h"
#include "platform/host/SuiteCatalogue.h"

namespace host {

namespace {

using namespace panels_model;

const AIErr kBad = kSPBadParameterError;

AIErr create(SPPluginRef plugin, const AISize* size, AIControlBarUserData userData, AIControlBarRef* bar,
             ASReal minWidth, ASReal maxWidth)
{
    // The out is cleared before the other checks, so the caller sees null after every error except
    // a missing out.
    if (!bar)
        return kBad;
    *bar = nullptr;
    // Negative sizes are rejected; minWidth and maxWidth are passed on unchecked here.
    if (!plugin || !size || size->width < 0 || size->height < 0)
        return kBad;
    *bar = newControlBar(plugin, *size, userData, minWidth, maxWidth);
    return kNoErr;
}

AIErr destroy(AIControlBarRef bar)
{
    // isControlBar rejects handles that HostPanels does not know; every call after create begins
    // with it.
    if (!isControlBar(bar))
        return kBad;
    destroyControlBar(bar);
    return kNoErr;
}

AIErr show(AIControlBarRef bar, ASBoolean shown)
{
    if (!isControlBar(bar))
        return kBad;
    // Any nonzero ASBoolean counts as shown.
    setControlBarShown(bar, shown != 0);
    return kNoErr;
}

AIErr isShown(AIControlBarRef bar, ASBoolean* shown)
{
    if (!isControlBar(bar) || !shown)
        return kBad;
    *shown = bar->shown ? 1 : 0;
    return kNoErr;
}

AIErr platformWindow(AIControlBarRef bar, AIControlBarPlatformWindow* view)
{
    // Cleared before the handle check, as in create, so a bad handle also leaves null.
    if (!view)
        return kBad;
    *view = nullptr;
    if (!isControlBar(bar))
        return kBad;
    *view = bar->view;
    return kNoErr;
}

AIErr width(AIControlBarRef bar, ASReal* w)
{
    if (!isControlBar(bar) || !w)
        return kBad;
    *w = bar->size.width;
    return kNoErr;
}

AIErr setWidth(AIControlBarRef bar, ASReal w)
{
    // The test is written as not at least 0, so a NaN width is rejected along with negative ones.
    if (!isControlBar(bar) || !(w >= 0))
        return kBad;
    setControlBarWidth(bar, w);
    return kNoErr;
}

AIErr move(AIControlBarRef bar, AIPoint point)
{
    if (!isControlBar(bar))
        return kBad;
    moveControlBar(bar, point);
    return kNoErr;
}

AIErr userData(AIControlBarRef bar, AIControlBarUserData* data)
{
    if (!isControlBar(bar) || !data)
        return kBad;
    *data = bar->userData;
    return kNoErr;
}

AIErr setVisibilityProc(AIControlBarRef bar, AIControlBarVisibilityChangedNotifyProc proc)
{
    if (!isControlBar(bar))
        return kBad;
    // A null proc is stored as given, replacing the earlier one.
    bar->visibilityChanged = proc;
    return kNoErr;
}

AIErr setSizeProc(AIControlBarRef bar, AIControlBarSizeChangedNotifyProc proc)
{
    if (!isControlBar(bar))
        return kBad;
    bar->sizeChanged = proc;
    return kNoErr;
}

}  // namespace

void installControlBarSuite()
{
    AIControlBarSuite& s = suiteTable<AIControlBarSuite>();
    // Create and the other slots of the suite table point at the functions above.
    s.Create = create;
    s.Destroy = destroy;
    s.Show = show;
    s.IsShown = isShown;
    s.GetPlatformWindow = platformWindow;
    s.GetWidth = width;
    s.SetWidth = setWidth;
    s.Move = move;
    s.GetUserData = userData;
    s.SetVisibilityChangedNotifyProc = setVisibilityProc;
    s.SetSizeChangedNotifyProc = setSizeProc;
}

}  // namespace host
