/*
 * Holds a control's click and double-click callbacks and the Cocoa target that its view's action
 * reaches. The target calls __clickNotifierMac, which picks click() or doubleClick() from the
 * current event. Each of those runs its callback unless the widget is disabled or that callback is
 * already running. Static pointers remember the last widget clicked or double-clicked until
 * __forgetWidget clears them.
 */
#include "framework/Sources/controls/nuvpluginClickWidget.h"

#include "framework/Sources/controls/nuvpluginWidget.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/cocoa/x3b1d7e42CocoaCallback.h"
#include "platform/appkit/NSControl.h"
#include "platform/appkit/NSEvent.h"

namespace nuv {
namespace plugin {

Widget* ClickWidget::__lastClickedWidget = nullptr;
Widget* ClickWidget::__lastDoubleClickedWidget = nullptr;

void __retireCocoaTarget(x3b1d7e42CocoaCallback*& target)
{
    if (!target)
        return;
    // A deferred action still queued would otherwise run on a widget that is gone.
    NSObject::cancelPreviousPerformRequestsWithTarget(target);
    // Runs after the cancel, so no queued request is left to use the callback; the caller's
    // pointer is nulled through the reference, so retiring twice is harmless.
    target->setCallback(nullptr);
    target->release();
    target = nullptr;
}

ClickWidget::ClickWidget()
    : _clickRunning(false),
      _clickCallback(nullptr),
      _doubleClickRunning(false),
      _doubleClickCallback(nullptr),
      _cocoaTarget(nullptr)
{
}

ClickWidget::~ClickWidget()
{
    delete _clickCallback;
    delete _doubleClickCallback;
    __retireCocoaTarget(_cocoaTarget);
}

void ClickWidget::click()
{
    // The running flag is handed to Widget::__runCallback; while it is set, a nested click returns
    // here at once.
    if (_clickRunning)
        return;
    Widget* widget = dynamic_cast<Widget*>(this);
    // Recorded before the enabled and null checks, so a click on a disabled widget still counts as
    // the last click.
    __lastClickedWidget = widget;
    if ((widget && !widget->enabled()) || !_clickCallback)
        return;
    Widget::__runCallback(widget, _clickCallback, &_clickRunning);
}

nuv::utils::Callback* ClickWidget::clickCallback() const { return _clickCallback; }

void ClickWidget::setClickCallback(nuv::utils::Callback* callback)
{
    // Passing the held pointer again keeps it alive instead of deleting it.
    if (callback != _clickCallback)
        delete _clickCallback;
    _clickCallback = callback;
}

void ClickWidget::doubleClick()
{
    if (_doubleClickRunning)
        return;
    Widget* widget = dynamic_cast<Widget*>(this);
    __lastDoubleClickedWidget = widget;
    if ((widget && !widget->enabled()) || !_doubleClickCallback)
        return;
    Widget::__runCallback(widget, _doubleClickCallback, &_doubleClickRunning);
}

nuv::utils::Callback* ClickWidget::doubleClickCallback() const { return _doubleClickCallback; }

void ClickWidget::setDoubleClickCallback(nuv::utils::Callback* callback)
{
    if (callback != _doubleClickCallback)
        delete _doubleClickCallback;
    _doubleClickCallback = callback;
}

void ClickWidget::_setupClickCallback(double delay)
{
    Widget* widget = dynamic_cast<Widget*>(this);
    if (!widget)
        return;
    // Any earlier target is cancelled and released, so repeated setup leaves one live target.
    __retireCocoaTarget(_cocoaTarget);
    _cocoaTarget = static_cast<x3b1d7e42CocoaCallback*>(alloc<x3b1d7e42CocoaCallback>()->initWithCallback_andDelay(
        new nuv::utils::__Callback<ClickWidget>(this, &ClickWidget::__clickNotifierMac), delay));
    // Only an NSControl view gets target and action; for other views the new target stays unused.
    if (NSControl* control = dynamic_cast<NSControl*>(widget->platformWidget())) {
        control->setTarget(_cocoaTarget);
        control->setAction(SEL("execute:"));
    }
}

Widget* ClickWidget::lastClickedWidget() { return __lastClickedWidget; }

Widget* ClickWidget::lastDoubleClickedWidget() { return __lastDoubleClickedWidget; }

void ClickWidget::__clickNotifierMac()
{
    NSEvent* event = _cocoaTarget ? _cocoaTarget->event() : nullptr;
    // A mouse-up with a click count of 2 or more goes to doubleClick; a count of 1, any other
    // event type, or no event at all goes to click.
    if (event && event->type() == NSEventTypeLeftMouseUp && event->clickCount() != 1)
        doubleClick();
    else
        click();
}

void ClickWidget::__forgetWidget(Widget* widget)
{
    if (__lastClickedWidget == widget)
        __lastClickedWidget = nullptr;
    if (__lastDoubleClickedWidget == widget)
        __lastDoubleClickedWidget = nullptr;
}

}  // namespace plugin
}  // namespace nuv
