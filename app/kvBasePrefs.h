#pragma once
// The maker's shared preferences object: the product's preferences file in the user's
// preferences folder, the update-check settings, the "Kelvara Plugins" submenu and the local time
// and date that lock files record.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/controls/Checkbox.h"
#include "framework/core/controls/Label.h"
#include "framework/core/controls/TextField.h"
#include "framework/core/dispatch/MenuGroup.h"
#include "framework/core/dispatch/MenuItem.h"
#include "framework/core/foundation/DateTime.h"
#include "framework/core/foundation/Duration.h"
#include "framework/core/foundation/InternetGET.h"
#include "framework/core/prefs/BoolPref.h"
#include "framework/core/prefs/NumberPref.h"
#include "framework/core/prefs/Preferences.h"
#include "framework/core/prefs/StringPref.h"
#include "framework/core/windows/ModalDialog.h"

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

    // The update check (kvBasePrefsUpdateCheck.cpp).
    void GETversion(bool asked);
    void verifyVersionOKCB();
    void verifyVersionFailCB();
    void processVersionCheck();
    void incrementVersCheck();
    void __buildUpdateBox();
    void __updateOKBtnCB();
    void __cancelDLGbtnCB();
    void __autoVCheckChkCB();
    void __autoVCheckTxtCB();
    void __autoVcheckTxtChangingCB();
    // Reads the frequency field into vCheckFreq, with the recommendation message above 7 days.
    void __readFreqField();
    // Deletes the requests whose callbacks have returned; with inFlight also the running one,
    // whose callbacks then never run.
    void __releaseRequests(bool inFlight);
    // The update server ("https://host"), and the download address for a host major version.
    static std::string __updateServer();
    static std::string __downloadURL(int majorVersion);
    // The maker's web site, its root.
    static std::string __webSite();
#ifdef OSTRELLE_TESTS
    // Tests point the check at their own server (by default a closed local port); empty means
    // the product's.
    static std::string __testUpdateServer;
#endif

    // Tells the user of a file kept aside or of a save that failed (once until a save succeeds).
    void __tellSaveOutcome(bool saved);
    bool __saveFailureTold = false;

    nuv::core::InternetGET* versionRequest = nullptr;
    // Answered requests, deleted later: never inside their own callbacks.
    std::vector<nuv::core::InternetGET*> __answeredRequests;
    nuv::core::ModalDialog updateBox;
    nuv::core::Label updateLabel;
    nuv::core::Checkbox autoVCheckBox;
    nuv::core::TextField freqField;
    std::string freqText;
};

}  // namespace kv
