#pragma once
// A view that shows a value through its cell and sends an action to a target. The cell is made
// in initWithFrame from instanceCellClass(): a subclass that overrides the class method cellClass
// also overrides instanceCellClass to answer it (C++ class methods do not dispatch).
#include "platform/appkit/NSCell.h"
#include "platform/appkit/NSView.h"

class NSControlTextEditingDelegate;
class NSTextView;

class NSControl : public NSView {
public:
    static const char* className() { return "NSControl"; }
    static Class cellClass();
    virtual Class instanceCellClass() const { return cellClass(); }

    NSView* initWithFrame(NSRect frame) override;

    NSCell* cell() const { return _cell; }
    void setCell(NSCell* cell);

    // A control without a cell keeps the setting itself.
    bool isEnabled() const { return _cell ? _cell->isEnabled() : !_disabledWithoutCell; }
    virtual void setEnabled(bool enabled);
    // Not retained.
    NSObject* target() const { return _target; }
    void setTarget(NSObject* target) { _target = target; }
    SEL action() const { return _action; }
    void setAction(SEL action) { _action = action; }
    // Through the application: to target, or along the responder chain when target is nil.
    virtual bool sendAction_to(SEL action, NSObject* target);
    // As a click: switches toggle, then the action goes.
    virtual void performClick(NSObject* sender);

    NSInteger tag() const override { return _cell ? _cell->tag() : 0; }
    void setTag(NSInteger tag);
    NSFont* font() const;
    virtual void setFont(NSFont* font);
    NSTextAlignment alignment() const;
    void setAlignment(NSTextAlignment alignment);
    virtual NSString* stringValue() const;
    virtual void setStringValue(NSString* string);
    NSAttributedString* attributedStringValue() const;
    virtual void setAttributedStringValue(NSAttributedString* string);
    double doubleValue() const;
    virtual void setDoubleValue(double value);
    int intValue() const { return (int)doubleValue(); }
    NSInteger integerValue() const { return (NSInteger)doubleValue(); }
    NSObject* objectValue() const;
    virtual void setObjectValue(NSObject* value);
    bool isContinuous() const { return _cell && _cell->isContinuous(); }
    void setContinuous(bool flag);
    void sizeToFit();

    // Not retained.
    NSControlTextEditingDelegate* delegate() const { return _delegate; }
    void setDelegate(NSControlTextEditingDelegate* delegate) { _delegate = delegate; }
    // The field editor while the control's text is edited.
    virtual NSTextView* currentEditor() const { return nullptr; }

    bool acceptsFirstResponder() override;
    void drawRect(NSRect dirtyRect) override;
    void mouseDown(NSEvent* event) override;

protected:
    ~NSControl() override;

    NSCell* _cell;
    NSObject* _target;
    SEL _action;
    NSControlTextEditingDelegate* _delegate;
    bool _disabledWithoutCell;
};
