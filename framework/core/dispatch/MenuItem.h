#pragma once
// A copyable handle on one item of the host's menus, running a callback when the user chooses it.
// Copies share one record per host item; destroy() removes the item and empties every copy.
#include <memory>
#include <string>

#include "framework/core/foundation/Callback.h"
#include "framework/core/vocabulary/BuiltinMenuGroup.h"
#include "platform/sdk/AIMenuSuite.h"

namespace nuv {
namespace core {

class __IntMenuItemContainer;
class MenuGroup;
class MenuItem;

// Implementation code wraps an item the host reports.
MenuItem __accessCtor(AIMenuItemHandle handle);
// Removes every item still registered (the framework's shut-down); their handles become empty.
void __destroyAllMenuItems();
// Runs the callback of the item's record, if any.
void __runMenuItem(MenuItem const& item);

class MenuItem {
public:
    MenuItem();
    MenuItem(BuiltinMenuGroup group, std::string const& text, Callback const& callback);
    MenuItem(MenuGroup const& group, std::string const& text, Callback const& callback);
    MenuItem(MenuItem const& other);
    virtual ~MenuItem();

    static MenuItem Divider(BuiltinMenuGroup group);
    static MenuItem Divider(MenuGroup const& group);

    virtual void destroy();
    virtual MenuItem& operator=(MenuItem const& other);
    virtual bool operator==(MenuItem const& other) const;
    virtual bool operator!=(MenuItem const& other) const;
    virtual AIMenuItemHandle aiMenuItemHandle() const;
    virtual bool isEmpty() const;
    virtual bool isDivider() const;
    virtual std::unique_ptr<MenuGroup> parent() const;
    virtual bool enabled() const;
    virtual void setEnabled(bool enable);
    virtual bool checked() const;
    virtual void setChecked(bool check);
    virtual std::string text() const;
    virtual void setText(std::string const& text);
    virtual Callback* callback() const;
    virtual void setCallback(Callback const& callback);

private:
    explicit MenuItem(AIMenuItemHandle handle);
    friend MenuItem __accessCtor(AIMenuItemHandle handle);
    friend void __runMenuItem(MenuItem const& item);
    void __add(std::string const& groupName, std::string const& text, Callback const& callback);

    __IntMenuItemContainer* _container;
};

}  // namespace core
}  // namespace nuv
