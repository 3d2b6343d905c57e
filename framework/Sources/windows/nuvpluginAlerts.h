#pragma once
// The alerts' working side: the host's message and error boxes, the beep, the switch that turns
// every alert off, and the questions and confirmations built on the modal alert dialog. Every
// callback passed in (null allowed) is owned by the function from then on.
#include <string>

#include "framework/utils/Callback.h"

namespace nuv {
namespace plugin {

enum AlertResponse {
    UnknownAlertResponse = 0,
    OtherButtonAlertResponse = 1,
    CancelButtonAlertResponse = 2,
    OkButtonAlertResponse = 3,
};

extern bool __enableAlerts;

// Answers the previous state.
bool setAlertsState(bool enabled);
void beep();
void showErrorDialog(std::string const& text);
void showMessageDialog(std::string const& text);

AlertResponse showQuestionDialog(std::string const& msg);
AlertResponse showQuestionDialog(std::string const& msg, nuv::utils::Callback* yes, nuv::utils::Callback* no,
                                 nuv::utils::Callback* cancel);
AlertResponse showQuestionDialog(std::string const& msg, std::string const& yesText, std::string const& noText,
                                 std::string const& cancelText);
AlertResponse showQuestionDialog(std::string const& msg, std::string const& yesText, nuv::utils::Callback* yes,
                                 std::string const& noText, nuv::utils::Callback* no,
                                 std::string const& cancelText, nuv::utils::Callback* cancel);

AlertResponse showConfirmDialog(std::string const& msg);
AlertResponse showConfirmDialog(std::string const& msg, nuv::utils::Callback* ok, nuv::utils::Callback* cancel);
AlertResponse showConfirmDialog(std::string const& msg, std::string const& okText, std::string const& cancelText);
AlertResponse showConfirmDialog(std::string const& msg, std::string const& okText, nuv::utils::Callback* ok,
                                std::string const& cancelText, nuv::utils::Callback* cancel);

// The alert dialog: the message with an icon, okText in the OK slot (Return), cancelText in the
// Cancel slot (Escape, Command-period) and otherText as a third button; an empty text means no
// such button. Shows it modally and answers which button ended it.
AlertResponse __modalDialogAlert(std::string msg, std::string okText, nuv::utils::Callback* ok,
                                 std::string cancelText, nuv::utils::Callback* cancel, std::string otherText,
                                 nuv::utils::Callback* other);

}  // namespace plugin
}  // namespace nuv
