#pragma once
// A push button, switch or radio button. A click runs the cell's tracking through the queued
// mouse events; on a mouse up inside, a switch toggles first and then the action goes (once).
#include "platform/appkit/NSButtonCell.h"
#include "platform/appkit/NSControl.h"

class NSButton : public NSControl {
public:
    static const char* className() { return "NSButton"; }
    static Class cellClass() { return classOf<NSButtonCell>(); }
    Class instanceCellClass() const override { return cellClass(); }

    NSButtonCell* buttonCell() const { return dynamic_cast<NSButtonCell*>(_cell); }

    NSString* title() const { return stringValue(); }
    void setTitle(NSString* title) { setStringValue(title); }
    void setButtonType(NSButtonType type);
    NSButtonType buttonType() const;
    void setBordered(bool flag);
    bool isBordered() const;
    void setBezelStyle(NSBezelStyle style);
    NSBezelStyle bezelStyle() const;
    void setImagePosition(NSCellImagePosition position);
    NSCellImagePosition imagePosition() const;
    NSImage* image() const;
    void setImage(NSImage* image);
    NSString* keyEquivalent() const;
    void setKeyEquivalent(NSString* key);
    NSEventModifierFlags keyEquivalentModifierMask() const;
    void setKeyEquivalentModifierMask(NSEventModifierFlags mask);
    NSControlStateValue state() const;
    void setState(NSControlStateValue state);
    bool allowsMixedState() const;
    void setAllowsMixedState(bool flag);

    // Enabled, and the key equivalent with its modifiers: clicks and answers true.
    bool performKeyEquivalent(NSEvent* event) override;
    void performClick(NSObject* sender) override;
    void mouseDown(NSEvent* event) override;
    bool acceptsFirstResponder() override { return false; }
};
