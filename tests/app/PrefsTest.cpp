// The application's preferences file, its folder and the local time and date of lock lines.
#include <sys/stat.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/kvPrefs.h"
#include "framework/core/foundation/Date.h"
#include "platform/host/MenuSuite.h"
#include "tests/app/AppFixture.h"

namespace {

// Compares each host menu item's text exactly and returns the first match, or nullptr; the tests
// use the null result to show that an item is absent.
AIMenuItemHandle menuItem(std::string const& text)
{
    for (AIMenuItemHandle i : host::menuItems())
        if (i->text == text)
            return i;
    return nullptr;
}

}  // namespace

TEST_F(AppTest, FirstLaunchWritesEveryKeyAndWelcomesOnce)
{
    launch("alice");
    // A first launch, with no preferences file yet, raises exactly one alert, and it is a plain
    // message.
    ASSERT_EQ(1u, launchAlerts.size());
    EXPECT_EQ("message", launchAlerts[0].kind);
    EXPECT_EQ("Welcome to Ostrelle! \nPlugin successfully installed.", launchAlerts[0].text);
    std::string file = prefsFolder() + "/Kelvara/Ostrelle 16/Preferences";
    // With no callback and exceptions turned off, bad JSON parses to a discarded value instead of
    // throwing, so the next assertion fails and prints the file's text.
    nlohmann::json prefs = nlohmann::json::parse(read(file), nullptr, false);
    ASSERT_TRUE(prefs.is_object()) << read(file);
    nlohmann::json p = prefs["Prefs"];
    // A first launch sets the check due date to today, written as year-month-day.
    EXPECT_EQ(nuv::core::Date::Current().format("Y-m-d"), p["vCheckDue"]);
    EXPECT_EQ(7, p["vCheckFreq"]);
    EXPECT_EQ(true, p["autoVCheck"]);
    EXPECT_EQ(true, p["enabled"]);
    EXPECT_EQ("alice", p["userName"]);
    // Only the presence of these keys is checked; their values are not pinned.
    EXPECT_TRUE(p.contains("SaveCount"));
    EXPECT_TRUE(p.contains("__vn"));
    EXPECT_TRUE(p.contains("__vs"));

    // The second launch reads the file the first one wrote, so the welcome does not show again.
    quit();
    launch("alice");
    EXPECT_TRUE(launchAlerts.empty());
}

TEST_F(AppTest, ThePreferencesFolderIsTheUsersAlone)
{
    launch();
    struct stat st;
    ASSERT_EQ(0, stat((prefsFolder() + "/Kelvara/Ostrelle 16").c_str(), &st));
    // Masking with 0777 keeps only the permission bits; 0700 leaves read, write and search to the
    // owner and nothing to group or others.
    EXPECT_EQ(0700u, st.st_mode & 0777u);
}

TEST_F(AppTest, TheUserNameAndTheSwitchSurviveARestart)
{
    launch("alice");
    myPrefs->userName = "Alice Liddell";
    // The new name must be written before the restart to be read back.
    myPrefs->setPrefs();
    ASSERT_TRUE(host::selectMenuItem(*host, menuItem("Disable Ostrelle")));
    quit();

    // A different host user at the restart shows that the stored name, not the host's, is used.
    launch("someone else");
    EXPECT_EQ("Alice Liddell", myPrefs->userName);
    EXPECT_FALSE(myPrefs->enabled);
    EXPECT_NE(nullptr, menuItem("Enable Ostrelle"));
    EXPECT_EQ(nullptr, menuItem("Disable Ostrelle"));
}

TEST_F(AppTest, AnEmptyStoredUserNameBecomesTheHostsUser)
{
    // The folder is made before launch so that the hand-written file is read instead of the
    // first-launch defaults.
    std::filesystem::create_directories(prefsFolder() + "/Kelvara/Ostrelle 16");
    write(prefsFolder() + "/Kelvara/Ostrelle 16/Preferences",
          R"({"Prefs": {"userName": "", "enabled": true, "vCheckDue": "not a date"}})");
    launch("carol");
    // An existing file, even one with an empty name, brings no welcome.
    EXPECT_TRUE(launchAlerts.empty());
    EXPECT_EQ("carol", myPrefs->userName);
    // The unreadable due date leaves a check due.
    EXPECT_TRUE(myPrefs->checkDue);
    // This parse throws on malformed JSON, so a file the launch failed to rewrite fails the test.
    nlohmann::json p = nlohmann::json::parse(read(prefsFolder() + "/Kelvara/Ostrelle 16/Preferences"))["Prefs"];
    EXPECT_EQ("carol", p["userName"]);
}

TEST_F(AppTest, ThePreferencesAndAboutItemsShareTheMakersSubmenus)
{
    launch();
    std::string menus = host::describeMenus();
    EXPECT_NE(std::string::npos, menus.find("Kelvara Plugins\n    Ostrelle...")) << menus;
    EXPECT_NE(std::string::npos, menus.find("About Kelvara Plugins\n    Ostrelle...")) << menus;
    quit();
    launch();
    // A second launch yields the same description, so no menu items pile up across restarts.
    EXPECT_EQ(host::describeMenus(), menus);
}

TEST(LocalTime, TimeAndDateBelongToTheSameLocalMoment)
{
    struct Case {
        nuv::core::DateTime utc;
        // The offset is in seconds added to the UTC moment.
        long long offset;
        const char* time;
        const char* date;
    };
    Case cases[] = {
        {nuv::core::DateTime(2024, 3, 5, 23, 30, 0, 0), 2 * 3600, "1:30 am, ", "Wed Mar 6, 2024"},
        {nuv::core::DateTime(2024, 3, 5, 2, 0, 0, 0), -5 * 3600, "9:00 pm, ", "Mon Mar 4, 2024"},
        {nuv::core::DateTime(2024, 3, 5, 15, 7, 0, 0), 0, "3:07 pm, ", "Tue Mar 5, 2024"},
        {nuv::core::DateTime(2023, 12, 31, 23, 59, 0, 0), 3600, "12:59 am, ", "Mon Jan 1, 2024"},
    };
    for (Case const& c : cases) {
        nuv::core::Duration offset(c.offset, 0);
        EXPECT_EQ(c.time, kv::kvBasePrefs::__localTime(c.utc, offset, "g:i a, "));
        EXPECT_EQ(c.date, kv::kvBasePrefs::__localDate(c.utc, offset, "D M j, Y"));
    }
}
