#pragma once
// A label or an editable field. Becoming first responder starts editing: the window's field
// editor takes the text, sits over the field as its subview with the field as its delegate, and
// becomes the first responder. Ending (Return, Tab, losing first responder) puts the text back
// into the cell and tells the field's delegate controlTextDidEndEditing:; Return also sends the
// action.
#include "platform/appkit/NSControl.h"
#include "platform/appkit/NSTextFieldCell.h"
#include "platform/appkit/NSTextViewDelegate.h"

class NSTextField : public NSControl, public NSTextViewDelegate {
public:
    static const char* className() { return "NSTextField"; }
    static Class cellClass() { return classOf<NSTextFieldCell>(); }
    Class instanceCellClass() const override { return cellClass(); }
    // Autoreleased labels: not editable, not selectable, no border or background.
    static NSTextField* labelWithString(NSString* string);

    NSView* initWithFrame(NSRect frame) override;

    NSTextFieldCell* textFieldCell() const { return dynamic_cast<NSTextFieldCell*>(_cell); }
    bool isEditable() const { return _cell && _cell->isEditable(); }
    void setEditable(bool flag);
    bool isSelectable() const { return _cell && _cell->isSelectable(); }
    void setSelectable(bool flag);
    bool isBordered() const { return _cell && _cell->isBordered(); }
    void setBordered(bool flag);
    bool isBezeled() const { return _cell && _cell->isBezeled(); }
    void setBezeled(bool flag);
    bool drawsBackground() const;
    void setDrawsBackground(bool flag);
    NSColor* textColor() const;
    void setTextColor(NSColor* color);
    NSColor* backgroundColor() const;
    virtual void setBackgroundColor(NSColor* color);

    // While editing, the value is the editor's text.
    void setStringValue(NSString* string) override;
    NSTextView* currentEditor() const override { return _editor; }
    // Starts editing with all text selected.
    void selectText(NSObject* sender);

    bool becomeFirstResponder() override;
    void mouseDown(NSEvent* event) override;
    void viewWillMoveToWindow(NSWindow* window) override;

    // Field-editor delegate.
    bool textView_shouldChangeTextInRange_replacementString(NSTextView* textView, NSRange range,
                                                            NSString* replacement) override;
    void textDidBeginEditing(NSNotification* notification) override;
    void textDidChange(NSNotification* notification) override;
    void textDidEndEditing(NSNotification* notification) override;
    bool textView_doCommandBySelector(NSTextView* textView, SEL command) override;

protected:
    ~NSTextField() override;
    // Takes the editor away without telling anyone.
    void stopEditing();

    NSTextView* _editor;  // the window's field editor while editing; not retained
};
