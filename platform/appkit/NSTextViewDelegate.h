#pragma once
// What a text view (or the field editor) tells its delegate. The defaults mean "not implemented":
// changes are allowed and commands are not consumed.
#include "platform/appkit/NSRange.h"
#include "platform/appkit/SEL.h"

class NSNotification;
class NSString;
class NSTextView;

class NSTextViewDelegate {
public:
    virtual ~NSTextViewDelegate() = default;
    virtual bool textView_shouldChangeTextInRange_replacementString(NSTextView* textView, NSRange range,
                                                                    NSString* replacement)
    {
        (void)textView;
        (void)range;
        (void)replacement;
        return true;
    }
    virtual void textDidBeginEditing(NSNotification* notification) { (void)notification; }
    virtual void textDidChange(NSNotification* notification) { (void)notification; }
    virtual void textDidEndEditing(NSNotification* notification) { (void)notification; }
    virtual bool textView_doCommandBySelector(NSTextView* textView, SEL command)
    {
        (void)textView;
        (void)command;
        return false;
    }
};
