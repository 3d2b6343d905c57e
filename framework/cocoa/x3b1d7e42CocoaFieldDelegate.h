#pragma once
// Turns AppKit's editing notifications of a text field or combo box into the widget's value
// changing and value changed events, and lets a widget in a tab order take Tab and back-tab.
#include "platform/appkit/NSComboBoxDelegate.h"
#include "platform/appkit/NSObject.h"

namespace nuv {
namespace plugin {
class TextWidget;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaFieldDelegate : public NSObject, public NSComboBoxDelegate {
public:
    static const char* className() { return "x3b1d7e42CocoaFieldDelegate"; }

    x3b1d7e42CocoaFieldDelegate* initWithWidget(nuv::plugin::TextWidget* widget);
    void controlTextDidChange(NSNotification* notification) override;
    void controlTextDidEndEditing(NSNotification* notification) override;
    bool control_textView_doCommandBySelector(NSControl* control, NSTextView* textView, SEL command) override;
    void comboBoxSelectionDidChange(NSNotification* notification) override;

    // The widget is going: no notification reaches it any more.
    void __forgetWidget() { __widget = nullptr; }

private:
    nuv::plugin::TextWidget* __widget;
};
