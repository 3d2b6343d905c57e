#include "framework/Sources/windows/nuvpluginAlerts.h"

#include "framework/Sources/foundation/nuvpluginLocalizer.h"
#include "framework/Sources/paint/nuvpluginHostString.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/appkit/NSGraphics.h"

namespace nuv {
namespace plugin {

bool __enableAlerts = true;

namespace {

std::string localText(const char* key) { return Localizer::instance(ai::Locale::ID(3))->getLocalString(key); }

enum HostAlertKind { ErrorHostAlert, MessageHostAlert };

void hostAlert(HostAlertKind kind, std::string const& text)
{
    if (!__enableAlerts)
        return;
    AIUserSuite* user = acquireSuite<AIUserSuite>();
    if (!user)
        return;
    HostString s(text);
    if (!s.ref())
        return;
    if (kind == ErrorHostAlert) {
        if (user->ErrorAlert)
            user->ErrorAlert(s.ref());
    } else if (user->MessageAlert) {
        user->MessageAlert(s.ref());
    }
}

}  // namespace

bool setAlertsState(bool enabled)
{
    bool previous = __enableAlerts;
    __enableAlerts = enabled;
    return previous;
}

void beep()
{
    if (__enableAlerts)
        NSBeep();
}

void showErrorDialog(std::string const& text) { hostAlert(ErrorHostAlert, text); }

void showMessageDialog(std::string const& text) { hostAlert(MessageHostAlert, text); }

AlertResponse showQuestionDialog(std::string const& msg, std::string const& yesText, nuv::utils::Callback* yes,
                                 std::string const& noText, nuv::utils::Callback* no,
                                 std::string const& cancelText, nuv::utils::Callback* cancel)
{
    if (!__enableAlerts) {
        delete yes;
        delete no;
        delete cancel;
        return OtherButtonAlertResponse;
    }
    return __modalDialogAlert(msg, yesText, yes, noText, no, cancelText, cancel);
}

AlertResponse showQuestionDialog(std::string const& msg, nuv::utils::Callback* yes, nuv::utils::Callback* no,
                                 nuv::utils::Callback* cancel)
{
    return showQuestionDialog(msg, localText("YesBtnTextKey"), yes, localText("NoBtnTextKey"), no,
                              localText("CancelBtnTextKey"), cancel);
}

AlertResponse showQuestionDialog(std::string const& msg, std::string const& yesText, std::string const& noText,
                                 std::string const& cancelText)
{
    return showQuestionDialog(msg, yesText, nullptr, noText, nullptr, cancelText, nullptr);
}

AlertResponse showQuestionDialog(std::string const& msg) { return showQuestionDialog(msg, nullptr, nullptr, nullptr); }

AlertResponse showConfirmDialog(std::string const& msg, std::string const& okText, nuv::utils::Callback* ok,
                                std::string const& cancelText, nuv::utils::Callback* cancel)
{
    if (!__enableAlerts) {
        delete ok;
        delete cancel;
        return OtherButtonAlertResponse;
    }
    return __modalDialogAlert(msg, okText, ok, cancelText, cancel, "", nullptr);
}

AlertResponse showConfirmDialog(std::string const& msg, nuv::utils::Callback* ok, nuv::utils::Callback* cancel)
{
    return showConfirmDialog(msg, localText("OKBtnTextKey"), ok, localText("CancelBtnTextKey"), cancel);
}

AlertResponse showConfirmDialog(std::string const& msg, std::string const& okText, std::string const& cancelText)
{
    return showConfirmDialog(msg, okText, nullptr, cancelText, nullptr);
}

AlertResponse showConfirmDialog(std::string const& msg) { return showConfirmDialog(msg, nullptr, nullptr); }

}  // namespace plugin
}  // namespace nuv

namespace nuv {
namespace plugin {
// TEMP until the dialog is built
AlertResponse __modalDialogAlert(std::string, std::string, nuv::utils::Callback* ok, std::string,
                                 nuv::utils::Callback* cancel, std::string, nuv::utils::Callback* other)
{
    delete ok;
    delete cancel;
    delete other;
    return OtherButtonAlertResponse;
}
}  // namespace plugin
}  // namespace nuv
