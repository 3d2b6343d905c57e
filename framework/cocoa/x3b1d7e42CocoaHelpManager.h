#pragma once
// Shows a control's tooltip as context help at the mouse. While a tip is up, a click on its
// control is replayed as the control's action; hiding the tip closes the help window with a
// synthetic click far off screen. One shared instance, made on first use and kept.
#include "platform/appkit/NSObject.h"

class NSView;
class x3b1d7e42CocoaHelpManager;

namespace nuv {
namespace plugin {
extern x3b1d7e42CocoaHelpManager* __sharedCocoaHelpManager;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaHelpManager : public NSObject {
public:
    static const char* className() { return "x3b1d7e42CocoaHelpManager"; }
    static x3b1d7e42CocoaHelpManager* shared();

    x3b1d7e42CocoaHelpManager* init() override;
    bool visible() const;
    // data is an x3b1d7e42CocoaHelpManagerData.
    void show(NSObject* data);
    void hide();
    void fakeClick(NSView* view);

    bool respondsToSelector(SEL selector) const override;

protected:
    bool performSelectorImpl(SEL selector, NSObject* argument, NSObject** result) override;

private:
    void removeMouseMonitor();

    bool __visible;
    NSObject* __mouseMonitor;
};
