#pragma once
// The target of an alert's third button: runs the caller's callback, then dismisses the dialog.
#include "framework/utils/Callback.h"

namespace nuv {
namespace plugin {

class ModalDialog;

class __ModalCallback {
public:
    // Takes over the callback (null allowed); the dialog is not owned.
    __ModalCallback(ModalDialog* dialog, bool dismiss, nuv::utils::Callback* callback);
    virtual ~__ModalCallback();

    void execute();

private:
    __ModalCallback(__ModalCallback const&);
    __ModalCallback& operator=(__ModalCallback const&);

    ModalDialog* _dialog;
    bool _dismiss;
    nuv::utils::Callback* _callback;
};

}  // namespace plugin
}  // namespace nuv
