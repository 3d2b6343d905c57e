// "AI Panel Flyout Menu Suite": argument checks over the flyout menus of HostPanels.
//
// Item ids are the caller's and unique within a menu (a second append of an id in use is
// refused). A separator takes no mark: setting one on it is refused, and IsItemUnmarkable (the
// suite's 15th function) answers true for it and false for any other item of the menu; an id the
// menu lacks is an error there too.
#include "platform/host/HostDocument.h"
#include "platform/host/HostPanels.h"
#include "platform/host/SuiteCatalogue.h"

namespace host {

namespace {

using namespace panels_model;

const AIErr kBad = kSPBadParameterError;

AIErr create(AIPanelFlyoutMenuRef* menu)
{
    if (!menu)
        return kBad;
    *menu = newFlyoutMenu();
    return kNoErr;
}

AIErr destroy(AIPanelFlyoutMenuRef menu)
{
    if (!isFlyoutMenu(menu))
        return kBad;
    destroyFlyoutMenu(menu);
    return kNoErr;
}

AIErr append(AIPanelFlyoutMenuRef menu, ASUInt32 id, bool separator, std::string const& text)
{
    if (!isFlyoutMenu(menu) || flyoutItem(menu, id))
        return kBad;
    menu->items.push_back(_opaque_AIPanelFlyoutMenu::Item{id, text, separator, true, kAIPanelFlyoutMenuItemMark_NONE});
    return kNoErr;
}

AIErr appendItem(AIPanelFlyoutMenuRef menu, ASUInt32 id, AIUnicodeStringRef text)
{
    std::string t;
    if (!readHostString(text, t))
        return kBad;
    return append(menu, id, false, t);
}

AIErr appendSeparator(AIPanelFlyoutMenuRef menu, ASUInt32 id) { return append(menu, id, true, ""); }

AIErr removeItem(AIPanelFlyoutMenuRef menu, ASUInt32 id)
{
    if (!flyoutItem(menu, id))
        return kBad;
    for (auto it = menu->items.begin(); it != menu->items.end(); ++it) {
        if (it->id == id) {
            menu->items.erase(it);
            break;
        }
    }
    return kNoErr;
}

AIErr setEnabled(AIPanelFlyoutMenuRef menu, ASUInt32 id, ASBoolean enabled)
{
    _opaque_AIPanelFlyoutMenu::Item* item = flyoutItem(menu, id);
    if (!item)
        return kBad;
    item->enabled = enabled != 0;
    return kNoErr;
}

AIErr setChecked(AIPanelFlyoutMenuRef menu, ASUInt32 id, ASBoolean checked)
{
    _opaque_AIPanelFlyoutMenu::Item* item = flyoutItem(menu, id);
    if (!item || item->separator)
        return kBad;
    item->mark = checked ? kAIPanelFlyoutMenuItemMark_CHECK : kAIPanelFlyoutMenuItemMark_NONE;
    return kNoErr;
}

AIErr getMark(AIPanelFlyoutMenuRef menu, ASUInt32 id, AIPanelFlyoutMenuItemMark* mark)
{
    _opaque_AIPanelFlyoutMenu::Item* item = flyoutItem(menu, id);
    if (!item || !mark)
        return kBad;
    *mark = item->mark;
    return kNoErr;
}

AIErr unmarkable(AIPanelFlyoutMenuRef menu, ASUInt32 id, ASBoolean* answer)
{
    _opaque_AIPanelFlyoutMenu::Item* item = flyoutItem(menu, id);
    if (!item || !answer)
        return kBad;
    *answer = item->separator ? 1 : 0;
    return kNoErr;
}

}  // namespace

void installPanelFlyoutMenuSuite()
{
    AIPanelFlyoutMenuSuite& s = suiteTable<AIPanelFlyoutMenuSuite>();
    s.Create = create;
    s.Destroy = destroy;
    s.AppendItem = appendItem;
    s.AppendSeparator = appendSeparator;
    s.RemoveItem = removeItem;
    s.SetItemEnabled = setEnabled;
    s.SetItemChecked = setChecked;
    s.GetItemMark = getMark;
    s.IsItemUnmarkable = unmarkable;
}

}  // namespace host
