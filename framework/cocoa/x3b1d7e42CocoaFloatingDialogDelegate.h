#pragma once
// The window delegate of a floating dialog: key changes run its focus and blur callbacks, and a
// close by the user runs its closing steps.
#include "platform/appkit/NSObject.h"
#include "platform/appkit/NSWindowDelegate.h"

namespace nuv {
namespace plugin {
class FloatingDialog;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaFloatingDialogDelegate : public NSObject, public NSWindowDelegate {
public:
    static const char* className() { return "x3b1d7e42CocoaFloatingDialogDelegate"; }

    x3b1d7e42CocoaFloatingDialogDelegate* initWithFD(nuv::plugin::FloatingDialog* floater);
    void windowDidBecomeKey(NSNotification* notification) override;
    void windowDidResignKey(NSNotification* notification) override;
    // Runs the dialog's closing steps; the window always closes.
    bool windowShouldClose(NSObject* sender) override;

    nuv::plugin::FloatingDialog* floater;
};
