#pragma once
// The view of the framework's text field. Becoming first responder starts one application-wide
// key-down monitor that records each keystroke (characters and modifiers) into the field, so its
// callbacks know which key changed or ended the editing, and that moves the focus with Tab and
// back-tab through the field's tab order. Command-A and Command-V are handled here. Its delegate
// stays quiet while the view is being removed.
#include "platform/appkit/NSTextField.h"

namespace nuv {
namespace plugin {
class TextField;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaTextField : public NSTextField {
public:
    static const char* className() { return "x3b1d7e42CocoaTextField"; }
    static Class cellClass();
    Class instanceCellClass() const override { return cellClass(); }

    NSView* initWithFrame(NSRect frame) override;
    nuv::plugin::TextField* __field() const { return ___field; }
    void set__field(nuv::plugin::TextField* field) { ___field = field; }
    void setTextFieldWidget(nuv::plugin::TextField* field) { ___field = field; }

    bool becomeFirstResponder() override;
    void textDidEndEditing(NSNotification* notification) override;
    // Ends the shared monitor, whichever field calls it.
    static void __removeKeypressMonitor();
    bool hasFocus() const;
    bool performKeyEquivalent(NSEvent* event) override;
    // Leaves the superview with the delegate taken off, so that the edit ending on the way tells
    // the field's owner nothing.
    void removeFromSuperview() override;

    // Category Private.
    bool __selectAllKeyEquivalent(NSEvent* event);
    bool __pasteKeyEquivalent(NSEvent* event);

private:
    nuv::plugin::TextField* ___field;
};
