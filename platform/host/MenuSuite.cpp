/*
 * Keeps the menus as two host-state lists of owned group and item records. installMenuSuite seeds
 * the lists with the built-in groups, and both the AI Menu Suite table and host-side queries use
 * them. Records are never erased: removal sets a flag, and every lookup, count and index skips
 * flagged records, so a handle still points at its record. Suite indices count live records only,
 * so an index can shift after a removal. Choosing or updating an item sends its owning plug-in an
 * "AI Menu" message.
 */
#include "platform/host/MenuSuite.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <sstream>

#include "platform/host/Host.h"
#include "platform/host/HostDocument.h"
#include "platform/host/HostState.h"
#include "platform/host/SuiteCatalogue.h"

namespace host {

namespace {

// Owning lists whose raw pointers are the handles given to plug-ins; unique_ptr keeps each record
// at a fixed address as the vectors grow.
HostState<std::vector<std::unique_ptr<_t_MenuGroupOpaque>>> gGroups;
HostState<std::vector<std::unique_ptr<_t_AIMenuItemOpaque>>> gItems;

// Seeded as built-in groups at install, in this order; addItem and addGroup look groups up by
// these names.
const char* const kBuiltinGroups[] = {
    "About", "Open Document", "Recent Files", "Close Document", "Device Central", "Save Document", "Save For",
    "Import", "Place Document", "Export Document", "Document Utilities", "Document Interchange", "Print",
    "Send Document", "Application Utilities", "Quit", "Edit", "Undo", "Paste Utilities", "Edit Utilities",
    "Edit Text", "Presets Group", "Select", "SelectExternal", "Same", "SelectObject", "Preferences", "Clipboard",
    "Repeat", "Arrange Transform", "Arrange Move", "Arrange Group", "Arrange Attributes", "View Mode",
    "View Adornments", "View", "View Utilities", "View Extension", "View Snap", "Object Attributes",
    "Object Utilities", "Objects", "Objects Paths", "Objects Paths Popup", "Lock", "Hide", "Guides", "Masks",
    "Compound Paths", "ArtBoards", "Crop Marks", "Graphs", "Blocks", "Wrap", "Text Path Type",
    "Type Attributes", "Type Palettes", "Type Layout", "Type Utilities", "Type Plugins1", "Type Plugins2",
    "Type Asian Options", "Type Size Utilities", "Type Size", "Type Leading Utilities", "Type Leading",
    "Type Alignment", "Filter Utilities", "Effects", "Help Menu", "Hidden Other Select", "Hidden Other Text",
    "Hidden Other Object", "Hidden Other Palette", "Hidden Other Misc", "Window Utilities",
    "Application Container", "Tool Palettes", "Window Libraries", "Adobe Labs Menu Group",
    "Services Menu Group", "AIPlugin Document Info", "AIPlugin Object Raster", "Arrange Multiple Transform",
    "More Menus in the Object Path Popout", "AIEdit Colors SubMenu Group",
    "Adobe Color Harmony Editor Menu Group", "Adobe Color Filters Menu Group", "AIPlugin Document Support",
    "Adobe Plugin Asset Mgmt", "ScriptsMenuGroup", "WorkspacesMenuGroup", "WorkspacesCustomMenuGroup",
    "WorkspacesPresetsMenuGroup",
};

const AIErr kNoSuchItem = nuvFourCC("MNU?");

// A handle is live when it is not flagged removed and is one of the records in gItems.
bool liveItem(AIMenuItemHandle item)
{
    if (!item || item->removed)
        return false;
    for (auto const& i : *gItems)
        if (i.get() == item)
            return true;
    return false;
}

bool liveGroup(AIMenuGroup group)
{
    if (!group || group->removed)
        return false;
    for (auto const& g : *gGroups)
        if (g.get() == group)
            return true;
    return false;
}

// First non-removed group of exactly that name, so the name of a removed group can be taken again.
AIMenuGroup groupNamed(const char* name)
{
    if (!name)
        return nullptr;
    for (auto const& g : *gGroups)
        if (!g->removed && g->name == name)
            return g.get();
    return nullptr;
}

AIMenuGroup newGroup(const std::string& name, AIMenuGroupOption options, AIMenuItemHandle parent,
                     const std::string& near, bool builtin)
{
    gGroups->emplace_back(new _t_MenuGroupOpaque{name, options, parent, near, builtin, false});
    return gGroups->back().get();
}

// A removed item takes its submenus, and their items, with it.
void removeItem(AIMenuItemHandle item)
{
    item->removed = true;
    // Each live group whose parent is this item is flagged, then each of its live items is removed
    // the same way, so nested submenus go too. Groups already flagged are skipped, which ends the
    // recursion.
    for (auto const& g : *gGroups) {
        if (g->removed || g->parentItem != item)
            continue;
        g->removed = true;
        for (auto const& i : *gItems)
            if (!i->removed && i->group == g.get())
                removeItem(i.get());
    }
}

AIErr addItem(SPPluginRef plugin, const char* key, AIPlatformAddMenuItemDataUS* data, AIMenuItemOption options,
              AIMenuItemHandle* item)
{
    Host* host = Host::current();
    if (!item)
        return kSPBadParameterError;
    *item = nullptr;
    // *item is already null here, so every refusal below leaves it null; the plug-in must be one
    // the host knows.
    if (!host || !host->isPlugin(plugin) || !key || !*key || !data)
        return kSPBadParameterError;
    AIMenuGroup group = groupNamed(data->groupName);
    // The group is found by name among live groups; an unknown or removed name gives "GRP?".
    if (!group)
        return nuvFourCC("GRP?");
    // Keys are unique among live items only, so a removed item's key can be used again.
    if (menuItemWithKey(key))
        return nuvFourCC("KEY!");
    std::string text;
    readHostString(data->itemText, text);
    // New items start enabled, unchecked and not removed.
    gItems->emplace_back(new _t_AIMenuItemOpaque{plugin, key, group, text, options, true, false, false});
    *item = gItems->back().get();
    return kNoErr;
}

AIErr itemName(AIMenuItemHandle item, const char** name)
{
    // A dead handle and a null out-pointer both give kNoSuchItem, not kSPBadParameterError.
    if (!liveItem(item) || !name)
        return kNoSuchItem;
    *name = item->key.c_str();
    return kNoErr;
}

AIErr itemOptions(AIMenuItemHandle item, AIMenuItemOption* options)
{
    if (!liveItem(item) || !options)
        return kNoSuchItem;
    *options = item->options;
    return kNoErr;
}

AIErr itemGroup(AIMenuItemHandle item, AIMenuGroup* group)
{
    if (!liveItem(item) || !group)
        return kNoSuchItem;
    *group = item->group;
    return kNoErr;
}

AIErr enableItem(AIMenuItemHandle item)
{
    if (!liveItem(item))
        return kNoSuchItem;
    item->enabled = true;
    return kNoErr;
}

AIErr disableItem(AIMenuItemHandle item)
{
    if (!liveItem(item))
        return kNoSuchItem;
    item->enabled = false;
    return kNoErr;
}

AIErr isEnabled(AIMenuItemHandle item, ASBoolean* enabled)
{
    if (!liveItem(item) || !enabled)
        return kNoSuchItem;
    *enabled = item->enabled ? 1 : 0;
    return kNoErr;
}

AIErr checkItem(AIMenuItemHandle item, ASBoolean check)
{
    if (!liveItem(item))
        return kNoSuchItem;
    item->checked = check != 0;
    return kNoErr;
}

AIErr isChecked(AIMenuItemHandle item, ASBoolean* checked)
{
    if (!liveItem(item) || !checked)
        return kNoSuchItem;
    *checked = item->checked ? 1 : 0;
    return kNoErr;
}

AIErr getText(AIMenuItemHandle item, AIUnicodeStringRef* text)
{
    // Unlike the getters above, a null out-pointer is a bad parameter, and *text is nulled before
    // the liveness check so a dead item leaves it null.
    if (!text)
        return kSPBadParameterError;
    *text = nullptr;
    if (!liveItem(item))
        return kNoSuchItem;
    return makeHostString(item->text, text);
}

AIErr setText(AIMenuItemHandle item, AIUnicodeStringRef text)
{
    if (!liveItem(item))
        return kNoSuchItem;
    std::string t;
    // A text that cannot be read leaves the old text in place.
    if (!readHostString(text, t))
        return kSPBadParameterError;
    item->text = t;
    return kNoErr;
}

AIErr removeMenuItem(AIMenuItemHandle item)
{
    if (!liveItem(item))
        return kNoSuchItem;
    // Removing an item also removes its submenu groups and their items, recursively.
    removeItem(item);
    return kNoErr;
}

AIErr countItems(ASInt32* count)
{
    if (!count)
        return kSPBadParameterError;
    *count = (ASInt32)menuItems().size();
    return kNoErr;
}

AIErr nthItem(ASInt32 index, AIMenuItemHandle* item)
{
    if (!item)
        return kSPBadParameterError;
    *item = nullptr;
    // The index runs over live items in creation order: with items A, B, C and D and A removed,
    // index 2 gives D.
    std::vector<AIMenuItemHandle> items = menuItems();
    if (index < 0 || (size_t)index >= items.size())
        return kSPBadParameterError;
    *item = items[index];
    return kNoErr;
}

AIErr addGroup(const char* name, AIMenuGroupOption options, const char* near, AIMenuGroup* group)
{
    if (!group)
        return kSPBadParameterError;
    *group = nullptr;
    // near must name a live group, but it is only recorded in nearGroup; the new group goes to the
    // end of the list.
    if (!name || !*name || !groupNamed(near))
        return kSPBadParameterError;
    // Group names are unique among live groups, built-in ones included.
    if (groupNamed(name))
        return nuvFourCC("GRP!");
    *group = newGroup(name, options, nullptr, near, false);
    return kNoErr;
}

AIErr addSubMenu(const char* name, AIMenuGroupOption options, AIMenuItemHandle parent, AIMenuGroup* group)
{
    if (!group)
        return kSPBadParameterError;
    *group = nullptr;
    if (!name || !*name || !liveItem(parent))
        return kSPBadParameterError;
    if (groupNamed(name))
        return nuvFourCC("GRP!");
    // An item holds at most one live submenu; a second gives "SUB!".
    for (auto const& g : *gGroups)
        if (!g->removed && g->parentItem == parent)
            return nuvFourCC("SUB!");
    *group = newGroup(name, options, parent, "", false);
    return kNoErr;
}

AIErr groupName(AIMenuGroup group, const char** name)
{
    if (!liveGroup(group) || !name)
        return kNoSuchItem;
    *name = group->name.c_str();
    return kNoErr;
}

AIErr groupOptions(AIMenuGroup group, AIMenuGroupOption* options)
{
    if (!liveGroup(group) || !options)
        return kNoSuchItem;
    *options = group->options;
    return kNoErr;
}

AIErr setGroupOptions(AIMenuGroup group, AIMenuGroupOption options)
{
    if (!liveGroup(group))
        return kNoSuchItem;
    group->options = options;
    return kNoErr;
}

AIErr countGroups(ASInt32* count)
{
    if (!count)
        return kSPBadParameterError;
    *count = (ASInt32)menuGroups().size();
    return kNoErr;
}

AIErr nthGroup(ASInt32 index, AIMenuGroup* group)
{
    if (!group)
        return kSPBadParameterError;
    *group = nullptr;
    std::vector<AIMenuGroup> groups = menuGroups();
    if (index < 0 || (size_t)index >= groups.size())
        return kSPBadParameterError;
    *group = groups[index];
    return kNoErr;
}

// Writes one line per item, indented two spaces per depth level, then recurses into that item's
// live submenus one level deeper. Items come in menuItemsOf order, so a sorted group prints by
// text.
void describeGroup(std::ostringstream& out, AIMenuGroup group, int depth)
{
    for (AIMenuItemHandle item : menuItemsOf(group)) {
        out << std::string(depth * 2, ' ');
        if (item->options & kMenuItemIsSeparator)
            out << "-";
        else
            out << item->text;
        if (!item->enabled)
            out << " [disabled]";
        if (item->checked)
            out << " [checked]";
        out << "\n";
        for (auto const& g : *gGroups)
            if (!g->removed && g->parentItem == item)
                describeGroup(out, g.get(), depth + 1);
    }
}

SPErr sendMenu(Host& host, AIMenuItemHandle item, const char* selector)
{
    AIMenuMessage record;
    // Zeroed so that every field other than menuItem reaches the plug-in as zero.
    std::memset(&record, 0, sizeof record);
    record.menuItem = item;
    // The plug-in's result is returned, but both callers below ignore it.
    return host.sendTo(item->plugin, "AI Menu", selector, &record.d);
}

}  // namespace

std::vector<AIMenuGroup> menuGroups()
{
    std::vector<AIMenuGroup> groups;
    for (auto const& g : *gGroups)
        if (!g->removed)
            groups.push_back(g.get());
    return groups;
}

std::vector<AIMenuItemHandle> menuItems()
{
    std::vector<AIMenuItemHandle> items;
    for (auto const& i : *gItems)
        if (!i->removed)
            items.push_back(i.get());
    return items;
}

std::vector<AIMenuItemHandle> menuItemsOf(AIMenuGroup group)
{
    std::vector<AIMenuItemHandle> items;
    for (auto const& i : *gItems)
        if (!i->removed && i->group == group)
            items.push_back(i.get());
    // stable_sort keeps creation order among items of equal text. std::string order compares
    // bytes, so "Zoom" sorts before "apple".
    if (group && (group->options & kMenuGroupSortedAlphabeticallyOption))
        std::stable_sort(items.begin(), items.end(),
                         [](AIMenuItemHandle a, AIMenuItemHandle b) { return a->text < b->text; });
    return items;
}

AIMenuGroup menuGroupNamed(const std::string& name) { return groupNamed(name.c_str()); }

AIMenuItemHandle menuItemWithKey(const std::string& key)
{
    for (auto const& i : *gItems)
        if (!i->removed && i->key == key)
            return i.get();
    return nullptr;
}

AIMenuItemHandle menuItemNamed(const std::string& group, const std::string& text)
{
    // An unknown group name gives null, and no item has a null group, so the loop finds nothing
    // and the answer is null.
    AIMenuGroup g = groupNamed(group.c_str());
    for (AIMenuItemHandle item : menuItemsOf(g))
        if (item->text == text)
            return item;
    return nullptr;
}

std::string describeMenus()
{
    std::ostringstream out;
    for (auto const& g : *gGroups) {
        // Only top-level groups that hold at least one live item are printed; submenu groups
        // appear under their parent items instead.
        if (g->removed || g->parentItem || menuItemsOf(g.get()).empty())
            continue;
        out << g->name << "\n";
        describeGroup(out, g.get(), 1);
    }
    return out.str();
}

bool selectMenuItem(Host& host, AIMenuItemHandle item)
{
    // Only the refusal shows in the result; after the send it answers true whatever the plug-in
    // returned.
    if (!liveItem(item) || !item->enabled || (item->options & kMenuItemIsSeparator))
        return false;
    sendMenu(host, item, "AI Go");
    return true;
}

bool updateMenuItem(Host& host, AIMenuItemHandle item)
{
    if (!liveItem(item))
        return false;
    // Unlike selection, disabled items and separators still get the update message.
    sendMenu(host, item, "AI Update");
    return true;
}

void installMenuSuite()
{
    // Clearing first lets install run again from the built-in groups alone; handles from before no
    // longer refer to records in the lists.
    gItems->clear();
    gGroups->clear();
    // Built-in groups get no options, no parent item and no near group.
    for (const char* name : kBuiltinGroups)
        newGroup(name, 0, nullptr, "", true);
    AIMenuSuite& s = suiteTable<AIMenuSuite>();
    s.AddMenuItem = addItem;
    s.GetMenuItemName = itemName;
    s.GetMenuItemOptions = itemOptions;
    s.GetItemMenuGroup = itemGroup;
    s.EnableItem = enableItem;
    s.DisableItem = disableItem;
    s.IsItemEnabled = isEnabled;
    s.CheckItem = checkItem;
    s.IsItemChecked = isChecked;
    s.GetItemText = getText;
    s.SetItemText = setText;
    s.RemoveMenuItem = removeMenuItem;
    s.CountMenuItems = countItems;
    s.GetNthMenuItem = nthItem;
    s.AddMenuGroup = addGroup;
    s.AddMenuGroupAsSubMenu = addSubMenu;
    s.GetMenuGroupName = groupName;
    s.GetMenuGroupOptions = groupOptions;
    s.SetMenuGroupOptions = setGroupOptions;
    s.CountMenuGroups = countGroups;
    s.GetNthMenuGroup = nthGroup;
}

}  // namespace host
