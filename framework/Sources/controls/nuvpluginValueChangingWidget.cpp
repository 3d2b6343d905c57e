/*
 * Runs a control's value-changing callback, guarded against re-entry, and records the last widget
 * that changed.
 */
#include "framework/Sources/controls/nuvpluginValueChangingWidget.h"

#include "framework/Sources/controls/nuvpluginClickWidget.h"
#include "framework/Sources/controls/nuvpluginWidget.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/cocoa/x3b1d7e42CocoaCallback.h"

namespace nuv {
namespace plugin {

// Set on every change, even when no callback is held; __forgetWidget clears it.
Widget* ValueChangingWidget::__lastValueChangingWidget = nullptr;

ValueChangingWidget::ValueChangingWidget() : _valueChangingTarget(nullptr), _running(false), _callback(nullptr) {}

ValueChangingWidget::~ValueChangingWidget()
{
    delete _callback;
    __retireCocoaTarget(_valueChangingTarget);
}

void ValueChangingWidget::valueChanging()
{
    // A change arriving while the callback is running is ignored.
    if (_running)
        return;
    Widget* widget = dynamic_cast<Widget*>(this);
    __lastValueChangingWidget = widget;
    if (_callback)
        Widget::__runCallback(widget, _callback, &_running);
}

nuv::utils::Callback* ValueChangingWidget::valueChangingCallback() const { return _callback; }

void ValueChangingWidget::setValueChangingCallback(nuv::utils::Callback* callback)
{
    // Setting the same pointer again keeps it alive rather than deleting it.
    if (callback != _callback)
        delete _callback;
    _callback = callback;
}

void ValueChangingWidget::_setupValueChangingCallback() {}

Widget* ValueChangingWidget::lastValueChangingWidget() { return __lastValueChangingWidget; }

void ValueChangingWidget::__forgetWidget(Widget* widget)
{
    if (__lastValueChangingWidget == widget)
        __lastValueChangingWidget = nullptr;
}

}  // namespace plugin
}  // namespace nuv
