/*
 * Wraps an owned callback: execute runs it if set, then dismisses the dialog only when a dialog
 * was given and dismiss is true; the destructor deletes the callback.
 */
#include "framework/Sources/windows/nuvplugin__ModalCallback.h"

#include "framework/Sources/windows/nuvpluginModalDialog.h"

namespace nuv {
namespace plugin {

__ModalCallback::__ModalCallback(ModalDialog* dialog, bool dismiss, nuv::utils::Callback* callback)
    : _dialog(dialog), _dismiss(dismiss), _callback(callback)
{
}

__ModalCallback::~__ModalCallback() { delete _callback; }

void __ModalCallback::execute()
{
    if (_callback)
        _callback->execute();
    if (_dialog && _dismiss)
        _dialog->dismiss();
}

}  // namespace plugin
}  // namespace nuv
