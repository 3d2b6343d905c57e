/*
 * Text field view that shares one local key-down monitor among all fields, through the file-level
 * handle and the framework's __tfForKeyEvent pointer. becomeFirstResponder installs the monitor or
 * points it at this field. textDidEndEditing removes it unless the last key was Return, so the
 * field focused next reuses it. The handler records keys into the current field and drives the tab
 * order. performKeyEquivalent routes Command-A and Command-V to the field editor directly.
 */
#include "framework/cocoa/x3b1d7e42CocoaTextField.h"

#include <string>

#include "framework/Sources/controls/nuvpluginTabOrder.h"
#include "framework/Sources/controls/nuvpluginTextField.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/Sources/windows/nuvpluginWindow.h"
#include "framework/cocoa/x3b1d7e42CocoaTextFieldCell.h"
#include "platform/appkit/NSArray.h"
#include "platform/appkit/NSEvent.h"
#include "platform/appkit/NSPasteboard.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSTextView.h"
#include "platform/appkit/NSWindow.h"

namespace {

const bool kKnown = nuv::plugin::__recognizeWidgetViewClass(classOf<x3b1d7e42CocoaTextField>());

// Handle returned when the monitor is added. It is non-null while a monitor is installed and is
// shared by every field.
NSObject* __tfKeypressMonitor = nullptr;

// Records each key-down into the current field before AppKit dispatches it, and moves the focus
// on Tab and back-tab when the field is in a tab order. Keys that do not go to the field (it has
// lost the focus, as after Return and a click elsewhere) are left alone.
NSEvent* __keypressMonitorHandler(NSEvent* event)
{
    nuv::plugin::TextField* field = nuv::plugin::__tfForKeyEvent;
    if (!field || !event || !field->hasFocus())
        return event;
    std::string text = nuv::plugin::nsStringToStdString(event->characters());
    // Both "\r" and "\x03" are stored as "\n", the value textDidEndEditing looks for.
    field->__setLastCharTyped(text == "\r" || text == "\x03" ? std::string("\n") : text);
    NSEventModifierFlags flags = event->modifierFlags();
    // Modifier bits are Shift 1, Option 2, Control 4 and Command 8, so Shift-Command gives 9.
    int keys = 0;
    if (flags & NSEventModifierFlagShift)
        keys |= 1;
    if (flags & NSEventModifierFlagOption)
        keys |= 2;
    if (flags & NSEventModifierFlagControl)
        keys |= 4;
    if (flags & NSEventModifierFlagCommand)
        keys |= 8;
    field->__setLastModifierKeys(keys);
    if (nuv::plugin::TabOrder* order = field->tabOrder()) {
        // Back-tab arrives as "\x19". The event is still returned afterwards, so AppKit also
        // receives the key.
        if (text == "\x19")
            order->focusPrevious(field);
        else if (text == "\t")
            order->focusNext(field);
    }
    return event;
}

}  // namespace

Class x3b1d7e42CocoaTextField::cellClass() { return classOf<x3b1d7e42CocoaTextFieldCell>(); }

NSView* x3b1d7e42CocoaTextField::initWithFrame(NSRect frame)
{
    if (!NSTextField::initWithFrame(frame))
        return nullptr;
    ___field = nullptr;
    return this;
}

bool x3b1d7e42CocoaTextField::becomeFirstResponder()
{
    if (!NSTextField::becomeFirstResponder())
        return false;
    NSWindow* w = window();
    // The inset is set only when the window's first responder is this field's field editor.
    if (___field && w && ___field->window()) {
        NSTextView* editor = dynamic_cast<NSTextView*>(w->firstResponder());
        if (editor && editor == w->fieldEditor_forObject(false, this)) {
            int type = ___field->window()->windowType();
            // Window types 2 and 4 use a vertical inset of -1 and other windows 0. Both use -2
            // horizontally.
            editor->setTextContainerInset(type == 2 || type == 4 ? NSMakeSize(-2, -1) : NSMakeSize(-2, 0));
        }
    }
    setKeyboardFocusRingNeedsDisplayInRect(bounds());
    // A monitor is installed only when there is none and no field is current. If a monitor exists
    // it is pointed at this field. With no widget, neither happens.
    if (!__tfKeypressMonitor && !nuv::plugin::__tfForKeyEvent && ___field) {
        nuv::plugin::__tfForKeyEvent = ___field;
        __tfKeypressMonitor = NSEvent::addLocalMonitorForEventsMatchingMask_handler(NSEventMaskKeyDown, __keypressMonitorHandler);
    } else if (__tfKeypressMonitor && ___field) {
        // The monitor left by another field (kept after its Return) reports to this one now.
        nuv::plugin::__tfForKeyEvent = ___field;
    }
    return true;
}

void x3b1d7e42CocoaTextField::textDidEndEditing(NSNotification* notification)
{
    nuv::plugin::TextField* current = nuv::plugin::__tfForKeyEvent;
    // A Return keeps the monitor alive for the next field. Any other end of editing removes it.
    if (!current || current->lastCharTyped() != "\n")
        __removeKeypressMonitor();
    NSTextField::textDidEndEditing(notification);
}

void x3b1d7e42CocoaTextField::__removeKeypressMonitor()
{
    // With no monitor installed this call only clears the current field.
    if (__tfKeypressMonitor)
        NSEvent::removeMonitor(__tfKeypressMonitor);
    __tfKeypressMonitor = nullptr;
    nuv::plugin::__tfForKeyEvent = nullptr;
}

bool x3b1d7e42CocoaTextField::hasFocus() const
{
    NSWindow* w = window();
    if (!w)
        return false;
    // Focus requires both that this field's field editor is first responder and that the editor's
    // delegate is this view. An editor working for another field fails the delegate test.
    NSTextView* editor = dynamic_cast<NSTextView*>(w->firstResponder());
    if (!editor || editor != w->fieldEditor_forObject(false, const_cast<x3b1d7e42CocoaTextField*>(this)))
        return false;
    return editor->delegate() == static_cast<NSTextViewDelegate const*>(this);
}

void x3b1d7e42CocoaTextField::removeFromSuperview()
{
    // The superview may hold the last reference: the view must outlive the superclass's call to
    // take its delegate back.
    retain();
    NSControlTextEditingDelegate* d = delegate();
    setDelegate(nullptr);
    NSTextField::removeFromSuperview();
    setDelegate(d);
    release();
}

bool x3b1d7e42CocoaTextField::performKeyEquivalent(NSEvent* event)
{
    std::string chars = nuv::plugin::nsStringToStdString(event ? event->characters() : nullptr);
    bool (x3b1d7e42CocoaTextField::*handler)(NSEvent*) = nullptr;
    // Only the characters are tested here, and 'a' is tested before 'v'. Command is checked
    // afterwards, so a key without it falls through to the superclass.
    if (chars.find('a') != std::string::npos)
        handler = &x3b1d7e42CocoaTextField::__selectAllKeyEquivalent;
    else if (chars.find('v') != std::string::npos)
        handler = &x3b1d7e42CocoaTextField::__pasteKeyEquivalent;
    else
        return NSTextField::performKeyEquivalent(event);
    // When the handler declines, for example with no field editor, the superclass still gets the
    // key.
    if ((event->modifierFlags() & NSEventModifierFlagCommand) && (this->*handler)(event))
        return true;
    return NSTextField::performKeyEquivalent(event);
}

bool x3b1d7e42CocoaTextField::__selectAllKeyEquivalent(NSEvent*)
{
    NSWindow* w = window();
    NSTextView* editor = w ? w->fieldEditor_forObject(false, this) : nullptr;
    if (!editor)
        return false;
    NSString* s = editor->string();
    // Selects all the editor text. An empty or null string selects the empty range at 0.
    editor->setSelectedRange(NSMakeRange(0, s ? s->length() : 0));
    return true;
}

bool x3b1d7e42CocoaTextField::__pasteKeyEquivalent(NSEvent*)
{
    // Only the first string on the general pasteboard is used.
    NSArray* strings = NSPasteboard::generalPasteboard()->readObjectsForClasses_options({classOf<NSString>()}, nullptr);
    NSString* pasted = strings && strings->count() > 0 ? dynamic_cast<NSString*>(strings->objectAtIndex(0)) : nullptr;
    if (!pasted)
        return false;
    NSWindow* w = window();
    NSTextView* editor = w ? w->fieldEditor_forObject(false, this) : nullptr;
    if (!editor)
        return false;
    NSRange selection = editor->selectedRange();
    editor->replaceCharactersInRange_withString(selection, pasted);
    // The inserted text is left selected: pasting "abc" over a selection starting at 4 selects 4
    // to 7.
    editor->setSelectedRange(NSMakeRange(selection.location, pasted->length()));
    return true;
}
