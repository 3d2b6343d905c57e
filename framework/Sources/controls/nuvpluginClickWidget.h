#pragma once
// Click and double-click callbacks of a control. The control's Cocoa view sends its action to a
// Cocoa target that calls back here, at once or after a delay.
#include "framework/utils/Callback.h"

class x3b1d7e42CocoaCallback;

namespace nuv {
namespace plugin {

class Widget;

class ClickWidget {
public:
    ClickWidget();
    virtual ~ClickWidget();
    virtual void click();
    virtual nuv::utils::Callback* clickCallback() const;
    // Takes ownership; the callback held before is deleted.
    virtual void setClickCallback(nuv::utils::Callback* callback);
    virtual void doubleClick();
    virtual nuv::utils::Callback* doubleClickCallback() const;
    virtual void setDoubleClickCallback(nuv::utils::Callback* callback);
    // delay in seconds.
    virtual void _setupClickCallback(double delay);

    static Widget* lastClickedWidget();
    static Widget* lastDoubleClickedWidget();

    // What the Cocoa target calls.
    void __clickNotifierMac();
    // Clears the last-widget statics that name widget (which is going).
    static void __forgetWidget(Widget* widget);

    static Widget* __lastClickedWidget;
    static Widget* __lastDoubleClickedWidget;

protected:
    x3b1d7e42CocoaCallback* __cocoaTarget() const { return _cocoaTarget; }
    // Empties the double-click slot without deleting what it held (for a control whose click slot
    // owns the same object).
    void _forgetDoubleClickCallback() { _doubleClickCallback = nullptr; }

private:
    ClickWidget(ClickWidget const&);
    ClickWidget& operator=(ClickWidget const&);

    bool _clickRunning;
    nuv::utils::Callback* _clickCallback;
    bool _doubleClickRunning;
    nuv::utils::Callback* _doubleClickCallback;
    x3b1d7e42CocoaCallback* _cocoaTarget;
};

// Stops a Cocoa target for good: no deferred action reaches the callback it held, which is
// deleted; then the target is released.
void __retireCocoaTarget(x3b1d7e42CocoaCallback*& target);

}  // namespace plugin
}  // namespace nuv
