/*
 * Sets up menu items. Separators are made disabled, titles are copied into new strings, and the
 * represented object is retained.
 */
#include "platform/appkit/NSMenuItem.h"

#include "platform/appkit/NSString.h"

NSMenuItem* NSMenuItem::separatorItem()
{
    NSMenuItem* item = static_cast<NSMenuItem*>(alloc<NSMenuItem>()->init());
    item->_separator = true;
    item->_disabled = true;
    return static_cast<NSMenuItem*>(item->autorelease());
}

NSObject* NSMenuItem::init() { return initWithTitle_action_keyEquivalent(nullptr, SEL(), nullptr); }

// The key equivalent is ignored.
NSMenuItem* NSMenuItem::initWithTitle_action_keyEquivalent(NSString* title, SEL action, NSString*)
{
    if (!NSObject::init())
        return nullptr;
    setTitle(title);
    _action = action;
    return this;
}

NSMenuItem::~NSMenuItem()
{
    if (_title)
        _title->release();
    if (_represented)
        _represented->release();
}

void NSMenuItem::setTitle(NSString* title)
{
    // Nil becomes an empty string, so title() is non-nil after init.
    NSString* t = alloc<NSString>()->initWithString(title ? title : NSString::string());
    if (_title)
        _title->release();
    _title = t;
}

void NSMenuItem::setRepresentedObject(NSObject* object)
{
    // Retaining before releasing keeps an object alive when it is set again.
    if (object)
        object->retain();
    if (_represented)
        _represented->release();
    _represented = object;
}
