#pragma once
// A host menu item added by framework code: it owns the callback that runs when the item is
// chosen. Every item enters itself in __menuItems, through which the plug-in object runs a
// chosen item and deletes the rest at shut-down.
#include <string>

#include "framework/utils/Callback.h"
#include "framework/utils/Map.h"
#include "platform/sdk/AIMenuSuite.h"

namespace nuv {
namespace plugin {

class MenuItem {
public:
    // Takes over callback.
    MenuItem(const std::string& groupName, const std::string& itemName, const std::string& text,
             nuv::utils::Callback* callback, bool isGroup);
    // Leaves the host item in place; remove() takes it away.
    virtual ~MenuItem();

    virtual std::string name() const;
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    virtual bool checked() const;
    virtual void setChecked(bool checked);
    virtual std::string text() const;
    virtual void setText(const std::string& text);
    virtual bool isGroup() const;
    virtual AIMenuItemHandle menuItemHandle() const;
    virtual AIMenuGroup group() const;
    virtual void go() const;
    virtual nuv::utils::Callback* callback() const;
    virtual void setCallback(nuv::utils::Callback* callback);
    virtual bool _makeGroup();

    // Takes the item out of the host's menus; false when it already was.
    bool remove();

    static nuv::utils::Map<AIMenuItemHandle, MenuItem*> __menuItems;

private:
    MenuItem(MenuItem const&);
    MenuItem& operator=(MenuItem const&);

    AIMenuItemHandle _handle;
    AIMenuGroup _group;
    std::string _name;
    nuv::utils::Callback* _callback;
    bool _removed;
    bool _isGroup;
};

}  // namespace plugin
}  // namespace nuv
