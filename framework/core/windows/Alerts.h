#pragma once
// One-call alerts: the host's message and error boxes, the system beep, and questions and
// confirmations whose answer names the button pressed. setState(false) turns them all off:
// nothing is shown or heard and every question answers OtherButtonResponse.
#include <string>

#include "framework/core/foundation/Callback.h"

namespace nuv {
namespace core {
namespace alerts {

enum Response {
    UnknownResponse = 0,
    OtherButtonResponse = 1,   // the third button, or alerts off
    CancelButtonResponse = 2,  // the Cancel slot: No of a question, Cancel of a confirmation
    OkButtonResponse = 3,      // the OK slot: Yes of a question, OK of a confirmation
};

void message(std::string const& text);
void error(std::string const& text);

// Yes in the OK slot (Return), No in the Cancel slot (Escape), Cancel as the third button. Texts
// not given are the localised ones; an empty text means no such button.
Response question(std::string const& msg);
Response question(std::string const& msg, Callback const& yes, Callback const& no, Callback const& cancel);
Response question(std::string const& msg, std::string const& yesText, std::string const& noText,
                  std::string const& cancelText);
Response question(std::string const& msg, std::string const& yesText, Callback const& yes, std::string const& noText,
                  Callback const& no, std::string const& cancelText, Callback const& cancel);

// OK in the OK slot, Cancel in the Cancel slot; no third button.
Response confirm(std::string const& msg);
Response confirm(std::string const& msg, Callback const& ok, Callback const& cancel);
Response confirm(std::string const& msg, std::string const& okText, std::string const& cancelText);
Response confirm(std::string const& msg, std::string const& okText, Callback const& ok, std::string const& cancelText,
                 Callback const& cancel);

void beep();
// Answers the previous state.
bool setState(bool enabled);

}  // namespace alerts

// Conversions between the public and the implementation answers: 1 to 3 map to themselves.
int __pubResponseToIntResponse(alerts::Response response);
alerts::Response __intResponseToPubResponse(int response);

}  // namespace core
}  // namespace nuv
