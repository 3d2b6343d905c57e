#pragma once

namespace nuv {
namespace core {

// Public kinds of window. Internally they are 3, 2, 1 and 4 (and -1 for a borderless pop-up panel).
enum WindowType {
    UnknownWindowType = 0,
    ControlBarWindowType = 10,
    ModalDialogWindowType = 20,
    PanelWindowType = 30,
    FloatingDialogWindowType = 40,
};

}  // namespace core
}  // namespace nuv
