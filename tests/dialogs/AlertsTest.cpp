/*
 * Checks the alerts functions and the response converters through the host and ak recorders that
 * the DialogsTest fixture provides. While alerts are on, error and message reach the host's
 * user-alert handler in call order, each with its kind and text, and each beep is counted. Once
 * setState(false) switches alerts off, nothing is shown, sounded or opened. In that state question
 * and confirm return OtherButtonResponse and delete the callbacks they were given without running
 * any of them.
 */
#include "framework/core/windows/Alerts.h"
#include "tests/dialogs/DialogsFixture.h"

namespace alerts = nuv::core::alerts;

namespace {

TEST_F(DialogsTest, ErrorAndMessageReachTheHostsUserSuite)
{
    std::vector<std::string> answered;
    // The handler records kind:text pairs, so the final check proves it saw the same alerts, in
    // the same order, as host::userAlerts() kept.
    host::setUserAlertHandler([&](host::UserAlert const& a) { answered.push_back(a.kind + ":" + a.text); });
    alerts::error("The file is locked.");
    // The non-ASCII bytes check that the text reaches the host unchanged, byte for byte.
    alerts::message("Saved \xC3\xA9t\xC3\xA9 copy");
    ASSERT_EQ(2u, host::userAlerts().size());
    EXPECT_EQ("error", host::userAlerts()[0].kind);
    EXPECT_EQ("The file is locked.", host::userAlerts()[0].text);
    EXPECT_EQ("message", host::userAlerts()[1].kind);
    EXPECT_EQ("Saved \xC3\xA9t\xC3\xA9 copy", host::userAlerts()[1].text);
    EXPECT_EQ((std::vector<std::string>{"error:The file is locked.", "message:Saved \xC3\xA9t\xC3\xA9 copy"}), answered);
}

TEST_F(DialogsTest, AlertsSwitchedOffShowAndSoundNothingAndAnswerOther)
{
    // setState returns the state held before the call, so true here means alerts started on; the
    // two calls at the end flip them back and prove it.
    EXPECT_TRUE(alerts::setState(false));
    alerts::error("e");
    alerts::message("m");
    alerts::beep();
    Counts yes, no, cancel;
    size_t windowsBefore = ak::windows().size();
    EXPECT_EQ(alerts::OtherButtonResponse, alerts::question("Go?"));
    EXPECT_EQ(alerts::OtherButtonResponse,
              alerts::question("Go?", "Yes", CountingCallback(&yes), "No", CountingCallback(&no), "Cancel",
                               CountingCallback(&cancel)));
    EXPECT_EQ(alerts::OtherButtonResponse, alerts::confirm("Sure?", CountingCallback(&yes), CountingCallback(&no)));
    EXPECT_EQ(alerts::OtherButtonResponse, alerts::question("Go?", "Acquire Ownership", "View Only", "Close (Cancel)"));
    EXPECT_EQ(alerts::OtherButtonResponse, alerts::confirm("Sure?"));
    EXPECT_TRUE(host::userAlerts().empty());
    EXPECT_EQ(0, ak::beepCount());
    EXPECT_EQ(windowsBefore, ak::windows().size());
    // Nothing ran; every clone handed over was deleted (the callers' own objects count too).
    EXPECT_EQ(0, yes.runs + no.runs + cancel.runs);
    // Each counter is handed in once per callback-taking call and each handover is deleted twice:
    // question and confirm both take yes and no, giving 2 × 2 = 4, while only the question takes
    // cancel, giving 2.
    EXPECT_EQ(4, yes.deleted);
    EXPECT_EQ(4, no.deleted);
    EXPECT_EQ(2, cancel.deleted);
    EXPECT_FALSE(alerts::setState(true));
    EXPECT_TRUE(alerts::setState(true));
}

TEST_F(DialogsTest, BeepSoundsWhileAlertsAreOn)
{
    alerts::beep();
    alerts::beep();
    EXPECT_EQ(2, ak::beepCount());
}

TEST_F(DialogsTest, ResponsesConvertOneToThreeAndNothingElse)
{
    struct Row {
        int in;
        int out;
    } rows[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {-1, 0}, {30, 0}};
    for (Row r : rows) {
        // Both directions pass 0 to 3 through unchanged and turn 4, -1 and 30 into 0.
        EXPECT_EQ(r.out, nuv::core::__intResponseToPubResponse(r.in)) << r.in;
        EXPECT_EQ(r.out, nuv::core::__pubResponseToIntResponse(static_cast<alerts::Response>(r.in))) << r.in;
    }
}

}  // namespace
