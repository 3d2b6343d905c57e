/*
 * Loads, keeps and saves the settings for version checks: the date the next check is due, how many
 * days lie between checks, and whether checks run on their own. startup finds the user's
 * preferences folder, loads the Preferences file, greets the user on a first launch, then reads
 * every setting (creating any that are missing) and saves them straight away. postStartup runs a
 * check when one is due, and preShutdown saves before it drops pending requests. Each save tells
 * the user of a file kept aside or a failed save. It also places a menu item in a shared group and
 * formats local dates and times.
 */
#include "app/kvBasePrefs.h"

#include <memory>

#include "framework/core/dispatch/Illustrator.h"
#include "framework/core/foundation/Date.h"
#include "framework/core/foundation/Files.h"
#include "framework/core/foundation/Time.h"
#include "framework/core/vocabulary/BuiltinMenuGroup.h"
#include "framework/core/windows/Alerts.h"

namespace kv {

// Until startup reads the file, checks are automatic, due, and seven days apart.
kvBasePrefs::kvBasePrefs()
    : vCheckDuePref(), vCheckFreqPref(), autoVCheckPref(), preferences(), prefsPath(""), prefsMenuGroup(),
      prefsMenuItem(), vCheckFreq(7), checkDue(true), autoVCheck(true), vCheckDue(), firstLaunch(false),
      interactive(false)
{
}

// Dropping pending requests here means no running check can call back into this object once it is
// gone.
kvBasePrefs::~kvBasePrefs() { __releaseRequests(true); }

void kvBasePrefs::init()
{
    vCheckFreq = 7;
    vCheckDue = nuv::core::Date::Current().format("Y-m-d");
    // The due date has just been set to today, so this comparison always gives true.
    checkDue = nuv::core::Date::Current() >= nuv::core::Date(vCheckDue);
    interactive = false;
}

void kvBasePrefs::startup()
{
    firstLaunch = false;
    prefsPath = nuv::core::files::platformPrefsPath("Kelvara", true);
    // When the maker's folder is missing, nothing is loaded, and prefsPath names that folder
    // rather than the file.
    if (!nuv::core::files::exists(prefsPath))
        return;
    prefsPath += "/Ostrelle 16";
    // The folder holds the user's name and settings: readable and writable by its user only.
    if (!nuv::core::files::exists(prefsPath) && !nuv::core::files::makeDirectory(prefsPath, 0700))
        nuv::core::alerts::message("There was an error creating the preferences directory. Please report this as a bug.");
    if (!nuv::core::files::exists(prefsPath)) {
        nuv::core::alerts::message("There was an error verifying the preferences location. Please report this as a bug.");
        return;
    }
    prefsPath += "/Preferences";
    // firstLaunch is judged before load, from whether the file exists at all.
    firstLaunch = !nuv::core::files::exists(prefsPath);
    if (!nuv::core::Preferences::load(prefsPath, preferences)) {
        nuv::core::alerts::message("There was an error loading the preferences file. Please report this as a bug.");
        return;
    }
    if (firstLaunch)
        doFirstLaunch();
    // getPrefs creates any missing entries with their defaults, and writePrefs saves them at once,
    // so the file ends up holding every setting.
    getPrefs();
    writePrefs();
}

void kvBasePrefs::postStartup()
{
    __buildUpdateBox();
    if (autoVCheck && checkDue)
        GETversion(false);
}

void kvBasePrefs::preShutdown()
{
    writePrefs();
    // A check still running must not call back into objects that are going.
    __releaseRequests(true);
    updateBox.destroy();
}

void kvBasePrefs::shutdown() {}

void kvBasePrefs::getPrefs()
{
    std::string today = nuv::core::Date::Current().format("Y-m-d");
    preferences.getOrCreateStringPref("vCheckDue", today, vCheckDuePref);
    vCheckDue = vCheckDuePref.stringValue();
    preferences.getOrCreateIntPref("vCheckFreq", 7, vCheckFreqPref);
    vCheckFreq = (int32_t)vCheckFreqPref.intValue();
    preferences.getOrCreateBoolPref("autoVCheck", true, autoVCheckPref);
    autoVCheck = autoVCheckPref.boolValue();
    // The comparison is >=, so a due date equal to today counts as due.
    checkDue = nuv::core::Date::Current() >= nuv::core::Date(vCheckDue);
}

bool kvBasePrefs::setPrefs()
{
    vCheckDuePref.setStringValue(vCheckDue);
    vCheckFreqPref.setIntValue(vCheckFreq);
    autoVCheckPref.setBoolValue(autoVCheck);
    bool saved = preferences.save(prefsPath);
    __tellSaveOutcome(saved);
    return saved;
}

// The user hears of a file kept aside each time, and of failing saves once until one succeeds,
// so that settings lost at quit are never lost without a word.
void kvBasePrefs::__tellSaveOutcome(bool saved)
{
    std::string kept = preferences.keptAs();
    if (!kept.empty())
        nuv::core::alerts::message("The preferences file \"" + prefsPath + "\" could not be read. It has been " +
                                   "kept as \"" + kept + "\", and Ostrelle uses its default settings.");
    // With the first failure, the flag is still false, so the user is alerted and the flag set. A
    // second failure finds the flag set and stays silent. A success clears the flag, so the next
    // failure alerts again.
    if (saved || __saveFailureTold) {
        __saveFailureTold = !saved;
        return;
    }
    __saveFailureTold = true;
    nuv::core::alerts::message("Ostrelle could not save its preferences to \"" + prefsPath + "\": " +
                               preferences.saveError() + ". Changes to its settings will not be kept.");
}

bool kvBasePrefs::readPrefs()
{
    // With nothing loaded yet, the file is loaded fresh; otherwise it is reloaded into the
    // settings already held.
    if (preferences.isEmpty())
        return nuv::core::Preferences::load(prefsPath, preferences);
    return preferences.reload(prefsPath);
}

bool kvBasePrefs::writePrefs() { return setPrefs(); }

void kvBasePrefs::doFirstLaunch() { nuv::core::alerts::message("Welcome to Ostrelle! \nPlugin successfully installed."); }

void kvBasePrefs::makePrefsMenu(std::string const& text)
{
    nuv::core::Illustrator* app = nuv::core::Illustrator::instance();
    uint32_t count = app->menuGroupCount();
    // An existing complete group titled "Kelvara Plugins" is reused so that several plug-ins share
    // it. A new one is made under the preferences group only when none is found.
    for (uint32_t i = 0; i < count; ++i) {
        std::unique_ptr<nuv::core::MenuGroup> group = app->menuGroupAtIndex(i);
        if (!group || group->isPartial())
            continue;
        if (group->text() == "Kelvara Plugins") {
            prefsMenuGroup = nuv::core::__accessCtor(group->aiMenuGroup(), group->aiMenuItemHandle());
            break;
        }
    }
    if (prefsMenuGroup.isEmpty())
        prefsMenuGroup = nuv::core::MenuGroup(nuv::core::PreferencesMenuGroup, "Kelvara Plugins", true, false, false, false);
    prefsMenuItem = nuv::core::MenuItem(prefsMenuGroup, text + "...",
                                        nuv::core::__Callback<kvBasePrefs>(this, &kvBasePrefs::__showPrefsCB));
}

void kvBasePrefs::__showPrefsCB() {}

std::string kvBasePrefs::__localTime(nuv::core::DateTime const& utc, nuv::core::Duration const& offset,
                                     std::string const& format)
{
    return (utc + offset).time().format(format);
}

std::string kvBasePrefs::__localDate(nuv::core::DateTime const& utc, nuv::core::Duration const& offset,
                                     std::string const& format)
{
    return (utc + offset).date().format(format);
}

// The local moment is the UTC moment moved by the offset, so the date turns at local midnight.
std::string kvBasePrefs::currentLocalTime(std::string const& format) const
{
    return __localTime(nuv::core::DateTime::Current(false), nuv::core::Duration::TimeZoneOffset(), format);
}

std::string kvBasePrefs::currentLocalDate(std::string const& format) const
{
    return __localDate(nuv::core::DateTime::Current(false), nuv::core::Duration::TimeZoneOffset(), format);
}

}  // namespace kv
