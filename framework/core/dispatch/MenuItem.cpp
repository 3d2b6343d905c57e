/*
 * Implements MenuItem on the host's menu suite. Each host item handle has one registry wrapper
 * holding one __IntMenuItemData record (handle, cloned callback, owner flag), and every MenuItem
 * reaches that wrapper through its own container. Items the plug-in adds through __add are owned
 * and leave the host when their last holder lets go; items wrapped from a host handle are not
 * owned. destroy() and __destroyAllMenuItems take the record off the wrapper, so every copy turns
 * empty at once and its accessors return defaults.
 */
#include "framework/core/dispatch/MenuItem.h"

#include <vector>

#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/paint/nuvpluginHostString.h"
#include "framework/core/dispatch/IntMenuItemContainer.h"
#include "framework/core/dispatch/MenuGroup.h"
#include "framework/core/vocabulary/MenuGroupConversions.h"
#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace core {

namespace {

const char kDividerText[] = "-";

typedef __IntMenuItemContainer::Registry Registry;
typedef __IntMenuItemContainer::Wrapper Wrapper;

// Returns the menu suite. The Unicode string suite is requested too, but its result is dropped, so
// that call is made only for its effect.
AIMenuSuite* menuSuite()
{
    AIMenuSuite* menus = nuv::plugin::acquireSuite<AIMenuSuite>();
    nuv::plugin::acquireSuite<AIUnicodeStringSuite>();
    return menus;
}

void removeHostItem(AIMenuItemHandle handle)
{
    // Only while the suite is still held: after the framework's shut-down the host has already
    // taken the plug-in's items away.
    AIMenuSuite* menus = __nuvplugin_sAIMenu;
    if (handle && menus && menus->RemoveMenuItem)
        menus->RemoveMenuItem(handle);
}

}  // namespace

// Containers ----------------------------------------------------------------------------------

__IntMenuItemContainer::~__IntMenuItemContainer() { letGo(); }

void __IntMenuItemContainer::letGo()
{
    // Only the last holder of an owned item removes it from the host. With two copies of an added
    // item, the first copy's letGo only releases; the second's also removes the item. Items
    // wrapped from a host handle leave owner unset and are never removed here.
    if (wrapper && wrapper->impl && wrapper->impl->owner && Registry::count(wrapper->key) == 1)
        removeHostItem(wrapper->impl->handle);
    release();
}

void __IntMenuItemContainer::hold(AIMenuItemHandle handle)
{
    // Letting go first means reassigning a holder can remove its previous item, if this was that
    // item's last holder.
    letGo();
    if (!handle)
        return;
    // A handle that is already registered is joined, so all holders share one record and callback.
    // An unknown handle gets a fresh, unowned record with no callback.
    Registry::Entry* e = Registry::entry(handle);
    if (e && e->first)
        join(e);
    else
        share(new Wrapper(handle, new __IntMenuItemData(handle, nullptr)));
}

MenuItem __accessCtor(AIMenuItemHandle handle) { return MenuItem(handle); }

void __runMenuItem(MenuItem const& item)
{
    Wrapper* w = item._container ? item._container->wrapper : nullptr;
    if (w && w->impl)
        __IntMenuItemData::run(w->impl);
}

void __destroyAllMenuItems()
{
    // Each wrapper's record is taken off before removal, so every MenuItem sharing that wrapper
    // reads as empty afterwards.
    for (Wrapper* w : __IntMenuItemContainer::liveWrappers()) {
        __IntMenuItemData* record = w->impl;
        w->impl = nullptr;
        if (record->owner)
            removeHostItem(record->handle);
        __IntMenuItemData::detach(record);
    }
}

// MenuItem ------------------------------------------------------------------------------------

MenuItem::MenuItem() : _container(new __IntMenuItemContainer) {}

MenuItem::MenuItem(BuiltinMenuGroup group, std::string const& text, Callback const& callback)
    : _container(new __IntMenuItemContainer)
{
    menuSuite();
    std::string groupName = __pubMenuGroupToIntMenuGroup(group);
    // A built-in group with no name mapping leaves the item empty.
    if (groupName.empty())
        return;
    __add(groupName, text, callback);
}

MenuItem::MenuItem(MenuGroup const& group, std::string const& text, Callback const& callback)
    : _container(new __IntMenuItemContainer)
{
    AIMenuSuite* menus = menuSuite();
    if (group.isEmpty() || !menus || !menus->GetMenuGroupName)
        return;
    const char* name = nullptr;
    // A nonzero result is an error; that or a null name leaves the item empty.
    if (menus->GetMenuGroupName(group.aiMenuGroup(), &name) || !name)
        return;
    __add(std::string(name), text, callback);
}

MenuItem::MenuItem(AIMenuItemHandle handle) : _container(new __IntMenuItemContainer)
{
    menuSuite();
    _container->hold(handle);
}

MenuItem::MenuItem(MenuItem const& other) : _container(new __IntMenuItemContainer)
{
    // Copying by handle joins the other item's registry entry, so both share one record. Copying
    // an empty item leaves this one empty.
    _container->hold(other.aiMenuItemHandle());
}

MenuItem::~MenuItem() { delete _container; }

void MenuItem::__add(std::string const& groupName, std::string const& text, Callback const& callback)
{
    AIMenuSuite* menus = __nuvplugin_sAIMenu;
    nuv::plugin::BasePlugin* plugin = nuv::plugin::BasePlugin::instance();
    if (!menus || !menus->AddMenuItem)
        return;
    nuv::plugin::HostString itemText(text);
    AIPlatformAddMenuItemDataUS data = {groupName.c_str(), itemText.ref()};
    // The key joins group and text with a space. Group "Window" with text "-" gives key "Window -"
    // and the separator option; any other text asks for update messages.
    AIMenuItemOption options = text == kDividerText ? kMenuItemIsSeparator : kMenuItemWantsUpdateOption;
    std::string key = groupName + " " + text;
    AIMenuItemHandle handle = nullptr;
    if (menus->AddMenuItem(plugin ? plugin->pluginRef() : nullptr, key.c_str(), &data, options, &handle) || !handle)
        return;
    __IntMenuItemData* record = new __IntMenuItemData(handle, callback.clone());
    Registry::Entry* e = Registry::entry(handle);
    Wrapper* w = nullptr;
    // If the handle already has a wrapper with a record, that record and its callback stay and the
    // new record is dropped. A wrapper without a record adopts the new one.
    if (e && e->first && e->first->impl && e->first->impl != record) {
        delete record;
        w = e->first;
    } else if (e && e->first) {
        w = e->first;
        w->impl = record;
    } else {
        w = new Wrapper(handle, record);
    }
    // Marking the record owned makes the last holder's letGo remove the item from the host.
    w->impl->owner = true;
    _container->share(w);
}

MenuItem MenuItem::Divider(BuiltinMenuGroup group)
{
    // The divider text makes __add pass the separator option; the callback given has a null
    // target.
    return MenuItem(group, kDividerText, __Callback<__Dummy>(nullptr, &__Dummy::nothing));
}

MenuItem MenuItem::Divider(MenuGroup const& group)
{
    return MenuItem(group, kDividerText, __Callback<__Dummy>(nullptr, &__Dummy::nothing));
}

void MenuItem::destroy()
{
    Wrapper* w = _container->wrapper;
    if (!w || !w->impl)
        return;
    __IntMenuItemData* record = w->impl;
    // Clearing the wrapper's record first empties every copy at once. Unlike letGo, this removes
    // the host item whether or not the plug-in added it.
    w->impl = nullptr;
    if (record->handle) {
        AIMenuSuite* menus = menuSuite();
        if (menus && menus->RemoveMenuItem)
            menus->RemoveMenuItem(record->handle);
    }
    __IntMenuItemData::detach(record);
}

MenuItem& MenuItem::operator=(MenuItem const& other)
{
    // Without this check, hold's letGo could remove an owned item whose last holder is this one,
    // and then rejoin a handle that is already gone from the host.
    if (&other == this)
        return *this;
    _container->hold(other.aiMenuItemHandle());
    return *this;
}

bool MenuItem::operator==(MenuItem const& other) const
{
    // Items compare by host handle, not by container.
    return __IntMenuItemContainer::sameHandle(_container, other._container, &__IntMenuItemData::handle);
}

bool MenuItem::operator!=(MenuItem const& other) const { return !(*this == other); }

AIMenuItemHandle MenuItem::aiMenuItemHandle() const
{
    __IntMenuItemData* record = _container->impl();
    return record ? record->handle : nullptr;
}

bool MenuItem::isEmpty() const { return aiMenuItemHandle() == nullptr; }

bool MenuItem::isDivider() const
{
    AIMenuItemHandle handle = aiMenuItemHandle();
    AIMenuSuite* menus = __nuvplugin_sAIMenu;
    AIMenuItemOption options = 0;
    // An empty item, a missing suite or a failed query (nonzero result) answers false.
    if (!handle || !menus || menus->GetMenuItemOptions(handle, &options))
        return false;
    return (options & kMenuItemIsSeparator) != 0;
}

std::unique_ptr<MenuGroup> MenuItem::parent() const
{
    AIMenuItemHandle handle = aiMenuItemHandle();
    AIMenuSuite* menus = __nuvplugin_sAIMenu;
    AIMenuGroup group = nullptr;
    if (!handle || !menus || menus->GetItemMenuGroup(handle, &group) || !group)
        return std::unique_ptr<MenuGroup>();
    // The group is wrapped with no opening item. The result is null when the item is empty or the
    // host reports no group.
    return std::unique_ptr<MenuGroup>(new MenuGroup(__accessCtor(group, nullptr)));
}

bool MenuItem::enabled() const
{
    AIMenuItemHandle handle = aiMenuItemHandle();
    AIMenuSuite* menus = __nuvplugin_sAIMenu;
    ASBoolean answer = 0;
    // True only when the query succeeds (zero result) and the answer is nonzero.
    return handle && menus && !menus->IsItemEnabled(handle, &answer) && answer;
}

void MenuItem::setEnabled(bool enable)
{
    AIMenuItemHandle handle = aiMenuItemHandle();
    AIMenuSuite* menus = __nuvplugin_sAIMenu;
    if (!handle || !menus)
        return;
    if (enable)
        menus->EnableItem(handle);
    else
        menus->DisableItem(handle);
}

bool MenuItem::checked() const
{
    AIMenuItemHandle handle = aiMenuItemHandle();
    AIMenuSuite* menus = __nuvplugin_sAIMenu;
    ASBoolean answer = 0;
    return handle && menus && !menus->IsItemChecked(handle, &answer) && answer;
}

void MenuItem::setChecked(bool check)
{
    AIMenuItemHandle handle = aiMenuItemHandle();
    AIMenuSuite* menus = __nuvplugin_sAIMenu;
    if (handle && menus)
        menus->CheckItem(handle, check ? 1 : 0);
}

std::string MenuItem::text() const
{
    AIMenuItemHandle handle = aiMenuItemHandle();
    AIMenuSuite* menus = __nuvplugin_sAIMenu;
    if (!handle || !menus)
        return "";
    nuv::plugin::HostString text;
    // A failed read gives the empty string, as does an empty item.
    if (menus->GetItemText(handle, text.out()))
        return "";
    return text.str();
}

void MenuItem::setText(std::string const& text)
{
    AIMenuItemHandle handle = aiMenuItemHandle();
    AIMenuSuite* menus = __nuvplugin_sAIMenu;
    if (!handle || !menus)
        return;
    nuv::plugin::HostString s(text);
    menus->SetItemText(handle, s.ref());
}

Callback* MenuItem::callback() const
{
    __IntMenuItemData* record = _container->impl();
    // An item with no record, or a record without a handle, gives null.
    return record && record->handle ? record->callback : nullptr;
}

void MenuItem::setCallback(Callback const& callback)
{
    __IntMenuItemData* record = _container->impl();
    if (!record || !record->handle)
        return;
    delete record->callback;
    record->callback = callback.clone();
}

}  // namespace core
}  // namespace nuv
