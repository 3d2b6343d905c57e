#include "framework/Sources/windows/nuvpluginModalDialog.h"

namespace nuv {
namespace plugin {

nuv::utils::List<ModalDialog*> ModalDialog::__modals;

ModalDialog::ModalDialog() { __modals.push_back(this); }

ModalDialog::~ModalDialog() { __modals.remove(this); }

}  // namespace plugin
}  // namespace nuv
