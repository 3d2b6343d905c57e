#pragma once
// "AI Panel Flyout Menu Suite" as the plug-in sees it: the menus a panel opens from its title
// bar. Items are named by ids the caller chooses. The framework reaches its functions by their
// place in the suite, so unused places are kept and each place is pinned.
#include <cstddef>

#include "platform/sdk/AIPanelSuite.h"
#include "platform/sdk/AIUnicodeStringSuite.h"
#include "platform/sdk/SPTypes.h"

#define kAIPanelFlyoutMenuSuite "AI Panel Flyout Menu Suite"
#define kAIPanelFlyoutMenuSuiteVersion 1001

// Marks an item can carry: 0 none, 1 a check mark.
typedef ASInt32 AIPanelFlyoutMenuItemMark;
enum : AIPanelFlyoutMenuItemMark {
    kAIPanelFlyoutMenuItemMark_NONE = 0,
    kAIPanelFlyoutMenuItemMark_CHECK = 1,
};

struct AIPanelFlyoutMenuSuite {
    AIErr (*Create)(AIPanelFlyoutMenuRef* flyout);                                                    // 1
    AIErr (*Destroy)(AIPanelFlyoutMenuRef flyout);                                                    // 2
    void (*reserved3)();
    // The text is a host string the caller keeps.
    AIErr (*AppendItem)(AIPanelFlyoutMenuRef flyout, ASUInt32 itemID, AIUnicodeStringRef text);     // 4
    AIErr (*AppendSeparator)(AIPanelFlyoutMenuRef flyout, ASUInt32 itemID);                           // 5
    void (*reserved6)();
    void (*reserved7)();
    AIErr (*RemoveItem)(AIPanelFlyoutMenuRef flyout, ASUInt32 itemID);                                // 8
    AIErr (*SetItemEnabled)(AIPanelFlyoutMenuRef flyout, ASUInt32 itemID, ASBoolean enabled);        // 9
    void (*reserved10)();
    AIErr (*SetItemChecked)(AIPanelFlyoutMenuRef flyout, ASUInt32 itemID, ASBoolean checked);        // 11
    AIErr (*GetItemMark)(AIPanelFlyoutMenuRef flyout, ASUInt32 itemID, AIPanelFlyoutMenuItemMark* mark); // 12
    void (*reserved13)();
    void (*reserved14)();
    // Whether the item takes no mark (a separator); an unknown id is an error.
    AIErr (*IsItemUnmarkable)(AIPanelFlyoutMenuRef flyout, ASUInt32 itemID, ASBoolean* unmarkable);  // 15
};

#define NUV_FLYOUT_SLOT(field, place)                                                   \
    static_assert(offsetof(AIPanelFlyoutMenuSuite, field) == ((place)-1) * sizeof(void*), \
                  "AIPanelFlyoutMenuSuite place of " #field)
NUV_FLYOUT_SLOT(Create, 1);
NUV_FLYOUT_SLOT(Destroy, 2);
NUV_FLYOUT_SLOT(AppendItem, 4);
NUV_FLYOUT_SLOT(AppendSeparator, 5);
NUV_FLYOUT_SLOT(RemoveItem, 8);
NUV_FLYOUT_SLOT(SetItemEnabled, 9);
NUV_FLYOUT_SLOT(SetItemChecked, 11);
NUV_FLYOUT_SLOT(GetItemMark, 12);
NUV_FLYOUT_SLOT(IsItemUnmarkable, 15);
#undef NUV_FLYOUT_SLOT
