#pragma once
// "AI Menu Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
// Items are named by a key unique among the host's items; texts pass as host strings.
#include "platform/sdk/AIPluginMessages.h"
#include "platform/sdk/AIUnicodeStringSuite.h"
#include "platform/sdk/SPTypes.h"

#define kAIMenuSuite "AI Menu Suite"
#define kAIMenuSuiteVersion 1010

struct _t_MenuGroupOpaque;
typedef _t_MenuGroupOpaque* AIMenuGroup;

typedef ASInt32 AIMenuItemOption;
typedef ASInt32 AIMenuGroupOption;

enum : AIMenuItemOption {
    kMenuItemNoOptions = 0,
    kMenuItemWantsUpdateOption = 1,
    kMenuItemIsSeparator = 4,
};

enum : AIMenuGroupOption {
    kMenuGroupNoOptions = 0,
    kMenuGroupSortedAlphabeticallyOption = 0x1,
};

// Where a new item goes and what it shows.
struct AIPlatformAddMenuItemDataUS {
    const char* groupName;
    AIUnicodeStringRef itemText;
};

struct AIMenuSuite {
    AIErr (*AddMenuItem)(SPPluginRef plugin, const char* key, AIPlatformAddMenuItemDataUS* data,
                         AIMenuItemOption options, AIMenuItemHandle* item);
    // The item's key; the characters stay the host's.
    AIErr (*GetMenuItemName)(AIMenuItemHandle item, const char** name);
    AIErr (*GetMenuItemOptions)(AIMenuItemHandle item, AIMenuItemOption* options);
    AIErr (*GetItemMenuGroup)(AIMenuItemHandle item, AIMenuGroup* group);
    AIErr (*EnableItem)(AIMenuItemHandle item);
    AIErr (*DisableItem)(AIMenuItemHandle item);
    AIErr (*IsItemEnabled)(AIMenuItemHandle item, ASBoolean* enabled);
    AIErr (*CheckItem)(AIMenuItemHandle item, ASBoolean check);
    AIErr (*IsItemChecked)(AIMenuItemHandle item, ASBoolean* checked);
    // A new host string the caller destroys.
    AIErr (*GetItemText)(AIMenuItemHandle item, AIUnicodeStringRef* text);
    AIErr (*SetItemText)(AIMenuItemHandle item, AIUnicodeStringRef text);
    AIErr (*RemoveMenuItem)(AIMenuItemHandle item);
    AIErr (*CountMenuItems)(ASInt32* count);
    AIErr (*GetNthMenuItem)(ASInt32 index, AIMenuItemHandle* item);
    // A group placed next to the group named nearGroup.
    AIErr (*AddMenuGroup)(const char* name, AIMenuGroupOption options, const char* nearGroup, AIMenuGroup* group);
    AIErr (*AddMenuGroupAsSubMenu)(const char* name, AIMenuGroupOption options, AIMenuItemHandle parent,
                                   AIMenuGroup* group);
    AIErr (*GetMenuGroupName)(AIMenuGroup group, const char** name);
    AIErr (*GetMenuGroupOptions)(AIMenuGroup group, AIMenuGroupOption* options);
    AIErr (*SetMenuGroupOptions)(AIMenuGroup group, AIMenuGroupOption options);
    AIErr (*CountMenuGroups)(ASInt32* count);
    AIErr (*GetNthMenuGroup)(ASInt32 index, AIMenuGroup* group);
};
