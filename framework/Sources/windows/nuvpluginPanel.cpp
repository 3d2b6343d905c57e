/*
 * Wraps a host panel made through AIPanelSuite. The constructor creates the panel with this as
 * user data, registers the static notifiers, places a content view in the host's platform view
 * wrapped in a Window, and cascades the panel's position. The host calls the notifiers, which find
 * the Panel again through __fromHost and run its callbacks through its liveness. A PopupMenu can
 * serve as the flyout, mirrored into a host flyout menu whose item IDs are position + 1;
 * _flyoutItemEntries records which entry each item was built from. Panels are in two registries:
 * __panels serves brightness and the notifier lookup, livePanels is exposed through __livePanels.
 */
#include "framework/Sources/windows/nuvpluginPanel.h"

#include <map>

#include "framework/Sources/controls/nuvpluginPopupMenu.h"
#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/lists/nuvpluginBaseEntryData.h"
#include "framework/Sources/paint/nuvpluginHostString.h"
#include "framework/Sources/windows/nuvpluginBorderlessPanel.h"
#include "framework/Sources/windows/nuvpluginWindow.h"
#include "framework/cocoa/x3b1d7e42CocoaView.h"
#include "framework/core/windows/IntFlyoutData.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/appkit/NSView.h"
#include "platform/appkit/NSWindow.h"

namespace nuv {
namespace plugin {

const double Panel::typicalWidth = 240.0;
nuv::utils::List<Panel*> Panel::__panels;
// The start point for cascading. Each new panel first moves it 30 right and down, so the first
// panel goes to 230,230 and the next to 260,260.
AIPoint Panel::__cascade = {200, 200};

namespace {

// Acquired anew on each call.
AIPanelSuite* panelSuite() { return acquireSuite<AIPanelSuite>(); }
AIPanelFlyoutMenuSuite* flyoutSuite() { return acquireSuite<AIPanelFlyoutMenuSuite>(); }

// A function-local static, built on first use.
nuv::utils::List<Panel*>& livePanels()
{
    static nuv::utils::List<Panel*> panels;
    return panels;
}

}  // namespace

Panel::Panel(std::string const& title, Size const& size, bool resizableWidth, bool resizableHeight,
             PanelImageIDs const& ids)
    : _panel(nullptr), _window(nullptr), _flyoutShowingCallback(nullptr), _flyoutSelectionCallback(nullptr),
      _flyoutMenu(nullptr), _hostFlyoutMenu(nullptr), _showCallback(nullptr), _hideCallback(nullptr),
      _resizeCallback(nullptr), _resizableWidth(resizableWidth), _resizableHeight(resizableHeight), _size(size)
{
    AIPanelSuite* s = panelSuite();
    flyoutSuite();
    acquireSuite<AIUnicodeStringSuite>();
    BasePlugin* plugin = BasePlugin::instance();
    if (s && plugin) {
        HostString name(title);
        AISize hostSize = size.toAISize();
        // `this` is the user data that __fromHost reads back. When creation fails _panel stays
        // null and every later host call is skipped.
        if (s->Create(plugin->pluginRef(), name.ref(), name.ref(), 1, &hostSize,
                      (resizableWidth || resizableHeight) ? 1 : 0, nullptr, this, &_panel) != kNoErr)
            _panel = nullptr;
    }
    if (_panel) {
        s->SetIconResourceID(_panel, ids.lightID, ids.darkID);
        AISize given = size.toAISize();
        s->SetPreferredSize(_panel, &given);
        // A resizable side may grow to 6000 wide or 3000 high; a fixed side is capped at its given
        // size.
        AISize maximum = Size(resizableWidth ? 6000 : size.width, resizableHeight ? 3000 : size.height).toAISize();
        s->SetMaximumSize(_panel, &maximum);
        s->SetVisibilityChangedNotifyProc(_panel, &Panel::__visibilityNotifier);
        s->SetSizeChangedNotifyProc(_panel, &Panel::__resizeNotifier);
        s->SetFlyoutMenuProc(_panel, &Panel::__flyoutSelectionNotifier);
        s->SetFlyoutMenuPreVisibilityProc(_panel, &Panel::__flyoutShowingNotifier);

        NSView* hostView = nullptr;
        AISize current = given;
        if (s->GetPlatformWindow(_panel, &hostView) != kNoErr)
            hostView = nullptr;
        s->GetSize(_panel, &current);
        if (hostView) {
            // Fills the host view's current size from its origin.
            NSView* content = alloc<x3b1d7e42CocoaView>()->initWithFrame(NSMakeRect(0, 0, current.width, current.height));
            hostView->addSubview(content);
            content->release();
            __cascade.h += 30;
            __cascade.v += 30;
            s->Move(_panel, __cascade);
            // No content view means no Window, and then widgetList() returns null and controls
            // cannot be added.
            _window = new Window(static_cast<x3b1d7e42CocoaView*>(content));
        }
    }
    if (_window)
        _window->setWindowType(1);
    // Registered even when creation failed.
    __panels.push_back(this);
    livePanels().push_back(this);
}

nuv::utils::List<Panel*> const& Panel::__livePanels() { return livePanels(); }

Panel::~Panel()
{
    // Pop-ups showing copies of this panel's controls must not outlive them.
    BorderlessPanel::__sourcePanelChanging(this);
    __panels.remove(this);
    livePanels().remove(this);
    // Once the plug-in object has gone nothing may be acquired again: no one would release it.
    bool acquire = BasePlugin::instance() != nullptr;
    AIPanelSuite* s = acquire ? panelSuite() : __nuvplugin_sAIPanel;
    AIPanelFlyoutMenuSuite* fs = acquire ? flyoutSuite() : __nuvplugin_sAIPanelFlyoutMenu;
    // The flyout menu is detached from the panel before the host menu is destroyed.
    if (_hostFlyoutMenu && fs) {
        if (s && _panel)
            s->SetFlyoutMenu(_panel, nullptr);
        fs->Destroy(_hostFlyoutMenu);
    }
    _hostFlyoutMenu = nullptr;
    __dropFlyoutMenu();
    delete _flyoutSelectionCallback;
    delete _flyoutShowingCallback;
    delete _showCallback;
    delete _hideCallback;
    delete _resizeCallback;
    _flyoutSelectionCallback = _flyoutShowingCallback = _showCallback = _hideCallback = _resizeCallback = nullptr;
    // Controls that outlive the panel must not keep naming its window.
    if (_window) {
        // Copied first, because removeWidget changes the list being walked.
        std::vector<Widget*> held(_window->widgetList()->begin(), _window->widgetList()->end());
        for (Widget* w : held)
            _window->removeWidget(w);
    }
    // The host panel goes only after the controls are out, and the Window last.
    if (s && _panel)
        s->Destroy(_panel);
    _panel = nullptr;
    delete _window;
    _window = nullptr;
}

void Panel::show()
{
    AIPanelSuite* s = panelSuite();
    if (s && _panel)
        s->Show(_panel, 1);
}

void Panel::hide()
{
    AIPanelSuite* s = panelSuite();
    if (!s || !_panel)
        return;
    // The first request reports to the hide callback, which may take the panel down.
    Liveness::Watch watch = __liveness().watch();
    // The second request is sent only if the panel survived the first.
    s->Show(_panel, 0);
    if (watch.alive())
        s->Show(_panel, 0);
}

bool Panel::visible() const
{
    AIPanelSuite* s = panelSuite();
    ASBoolean shown = 0;
    // False when the suite or panel is missing or IsShown fails.
    return s && _panel && s->IsShown(_panel, &shown) == kNoErr && shown;
}

void Panel::setVisible(bool visible)
{
    if (visible)
        show();
    else
        hide();
}

void Panel::toggleVisibility()
{
    if (visible())
        hide();
    else
        show();
}

nuv::utils::List<Widget*>* Panel::widgetList() const { return _window ? _window->widgetList() : nullptr; }

void Panel::addWidget(Widget* widget)
{
    // A null, a duplicate or a panel without a content view adds nothing.
    if (!widget || !_window || _window->widgetList()->contains(widget))
        return;
    _window->addWidget(widget);
}

void Panel::removeWidget(Widget* widget)
{
    if (widget && _window && _window->widgetList()->contains(widget)) {
        // Pop-ups copying this panel's controls are told before a control leaves.
        BorderlessPanel::__sourcePanelChanging(this);
        _window->removeWidget(widget);
    }
}

void Panel::update() const
{
    if (_window)
        _window->update();
}

std::string Panel::title() const
{
    AIPanelSuite* s = panelSuite();
    // Empty when the panel is missing or the title cannot be read.
    if (!s || !_panel)
        return "";
    HostString t;
    if (s->GetTitle(_panel, t.out()) != kNoErr)
        return "";
    return t.str();
}

void Panel::setTitle(std::string const& title)
{
    AIPanelSuite* s = panelSuite();
    if (!s || !_panel)
        return;
    HostString t(title);
    s->SetTitle(_panel, t.ref());
}

Rect Panel::frame() const
{
    AIPanelSuite* s = panelSuite();
    NSView* hostView = nullptr;
    if (s && _panel && s->GetPlatformWindow(_panel, &hostView) == kNoErr && hostView) {
        // The origin is the host window's frame origin; the size is the content view's, or the
        // host view's when there is none.
        NSPoint origin = hostView->window() ? hostView->window()->frame().origin : NSMakePoint(0, 0);
        NSSize size = _window && _window->platformWindow() ? _window->platformWindow()->frame().size
                                                             : hostView->frame().size;
        return Rect(origin.x, origin.y, size.width, size.height);
    }
    // Without a host view, the stored size at 0,0.
    return Rect(Point(0, 0), _size);
}

void Panel::setSize(Size const& size)
{
    // Stored even without a panel, so frame() can still report it.
    _size = size;
    AIPanelSuite* s = panelSuite();
    if (!s || !_panel)
        return;
    AISize hostSize = size.toAISize();
    s->SetSize(_panel, &hostSize);
}

void Panel::setWidth(double width)
{
    // The height comes from frame(), so a shown panel keeps its current height.
    Rect f = frame();
    setSize(Size(width, f.size.height));
}

void Panel::setHeight(double height)
{
    Rect f = frame();
    setSize(Size(f.size.width, height));
}

void Panel::setFrame(Rect const& frame)
{
    // The new size reports to the resize callback, which may take the panel down.
    Liveness::Watch watch = __liveness().watch();
    setSize(Size(frame.size.width, frame.size.height));
    AIPanelSuite* s = panelSuite();
    // The move is skipped when the resize callback took the panel down.
    if (watch.alive() && s && _panel)
        s->Move(_panel, Point(frame.origin.x, frame.origin.y).toAIPoint());
}

namespace {

void replace(nuv::utils::Callback*& held, nuv::utils::Callback* callback)
{
    // The same pointer set again is kept; null clears.
    if (callback != held)
        delete held;
    held = callback;
}

}  // namespace

void Panel::setShowCallback(nuv::utils::Callback* callback) { replace(_showCallback, callback); }
void Panel::setHideCallback(nuv::utils::Callback* callback) { replace(_hideCallback, callback); }
void Panel::setResizeCallback(nuv::utils::Callback* callback) { replace(_resizeCallback, callback); }

void Panel::setFlyoutShowingCallback(nuv::utils::Callback* callback)
{
    // Flyout callbacks are stored only while a flyout menu is set, so the menu must be set first.
    if (!_flyoutMenu) {
        // Nothing is stored; the callback handed over must not be lost.
        if (callback != _flyoutShowingCallback)
            delete callback;
        return;
    }
    replace(_flyoutShowingCallback, callback);
}

void Panel::setFlyoutSelectionCallback(nuv::utils::Callback* callback)
{
    if (!_flyoutMenu) {
        if (callback != _flyoutSelectionCallback)
            delete callback;
        return;
    }
    replace(_flyoutSelectionCallback, callback);
}

void Panel::__dropFlyoutMenu()
{
    PopupMenu* menu = _flyoutMenu;
    _flyoutMenu = nullptr;
    // While flyout handles or another panel hold the menu, the last of them deletes it.
    if (menu && !nuv::core::__flyoutMenuHeldByHandles(menu) && !nuv::core::__flyoutMenuHeldByPanels(menu, this))
        delete menu;
}

void Panel::__appendFlyoutItems()
{
    // Rebuilt from the start on every call. It stays empty when there is no menu, host menu or
    // suite.
    _flyoutItemEntries.clear();
    AIPanelFlyoutMenuSuite* fs = flyoutSuite();
    if (!_flyoutMenu || !_hostFlyoutMenu || !fs)
        return;
    EntriesWidget::EntryList* entries = _flyoutMenu->entries();
    for (std::size_t i = 0; entries && i < entries->size(); ++i) {
        BaseEntryData* e = (*entries)[i];
        // Item IDs are position + 1, and the selection notifier turns them back into positions.
        ASUInt32 id = (ASUInt32)(i + 1);
        // A null entry still takes a slot but gets no item, so positions and IDs stay aligned.
        _flyoutItemEntries.push_back(e ? e->entryID() : std::string());
        if (!e)
            continue;
        // An entry whose value is "-" becomes a separator.
        if (e->value() == "-") {
            fs->AppendSeparator(_hostFlyoutMenu, id);
            continue;
        }
        HostString text(e->value());
        fs->AppendItem(_hostFlyoutMenu, id, text.ref());
        fs->SetItemEnabled(_hostFlyoutMenu, id, e->enabled() ? 1 : 0);
    }
}

void Panel::setFlyoutMenu(PopupMenu* menu)
{
    // A different menu drops the old one first.
    if (menu != _flyoutMenu)
        __dropFlyoutMenu();
    _flyoutMenu = menu;
    AIPanelSuite* s = panelSuite();
    AIPanelFlyoutMenuSuite* fs = flyoutSuite();
    AIPanelFlyoutMenuRef previous = _hostFlyoutMenu;
    if (menu && fs) {
        AIPanelFlyoutMenuRef made = nullptr;
        // A new host menu is made on each call. If creation fails, the previous host menu stays in
        // use.
        if (fs->Create(&made) == kNoErr && made) {
            _hostFlyoutMenu = made;
            __appendFlyoutItems();
        }
    }
    if (s && _panel)
        s->SetFlyoutMenu(_panel, _hostFlyoutMenu);
    // The menu made before is no longer shown by anyone.
    if (previous && previous != _hostFlyoutMenu && fs)
        fs->Destroy(previous);
}

void Panel::updateFlyoutMenu()
{
    // Refreshes the PopupMenu, then rebuilds the host items with their check marks.
    if (!_flyoutMenu)
        return;
    _flyoutMenu->update();
    AIPanelFlyoutMenuSuite* fs = flyoutSuite();
    // Without a host menu, only the records are rebuilt.
    if (!fs || !_hostFlyoutMenu) {
        __appendFlyoutItems();
        return;
    }
    // Marks go by the entries the host's items were made from, so that added, removed or moved
    // entries neither keep stale items nor hand their marks to others.
    std::map<std::string, bool> marks;
    for (std::size_t i = 0; i < _flyoutItemEntries.size(); ++i) {
        std::string const& id = _flyoutItemEntries[i];
        if (id.empty() || marks.count(id))
            continue;
        AIPanelFlyoutMenuItemMark mark = 0;
        marks[id] = fs->GetItemMark(_hostFlyoutMenu, (ASUInt32)(i + 1), &mark) == kNoErr &&
                    mark == kAIPanelFlyoutMenuItemMark_CHECK;
    }
    // Removed from the highest ID down to 1.
    for (std::size_t n = _flyoutItemEntries.size(); n >= 1; --n)
        fs->RemoveItem(_hostFlyoutMenu, (ASUInt32)n);
    __appendFlyoutItems();
    // Each entry ID's first position, found once rather than once per mark.
    std::map<std::string, int> firstPosition;
    for (std::size_t i = 0; i < _flyoutItemEntries.size(); ++i)
        if (!_flyoutItemEntries[i].empty())
            firstPosition.insert(std::make_pair(_flyoutItemEntries[i], (int)i));
    // Example: entries [a, b, c] with b checked, now [b, a]. Marks are {a: off, b: on, c: off} and
    // the first positions are {b: 0, a: 1}. So position 0 is checked, position 1 unchecked, and c
    // is dropped.
    for (auto const& m : marks) {
        auto at = firstPosition.find(m.first);
        if (at != firstPosition.end())
            checkFlyoutEntry(at->second, m.second);
    }
}

bool Panel::flyoutEntryChecked(int index)
{
    AIPanelFlyoutMenuSuite* fs = flyoutSuite();
    // The index is bounded by the PopupMenu's entries; the host item is index + 1.
    if (!_flyoutMenu || !_hostFlyoutMenu || !fs || index < 0 || index >= (int)_flyoutMenu->entries()->size())
        return false;
    AIPanelFlyoutMenuItemMark mark = 0;
    return fs->GetItemMark(_hostFlyoutMenu, (ASUInt32)(index + 1), &mark) == kNoErr &&
           mark == kAIPanelFlyoutMenuItemMark_CHECK;
}

bool Panel::checkFlyoutEntry(int index, bool state)
{
    AIPanelFlyoutMenuSuite* fs = flyoutSuite();
    if (!_flyoutMenu || !_hostFlyoutMenu || !fs || index < 0 || index >= (int)_flyoutMenu->entries()->size())
        return false;
    ASUInt32 id = (ASUInt32)(index + 1);
    ASBoolean unmarkable = 0;
    // Refused when the host reports the item cannot be marked, or the query fails.
    if (fs->IsItemUnmarkable(_hostFlyoutMenu, id, &unmarkable) != kNoErr || unmarkable)
        return false;
    return fs->SetItemChecked(_hostFlyoutMenu, id, state ? 1 : 0) == kNoErr;
}

int Panel::__flyoutPosition(std::string const& entryID) const
{
    // A linear search for the first position; -1 when there is no menu or no match.
    EntriesWidget::EntryList* entries = _flyoutMenu ? _flyoutMenu->entries() : nullptr;
    for (std::size_t i = 0; entries && i < entries->size(); ++i)
        if ((*entries)[i] && (*entries)[i]->entryID() == entryID)
            return (int)i;
    return -1;
}

bool Panel::flyoutEntryChecked(std::string const& entryID)
{
    int index = __flyoutPosition(entryID);
    return index >= 0 && flyoutEntryChecked(index);
}

bool Panel::checkFlyoutEntry(std::string const& entryID, bool state)
{
    int index = __flyoutPosition(entryID);
    return index >= 0 && checkFlyoutEntry(index, state);
}

void Panel::__moveViewToUpperLeft()
{
    NSView* content = _window ? _window->platformWindow() : nullptr;
    // Called from the resize notifier so the content follows the host view.
    if (content && content->superview())
        content->setFrameSize(content->superview()->frame().size);
}

void Panel::__allAdjustBrightness()
{
    // Panels without a content view are skipped.
    for (Panel* p : __panels)
        if (p && p->_window)
            p->_window->adjustBrightness();
}

Panel* Panel::__fromHost(AIPanelRef panel)
{
    // Uses the held suite pointer rather than acquiring it.
    AIPanelSuite* s = __nuvplugin_sAIPanel;
    AIPanelUserData data = nullptr;
    if (!s || !panel || s->GetUserData(panel, &data) != kNoErr || !data)
        return nullptr;
    Panel* p = static_cast<Panel*>(data);
    // A pointer not in __panels is rejected, so a destroyed panel's user data is never used.
    return __panels.contains(p) ? p : nullptr;
}

void Panel::__visibilityNotifier(AIPanelRef panel, ASBoolean shown)
{
    if (Panel* p = __fromHost(panel))
        p->__liveness().run(shown ? p->_showCallback : p->_hideCallback);
}

void Panel::__resizeNotifier(AIPanelRef panel)
{
    Panel* p = __fromHost(panel);
    if (!p)
        return;
    p->__moveViewToUpperLeft();
    // The stored size is refreshed only while the panel is shown; the callback then runs after the
    // view has been resized.
    if (p->visible()) {
        Rect f = p->frame();
        p->_size = Size(f.size.width, f.size.height);
    }
    p->__liveness().run(p->_resizeCallback);
}

void Panel::__flyoutSelectionNotifier(AIPanelRef panel, ASUInt32 itemID)
{
    Panel* p = __fromHost(panel);
    // Item ID 0 is ignored.
    if (!p || itemID == 0 || !p->_flyoutMenu)
        return;
    // Set before the callback, so the callback can read the chosen entry.
    p->_flyoutMenu->setCurrentIndex((int)itemID - 1);
    p->__liveness().run(p->_flyoutSelectionCallback);
}

void Panel::__flyoutShowingNotifier(AIPanelRef panel)
{
    Panel* p = __fromHost(panel);
    // Runs only while a flyout menu is set.
    if (p && p->_flyoutMenu)
        p->__liveness().run(p->_flyoutShowingCallback);
}

}  // namespace plugin
}  // namespace nuv
