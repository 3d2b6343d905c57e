#pragma once
// The maker's shared preferences object: the product's preferences file in the user's
// preferences folder, the update-check settings, the "Kelvara Plugins" submenu and the local time
// and date that lock files record.
#include <cstdint>
#include <string>

#include "framework/core/dispatch/MenuGroup.h"
#include "framework/core/dispatch/MenuItem.h"
#include "framework/core/foundation/DateTime.h"
#include "framework/core/foundation/Duration.h"
#include "framework/core/prefs/BoolPref.h"
#include "framework/core/prefs/NumberPref.h"
#include "framework/core/prefs/Preferences.h"
#include "framework/core/prefs/StringPref.h"

namespace kv {

class kvBasePrefs {
public:
    kvBasePrefs();
    virtual ~kvBasePrefs();

    virtual void init();
    virtual void startup();
    virtual void postStartup();
    virtual void preShutdown();
    virtual void shutdown();
    virtual void getPrefs();
    virtual bool setPrefs();
    virtual bool readPrefs();
    virtual bool writePrefs();
    virtual void doFirstLaunch();

    void makePrefsMenu(std::string const& text);
    void __showPrefsCB();

    std::string currentLocalTime(std::string const& format) const;
    std::string currentLocalDate(std::string const& format) const;
    // The same for a given moment (UTC) and offset from UTC.
    static std::string __localTime(nuv::core::DateTime const& utc, nuv::core::Duration const& offset,
                                   std::string const& format);
    static std::string __localDate(nuv::core::DateTime const& utc, nuv::core::Duration const& offset,
                                   std::string const& format);

    nuv::core::StringPref vCheckDuePref;
    nuv::core::NumberPref vCheckFreqPref;
    nuv::core::BoolPref autoVCheckPref;
    nuv::core::Preferences preferences;
    std::string prefsPath;
    nuv::core::MenuGroup prefsMenuGroup;
    nuv::core::MenuItem prefsMenuItem;
    int32_t vCheckFreq;
    bool checkDue;
    bool autoVCheck;
    std::string vCheckDue;
    bool firstLaunch;
    bool interactive;
};

}  // namespace kv
