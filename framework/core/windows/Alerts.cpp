#include "framework/core/windows/Alerts.h"

#include "framework/Sources/windows/nuvpluginAlerts.h"

namespace nuv {
namespace core {
namespace alerts {

namespace {

Response toPublic(nuv::plugin::AlertResponse r)
{
    switch (r) {
    case nuv::plugin::OtherButtonAlertResponse:
        return OtherButtonResponse;
    case nuv::plugin::CancelButtonAlertResponse:
        return CancelButtonResponse;
    case nuv::plugin::OkButtonAlertResponse:
        return OkButtonResponse;
    default:
        return UnknownResponse;
    }
}

}  // namespace

void message(std::string const& text) { nuv::plugin::showMessageDialog(text); }

void error(std::string const& text) { nuv::plugin::showErrorDialog(text); }

Response question(std::string const& msg, std::string const& yesText, std::string const& noText,
                  std::string const& cancelText)
{
    return toPublic(nuv::plugin::showQuestionDialog(msg, yesText, noText, cancelText));
}

bool setState(bool enabled) { return nuv::plugin::setAlertsState(enabled); }

}  // namespace alerts
}  // namespace core
}  // namespace nuv
