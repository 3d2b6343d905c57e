#pragma once
// So far only the registry of live modal dialogs, which the plug-in object checks when it goes.
#include "framework/Sources/windows/nuvpluginBaseWindow.h"
#include "framework/utils/List.h"

namespace nuv {
namespace plugin {

class ModalDialog : public BaseWindow {
public:
    ModalDialog();
    virtual ~ModalDialog();

    // Every live modal dialog, in order of creation.
    static nuv::utils::List<ModalDialog*> __modals;
};

}  // namespace plugin
}  // namespace nuv
