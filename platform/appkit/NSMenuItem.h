/*
 * Holds what one menu entry shows and sends. The title and represented object are owned and
 * released with the item, while the target is only pointed to.
 */
#pragma once
#include "platform/appkit/NSObject.h"

class NSString;

class NSMenuItem : public NSObject {
public:
    static const char* className() { return "NSMenuItem"; }
    // Autoreleased.
    static NSMenuItem* separatorItem();

    NSObject* init() override;
    virtual NSMenuItem* initWithTitle_action_keyEquivalent(NSString* title, SEL action, NSString* key);

    NSString* title() const { return _title; }
    void setTitle(NSString* title);
    // Enabled is stored inverted as _disabled.
    bool isEnabled() const { return !_disabled; }
    void setEnabled(bool flag) { _disabled = !flag; }
    bool isSeparatorItem() const { return _separator; }
    NSInteger tag() const { return _tag; }
    void setTag(NSInteger tag) { _tag = tag; }
    NSInteger state() const { return _state; }
    void setState(NSInteger state) { _state = state; }
    SEL action() const { return _action; }
    void setAction(SEL action) { _action = action; }
    // Not retained.
    NSObject* target() const { return _target; }
    void setTarget(NSObject* target) { _target = target; }
    NSObject* representedObject() const { return _represented; }
    void setRepresentedObject(NSObject* object);

protected:
    ~NSMenuItem() override;

private:
    // Set by every initialiser to a new string, empty when the title given is nil.
    NSString* _title;
    bool _disabled;
    bool _separator;
    NSInteger _tag;
    NSInteger _state;
    // An item made by init carries an empty SEL.
    SEL _action;
    NSObject* _target;
    // Retained by setRepresentedObject and released in the destructor.
    NSObject* _represented;
};
