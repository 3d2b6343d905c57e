/*
 * Adds one item to the host's menus and wraps it. The constructor creates the host item, records
 * the item's menu group, enters the object in __menuItems under its handle and, for a group, hangs
 * a submenu under it. The accessors forward to the menu suite through that handle. Once remove()
 * has run they do nothing and return empty values, while the object and its callback live on until
 * deleted.
 */
#include "framework/Sources/dispatch/nuvpluginMenuItem.h"

#include <memory>

#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/paint/nuvpluginHostString.h"
#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace plugin {

nuv::utils::Map<AIMenuItemHandle, MenuItem*> MenuItem::__menuItems;

// Without the menu suite or its AddMenuItem, _handle and _group stay null, yet the object is still
// entered in __menuItems and owns callback.
MenuItem::MenuItem(const std::string& groupName, const std::string& itemName, const std::string& text,
                   nuv::utils::Callback* callback, bool isGroup)
    : _handle(nullptr), _group(nullptr), _callback(nullptr), _removed(true), _isGroup(false)
{
    AIMenuSuite* menus = acquireSuite<AIMenuSuite>();
    acquireSuite<AIUnicodeStringSuite>();
    _removed = false;
    _isGroup = isGroup;
    HostString itemText(text);
    AIPlatformAddMenuItemDataUS data = {groupName.c_str(), itemText.ref()};
    // Text of exactly "-" makes a separator; any other text asks the host for update messages.
    AIMenuItemOption options = text == "-" ? kMenuItemIsSeparator : kMenuItemWantsUpdateOption;
    _name = itemName;
    BasePlugin* plugin = BasePlugin::instance();
    if (menus && menus->AddMenuItem)
        menus->AddMenuItem(plugin ? plugin->pluginRef() : nullptr, _name.c_str(), &data, options, &_handle);
    if (menus && menus->GetItemMenuGroup && _handle)
        menus->GetItemMenuGroup(_handle, &_group);
    _callback = callback;
    // Entered under the handle the host gave, so a message about the item can be routed to this
    // object.
    __menuItems.insert(_handle, this);
    if (_isGroup)
        _makeGroup();
}

MenuItem::~MenuItem()
{
    // Erased only while the entry still points here, so deleting this item never drops another
    // object's entry under the same handle.
    MenuItem* registered = nullptr;
    if (__menuItems.find(_handle, registered) && registered == this)
        __menuItems.erase(_handle);
    delete _callback;
    _callback = nullptr;
}

bool MenuItem::remove()
{
    if (_removed)
        return false;
    // Set before the host call, so every accessor treats the item as gone even if RemoveMenuItem
    // fails; the object itself stays in __menuItems.
    _removed = true;
    AIMenuSuite* menus = __nuvplugin_sAIMenu;
    if (menus && menus->RemoveMenuItem && _handle)
        menus->RemoveMenuItem(_handle);
    return true;
}

std::string MenuItem::name() const { return _name; }

bool MenuItem::enabled() const
{
    AIMenuSuite* menus = __nuvplugin_sAIMenu;
    ASBoolean answer = 0;
    // The suite returns zero on success, so true needs both a successful call and a non-zero
    // answer.
    return !_removed && menus && menus->IsItemEnabled && !menus->IsItemEnabled(_handle, &answer) && answer;
}

void MenuItem::setEnabled(bool enabled)
{
    AIMenuSuite* menus = __nuvplugin_sAIMenu;
    if (_removed || !menus)
        return;
    if (enabled)
        menus->EnableItem(_handle);
    else
        menus->DisableItem(_handle);
}

bool MenuItem::checked() const
{
    AIMenuSuite* menus = __nuvplugin_sAIMenu;
    ASBoolean answer = 0;
    return !_removed && menus && menus->IsItemChecked && !menus->IsItemChecked(_handle, &answer) && answer;
}

void MenuItem::setChecked(bool checked)
{
    AIMenuSuite* menus = __nuvplugin_sAIMenu;
    if (!_removed && menus)
        menus->CheckItem(_handle, checked ? 1 : 0);
}

std::string MenuItem::text() const
{
    AIMenuSuite* menus = __nuvplugin_sAIMenu;
    if (_removed || !menus)
        return "";
    HostString text;
    if (menus->GetItemText(_handle, text.out()))
        return "";
    return text.str();
}

void MenuItem::setText(const std::string& text)
{
    AIMenuSuite* menus = __nuvplugin_sAIMenu;
    if (_removed || !menus)
        return;
    HostString s(text);
    menus->SetItemText(_handle, s.ref());
}

bool MenuItem::isGroup() const { return _isGroup; }

AIMenuItemHandle MenuItem::menuItemHandle() const { return _handle; }

AIMenuGroup MenuItem::group() const { return _removed ? nullptr : _group; }

void MenuItem::go() const
{
    // A copy runs: the callback may replace the item's own or delete the item.
    if (!_removed && _callback) {
        std::unique_ptr<nuv::utils::Callback> copy(_callback->clone());
        copy->execute();
    }
}

nuv::utils::Callback* MenuItem::callback() const { return _removed ? nullptr : _callback; }

void MenuItem::setCallback(nuv::utils::Callback* callback)
{
    if (_removed)
        return;
    // Passing the pointer already held keeps it; any other value frees the old callback, and null
    // leaves none.
    if (callback != _callback)
        delete _callback;
    _callback = callback;
}

bool MenuItem::_makeGroup()
{
    AIMenuSuite* menus = __nuvplugin_sAIMenu;
    if (_removed || !menus || !menus->AddMenuGroupAsSubMenu)
        return false;
    AIMenuGroup submenu = nullptr;
    // The new submenu group is not stored, so group() keeps returning the group the item was added
    // to.
    return menus->AddMenuGroupAsSubMenu(_name.c_str(), 0, _handle, &submenu) == kNoErr;
}

}  // namespace plugin
}  // namespace nuv
