/*
 * Wraps host menu groups for the public MenuGroup. Each MenuGroup holds a container that either
 * joins the registry entry already kept for its host group or shares a new wrapper around a fresh
 * __IntMenuGroupData record, so every MenuGroup for one host group sees the same record. The
 * record holds the group, the menu item that heads it, and an owner flag. destroy and
 * __destroyAllMenuGroups take the record out of its wrapper, so every sharer turns empty, may
 * remove the heading item from the host, and then delete the record. A Child owns a copy of either
 * a group or an item.
 */
#include "framework/core/dispatch/MenuGroup.h"

#include <map>
#include <vector>

#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/paint/nuvpluginHostString.h"
#include "framework/core/dispatch/IntMenuGroupData.h"
#include "framework/core/dispatch/MenuItem.h"
#include "framework/core/vocabulary/MenuGroupConversions.h"
#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace core {

namespace {

typedef __IntMenuGroupContainer::Registry Registry;
typedef __IntMenuGroupContainer::Wrapper Wrapper;

// The Unicode string suite is also fetched and its result dropped; only the menu suite is
// returned.
AIMenuSuite* menuSuite()
{
    AIMenuSuite* menus = nuv::plugin::acquireSuite<AIMenuSuite>();
    nuv::plugin::acquireSuite<AIUnicodeStringSuite>();
    return menus;
}

// menus is dereferenced without a check, so callers must pass a non-null suite. A null item, a
// host error or a null name all give an empty string.
std::string itemName(AIMenuSuite* menus, AIMenuItemHandle item)
{
    const char* name = nullptr;
    if (!item || menus->GetMenuItemName(item, &name) || !name)
        return std::string();
    return name;
}

}  // namespace

MenuGroup __accessCtor(AIMenuGroup group, AIMenuItemHandle item) { return MenuGroup(group, item); }

void __destroyAllMenuGroups()
{
    AIMenuSuite* menus = __nuvplugin_sAIMenu;
    // Each wrapper is emptied before its record is deleted, so public groups left alive read as
    // empty.
    for (Wrapper* w : __IntMenuGroupContainer::liveWrappers()) {
        __IntMenuGroupData* record = w->impl;
        w->impl = nullptr;
        // Only items this plug-in created, as recorded by owner, are removed from the host.
        if (record->owner && record->item && menus && menus->RemoveMenuItem)
            menus->RemoveMenuItem(record->item);
        delete record;
    }
}

// Child -----------------------------------------------------------------------------------------

MenuGroup::Child::Child() : group(nullptr), item(nullptr) {}

// Makes a deep copy of whichever side is set; if both are set, only the group is copied.
MenuGroup::Child::Child(Child const& other) : group(nullptr), item(nullptr)
{
    if (other.group)
        group = new MenuGroup(*other.group);
    else if (other.item)
        item = new MenuItem(*other.item);
}

MenuGroup::Child& MenuGroup::Child::operator=(Child const& other)
{
    // Without this guard, the deletes below would free the very objects that are about to be
    // copied.
    if (&other == this)
        return *this;
    delete group;
    delete item;
    group = nullptr;
    item = nullptr;
    if (other.group)
        group = new MenuGroup(*other.group);
    else if (other.item)
        item = new MenuItem(*other.item);
    return *this;
}

MenuGroup::Child::~Child()
{
    delete group;
    delete item;
}

// MenuGroup -------------------------------------------------------------------------------------

MenuGroup::MenuGroup() : _container(new __IntMenuGroupContainer) {}

MenuGroup::MenuGroup(BuiltinMenuGroup parent, std::string const& text, bool sorted, bool merged, bool option4,
                     bool option2)
    : _container(new __IntMenuGroupContainer)
{
    menuSuite();
    // A built-in parent with no host name leaves the group empty.
    std::string parentName = __pubMenuGroupToIntMenuGroup(parent);
    if (parentName.empty())
        return;
    __create(parentName, text, sorted, merged, option4, option2);
}

MenuGroup::MenuGroup(MenuGroup const& parent, std::string const& text, bool sorted, bool merged, bool option4,
                     bool option2)
    : _container(new __IntMenuGroupContainer)
{
    AIMenuSuite* menus = menuSuite();
    if (parent.isEmpty() || !menus)
        return;
    const char* name = nullptr;
    // The new group is placed under the parent by the parent's host group name.
    if (menus->GetMenuGroupName(parent.aiMenuGroup(), &name) || !name)
        return;
    __create(name, text, sorted, merged, option4, option2);
}

MenuGroup::MenuGroup(AIMenuGroup group, AIMenuItemHandle item) : _container(new __IntMenuGroupContainer)
{
    AIMenuSuite* menus = menuSuite();
    if (!group)
        return;
    // Joining the existing entry means every MenuGroup for this host group shares one record.
    // Otherwise, a new record starts with no item.
    Registry::Entry* e = Registry::entry(group);
    if (e && e->first)
        _container->join(e);
    else
        _container->share(new Wrapper(group, new __IntMenuGroupData(group, nullptr)));
    __IntMenuGroupData* record = _container->impl();
    if (!record)
        return;
    // A given item is stored on the shared record, so every sharer sees it.
    if (item) {
        record->item = item;
        return;
    }
    const char* name = nullptr;
    ASInt32 count = 0;
    // On any failure here, the record keeps no item and the group is partial.
    if (!menus || menus->GetMenuGroupName(group, &name) || !name || menus->CountMenuItems(&count))
        return;
    std::string groupName = name;
    // Scans the items from index 0 and takes the first one whose name equals the group's name.
    for (ASInt32 i = 0; i < count; ++i) {
        AIMenuItemHandle candidate = nullptr;
        if (menus->GetNthMenuItem(i, &candidate) || !candidate)
            continue;
        if (itemName(menus, candidate) == groupName) {
            record->item = candidate;
            return;
        }
    }
}

// Re-joins through the registry instead of copying the container. A copy of an empty group stays
// empty.
MenuGroup::MenuGroup(MenuGroup const& other) : _container(new __IntMenuGroupContainer)
{
    AIMenuGroup group = other.aiMenuGroup();
    if (!group)
        return;
    Registry::Entry* e = Registry::entry(group);
    if (e && e->first)
        _container->join(e);
    else
        _container->share(new Wrapper(group, new __IntMenuGroupData(group, nullptr)));
}

MenuGroup::~MenuGroup() { delete _container; }

void MenuGroup::__create(std::string const& parentName, std::string const& text, bool sorted, bool merged,
                         bool option4, bool option2)
{
    AIMenuSuite* menus = __nuvplugin_sAIMenu;
    if (!menus)
        return;
    // The host name is the parent name, a space and the text; for example, parent "Edit" with text
    // "Tools" gives "Edit Tools".
    std::string name = parentName + " " + text;
    if (merged) {
        // For example, sorted with option4 gives 0x10 | 0x1 | 0x4 = 0x15.
        AIMenuGroupOption options = 0x10 | (sorted ? 0x1 : 0) | (option2 ? 0x2 : 0) | (option4 ? 0x4 : 0);
        AIMenuGroup group = nullptr;
        if (menus->AddMenuGroup(name.c_str(), options, parentName.c_str(), &group) || !group)
            return;
        ASInt32 count = 0;
        if (menus->CountMenuItems(&count))
            return;
        AIMenuItemHandle heading = nullptr;
        // Searches from the last item down and stops at the first name match. If there is no
        // match, the heading stays null and the group is partial.
        for (ASInt32 i = count - 1; i >= 0; --i) {
            AIMenuItemHandle candidate = nullptr;
            if (menus->GetNthMenuItem(i, &candidate) || !candidate)
                continue;
            if (itemName(menus, candidate) == name) {
                heading = candidate;
                break;
            }
        }
        __register(group, heading);
        return;
    }
    // Not merged: a menu item is added under the parent, wanting updates, and a submenu group is
    // then attached to that item.
    nuv::plugin::BasePlugin* plugin = nuv::plugin::BasePlugin::instance();
    nuv::plugin::HostString itemText(text);
    AIPlatformAddMenuItemDataUS data = {parentName.c_str(), itemText.ref()};
    AIMenuItemHandle item = nullptr;
    if (menus->AddMenuItem(plugin ? plugin->pluginRef() : nullptr, name.c_str(), &data, kMenuItemWantsUpdateOption,
                           &item) ||
        !item)
        return;
    AIMenuGroup group = nullptr;
    if (menus->AddMenuGroupAsSubMenu(name.c_str(), sorted ? 0x1 : 0, item, &group) || !group)
        return;
    __register(group, item);
    // owner is true only if the shared record ended up with this new item. A joined record that
    // keeps another item stays not owned.
    if (__IntMenuGroupData* record = _container->impl())
        record->owner = record->item == item;
}

void MenuGroup::__register(AIMenuGroup group, AIMenuItemHandle item)
{
    Registry::Entry* e = Registry::entry(group);
    if (e && e->first)
        _container->join(e);
    else
        _container->share(new Wrapper(group, new __IntMenuGroupData(group, item)));
}

void MenuGroup::destroy()
{
    Wrapper* w = _container->wrapper;
    if (!w || !w->impl)
        return;
    __IntMenuGroupData* record = w->impl;
    // Only through the suite still held: after the framework's shut-down nothing is left here.
    AIMenuSuite* menus = __nuvplugin_sAIMenu;
    // Unlike __destroyAllMenuGroups, this removes the item whether or not owner is set.
    if (record->item && menus && menus->RemoveMenuItem)
        menus->RemoveMenuItem(record->item);
    w->impl = nullptr;
    delete record;
}

MenuGroup& MenuGroup::operator=(MenuGroup const& other)
{
    if (&other == this)
        return *this;
    // The current share is dropped first, so assigning an empty group leaves this one empty.
    _container->release();
    AIMenuGroup group = other.aiMenuGroup();
    if (!group)
        return *this;
    Registry::Entry* e = Registry::entry(group);
    if (e && e->first)
        _container->join(e);
    else
        _container->share(new Wrapper(group, new __IntMenuGroupData(group, nullptr)));
    return *this;
}

bool MenuGroup::operator==(MenuGroup const& other) const
{
    return __IntMenuGroupContainer::sameHandle(_container, other._container, &__IntMenuGroupData::group);
}

bool MenuGroup::operator!=(MenuGroup const& other) const { return !(*this == other); }

AIMenuGroup MenuGroup::aiMenuGroup() const
{
    __IntMenuGroupData* record = _container->impl();
    return record ? record->group : nullptr;
}

AIMenuItemHandle MenuGroup::aiMenuItemHandle() const
{
    __IntMenuGroupData* record = _container->impl();
    return record ? record->item : nullptr;
}

bool MenuGroup::isEmpty() const { return _container->impl() == nullptr; }

// A group with no heading item is partial; an empty group is also partial.
bool MenuGroup::isPartial() const { return aiMenuItemHandle() == nullptr; }

// The parent is the group that holds this group's heading item, so a partial group has no parent.
std::unique_ptr<MenuGroup> MenuGroup::parent() const
{
    AIMenuItemHandle item = aiMenuItemHandle();
    AIMenuSuite* menus = __nuvplugin_sAIMenu;
    AIMenuGroup group = nullptr;
    if (!item || !menus || menus->GetItemMenuGroup(item, &group) || !group)
        return std::unique_ptr<MenuGroup>();
    return std::unique_ptr<MenuGroup>(new MenuGroup(group, nullptr));
}

// Every Child and its contents are newly allocated, and the caller is left to delete them.
std::vector<MenuGroup::Child*> MenuGroup::children() const
{
    std::vector<Child*> result;
    AIMenuGroup self = aiMenuGroup();
    AIMenuSuite* menus = __nuvplugin_sAIMenu;
    ASInt32 groupCount = 0, itemCount = 0;
    if (!self || !menus || menus->CountMenuGroups(&groupCount) || menus->CountMenuItems(&itemCount))
        return result;
    // When several groups share a name, map insert keeps the first one seen.
    std::map<std::string, AIMenuGroup> groups;
    for (ASInt32 i = 0; i < groupCount; ++i) {
        AIMenuGroup g = nullptr;
        const char* name = nullptr;
        if (menus->GetNthMenuGroup(i, &g) || !g || menus->GetMenuGroupName(g, &name) || !name)
            continue;
        groups.insert(std::make_pair(std::string(name), g));
    }
    for (ASInt32 i = 0; i < itemCount; ++i) {
        AIMenuItemHandle item = nullptr;
        AIMenuGroup holder = nullptr;
        const char* name = nullptr;
        if (menus->GetNthMenuItem(i, &item) || !item || menus->GetItemMenuGroup(item, &holder) ||
            holder != self || menus->GetMenuItemName(item, &name) || !name)
            continue;
        // An item named after another group is that submenu's heading and becomes a group child;
        // any other item becomes an item child. An item named after this group itself is skipped.
        auto found = groups.find(name);
        if (found == groups.end()) {
            Child* child = new Child;
            child->item = new MenuItem(__accessCtor(item));
            result.push_back(child);
        } else if (found->second != self) {
            Child* child = new Child;
            child->group = new MenuGroup(found->second, item);
            result.push_back(child);
        }
    }
    return result;
}

bool MenuGroup::enabled() const
{
    AIMenuItemHandle item = aiMenuItemHandle();
    AIMenuSuite* menus = __nuvplugin_sAIMenu;
    ASBoolean answer = 0;
    // A null item, a missing suite or a host error all read as disabled.
    return item && menus && !menus->IsItemEnabled(item, &answer) && answer;
}

void MenuGroup::setEnabled(bool enabled)
{
    AIMenuItemHandle item = aiMenuItemHandle();
    AIMenuSuite* menus = __nuvplugin_sAIMenu;
    if (!item || !menus)
        return;
    if (enabled)
        menus->EnableItem(item);
    else
        menus->DisableItem(item);
}

std::string MenuGroup::text() const
{
    AIMenuItemHandle item = aiMenuItemHandle();
    AIMenuSuite* menus = __nuvplugin_sAIMenu;
    if (!item || !menus)
        return "";
    nuv::plugin::HostString text;
    if (menus->GetItemText(item, text.out()))
        return "";
    return text.str();
}

void MenuGroup::setText(std::string const& text)
{
    AIMenuItemHandle item = aiMenuItemHandle();
    AIMenuSuite* menus = __nuvplugin_sAIMenu;
    if (!item || !menus)
        return;
    nuv::plugin::HostString s(text);
    menus->SetItemText(item, s.ref());
}

bool MenuGroup::sorted() const
{
    AIMenuGroup group = aiMenuGroup();
    AIMenuSuite* menus = __nuvplugin_sAIMenu;
    AIMenuGroupOption options = 0;
    if (!group || !menus || menus->GetMenuGroupOptions(group, &options))
        return false;
    // Tests the same 0x1 bit that __create sets for sorted.
    return (options & 0x1) != 0;
}

void MenuGroup::setSorted(bool sorted)
{
    AIMenuGroup group = aiMenuGroup();
    AIMenuSuite* menus = __nuvplugin_sAIMenu;
    AIMenuGroupOption options = 0;
    if (!group || !menus || menus->GetMenuGroupOptions(group, &options))
        return;
    // Read-modify-write keeps the other option bits; for example, 0x15 unsorted becomes 0x14.
    options = sorted ? (options | 0x1) : (options & ~0x1);
    menus->SetMenuGroupOptions(group, options);
}

}  // namespace core
}  // namespace nuv
