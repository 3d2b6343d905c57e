/*
 * Extends the shared preferences with the locking switch and the user name; a preferences menu
 * item opens the user-name dialog, and each lifecycle override also calls the base class.
 */
#include "app/kvPrefs.h"

#include "framework/core/dispatch/Illustrator.h"

namespace kv {

kvPrefs::kvPrefs() : kvBasePrefs(), enabled(true), userName(), enabledPref(), userNamePref() {}

kvPrefs::~kvPrefs() {}

void kvPrefs::startup()
{
    kvBasePrefs::startup();
    makePrefsMenu("Ostrelle");
    prefsMenuItem.setCallback(nuv::core::__Callback<kvPrefs>(this, &kvPrefs::__prfMnuCB));
}

void kvPrefs::postStartup()
{
    kvBasePrefs::postStartup();
    __buildPrefsDialog();
}

void kvPrefs::preShutdown()
{
    // Tear-down runs in reverse order: this class's own widgets go before the base class shuts
    // down.
    prefsDialog.destroy();
    kvBasePrefs::preShutdown();
}

void kvPrefs::shutdown()
{
    prefsMenuGroup.destroy();
    kvBasePrefs::shutdown();
}

void kvPrefs::getPrefs()
{
    kvBasePrefs::getPrefs();
    preferences.getOrCreateStringPref("userName", userName, userNamePref);
    // The stored name is read back; an empty one falls back to the host's user name, which is not
    // written to the preferences.
    userName = userNamePref.stringValue();
    if (userName.empty())
        userName = nuv::core::Illustrator::instance()->userName();
    preferences.getOrCreateBoolPref("enabled", true, enabledPref);
    enabled = enabledPref.boolValue();
}

bool kvPrefs::setPrefs()
{
    enabledPref.setBoolValue(enabled);
    userNamePref.setStringValue(userName);
    return kvBasePrefs::setPrefs();
}

}  // namespace kv
