// The update check against a local HTTPS server: what each reply shows, the schedule it keeps,
// the update box's buttons, checkbox and day filter, and requests that outlive their checks.
#include "tests/app2/UpdateFixture.h"

namespace {

const std::string kFailed =
    "Software update check for Ostrelle plugin failed. Please check kelvara.com web site for a product update, "
    "then contact support@kelvara.com if this problem persists.";
const std::string kUpToDate = "Your Ostrelle plugin is up to date.";
const std::string kNotSupported = "This version of Ostrelleis not currently supported.";
const std::string kNotListed = "The plugin Ostrelle is not currently listed. Please contact support@kelvara.com.";

}  // namespace

TEST_F(UpdateTest, EachReplyGivesItsBoxOrMessage)
{
    start();
    ASSERT_EQ(1u, server->received().size());  // the automatic check of the first start
    EXPECT_EQ("/check/currentversion.php?p=QTRN", server->received()[0].target);

    struct Case {
        std::string reply;
        bool asked;
        const char* box;      // "" when no box shows
        std::string message;  // "" when none
    } cases[] = {
        {"16.05", false, "", ""},
        {"16.05", true, "Your Ostrelle plugin is up to date.", ""},
        {"16.1", false, "An update to version 16.1 for Ostrelle plugin is available.", ""},
        {"16.1\r\n", true, "An update to version 16.1 for Ostrelle plugin is available.", ""},
        {"-1", false, "", kNotListed},
        {"-1", true, "Your Ostrelle plugin is up to date.", ""},
        {"0.0", false, "", kNotSupported},
        // A one-character body is a failed check, "0" included.
        {"0", false, "", ""},
        {"0", true, "", kFailed},
        {"x", true, "", kFailed},
        {"", true, "", kFailed},
        // Pages instead of a number: a failed check, never "up to date", never raw text in the box.
        {"<html><body>Sign in to the network</body></html>", true, "", kFailed},
        {"<html><body>Sign in to the network</body></html>", false, "", ""},
        {"17.0 <b>now</b>", true, "", kFailed},
        {"abc", false, "", ""},
        // An answer past 4 KB is no answer, and is not read on: the check fails, as without a
        // connection, silently.
        {"16.1" + std::string(5000, ' '), false, "", ""},
    };
    for (Case const& c : cases) {
        host::clearUserAlerts();
        check(c.reply, c.asked);
        EXPECT_EQ(std::string(c.box), shownText) << c.reply << " asked " << c.asked;
        EXPECT_EQ(*c.box != 0, boxShown) << c.reply;
        std::vector<std::string> messages = alertTexts("message");
        if (c.message.empty())
            EXPECT_TRUE(messages.empty()) << c.reply << ": " << (messages.empty() ? "" : messages[0]);
        else
            EXPECT_EQ(std::vector<std::string>{c.message}, messages) << c.reply;
        EXPECT_FALSE(myPrefs->interactive);
    }
}

TEST_F(UpdateTest, NotNowSavesTheScheduleFromTheChosenDaysClampedToOneToNinety)
{
    start();
    struct Case {
        const char* typed;  // set as the field's text
        int32_t days;
        bool recommendation;
    } cases[] = {
        {"7", 7, false}, {"3", 3, false}, {"120", 90, true}, {"0", 1, false}, {"", 7, false},
        {"7.9", 7, true}, {"99999999999999999999", 90, true}, {"-5", 1, false},
    };
    for (Case const& c : cases) {
        host::clearUserAlerts();
        std::string typed = c.typed;
        check("16.1", false, "Not Now", [typed] { myPrefs->freqField.setText(typed); });
        ASSERT_TRUE(boxShown);
        EXPECT_EQ(c.days, myPrefs->vCheckFreq) << c.typed;
        EXPECT_EQ(today(c.days), myPrefs->vCheckDue) << c.typed;
        EXPECT_FALSE(myPrefs->checkDue);
        EXPECT_EQ(c.recommendation ? std::vector<std::string>{"Update checks to this version of Ostrelle are recommended at least every 7 days."}
                                   : std::vector<std::string>{},
                  alertTexts("message"))
            << c.typed;
    }
    // The schedule is in the file: the next start runs no automatic check.
    size_t asked = server->received().size();
    quit();
    start();
    EXPECT_EQ(asked, server->received().size());
    EXPECT_EQ(today(1), myPrefs->vCheckDue);
    EXPECT_FALSE(myPrefs->checkDue);
}

TEST_F(UpdateTest, GetUpdateOpensTheDownloadPageOverHttps)
{
    start();
    host::setAppVersion(24, 0, 0);
    size_t opened = host::openedURLs().size();
    check("16.2", true, "Get Update");
    ASSERT_TRUE(boxShown);
    ASSERT_EQ(opened + 1, host::openedURLs().size());
    EXPECT_EQ("https://www.kelvara.com/software/plugins/mac/Ostrelle16-24Mac.zip", host::openedURLs().back());
    EXPECT_EQ(today(7), myPrefs->vCheckDue);
    host::setAppVersion(22, 1, 0);
}

TEST_F(UpdateTest, SwitchingAutomaticChecksOffWarnsAndIsSavedByAButton)
{
    start();
    check("16.1", false, "Get Update", [] {
        press("Check for updates every");
    });
    ASSERT_TRUE(boxShown);
    EXPECT_FALSE(myPrefs->autoVCheck);
    EXPECT_FALSE(myPrefs->freqField.enabled());
    EXPECT_EQ(std::vector<std::string>{"Are you sure you want to disable this? Update checks to this version of "
                                       "Ostrelle are recommended at least every 7 days."},
              alertTexts("message"));
    // With the due date passed, a restart still runs no automatic check.
    myPrefs->vCheckDue = today(-1);
    myPrefs->writePrefs();
    size_t asked = server->received().size();
    quit();
    start();
    EXPECT_FALSE(myPrefs->autoVCheck);
    EXPECT_TRUE(myPrefs->checkDue);
    EXPECT_EQ(asked, server->received().size());
}

TEST_F(UpdateTest, AutomaticChecksRunOnlyWhenDue)
{
    start();
    EXPECT_EQ(1u, server->received().size());
    // An up-to-date answer leaves the check due: the next start asks again.
    quit();
    start();
    EXPECT_EQ(2u, server->received().size());
    // Once the box has been answered the next check waits its days.
    check("16.1", false);
    quit();
    start();
    EXPECT_EQ(3u, server->received().size());
    // Due again from that date on.
    myPrefs->vCheckDue = today();
    myPrefs->writePrefs();
    quit();
    start();
    EXPECT_EQ(4u, server->received().size());
}

TEST_F(UpdateTest, TheDayFieldKeepsDigitsOnly)
{
    start();
    check("16.1", false, "Not Now", [] {
        nuv::core::TextField& field = myPrefs->freqField;
        NSControl* control = dynamic_cast<NSControl*>(field.platformWidget());
        ASSERT_NE(nullptr, control);
        field.setText("");
        myPrefs->freqText = "";
        ASSERT_TRUE(ak::typeInto(control, "1a4"));
        ak::runPasses(5);
        EXPECT_EQ("14", field.text());
        // A change that comes without a keystroke (a paste) is held to digits as well.
        field.setText("-200");
        field.valueChanging();
        EXPECT_EQ("14", field.text());
    });
    ASSERT_TRUE(boxShown);
    EXPECT_EQ(14, myPrefs->vCheckFreq);
}

TEST_F(UpdateTest, AFailedConnectionIsSilentAndKeepsTheSchedule)
{
    start();
    std::string due = myPrefs->vCheckDue;
    kv::kvBasePrefs::__testUpdateServer = "https://127.0.0.1:" + std::to_string(httptest::closedPort());
    host::clearUserAlerts();
    myPrefs->GETversion(true);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(alertTexts("message").empty());
    // The answered request waits to be deleted outside its own callback, by the next check.
    EXPECT_EQ(1u, myPrefs->__answeredRequests.size());
    EXPECT_EQ(due, myPrefs->vCheckDue);
    EXPECT_TRUE(myPrefs->checkDue);
}

TEST_F(UpdateTest, ASecondCheckWhileOneRunsIsAnsweredByTheFirst)
{
    start();
    server->keepSilent();
    myPrefs->GETversion(false);
    nuv::core::InternetGET* first = myPrefs->versionRequest;
    ASSERT_NE(nullptr, first);
    myPrefs->GETversion(true);
    EXPECT_EQ(first, myPrefs->versionRequest);
    EXPECT_TRUE(myPrefs->interactive);
}

TEST_F(UpdateTest, ShuttingDownWithACheckInFlightCallsNothingBack)
{
    start();
    server->keepSilent();
    int accepted = server->accepted();
    myPrefs->GETversion(true);
    ASSERT_NE(nullptr, myPrefs->versionRequest);
    ASSERT_TRUE(pumpUntil([&] { return server->accepted() > accepted; }));
    quit();
    // Shut-down has cancelled the check and its worker is gone, without reaching the freed
    // preferences object.
    EXPECT_EQ(0u, NSThread::detachedThreadCount());
}

TEST(UpdateServer, TestBuildsReachOnlyLocalServers)
{
    EXPECT_EQ(0u, kv::kvBasePrefs::__updateServer().find("https://127.0.0.1:"));
    std::string saved = kv::kvBasePrefs::__testUpdateServer;
    kv::kvBasePrefs::__testUpdateServer.clear();
    EXPECT_EQ("https://update.kelvara.com", kv::kvBasePrefs::__updateServer());
    kv::kvBasePrefs::__testUpdateServer = saved;
}
