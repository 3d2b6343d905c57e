/*
 * Shows alerts through the host's user suite or through a modal dialog built here, all behind one
 * global switch. While __enableAlerts is false, message boxes, error boxes and the beep do
 * nothing. In the same state the question and confirm forms delete their callbacks and answer
 * OtherButtonAlertResponse without showing anything. The shorter overloads fill in localized
 * button texts or null callbacks and end in the full form, which calls __modalDialogAlert. That
 * function lays out the message, icon and up to three buttons, runs the dialog modally and tears
 * down what it added.
 */
#include "framework/Sources/windows/nuvpluginAlerts.h"

#include <algorithm>

#include "framework/Sources/controls/nuvpluginButton.h"
#include "framework/Sources/controls/nuvpluginLabel.h"
#include "framework/Sources/controls/nuvpluginTextWidget.h"
#include "framework/Sources/foundation/nuvpluginLocalizer.h"
#include "framework/Sources/paint/nuvpluginHostString.h"
#include "framework/Sources/windows/nuvpluginModalDialog.h"
#include "framework/Sources/windows/nuvplugin__ModalCallback.h"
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
    // Each step that could fail (the switch, the suite, the host string, the suite entry) returns
    // quietly, so a missing piece gives no alert and no error.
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

std::string replaceAll(std::string text, std::string const& from, std::string const& to)
{
    // The next search starts at at + to.size(), past the text just put in, so a replacement
    // containing from is not replaced again; "a\r\rb" with "\r" to "\n" makes two replacements, at
    // 1 and 2.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Widens a button to fit its text at 12 points, growing to the left by growth.
double widen(Button* button, std::string const& text)
{
    Rect f = button->frame();
    // The width never shrinks: a button 80 wide whose text needs 100 grows by 20, and its left
    // edge moves 20 left so its right edge stays put.
    double width = std::max(f.size.width, Button::idealWidth(text, f.size.height, 12));
    double growth = width - f.size.width;
    button->setFrame(Rect(f.origin.x - growth, f.origin.y, width, f.size.height));
    return growth;
}

}  // namespace

bool setAlertsState(bool enabled)
{
    bool previous = __enableAlerts;
    __enableAlerts = enabled;
    // The returned value lets a caller put the earlier state back after a stretch without alerts.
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
        // The callbacks belong to this function, so they are deleted even when nothing is shown.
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
    // An empty third text means no third button, and __modalDialogAlert deletes the null callback
    // it gets.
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

AlertResponse __modalDialogAlert(std::string msg, std::string okText, nuv::utils::Callback* ok,
                                 std::string cancelText, nuv::utils::Callback* cancel, std::string otherText,
                                 nuv::utils::Callback* other)
{
    // "\r\n" is turned into "\n" before lone "\r" are, so one CRLF line end does not become two
    // breaks.
    msg = replaceAll(replaceAll(msg, "\r\n", "\n"), "\r", "\n");
    Label* message = new Label(Point(68, 14), 408, msg);
    // The label is sized to its text at width 408, and the dialog's height follows as h + 45.
    double h = TextWidget::idealHeight(msg, 408, 12);
    message->setHeight(h);

    // Without any button the user could never end the alert: it gets one OK button then, whose
    // press answers as an alert that offered no choice.
    bool fallback = okText.empty() && cancelText.empty() && otherText.empty();
    if (fallback) {
        okText = localText("OKBtnTextKey");
        if (okText.empty())
            okText = "OK";
    }
    // In the fallback the OK button gets no callback, and the caller's ok is deleted just below,
    // because that press answers OtherButtonAlertResponse instead.
    ModalDialog::ButtonOptions okOptions(!okText.empty(), fallback ? nullptr : ok, true, okText);
    ModalDialog::ButtonOptions cancelOptions(!cancelText.empty(), cancel, true, cancelText);
    if (fallback)
        delete ok;
    ModalDialog* dialog = new ModalDialog("Adobe Illustrator", Size(496, h + 45), okOptions, cancelOptions);

    // The third button's callback goes through a __ModalCallback bound to the dialog; without a
    // third text it is deleted at once, since no button could run it.
    __ModalCallback* otherTarget = otherText.empty() ? nullptr : new __ModalCallback(dialog, true, other);
    if (!otherTarget)
        delete other;

    Button* okButton = dialog->okButton();
    Button* cancelButton = dialog->cancelButton();
    // Cancel is widened, then moved left by the OK button's growth, since the OK button's left
    // edge moved that much.
    double okGrowth = okButton ? widen(okButton, okText) : 0;
    if (cancelButton) {
        widen(cancelButton, cancelText);
        cancelButton->offset(-okGrowth, 0);
    }

    Button* otherButton = nullptr;
    if (otherTarget) {
        // The third button goes 90 left of cancel's origin, else OK's, else a fixed point at the
        // dialog's right edge, and widening pushes it further left.
        Point anchor = cancelButton ? cancelButton->frame().origin
                                    : okButton ? okButton->frame().origin : Point(496, h + 30);
        otherButton = new Button(Point(anchor.x - 90, anchor.y), 80, otherText,
                                 new nuv::utils::__Callback<__ModalCallback>(otherTarget, &__ModalCallback::execute));
        widen(otherButton, otherText);
        dialog->addWidget(otherButton);
    }

    ImageWidget::ImageIDs iconIDs = ImageWidget::ImageIDs();
    iconIDs.lightID = 150;
    iconIDs.darkID = 151;
    Label* icon = new Label(Rect(16, 16, 30, 30), iconIDs);
    dialog->addWidget(icon);
    dialog->addWidget(message);

    dialog->show();

    AlertResponse answer = OtherButtonAlertResponse;
    // Button 1 maps to OK and 2 to Cancel; any other ending, and every fallback, answers
    // OtherButtonAlertResponse.
    if (!fallback && dialog->chosenButton() == 1)
        answer = OkButtonAlertResponse;
    else if (!fallback && dialog->chosenButton() == 2)
        answer = CancelButtonAlertResponse;

    // Widgets added here are taken out of the dialog before it is deleted and are freed on their
    // own; otherTarget goes only after the button whose callback points at it.
    dialog->removeWidget(icon);
    delete icon;
    if (otherButton) {
        dialog->removeWidget(otherButton);
        delete otherButton;
    }
    delete otherTarget;
    dialog->removeWidget(message);
    delete dialog;
    delete message;
    return answer;
}

}  // namespace plugin
}  // namespace nuv
