#pragma once
// The value-changed callback of a control.
#include "framework/utils/Callback.h"

class x3b1d7e42CocoaCallback;

namespace nuv {
namespace plugin {

class Widget;

class ValueChangedWidget {
public:
    ValueChangedWidget();
    virtual ~ValueChangedWidget();
    virtual void valueChanged();
    virtual nuv::utils::Callback* valueChangedCallback() const;
    // Takes ownership; the callback held before is deleted.
    virtual void setValueChangedCallback(nuv::utils::Callback* callback);
    // The control installs its Cocoa target and action here.
    virtual void _setupValueChangedCallback();

    static Widget* lastValueChangedWidget();
    // Clears the static when it names widget (which is going).
    static void __forgetWidget(Widget* widget);

    static Widget* __lastValueChangedWidget;

protected:
    // Made by the control's setup hook when it needs one; released by the destructor.
    x3b1d7e42CocoaCallback* _valueChangedTarget;

private:
    ValueChangedWidget(ValueChangedWidget const&);
    ValueChangedWidget& operator=(ValueChangedWidget const&);

    bool _running;
    nuv::utils::Callback* _callback;
};

}  // namespace plugin
}  // namespace nuv
