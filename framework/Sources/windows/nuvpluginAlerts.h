#pragma once
// The alerts' working side: the host's message and error boxes, the switch that turns every
// alert off, and the three-button question built on the modal alert dialog.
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

// Answers the previous state.
bool setAlertsState(bool enabled);
bool alertsState();
void showErrorDialog(std::string const& text);
void showMessageDialog(std::string const& text);
// Callbacks passed in are owned from then on; null is allowed.
AlertResponse showQuestionDialog(std::string const& msg, std::string const& yesText, nuv::utils::Callback* yes,
                                 std::string const& noText, nuv::utils::Callback* no,
                                 std::string const& cancelText, nuv::utils::Callback* cancel);
AlertResponse showQuestionDialog(std::string const& msg, std::string const& yesText, std::string const& noText,
                                 std::string const& cancelText);

// The modal alert dialog.
AlertResponse __modalDialogAlert(std::string msg, std::string okText, nuv::utils::Callback* ok,
                                 std::string cancelText, nuv::utils::Callback* cancel, std::string otherText,
                                 nuv::utils::Callback* other);

}  // namespace plugin
}  // namespace nuv
