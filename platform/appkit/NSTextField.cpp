/*
 * Implements a control whose look lives in its NSTextFieldCell and whose editing is lent to the
 * window's field editor. selectText: borrows the editor and fills it from the cell's value, font
 * and alignment. It then places the editor over the title rectangle as a subview and makes it
 * first responder, and the editor calls back as delegate. textDidChange: copies the editor's text
 * into the control as it changes. textDidEndEditing: copies it one last time, gives the editor
 * back through stopEditing, tells the field's delegate, and sends the action on Return only.
 */
#include "platform/appkit/NSTextField.h"

#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSControlTextEditingDelegate.h"
#include "platform/appkit/NSNotification.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSTextView.h"
#include "platform/appkit/NSWindow.h"

NSTextField* NSTextField::labelWithString(NSString* string)
{
    // initWithFrame turns editing, selecting, bezel and background on, so each is switched off
    // afterwards; sizeToFit runs after setStringValue so the size fits the label's text.
    NSTextField* f = static_cast<NSTextField*>(alloc<NSTextField>()->initWithFrame(NSZeroRect));
    f->setEditable(false);
    f->setSelectable(false);
    f->setBezeled(false);
    f->setBordered(false);
    f->setDrawsBackground(false);
    f->setStringValue(string);
    f->sizeToFit();
    return static_cast<NSTextField*>(f->autorelease());
}

NSView* NSTextField::initWithFrame(NSRect frame)
{
    if (!NSControl::initWithFrame(frame))
        return nullptr;
    // With no cell these settings are skipped, and the field keeps none of them.
    if (_cell) {
        _cell->setEditable(true);
        _cell->setSelectable(true);
        _cell->setBezeled(true);
    }
    setDrawsBackground(true);
    return this;
}

// Gives back a field editor still held, so it does not stay a subview with this field as its
// delegate.
NSTextField::~NSTextField() { stopEditing(); }

void NSTextField::setEditable(bool flag)
{
    if (_cell)
        _cell->setEditable(flag);
}
void NSTextField::setSelectable(bool flag)
{
    if (_cell)
        _cell->setSelectable(flag);
}
void NSTextField::setBordered(bool flag)
{
    if (_cell)
        _cell->setBordered(flag);
    setNeedsDisplay(true);
}
void NSTextField::setBezeled(bool flag)
{
    if (_cell)
        _cell->setBezeled(flag);
    setNeedsDisplay(true);
}
// textFieldCell() is null when the cell is no NSTextFieldCell; then this answers false, and the
// setters below change nothing but still redraw.
bool NSTextField::drawsBackground() const { return textFieldCell() && textFieldCell()->drawsBackground(); }
void NSTextField::setDrawsBackground(bool flag)
{
    if (NSTextFieldCell* c = textFieldCell())
        c->setDrawsBackground(flag);
    setNeedsDisplay(true);
}
NSColor* NSTextField::textColor() const { return textFieldCell() ? textFieldCell()->textColor() : nullptr; }
void NSTextField::setTextColor(NSColor* color)
{
    if (NSTextFieldCell* c = textFieldCell())
        c->setTextColor(color);
    setNeedsDisplay(true);
}
NSColor* NSTextField::backgroundColor() const { return textFieldCell() ? textFieldCell()->backgroundColor() : nullptr; }
void NSTextField::setBackgroundColor(NSColor* color)
{
    if (NSTextFieldCell* c = textFieldCell())
        c->setBackgroundColor(color);
    setNeedsDisplay(true);
}

void NSTextField::setStringValue(NSString* string)
{
    // The cell's value changes first; an editor in use is refilled too, so both agree, and by
    // setString the caret lands at the end of the new text.
    NSControl::setStringValue(string);
    if (_editor)
        _editor->setString(string);
}

void NSTextField::selectText(NSObject*)
{
    NSWindow* w = window();
    // Without a window there is no field editor to borrow, and an unselectable field never starts
    // editing.
    if (!w || !_cell || !_cell->isSelectable())
        return;
    NSTextView* editor = w->fieldEditor_forObject(true, this);
    // The editor is set up only when it is not already held by this field; a repeated call just
    // reselects. An editor held before is dropped first so it no longer reports here.
    if (_editor != editor) {
        stopEditing();
        _editor = editor;
        editor->setDelegate(this);
        editor->setString(stringValue());
        editor->setFont(font());
        editor->setAlignment(alignment());
        editor->setEditable(_cell->isEditable());
        editor->setSelectable(true);
        // The editor covers the cell's title rectangle (the bounds less the cell's insets), so its
        // text lines up with what the cell draws.
        editor->setFrame(_cell->titleRectForBounds(bounds()));
        addSubview(editor);
    }
    editor->selectAll(this);
    // Skipped when the editor already is first responder, because NSTextView::becomeFirstResponder
    // would reset its began flag and movement mid-session.
    if (w->firstResponder() != editor)
        w->makeFirstResponder(editor);
}

bool NSTextField::becomeFirstResponder()
{
    selectText(this);
    return true;
}

// A click is swallowed here and does not reach NSControl's handling.
void NSTextField::mouseDown(NSEvent*) {}

void NSTextField::viewWillMoveToWindow(NSWindow* window)
{
    // Moving to no window ends editing silently, since the editor belongs to the old window.
    if (!window)
        stopEditing();
}

void NSTextField::stopEditing()
{
    if (!_editor)
        return;
    // _editor is cleared before abandonEditing, so textDidEndEditing: returns early for anything
    // arriving during removal.
    NSTextView* editor = _editor;
    _editor = nullptr;
    editor->abandonEditing();
}

bool NSTextField::textView_shouldChangeTextInRange_replacementString(NSTextView*, NSRange, NSString*) { return true; }

void NSTextField::textDidBeginEditing(NSNotification*)
{
    if (_delegate)
        _delegate->controlTextDidBeginEditing(
            NSNotification::notificationWithName_object("NSControlTextDidBeginEditingNotification", this));
}

void NSTextField::textDidChange(NSNotification*)
{
    // NSControl's setter is used directly because this class's own would write the text back into
    // the editor.
    if (_editor)
        NSControl::setStringValue(_editor->string());
    if (_delegate)
        _delegate->controlTextDidChange(NSNotification::notificationWithName_object("NSControlTextDidChangeNotification", this));
}

void NSTextField::textDidEndEditing(NSNotification*)
{
    if (!_editor)
        return;
    // The delegate or the action may release this field; the retain keeps it alive to the end of
    // the method.
    retain();
    // Read before stopEditing, which gives the editor away.
    NSTextMovement movement = _editor->textMovement();
    NSControl::setStringValue(_editor->string());
    stopEditing();
    if (_delegate)
        _delegate->controlTextDidEndEditing(
            NSNotification::notificationWithName_object("NSControlTextDidEndEditingNotification", this));
    // Tab, back-tab and losing focus end editing without sending the action.
    if (movement == NSTextMovementReturn)
        sendAction_to(_action, _target);
    release();
}

bool NSTextField::textView_doCommandBySelector(NSTextView* textView, SEL command)
{
    // With no delegate the command is not consumed, and the editor handles it itself.
    return _delegate && _delegate->control_textView_doCommandBySelector(this, textView, command);
}
