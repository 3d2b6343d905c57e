/*
 * Runs a control's value-changed callback, guarded against re-entry, and records the last widget
 * that changed. List-like views are also brought forward and focused when their value changes.
 */
#include "framework/Sources/controls/nuvpluginValueChangedWidget.h"

#include "framework/Sources/controls/nuvpluginClickWidget.h"
#include "framework/Sources/controls/nuvpluginWidget.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/cocoa/x3b1d7e42CocoaCallback.h"
#include "platform/appkit/NSView.h"
#include "platform/appkit/NSWindow.h"

namespace nuv {
namespace plugin {

// Set on every change, whether or not a callback is held; __forgetWidget clears it when that
// widget goes.
Widget* ValueChangedWidget::__lastValueChangedWidget = nullptr;

ValueChangedWidget::ValueChangedWidget() : _valueChangedTarget(nullptr), _running(false), _callback(nullptr) {}

ValueChangedWidget::~ValueChangedWidget()
{
    delete _callback;
    __retireCocoaTarget(_valueChangedTarget);
}

void ValueChangedWidget::valueChanged()
{
    // _running is handed to __runCallback, and a change arriving while it is true is dropped.
    if (_running)
        return;
    // Reaches the Widget through the virtual base; the result is null if this object is not part
    // of a Widget.
    Widget* widget = dynamic_cast<Widget*>(this);
    __lastValueChangedWidget = widget;
    if (widget) {
        // The list-like views take the focus when their choice changes.
        Widget::Type t = widget->type();
        if (t == Widget::ListViewType || t == Widget::ColumnViewType || t == Widget::HierarchicalViewType ||
            t == Widget::HierColumnViewType) {
            NSView* view = widget->platformWidget();
            // Only a view already in a window is brought forward and focused.
            if (NSWindow* window = view ? view->window() : nullptr) {
                window->makeKeyAndOrderFront(nullptr);
                window->makeFirstResponder(view);
            }
        }
    }
    if (_callback)
        Widget::__runCallback(widget, _callback, &_running);
}

nuv::utils::Callback* ValueChangedWidget::valueChangedCallback() const { return _callback; }

void ValueChangedWidget::setValueChangedCallback(nuv::utils::Callback* callback)
{
    // Passing in the held callback again keeps it instead of deleting it.
    if (callback != _callback)
        delete _callback;
    _callback = callback;
}

void ValueChangedWidget::_setupValueChangedCallback() {}

Widget* ValueChangedWidget::lastValueChangedWidget() { return __lastValueChangedWidget; }

void ValueChangedWidget::__forgetWidget(Widget* widget)
{
    if (__lastValueChangedWidget == widget)
        __lastValueChangedWidget = nullptr;
}

}  // namespace plugin
}  // namespace nuv
