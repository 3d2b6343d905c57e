// The update check of the maker's shared preferences object: asks the update server for the
// product's current version, tells the user about a newer one in the update box and keeps the
// schedule of the next check.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <regex>

#include "app/kvBasePrefs.h"
#include "app/kvNumberFormat.h"
#include "framework/core/controls/Button.h"
#include "framework/core/dispatch/Illustrator.h"
#include "framework/core/foundation/Date.h"
#include "framework/core/windows/Alerts.h"

namespace kv {

namespace {

// The product's update server and web site; the only place they are named.
const char* const kUpdateServer = "https://update.kelvara.com";
const char* const kWebSite = "https://www.kelvara.com";
const char* const kWebSiteName = "kelvara.com";
const char* const kSupportMail = "support@kelvara.com";

const char* const kProductCode = "QTRN";
const double kCurrentVersion = 16.05;
const int32_t kRecommendedDays = 7;
const int32_t kMinDays = 1;
const int32_t kMaxDays = 90;
const std::size_t kMaxReplyBytes = 4096;

std::string trimmed(std::string const& text)
{
    std::string::size_type begin = 0, end = text.size();
    while (begin < end && std::isspace((unsigned char)text[begin]))
        ++begin;
    while (end > begin && std::isspace((unsigned char)text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// The server answers a decimal number and nothing else; anything else (an error page, a captive
// portal's page) is no answer at all.
bool isVersionNumber(std::string const& text)
{
    static const std::regex number("-?[0-9]{1,6}(\\.[0-9]{1,6})?");
    return std::regex_match(text, number);
}

bool allDigits(std::string const& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void checkFailed()
{
    nuv::core::alerts::message(std::string("Software update check for Ostrelle plugin failed. Please check ") + kWebSiteName +
                               " web site for a product update, then contact " + kSupportMail +
                               " if this problem persists.");
}

}  // namespace

#ifdef OSTRELLE_TESTS
// Tests without a server of their own get a closed local port: no test reaches the network.
std::string kvBasePrefs::__testUpdateServer = "https://127.0.0.1:1";
#endif

std::string kvBasePrefs::__updateServer()
{
#ifdef OSTRELLE_TESTS
    if (!__testUpdateServer.empty())
        return __testUpdateServer;
#endif
    return kUpdateServer;
}

std::string kvBasePrefs::__webSite() { return std::string(kWebSite) + "/"; }

std::string kvBasePrefs::__downloadURL(int majorVersion)
{
    // Over HTTPS: the download must not be open to tampering on the way.
    return std::string(kWebSite) + "/software/" + "plugins/" + "mac/" + "Ostrelle" + "16-" +
           formatNumber(majorVersion, 0) + "Mac" + ".zip";
}

void kvBasePrefs::GETversion(bool asked)
{
    // A check still running answers this one too; its request is kept, not replaced.
    if (versionRequest && versionRequest->running()) {
        interactive = interactive || asked;
        return;
    }
    interactive = asked;
    __releaseRequests(true);
    std::string address = __updateServer() + "/check/currentversion.php?p=" + kProductCode;
    versionRequest = nuv::core::InternetGET::Async(address,
                                                   nuv::core::__Callback<kvBasePrefs>(this, &kvBasePrefs::verifyVersionOKCB),
                                                   nuv::core::__Callback<kvBasePrefs>(this, &kvBasePrefs::verifyVersionFailCB));
    if (versionRequest) {
        // The answer is a version number: a longer one is no answer, and is not read on.
        versionRequest->setContentLimit(kMaxReplyBytes);
        versionRequest->run();
    }
}

void kvBasePrefs::__releaseRequests(bool inFlight)
{
    for (nuv::core::InternetGET* request : __answeredRequests)
        delete request;
    __answeredRequests.clear();
    if (inFlight) {
        // Deleting a request stops its callbacks from ever running.
        delete versionRequest;
        versionRequest = nullptr;
    }
}

void kvBasePrefs::verifyVersionOKCB()
{
    std::string reply = versionRequest ? versionRequest->content() : "";
    // The worker still uses the request after this returns: it is deleted later.
    if (versionRequest)
        __answeredRequests.push_back(versionRequest);
    versionRequest = nullptr;

    std::string version = trimmed(reply);
    if (reply.size() <= 1 || !isVersionNumber(version)) {
        if (interactive)
            checkFailed();
        interactive = false;
        return;
    }
    double v = std::atof(version.c_str());
    std::string text;
    if (v > kCurrentVersion)
        text = "An update to version " + version + " for Ostrelle plugin is available.";
    else if (interactive)
        text = "Your Ostrelle plugin is up to date.";

    if (!text.empty()) {
        updateLabel.setText(text);
        freqField.setText(freqText);
        autoVCheckBox.setState(autoVCheck ? nuv::core::Checkbox::OnState : nuv::core::Checkbox::OffState);
        freqField.setEnabled(autoVCheck);
        if (autoVCheck)
            freqField.focus();
        else
            freqField.blur();
        updateBox.show();
        processVersionCheck();
        interactive = false;
        return;
    }
    if (v == 0)
        nuv::core::alerts::message("This version of Ostrelleis not currently supported.");
    else if (v == -1)
        nuv::core::alerts::message(std::string("The plugin Ostrelle is not currently listed. Please contact ") + kSupportMail +
                                   ".");
}

void kvBasePrefs::verifyVersionFailCB()
{
    std::string text = "Unable to establish internet connection to check for Ostrelle plugin update: ";
    if (versionRequest) {
        text += versionRequest->error();
        __answeredRequests.push_back(versionRequest);
    }
    versionRequest = nullptr;
    // No network: "Internet appears to be offline.", or as the platform words it, "The Internet
    // connection appears to be offline."; an asked check says so either way.
    if (interactive && text.find("appears to be offline.") != std::string::npos)
        nuv::core::alerts::message(text);
}

void kvBasePrefs::processVersionCheck()
{
    incrementVersCheck();
    checkDue = false;
}

void kvBasePrefs::incrementVersCheck()
{
    vCheckFreq = std::min(std::max(vCheckFreq, kMinDays), kMaxDays);
    nuv::core::Date due = nuv::core::Date::Current();
    due += nuv::core::Duration::Days(vCheckFreq);
    vCheckDue = due.format("Y-m-d");
    checkDue = false;
    writePrefs();
}

void kvBasePrefs::__buildUpdateBox()
{
    updateBox = nuv::core::ModalDialog(std::string("Update ") + "Ostrelle", nuv::core::Size(320, 150));

    updateLabel = nuv::core::Label(nuv::core::Point(20, 20), "An update to Ostrelle plugin is available.", 270.0);
    updateLabel.setHeight(36);
    updateLabel.setBold(true);
    updateBox.addWidget(updateLabel);

    autoVCheckBox = nuv::core::Checkbox(nuv::core::Point(20, 76), "Check for updates every", 165.0,
                                        autoVCheck ? nuv::core::Checkbox::OnState : nuv::core::Checkbox::OffState);
    autoVCheckBox.setClickCallback(nuv::core::__Callback<kvBasePrefs>(this, &kvBasePrefs::__autoVCheckChkCB));
    updateBox.addWidget(autoVCheckBox);

    freqText = formatNumber(vCheckFreq, 0);
    freqField = nuv::core::TextField(nuv::core::Point(184, 74), freqText, 40.0);
    freqField.setAlignment(nuv::core::TextField::CenterAlignment);
    freqField.setEnabled(autoVCheck);
    freqField.setValueChangedCallback(nuv::core::__Callback<kvBasePrefs>(this, &kvBasePrefs::__autoVCheckTxtCB));
    freqField.setValueChangingCallback(nuv::core::__Callback<kvBasePrefs>(this, &kvBasePrefs::__autoVcheckTxtChangingCB));
    updateBox.addWidget(freqField);

    nuv::core::Rect field = freqField.frame();
    nuv::core::Label days(nuv::core::Point(field.topRight().x + 4, 76), "days", 36.0);
    updateBox.addWidget(days);

    nuv::core::Button notNow(nuv::core::Point(20, 108), "Not Now", 135.0);
    notNow.setStyle(nuv::core::Button::CancelButtonStyle);
    notNow.setClickCallback(nuv::core::__Callback<kvBasePrefs>(this, &kvBasePrefs::__cancelDLGbtnCB));
    updateBox.addWidget(notNow);

    nuv::core::Button getUpdate(nuv::core::Point(165, 108), "Get Update", 135.0);
    getUpdate.setStyle(nuv::core::Button::DefaultButtonStyle);
    getUpdate.setClickCallback(nuv::core::__Callback<kvBasePrefs>(this, &kvBasePrefs::__updateOKBtnCB));
    updateBox.addWidget(getUpdate);
}

void kvBasePrefs::__readFreqField()
{
    double days = 0;
    if (!scanNumber(freqField.text(), days)) {
        vCheckFreq = kRecommendedDays;
        return;
    }
    if (days > kRecommendedDays)
        nuv::core::alerts::message("Update checks to this version of Ostrelle are recommended at least every 7 days.");
    // Held to the allowed days before the conversion, which is undefined beyond the int range.
    if (!(days >= kMinDays))
        vCheckFreq = kMinDays;
    else if (days > kMaxDays)
        vCheckFreq = kMaxDays;
    else
        vCheckFreq = (int32_t)days;
}

void kvBasePrefs::__updateOKBtnCB()
{
    __readFreqField();
    incrementVersCheck();
    autoVCheck = autoVCheckBox.state() == nuv::core::Checkbox::OnState;
    updateBox.dismiss();
    writePrefs();
    nuv::core::Illustrator* app = nuv::core::Illustrator::instance();
    app->openURL(__downloadURL(app->majorVersion()));
}

void kvBasePrefs::__cancelDLGbtnCB()
{
    __readFreqField();
    incrementVersCheck();
    autoVCheck = autoVCheckBox.state() == nuv::core::Checkbox::OnState;
    setPrefs();
    writePrefs();
    updateBox.dismiss();
}

void kvBasePrefs::__autoVCheckChkCB()
{
    autoVCheck = autoVCheckBox.state() == nuv::core::Checkbox::OnState;
    freqField.setEnabled(autoVCheck);
    if (autoVCheck) {
        freqField.focus();
        return;
    }
    freqField.blur();
    nuv::core::alerts::message("Are you sure you want to disable this? Update checks to this version of Ostrelle are "
                               "recommended at least every 7 days.");
}

void kvBasePrefs::__autoVCheckTxtCB() { freqField.blur(); }

// Digits, delete and the function keys pass; whatever else reaches the field (a letter, a
// pasted text) is undone, so the field only ever holds digits.
void kvBasePrefs::__autoVcheckTxtChangingCB()
{
    std::string typed = freqField.lastCharTyped();
    std::string text = freqField.text();
    unsigned char first = typed.empty() ? 0 : (unsigned char)typed[0];
    bool keyAccepted = (first >= '0' && first <= '9') || first == 127 || first == 0xEF;
    if (keyAccepted && allDigits(text))
        freqText = text;
    else
        freqField.setText(freqText);
}

}  // namespace kv
