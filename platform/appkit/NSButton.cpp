/*
 * Forwards the button-specific settings to the cell only when the cell is an NSButtonCell. With
 * another cell class those setters do nothing, and the getters return zero, no image position or
 * an empty string. Clicks, key equivalents and mouse tracking all end the same way: the state
 * toggles if the cell toggles, then the action goes to the target.
 */
#include "platform/appkit/NSButton.h"

#include "platform/appkit/NSString.h"

void NSButton::setButtonType(NSButtonType type)
{
    if (NSButtonCell* c = buttonCell())
        c->setButtonType(type);
}
NSButtonType NSButton::buttonType() const { return buttonCell() ? buttonCell()->buttonType() : 0; }
void NSButton::setBordered(bool flag)
{
    if (_cell)
        _cell->setBordered(flag);
}
bool NSButton::isBordered() const { return _cell && _cell->isBordered(); }
void NSButton::setBezelStyle(NSBezelStyle style)
{
    if (NSButtonCell* c = buttonCell())
        c->setBezelStyle(style);
}
NSBezelStyle NSButton::bezelStyle() const { return buttonCell() ? buttonCell()->bezelStyle() : 0; }
void NSButton::setImagePosition(NSCellImagePosition position)
{
    if (NSButtonCell* c = buttonCell())
        c->setImagePosition(position);
}
NSCellImagePosition NSButton::imagePosition() const { return buttonCell() ? buttonCell()->imagePosition() : NSNoImage; }
NSImage* NSButton::image() const { return _cell ? _cell->image() : nullptr; }
void NSButton::setImage(NSImage* image)
{
    if (_cell)
        _cell->setImage(image);
    setNeedsDisplay(true);
}
NSString* NSButton::keyEquivalent() const { return buttonCell() ? buttonCell()->keyEquivalent() : NSString::string(); }
void NSButton::setKeyEquivalent(NSString* key)
{
    if (NSButtonCell* c = buttonCell())
        c->setKeyEquivalent(key);
}
NSEventModifierFlags NSButton::keyEquivalentModifierMask() const
{
    return buttonCell() ? buttonCell()->keyEquivalentModifierMask() : 0;
}
void NSButton::setKeyEquivalentModifierMask(NSEventModifierFlags mask)
{
    if (NSButtonCell* c = buttonCell())
        c->setKeyEquivalentModifierMask(mask);
}
NSControlStateValue NSButton::state() const { return _cell ? _cell->state() : 0; }
void NSButton::setState(NSControlStateValue state)
{
    if (_cell)
        _cell->setState(state);
}
bool NSButton::allowsMixedState() const { return buttonCell() && buttonCell()->allowsMixedState(); }
void NSButton::setAllowsMixedState(bool flag)
{
    if (NSButtonCell* c = buttonCell())
        c->setAllowsMixedState(flag);
}

bool NSButton::performKeyEquivalent(NSEvent* event)
{
    NSButtonCell* c = buttonCell();
    // Disabled buttons, non-button cells and keys that don't match pass the event on to
    // NSControl's handling.
    if (!isEnabled() || !c || !c->matchesKeyEquivalent(event))
        return NSControl::performKeyEquivalent(event);
    performClick(this);
    return true;
}

void NSButton::performClick(NSObject*)
{
    if (!isEnabled())
        return;
    // The extra reference keeps the button alive if the action releases it before this method
    // returns.
    retain();
    // The state changes before the action is sent, so the target sees the new state.
    if (NSButtonCell* c = buttonCell())
        if (c->togglesState())
            c->setNextState();
    sendAction_to(_action, _target);
    release();
}

void NSButton::mouseDown(NSEvent* event)
{
    if (!isEnabled() || !_cell)
        return;
    retain();
    // Tracking runs until mouse up and reports whether it ended inside. Only then does the button
    // toggle and act, so dragging out cancels the click.
    if (_cell->trackMouse_inRect_ofView_untilMouseUp(event, bounds(), this, true)) {
        if (NSButtonCell* c = buttonCell())
            if (c->togglesState())
                c->setNextState();
        sendAction_to(_action, _target);
    }
    release();
}
