#pragma once
// What a text field or combo box tells its delegate while its text is edited. The defaults mean
// "not implemented" (a command is then not consumed).
#include "platform/appkit/SEL.h"

class NSControl;
class NSNotification;
class NSTextView;

class NSControlTextEditingDelegate {
public:
    virtual ~NSControlTextEditingDelegate() = default;
    virtual void controlTextDidBeginEditing(NSNotification* notification) { (void)notification; }
    virtual void controlTextDidChange(NSNotification* notification) { (void)notification; }
    virtual void controlTextDidEndEditing(NSNotification* notification) { (void)notification; }
    // YES consumes the command (insertTab:, insertBacktab:, insertNewline:, cancelOperation:...).
    virtual bool control_textView_doCommandBySelector(NSControl* control, NSTextView* textView, SEL command)
    {
        (void)control;
        (void)textView;
        (void)command;
        return false;
    }
};

typedef NSControlTextEditingDelegate NSTextFieldDelegate;
