/*
 * Shows the host's alert dialogs for the public alerts API and converts their answers. Each
 * question and confirm overload passes its texts, and any callbacks converted to the
 * implementation's callback type, to the matching plugin dialog call. It then maps the integer the
 * dialog returns to a public Response through __intResponseToPubResponse. message, error, beep and
 * setState pass straight through to the plugin.
 */
#include "framework/core/windows/Alerts.h"

#include "framework/Sources/windows/nuvpluginAlerts.h"
#include "framework/core/vocabulary/CallbackConversions.h"

namespace nuv {
namespace core {

int __pubResponseToIntResponse(alerts::Response response)
{
    // Each of the three public buttons maps to its implementation response. UnknownResponse and
    // any value cast from outside the enum give the implementation's unknown answer.
    switch (response) {
    case alerts::OtherButtonResponse:
        return nuv::plugin::OtherButtonAlertResponse;
    case alerts::CancelButtonResponse:
        return nuv::plugin::CancelButtonAlertResponse;
    case alerts::OkButtonResponse:
        return nuv::plugin::OkButtonAlertResponse;
    default:
        return nuv::plugin::UnknownAlertResponse;
    }
}

alerts::Response __intResponseToPubResponse(int response)
{
    // The input is a plain int, so any number other than the three button responses, for example 0
    // or 7, gives UnknownResponse.
    switch (response) {
    case nuv::plugin::OtherButtonAlertResponse:
        return alerts::OtherButtonResponse;
    case nuv::plugin::CancelButtonAlertResponse:
        return alerts::CancelButtonResponse;
    case nuv::plugin::OkButtonAlertResponse:
        return alerts::OkButtonResponse;
    default:
        return alerts::UnknownResponse;
    }
}

namespace alerts {

namespace {
// Each button's callback is converted by its own call, so yes, no and cancel never share one
// converted object.
nuv::utils::Callback* intCallback(Callback const& cb) { return __pubCallbackToIntCallback(cb); }
}  // namespace

void message(std::string const& text) { nuv::plugin::showMessageDialog(text); }

void error(std::string const& text) { nuv::plugin::showErrorDialog(text); }

Response question(std::string const& msg) { return __intResponseToPubResponse(nuv::plugin::showQuestionDialog(msg)); }

Response question(std::string const& msg, Callback const& yes, Callback const& no, Callback const& cancel)
{
    // Callbacks are passed in the same yes, no, cancel order as the texts in the other overloads.
    return __intResponseToPubResponse(
        nuv::plugin::showQuestionDialog(msg, intCallback(yes), intCallback(no), intCallback(cancel)));
}

Response question(std::string const& msg, std::string const& yesText, std::string const& noText,
                  std::string const& cancelText)
{
    return __intResponseToPubResponse(nuv::plugin::showQuestionDialog(msg, yesText, noText, cancelText));
}

Response question(std::string const& msg, std::string const& yesText, Callback const& yes, std::string const& noText,
                  Callback const& no, std::string const& cancelText, Callback const& cancel)
{
    return __intResponseToPubResponse(nuv::plugin::showQuestionDialog(msg, yesText, intCallback(yes), noText,
                                                                      intCallback(no), cancelText, intCallback(cancel)));
}

Response confirm(std::string const& msg) { return __intResponseToPubResponse(nuv::plugin::showConfirmDialog(msg)); }

Response confirm(std::string const& msg, Callback const& ok, Callback const& cancel)
{
    return __intResponseToPubResponse(nuv::plugin::showConfirmDialog(msg, intCallback(ok), intCallback(cancel)));
}

Response confirm(std::string const& msg, std::string const& okText, std::string const& cancelText)
{
    return __intResponseToPubResponse(nuv::plugin::showConfirmDialog(msg, okText, cancelText));
}

Response confirm(std::string const& msg, std::string const& okText, Callback const& ok, std::string const& cancelText,
                 Callback const& cancel)
{
    return __intResponseToPubResponse(
        nuv::plugin::showConfirmDialog(msg, okText, intCallback(ok), cancelText, intCallback(cancel)));
}

void beep() { nuv::plugin::beep(); }

// Whatever the plugin reports is returned unchanged.
bool setState(bool enabled) { return nuv::plugin::setAlertsState(enabled); }

}  // namespace alerts
}  // namespace core
}  // namespace nuv
