#pragma once
// The locking product's preferences: the user name that lock files carry and the switch that
// turns locking on and off.
#include <string>

#include "app/kvBasePrefs.h"
#include "framework/core/controls/TextField.h"
#include "framework/core/windows/ModalDialog.h"

namespace kv {

class kvPrefs : public kvBasePrefs {
public:
    kvPrefs();
    virtual ~kvPrefs();

    virtual void startup();
    virtual void postStartup();
    virtual void preShutdown();
    virtual void shutdown();
    virtual void getPrefs();
    virtual bool setPrefs();

    bool enabled;
    std::string userName;
    nuv::core::BoolPref enabledPref;
    nuv::core::StringPref userNamePref;

    // The user-name dialog (kvPrefsDialog.cpp).
    void doPrefsDlg();
    void __prfMnuCB();
    void OKbtnCB();
    void CancelBtnCB();
    void __txtFldCb();
    void __buildPrefsDialog();

    nuv::core::ModalDialog prefsDialog;
    nuv::core::TextField userNameField;
};

}  // namespace kv
