#pragma once
// The view of the framework's checkbox: a user's click turns a mixed box on, and while it has the
// keyboard focus the first key pressed hands the focus to its superview.
#include "framework/cocoa/x3b1d7e42CocoaButtonBase.h"

namespace nuv {
namespace plugin {
class Checkbox;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaCheckbox : public x3b1d7e42CocoaButtonBase {
public:
    static const char* className() { return "x3b1d7e42CocoaCheckbox"; }
    static Class cellClass();
    Class instanceCellClass() const override { return cellClass(); }

    NSView* initWithFrame(NSRect frame) override;
    ~x3b1d7e42CocoaCheckbox() override;
    void setCheckboxWidget(nuv::plugin::Checkbox* checkbox);
    nuv::plugin::Checkbox* checkboxWidget() const { return __cb; }
    void mouseDown(NSEvent* event) override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

private:
    nuv::plugin::Checkbox* __cb;
};

namespace nuv {
namespace plugin {
// The checkbox whose view installed the key monitor; null when there is none.
extern Checkbox* __cbForKeyEvent;
}  // namespace plugin
}  // namespace nuv
