#pragma once
// A shared handle on one group of the host's menus: a built-in group, one the plug-in makes beside
// or below another, or any group the host reports. Objects for one host group share one record.
#include <memory>
#include <string>
#include <vector>

#include "framework/core/vocabulary/BuiltinMenuGroup.h"
#include "platform/sdk/AIMenuSuite.h"

namespace nuv {
namespace core {

class __IntMenuGroupContainer;
class MenuGroup;
class MenuItem;

// Implementation code wraps a group the host reports, with the item that opens it (or null).
MenuGroup __accessCtor(AIMenuGroup group, AIMenuItemHandle item);
// Empties every group still registered (the framework's shut-down); a heading item a group added
// leaves the host's menus with it.
void __destroyAllMenuGroups();

class MenuGroup {
public:
    // One child of a group: exactly one of the two is set by children().
    class Child {
    public:
        Child();
        Child(Child const& other);
        Child& operator=(Child const& other);
        virtual ~Child();

        MenuGroup* group;
        MenuItem* item;
    };

    MenuGroup();
    // sorted: items in alphabetical order; merged: beside the parent instead of under a new item
    // of the parent; the last two set host option bits of a merged group.
    MenuGroup(BuiltinMenuGroup parent, std::string const& text, bool sorted, bool merged, bool option4,
              bool option2);
    MenuGroup(MenuGroup const& parent, std::string const& text, bool sorted, bool merged, bool option4,
              bool option2);
    MenuGroup(AIMenuGroup group, AIMenuItemHandle item);
    MenuGroup(MenuGroup const& other);
    virtual ~MenuGroup();

    virtual void destroy();
    virtual MenuGroup& operator=(MenuGroup const& other);
    virtual bool operator==(MenuGroup const& other) const;
    virtual bool operator!=(MenuGroup const& other) const;
    virtual AIMenuGroup aiMenuGroup() const;
    virtual AIMenuItemHandle aiMenuItemHandle() const;
    virtual bool isEmpty() const;
    virtual bool isPartial() const;
    virtual std::unique_ptr<MenuGroup> parent() const;
    virtual std::vector<Child*> children() const;
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    virtual std::string text() const;
    virtual void setText(std::string const& text);
    virtual bool sorted() const;
    virtual void setSorted(bool sorted);

private:
    void __create(std::string const& parentName, std::string const& text, bool sorted, bool merged, bool option4,
                  bool option2);
    void __register(AIMenuGroup group, AIMenuItemHandle item);

    __IntMenuGroupContainer* _container;
};

}  // namespace core
}  // namespace nuv
