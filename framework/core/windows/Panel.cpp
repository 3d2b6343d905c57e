/*
 * Public panel handles around a plugin panel implementation, sharing one window container through
 * the Window base. The title constructor builds the implementation, stores it in a new type-1
 * container and records the implementation's container number in __panelToIDNumMap, so Panel(impl)
 * and __accessCtor can later join that container. Every operation first fetches the implementation
 * with __impl(), which is null for an empty, destroyed or non-panel container, and then does
 * nothing or returns a default. liveHandles tracks every Panel object from construction to
 * destruction. __panelContainerGoes, run by the container's destructor, unregisters the panel and
 * detaches the widget clones.
 */
#include "framework/core/windows/Panel.h"

#include <set>

#include "framework/Sources/controls/nuvpluginPopupMenu.h"
#include "framework/Sources/windows/nuvpluginPanel.h"
#include "framework/core/controls/IntWidgetData.h"
#include "framework/core/controls/Widget.h"
#include "framework/core/vocabulary/CallbackConversions.h"
#include "framework/core/windows/Flyout.h"
#include "framework/core/windows/IntFlyoutData.h"
#include "framework/core/windows/IntWindowData.h"
#include "framework/core/windows/WindowContainerID.h"

namespace nuv {
namespace core {

// Entries are added by the title constructor and erased in __panelContainerGoes; Panel(impl) also
// checks __panelOfWindow, so an entry whose number no longer leads back to the same implementation
// is not joined.
std::map<nuv::plugin::Panel*, unsigned int> __panelToIDNumMap;
double Panel::typicalWidth = nuv::plugin::Panel::typicalWidth;

namespace {

// Matches __internalType(PanelWindowType), so __impl() and destroy() only act on containers made
// by the panel constructor.
const int kPanelType = 1;

// A function-local static is built on its first call, so any constructor that runs before it finds
// a ready set.
std::set<Panel const*>& liveHandles()
{
    static std::set<Panel const*> handles;
    return handles;
}

// Zero means unset: orDefault(0, 2501) gives 2501, while orDefault(7, 2501) keeps 7.
int16_t orDefault(int16_t id, int16_t fallback) { return id == 0 ? fallback : id; }

}  // namespace

// A null pointer gives false; otherwise true only while a Panel at that address has been
// constructed and not yet destroyed.
bool __isLivePanelHandle(Panel const* handle) { return handle && liveHandles().count(handle) > 0; }

nuv::plugin::Panel* __accessImpl(Panel const& panel) { return panel.__impl(); }

// The caller deletes the result; it is an empty handle when the implementation cannot be joined.
Panel* __accessCtor(nuv::plugin::Panel* impl) { return new Panel(impl); }

Panel::Panel() : Window() { liveHandles().insert(this); }

// The base copy constructor only makes fresh data, and share() then joins other's container, so
// both handles reach one panel.
Panel::Panel(Panel const& other) : Window(other)
{
    liveHandles().insert(this);
    _data->share(*other._data);
}

Panel::Panel(std::string const& title, Size const& size, bool resizableWidth, bool resizableHeight,
             ImageIDs const& ids)
    : Window(PanelWindowType)
{
    // Registered first, like every constructor, so the handle counts as live even when the
    // container ends up without a panel.
    liveHandles().insert(this);
    nuv::plugin::PanelImageIDs intIDs;
    intIDs.lightID = orDefault(ids.lightID, 2501);
    intIDs.lightID_3to2x = orDefault(ids.lightID_3to2x, 2502);
    intIDs.lightID_2x = orDefault(ids.lightID_2x, 2503);
    intIDs.darkID = orDefault(ids.darkID, 2501);
    intIDs.darkID_3to2x = orDefault(ids.darkID_3to2x, 2502);
    intIDs.darkID_2x = orDefault(ids.darkID_2x, 2503);
    nuv::plugin::Panel* impl = new nuv::plugin::Panel(title, nuv::plugin::Size(size.width, size.height),
                                                      resizableWidth, resizableHeight, intIDs);
    __container()->setImpl(impl);
    // Keyed by implementation address, which lets a handle be rebuilt from the bare implementation
    // later.
    __panelToIDNumMap.insert(std::make_pair(impl, __container()->idNum()));
}

Panel::Panel(nuv::plugin::Panel* impl) : Window()
{
    liveHandles().insert(this);
    auto it = __panelToIDNumMap.find(impl);
    // All three conditions are needed: a non-null implementation, a recorded number, and that
    // number still naming this very implementation; otherwise the new handle stays empty.
    if (impl && it != __panelToIDNumMap.end() && __panelOfWindow(it->second) == impl) {
        __IntWindowData::Registry::Entry* e = __IntWindowData::Registry::entry(it->second);
        // Joins only when the registry entry still has its first member set.
        if (e && e->first)
            _data->join(e);
    }
}

Panel::~Panel() { liveHandles().erase(this); }

void __panelContainerGoes(__WindowContainerID& container)
{
    // The dynamic_cast leaves every non-panel container untouched.
    nuv::plugin::Panel* p = dynamic_cast<nuv::plugin::Panel*>(container.window());
    if (!p)
        return;
    // Erased before the widgets are detached, so Panel(impl) can no longer join a container that
    // is going away.
    __panelToIDNumMap.erase(p);
    // The container deletes its widget clones before the panel: the panel lets go of them first.
    for (Widget* w : container.widgets)
        if (w)
            p->removeWidget(__accessImpl(*w));
}

// Null unless the container has type 1 and its implementation really is a plugin panel.
nuv::plugin::Panel* Panel::__impl() const { return __implAs<nuv::plugin::Panel>(kPanelType); }

Panel* Panel::clone() const { return new Panel(*this); }

bool Panel::visible() const
{
    nuv::plugin::Panel* p = __impl();
    return p && p->visible();
}

void Panel::show()
{
    if (nuv::plugin::Panel* p = __impl())
        p->show();
}

bool Panel::addWidget(Widget const& widget)
{
    nuv::plugin::Panel* p = __impl();
    // The base keeps the clone and rejects duplicates and widgets without data, so the plugin
    // panel only receives widgets the base accepted.
    if (!p || !Window::addWidget(widget))
        return false;
    p->addWidget(__accessImpl(widget));
    return true;
}

bool Panel::removeWidget(Widget const& widget)
{
    nuv::plugin::Panel* p = __impl();
    if (!p)
        return false;
    // The plugin panel lets go before the base deletes its clone; the result is the base's answer
    // alone.
    p->removeWidget(__accessImpl(widget));
    return Window::removeWidget(widget);
}

void Panel::update() const
{
    if (nuv::plugin::Panel* p = __impl()) {
        // Controls redraw, and a drawing callback may take the panel down.
        nuv::plugin::Liveness::Watch alive = p->__liveness().watch();
        p->update();
        // The flyout is only rebuilt if the panel survived the redraw.
        if (alive.alive())
            p->updateFlyoutMenu();
    }
}

Panel& Panel::operator=(Panel const& other)
{
    _data->assign(*other._data);
    return *this;
}

// Takes the panel away for every handle sharing it, not just this one.
void Panel::destroy() { __destroy(kPanelType); }

AIPanelRef Panel::platformPanel() const
{
    nuv::plugin::Panel* p = __impl();
    return p ? p->platformPanel() : nullptr;
}

void Panel::hide()
{
    if (nuv::plugin::Panel* p = __impl())
        p->hide();
}

void Panel::setVisible(bool visible)
{
    if (nuv::plugin::Panel* p = __impl())
        p->setVisible(visible);
}

Rect Panel::frame() const
{
    nuv::plugin::Panel* p = __impl();
    if (!p)
        return Rect();
    nuv::plugin::Rect f = p->frame();
    return Rect(f.origin.x, f.origin.y, f.size.width, f.size.height);
}

void Panel::setFrame(Rect const& frame)
{
    if (nuv::plugin::Panel* p = __impl())
        p->setFrame(nuv::plugin::Rect(frame.origin.x, frame.origin.y, frame.size.width, frame.size.height));
}

void Panel::setSize(Size const& size)
{
    if (nuv::plugin::Panel* p = __impl())
        p->setSize(nuv::plugin::Size(size.width, size.height));
}

void Panel::setHeight(double height)
{
    if (nuv::plugin::Panel* p = __impl())
        p->setHeight(height);
}

Flyout* Panel::flyoutMenu() const
{
    // The returned flyout belongs to the container, so the caller must not delete it, and it stays
    // valid until replaced or the container goes.
    __WindowContainerID* c = __impl() ? __container() : nullptr;
    return c ? c->flyout : nullptr;
}

void Panel::setFlyoutMenu(Flyout const& flyout)
{
    nuv::plugin::Panel* p = __impl();
    if (!p)
        return;
    // The new copy is stored before the old one is deleted, and it is kept even when it turns out
    // to have no record or menu.
    __WindowContainerID* c = __container();
    Flyout* kept = new Flyout(flyout);
    Flyout* old = c->flyout;
    c->flyout = kept;
    delete old;
    __IntFlyoutData* record = kept->__record();
    nuv::plugin::PopupMenu* menu = kept->__menu();
    if (!record || !menu)
        return;
    p->setFlyoutMenu(menu);
    // The panel gets its own clone of the menu's selection callback, so it does not depend on the
    // menu's copy.
    if (nuv::utils::Callback* selection = menu->valueChangedCallback())
        p->setFlyoutSelectionCallback(selection->clone());
    // The flyout record points back at this handle's address and the container number, which
    // __isLivePanelHandle can check against the live set.
    record->panel = this;
    record->panelID = c->idNum();
    // Iterates a copy, so the loop is not disturbed if checkEntry changes pendingChecks while it
    // replays checks made before the flyout reached a panel.
    std::map<std::string, bool> pending = record->pendingChecks;
    for (auto const& check : pending)
        kept->checkEntry(check.first, check.second);
}

Callback* Panel::showCallback() const
{
    nuv::plugin::Panel* p = __impl();
    // Null both without a panel and when the stored callback is not a public Callback.
    return p ? dynamic_cast<Callback*>(p->showCallback()) : nullptr;
}

void Panel::setShowCallback(Callback const& callback)
{
    if (nuv::plugin::Panel* p = __impl())
        p->setShowCallback(__pubCallbackToIntCallback(callback));
}

Callback* Panel::hideCallback() const
{
    nuv::plugin::Panel* p = __impl();
    return p ? dynamic_cast<Callback*>(p->hideCallback()) : nullptr;
}

void Panel::setHideCallback(Callback const& callback)
{
    if (nuv::plugin::Panel* p = __impl())
        p->setHideCallback(__pubCallbackToIntCallback(callback));
}

Callback* Panel::resizeCallback() const
{
    nuv::plugin::Panel* p = __impl();
    return p ? dynamic_cast<Callback*>(p->resizeCallback()) : nullptr;
}

void Panel::setResizeCallback(Callback const& callback)
{
    if (nuv::plugin::Panel* p = __impl())
        p->setResizeCallback(__pubCallbackToIntCallback(callback));
}

std::string Panel::title() const
{
    nuv::plugin::Panel* p = __impl();
    // Without a panel the title is an empty string rather than an error.
    return p ? p->title() : "";
}

void Panel::setTitle(std::string const& title)
{
    if (nuv::plugin::Panel* p = __impl())
        p->setTitle(title);
}

}  // namespace core
}  // namespace nuv
