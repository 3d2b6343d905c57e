#pragma once
// The control of the framework's combo box. While it is edited one shared key-down monitor moves
// the focus through the combo box's tab order on Tab and back-tab and swallows the key; outside a
// tab order keys pass. The monitor goes when editing ends.
#include "platform/appkit/NSComboBox.h"

namespace nuv {
namespace plugin {
class ComboBox;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaComboBox : public NSComboBox {
public:
    static const char* className() { return "x3b1d7e42CocoaComboBox"; }
    static Class cellClass();
    Class instanceCellClass() const override { return cellClass(); }

    NSView* initWithFrame(NSRect frame) override;
    void setComboBoxWidget(nuv::plugin::ComboBox* box) { __cb = box; }
    nuv::plugin::ComboBox* comboBoxWidget() const { return __cb; }
    bool hasFocus() const;
    bool becomeFirstResponder() override;
    void textDidEndEditing(NSNotification* notification) override;
    void drawRect(NSRect dirtyRect) override;

    // Removes the shared monitor, if any, and clears both statics.
    static void __removeKeypressMonitor();
    // The monitor, nil when none (tests).
    static NSObject* __keypressMonitor();

private:
    nuv::plugin::ComboBox* __cb;
};
