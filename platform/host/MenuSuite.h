#pragma once
// The host's menus and its "AI Menu Suite": the built-in groups, the groups and items plug-ins
// add, and the choice of an item by the user, which sends its plug-in "AI Menu"/"AI Go".
// Removed items and groups keep their records (so a stale handle is still safe to pass) but no
// longer appear in the menus or the suite's counts.
#include <string>
#include <vector>

#include "platform/sdk/AIMenuSuite.h"

struct _t_MenuGroupOpaque {
    std::string name;
    AIMenuGroupOption options;
    AIMenuItemHandle parentItem;  // the item it is the submenu of, or null
    std::string nearGroup;        // the group it was placed beside, or ""
    bool builtin;
    bool removed;
};

struct _t_AIMenuItemOpaque {
    SPPluginRef plugin;
    std::string key;
    AIMenuGroup group;
    std::string text;
    AIMenuItemOption options;
    bool enabled;
    bool checked;
    bool removed;
};

namespace host {

class Host;

void installMenuSuite();

// Live groups and items, in the order they were made.
std::vector<AIMenuGroup> menuGroups();
std::vector<AIMenuItemHandle> menuItems();
// The live items of one group, in menu order (by text when the group is sorted).
std::vector<AIMenuItemHandle> menuItemsOf(AIMenuGroup group);
AIMenuGroup menuGroupNamed(const std::string& name);
AIMenuItemHandle menuItemWithKey(const std::string& key);
// The live item of that text in the group of that name, or null.
AIMenuItemHandle menuItemNamed(const std::string& group, const std::string& text);
// The menus that hold items, as indented lines: groups by name, items by text with
// "[disabled]", "[checked]" and "-" for dividers; submenus under their items.
std::string describeMenus();
// The user chooses the item: a live, enabled item's plug-in gets "AI Menu"/"AI Go". Answers
// false (and sends nothing) for any other item.
bool selectMenuItem(Host& host, AIMenuItemHandle item);
// "AI Menu"/"AI Update" to the item's plug-in, as before its menu opens.
bool updateMenuItem(Host& host, AIMenuItemHandle item);

}  // namespace host
