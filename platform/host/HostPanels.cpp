/*
 * Keeps the host's panel, flyout-menu and control-bar records in three process-wide lists that own
 * them, and hands out raw pointers to the records as handles. The setters and flyoutItem check a
 * handle against its list before using it, so a handle to a destroyed record is refused rather
 * than followed. Creating a panel or a bar also makes a host window with a view inside it;
 * destroying a record, or reset, closes and releases that window before the record is freed. Show,
 * size and move calls update the record first, then the window and view, then run the plug-in's
 * callback if one is set.
 */
#include "platform/host/HostPanels.h"

#include <algorithm>
#include <memory>

#include "platform/appkit/NSView.h"
#include "platform/appkit/NSWindow.h"

namespace host {

namespace {

// The bar's window is this many points wider than the bar, and the view sits half of it in from
// the left. A bar 200 wide gets a window 228 wide with its view at x = 14.
const CGFloat kBarMargin = 28;

std::vector<std::unique_ptr<_opaque_AIPanel>>& panelRecords()
{
    // Allocated on first use and never deleted, so no destructor runs for these lists at exit.
    static auto* records = new std::vector<std::unique_ptr<_opaque_AIPanel>>;
    return *records;
}

std::vector<std::unique_ptr<_opaque_AIPanelFlyoutMenu>>& menuRecords()
{
    static auto* records = new std::vector<std::unique_ptr<_opaque_AIPanelFlyoutMenu>>;
    return *records;
}

std::vector<std::unique_ptr<_opaque_AIControlBar>>& barRecords()
{
    static auto* records = new std::vector<std::unique_ptr<_opaque_AIControlBar>>;
    return *records;
}

// A snapshot of the handles in creation order. A record destroyed afterwards leaves a stale
// pointer in a vector already returned, so check it with isPanel and the like before using it.
template <typename T>
std::vector<T*> live(std::vector<std::unique_ptr<T>> const& records)
{
    std::vector<T*> out;
    for (auto const& r : records)
        out.push_back(r.get());
    return out;
}

// Compares addresses only and never dereferences the record, so a stale handle can be passed
// without being followed; null gives false.
template <typename T>
bool contains(std::vector<std::unique_ptr<T>> const& records, T const* record)
{
    if (!record)
        return false;
    for (auto const& r : records)
        if (r.get() == record)
            return true;
    return false;
}

// Takes the record out of the list; the caller lets the answer go.
template <typename T>
std::unique_ptr<T> takeOut(std::vector<std::unique_ptr<T>>& records, T const* record)
{
    for (auto it = records.begin(); it != records.end(); ++it) {
        if (it->get() != record)
            continue;
        std::unique_ptr<T> taken = std::move(*it);
        records.erase(it);
        return taken;
    }
    // No match, including a second destroy of the same handle: nothing is taken, and the caller
    // does nothing.
    return nullptr;
}

// Closes and releases the window, then nulls the pointer so a repeated drop does nothing. The
// windows are made not to release themselves on close, so this release is the one that balances
// their allocation.
void dropWindow(NSWindow*& window)
{
    if (!window)
        return;
    window->close();
    window->release();
    window = nullptr;
}

}  // namespace

std::vector<AIPanelRef> panels() { return live(panelRecords()); }
std::vector<AIPanelFlyoutMenuRef> flyoutMenus() { return live(menuRecords()); }
std::vector<AIControlBarRef> controlBars() { return live(barRecords()); }
bool isPanel(AIPanelRef panel) { return contains(panelRecords(), panel); }
bool isFlyoutMenu(AIPanelFlyoutMenuRef menu) { return contains(menuRecords(), menu); }
bool isControlBar(AIControlBarRef bar) { return contains(barRecords(), bar); }

// Exact title match; if titles repeat, the earliest record wins.
AIPanelRef panelTitled(const std::string& title)
{
    for (auto const& r : panelRecords())
        if (r->title == title)
            return r.get();
    return nullptr;
}

namespace panels_model {

AIPanelRef newPanel(SPPluginRef plugin, const std::string& identifier, const std::string& title, ASInt32 stateCount,
                    AISize size, bool resizable, AIPanelFlyoutMenuRef flyout, AIPanelUserData userData)
{
    // The parentheses value-initialize the record, so the fields not set below (shown, the icons,
    // the callbacks, the request counts) start as zero or null, and a new panel is hidden.
    std::unique_ptr<_opaque_AIPanel> p(new _opaque_AIPanel());
    p->plugin = plugin;
    p->identifier = identifier;
    p->title = title;
    p->stateCount = stateCount;
    p->sizeGiven = size;
    p->size = size;
    // The maximum starts at the creation size, so resizePanel cannot grow a panel past that size
    // unless something changes maximumSize.
    p->maximumSize = size;
    p->resizable = resizable;
    p->position = AIPoint{0, 0};
    p->userData = userData;
    p->flyout = flyout;
    // One-shot: a hidden panel has no window device, so its views cannot draw.
    p->window = alloc<NSWindow>()->initWithContentRect_styleMask_backing_defer(
        NSMakeRect(0, 0, size.width, size.height), NSWindowStyleMaskTitled, NSBackingStoreBuffered, true);
    p->window->setOneShot(true);
    // Without this, close would free the window and dropWindow's release would be one too many.
    p->window->setReleasedWhenClosed(false);
    p->view = alloc<NSView>()->initWithFrame(NSMakeRect(0, 0, size.width, size.height));
    p->window->setContentView(p->view);
    // The window now holds the view as its content view, so this release leaves the window as its
    // only owner.
    p->view->release();
    panelRecords().push_back(std::move(p));
    return panelRecords().back().get();
}

void destroyPanel(AIPanelRef panel)
{
    std::unique_ptr<_opaque_AIPanel> gone = takeOut(panelRecords(), panel);
    // The window is dropped first; the record, and with it the window pointer, is freed when gone
    // goes out of scope.
    if (gone)
        dropWindow(gone->window);
}

void setPanelShown(AIPanelRef panel, bool shown)
{
    // With no change, the window is not reordered and the callback does not run; the callback gets
    // 1 for shown and 0 for hidden.
    if (!isPanel(panel) || panel->shown == shown)
        return;
    panel->shown = shown;
    if (shown)
        panel->window->orderFront(nullptr);
    else
        panel->window->orderOut(nullptr);
    if (panel->visibilityChanged)
        panel->visibilityChanged(panel, shown ? 1 : 0);
}

void setPanelSize(AIPanelRef panel, AISize size)
{
    if (!isPanel(panel))
        return;
    // No clamping or comparison happens here: resizePanel clamps, and the callback runs even when
    // the size is the same.
    panel->size = size;
    panel->window->setContentSize(NSMakeSize(size.width, size.height));
    panel->view->setFrameSize(NSMakeSize(size.width, size.height));
    if (panel->sizeChanged)
        panel->sizeChanged(panel);
}

void movePanel(AIPanelRef panel, AIPoint point)
{
    if (!isPanel(panel))
        return;
    panel->position = point;
    panel->window->setFrameOrigin(NSMakePoint(point.h, point.v));
}

AIPanelFlyoutMenuRef newFlyoutMenu()
{
    menuRecords().emplace_back(new _opaque_AIPanelFlyoutMenu());
    return menuRecords().back().get();
}

void destroyFlyoutMenu(AIPanelFlyoutMenuRef menu)
{
    // An unknown menu leaves every panel as it was.
    if (!takeOut(menuRecords(), menu))
        return;
    // A panel that still shows it shows none from now on.
    for (auto const& p : panelRecords())
        if (p->flyout == menu)
            p->flyout = nullptr;
}

_opaque_AIPanelFlyoutMenu::Item* flyoutItem(AIPanelFlyoutMenuRef menu, ASUInt32 id)
{
    // The menu is checked before its items are read. The returned pointer points into items, so it
    // becomes invalid once items grows or the menu is destroyed.
    if (!isFlyoutMenu(menu))
        return nullptr;
    for (auto& item : menu->items)
        if (item.id == id)
            return &item;
    return nullptr;
}

AIControlBarRef newControlBar(SPPluginRef plugin, AISize size, AIControlBarUserData userData, ASReal minWidth,
                              ASReal maxWidth)
{
    // Value-initialized like a panel, so a new bar is hidden and has no callbacks; minWidth and
    // maxWidth are stored but not enforced in this file.
    std::unique_ptr<_opaque_AIControlBar> b(new _opaque_AIControlBar());
    b->plugin = plugin;
    b->size = size;
    b->minWidth = minWidth;
    b->maxWidth = maxWidth;
    b->position = AIPoint{0, 0};
    b->userData = userData;
    b->window = alloc<NSWindow>()->initWithContentRect_styleMask_backing_defer(
        NSMakeRect(0, 0, size.width + kBarMargin, size.height), NSWindowStyleMaskBorderless, NSBackingStoreBuffered,
        false);
    b->window->setReleasedWhenClosed(false);
    b->view = alloc<NSView>()->initWithFrame(NSMakeRect(kBarMargin / 2, 0, size.width, size.height));
    // The view is added inside the window's own content view, offset by half the margin, rather
    // than replacing it.
    b->window->contentView()->addSubview(b->view);
    b->view->release();
    barRecords().push_back(std::move(b));
    return barRecords().back().get();
}

void destroyControlBar(AIControlBarRef bar)
{
    std::unique_ptr<_opaque_AIControlBar> gone = takeOut(barRecords(), bar);
    if (gone)
        dropWindow(gone->window);
}

void setControlBarShown(AIControlBarRef bar, bool shown)
{
    if (!isControlBar(bar) || bar->shown == shown)
        return;
    bar->shown = shown;
    if (shown)
        bar->window->orderFront(nullptr);
    else
        bar->window->orderOut(nullptr);
    if (bar->visibilityChanged)
        bar->visibilityChanged(bar, shown ? 1 : 0);
}

void setControlBarWidth(AIControlBarRef bar, ASReal width)
{
    if (!isControlBar(bar))
        return;
    // Only the width changes. The window keeps its origin and becomes width plus the margin wide,
    // so a width of 150 gives a 178-wide window.
    bar->size.width = width;
    NSRect f = bar->window->frame();
    f.size.width = width + kBarMargin;
    bar->window->setFrame_display(f, true);
    bar->view->setFrameSize(NSMakeSize(width, bar->size.height));
    if (bar->sizeChanged)
        bar->sizeChanged(bar);
}

void moveControlBar(AIControlBarRef bar, AIPoint point)
{
    if (!isControlBar(bar))
        return;
    bar->position = point;
    bar->window->setFrameOrigin(NSMakePoint(point.h, point.v));
}

// Windows are dropped before their lists are cleared; flyout menus have no windows. No plug-in
// callback runs.
void reset()
{
    for (auto& p : panelRecords())
        dropWindow(p->window);
    panelRecords().clear();
    menuRecords().clear();
    for (auto& b : barRecords())
        dropWindow(b->window);
    barRecords().clear();
}

}  // namespace panels_model

}  // namespace host
