#include "framework/Sources/windows/nuvpluginAlerts.h"

#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace plugin {

// The alert dialog lives with the dialogs; until a build carries it, a question has no dialog to
// show and answers as alerts that are switched off do.
AlertResponse __modalDialogAlert(std::string msg, std::string okText, nuv::utils::Callback* ok,
                                 std::string cancelText, nuv::utils::Callback* cancel, std::string otherText,
                                 nuv::utils::Callback* other) __attribute__((weak));

namespace {

bool __enableAlerts = true;

}  // namespace

bool setAlertsState(bool enabled)
{
    bool previous = __enableAlerts;
    __enableAlerts = enabled;
    return previous;
}

bool alertsState() { return __enableAlerts; }

void showErrorDialog(std::string const& text)
{
    if (!__enableAlerts)
        return;
    acquireSuite<AIUnicodeStringSuite>();
    AIUserSuite* user = acquireSuite<AIUserSuite>();
    if (user && user->ErrorAlert)
        user->ErrorAlert(text.c_str());
}

void showMessageDialog(std::string const& text)
{
    if (!__enableAlerts)
        return;
    acquireSuite<AIUnicodeStringSuite>();
    AIUserSuite* user = acquireSuite<AIUserSuite>();
    if (user && user->MessageAlert)
        user->MessageAlert(text.c_str());
}

AlertResponse showQuestionDialog(std::string const& msg, std::string const& yesText, nuv::utils::Callback* yes,
                                 std::string const& noText, nuv::utils::Callback* no,
                                 std::string const& cancelText, nuv::utils::Callback* cancel)
{
    if (!__enableAlerts || !&__modalDialogAlert) {
        delete yes;
        delete no;
        delete cancel;
        return OtherButtonAlertResponse;
    }
    return __modalDialogAlert(msg, yesText, yes, noText, no, cancelText, cancel);
}

AlertResponse showQuestionDialog(std::string const& msg, std::string const& yesText, std::string const& noText,
                                 std::string const& cancelText)
{
    return showQuestionDialog(msg, yesText, nullptr, noText, nullptr, cancelText, nullptr);
}

}  // namespace plugin
}  // namespace nuv
