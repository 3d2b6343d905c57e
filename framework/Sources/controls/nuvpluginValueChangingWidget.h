#pragma once
// The value-changing callback of a control.
#include "framework/utils/Callback.h"

class x3b1d7e42CocoaCallback;

namespace nuv {
namespace plugin {

class Widget;

class ValueChangingWidget {
public:
    ValueChangingWidget();
    virtual ~ValueChangingWidget();
    virtual void valueChanging();
    virtual nuv::utils::Callback* valueChangingCallback() const;
    // Takes ownership; the callback held before is deleted.
    virtual void setValueChangingCallback(nuv::utils::Callback* callback);
    // The control installs its Cocoa target and action here.
    virtual void _setupValueChangingCallback();

    static Widget* lastValueChangingWidget();
    // Clears the static when it names widget (which is going).
    static void __forgetWidget(Widget* widget);

    static Widget* __lastValueChangingWidget;

protected:
    // Made by the control's setup hook when it needs one; released by the destructor.
    x3b1d7e42CocoaCallback* _valueChangingTarget;

private:
    ValueChangingWidget(ValueChangingWidget const&);
    ValueChangingWidget& operator=(ValueChangingWidget const&);

    bool _running;
    nuv::utils::Callback* _callback;
};

}  // namespace plugin
}  // namespace nuv
