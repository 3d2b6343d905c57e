// The user-name dialog of the locking product's preferences: the name other users see in lock
// files.
#include "app/kvPrefs.h"
#include "framework/core/controls/Button.h"
#include "framework/core/controls/Label.h"
#include "framework/core/dispatch/Illustrator.h"
#include "framework/core/windows/Alerts.h"

namespace kv {

void kvPrefs::__buildPrefsDialog()
{
    prefsDialog = nuv::core::ModalDialog("Ostrelle Preferences", nuv::core::Size(240, 136));

    nuv::core::Label question(nuv::core::Point(20, 20), "What user name would you like displayed for others?", 200.0);
    question.setHeight(40);
    question.setEnabled(true);
    question.setBold(false);
    prefsDialog.addWidget(question);

    userNameField = nuv::core::TextField(nuv::core::Point(20, 62), userName, 200.0);
    userNameField.setAlignment(nuv::core::TextField::LeftAlignment);
    userNameField.setValueChangedCallback(nuv::core::__Callback<kvPrefs>(this, &kvPrefs::__txtFldCb));
    prefsDialog.addWidget(userNameField);

    nuv::core::Button ok(nuv::core::Point(170, 95), "OK", 50.0);
    ok.setStyle(nuv::core::Button::DefaultButtonStyle);
    ok.setClickCallback(nuv::core::__Callback<kvPrefs>(this, &kvPrefs::OKbtnCB));
    prefsDialog.addWidget(ok);

    nuv::core::Button cancel(nuv::core::Point(ok.frame().origin.x - 60, 95), "Cancel", 50.0);
    cancel.setStyle(nuv::core::Button::CancelButtonStyle);
    cancel.setClickCallback(nuv::core::__Callback<kvPrefs>(this, &kvPrefs::CancelBtnCB));
    prefsDialog.addWidget(cancel);
}

void kvPrefs::doPrefsDlg()
{
    getPrefs();
    userNameField.setText(userName);
    userNameField.focus();
    userNameField.setSelectionRange(0, 128);
    prefsDialog.show();
}

void kvPrefs::__prfMnuCB() { doPrefsDlg(); }

void kvPrefs::OKbtnCB()
{
    std::string typed = userNameField.text();
    // A lock line is name, TAB, file name, TAB, time on one line: the name must not break it.
    if (typed.find_first_of("\t\r\n") != std::string::npos) {
        nuv::core::alerts::message("A user name cannot contain a tab or a line break.");
        return;
    }
    userName = typed;
    setPrefs();
    writePrefs();
    // An empty name is stored as such and stands for the host's user name.
    if (userName.empty())
        userName = nuv::core::Illustrator::instance()->userName();
    prefsDialog.dismiss();
}

void kvPrefs::CancelBtnCB() { prefsDialog.dismiss(); }

void kvPrefs::__txtFldCb() {}

}  // namespace kv
