#pragma once
// One-call alerts: the host's message and error boxes, and a question with up to three buttons
// whose answer names the button pressed. setState(false) turns them all off: nothing is shown
// and every question answers OtherButtonResponse.
#include <string>

namespace nuv {
namespace core {
namespace alerts {

enum Response {
    UnknownResponse = 0,
    OtherButtonResponse = 1,
    CancelButtonResponse = 2,
    OkButtonResponse = 3,
};

void message(std::string const& text);
void error(std::string const& text);
// yesText in the OK slot (Return), noText in the Cancel slot (Escape), cancelText the third button.
Response question(std::string const& msg, std::string const& yesText, std::string const& noText,
                  std::string const& cancelText);
// Answers the previous state.
bool setState(bool enabled);

}  // namespace alerts
}  // namespace core
}  // namespace nuv
