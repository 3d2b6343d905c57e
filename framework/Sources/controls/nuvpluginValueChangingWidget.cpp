#include "framework/Sources/controls/nuvpluginValueChangingWidget.h"

#include "framework/Sources/controls/nuvpluginClickWidget.h"
#include "framework/Sources/controls/nuvpluginWidget.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/cocoa/x3b1d7e42CocoaCallback.h"

namespace nuv {
namespace plugin {

Widget* ValueChangingWidget::__lastValueChangingWidget = nullptr;

ValueChangingWidget::ValueChangingWidget() : _valueChangingTarget(nullptr), _running(false), _callback(nullptr) {}

ValueChangingWidget::~ValueChangingWidget()
{
    delete _callback;
    __retireCocoaTarget(_valueChangingTarget);
}

void ValueChangingWidget::valueChanging()
{
    if (_running)
        return;
    __lastValueChangingWidget = dynamic_cast<Widget*>(this);
    if (!_callback)
        return;
    Illustrator* app = Illustrator::instance();
    app->pushContext();
    _running = true;
    _callback->execute();
    _running = false;
    app->popContext();
}

nuv::utils::Callback* ValueChangingWidget::valueChangingCallback() const { return _callback; }

void ValueChangingWidget::setValueChangingCallback(nuv::utils::Callback* callback)
{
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
