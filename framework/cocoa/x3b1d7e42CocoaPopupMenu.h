#pragma once
// The control of the framework's pop-up menu. While it is first responder one shared key-down
// monitor hands the focus to its superview at the first key, so the key goes on as usual.
#include "platform/appkit/NSPopUpButton.h"

namespace nuv {
namespace plugin {
class PopupMenu;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaPopupMenu : public NSPopUpButton {
public:
    static const char* className() { return "x3b1d7e42CocoaPopupMenu"; }
    static Class cellClass();
    Class instanceCellClass() const override { return cellClass(); }

    NSPopUpButton* initWithFrame_pullsDown(NSRect frame, bool pullsDown) override;
    void setPopupMenuWidget(nuv::plugin::PopupMenu* menu) { __pm = menu; }
    nuv::plugin::PopupMenu* popupMenuWidget() const { return __pm; }
    bool hasFocus() const;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void mouseDown(NSEvent* event) override;

    // Removes the shared monitor, if any, and clears both statics.
    static void __removeKeyMonitor();
    // The monitor, nil when none (tests).
    static NSObject* __keyMonitor();

protected:
    // dealloc
    ~x3b1d7e42CocoaPopupMenu() override;

private:
    nuv::plugin::PopupMenu* __pm;
};
