// The user-name dialog: its layout and texts, OK saving the name that lock files carry, Cancel
// changing nothing, and names that would break a lock line.
#include "platform/host/MenuSuite.h"
#include "tests/app2/UpdateFixture.h"

namespace {

class UserNameTest : public UpdateTest {
protected:
    static AIMenuItemHandle prefsItem()
    {
        for (AIMenuItemHandle item : host::menuItems()) {
            AIMenuGroup group = item->group;
            if (item->text == "Ostrelle..." && group && group->parentItem &&
                group->parentItem->text == "Kelvara Plugins")
                return item;
        }
        return nullptr;
    }

    // Opens the dialog from its item, types text into the field (when given) and ends with key
    // (a button title, "\r" or "\x1b").
    void answer(const char* text, std::string const& key)
    {
        std::string typed = text ? text : "";
        bool set = text != nullptr;
        ak::scriptModal({[this, typed, set, key] {
            described = ak::describeWindow(ak::keyWindow());
            unsigned int start = 99, length = 99;
            myPrefs->userNameField.selectionRange(start, length);
            selection = {start, length};
            if (set)
                myPrefs->userNameField.setText(typed);
            if (key == "\r" || key == "\x1b") {
                ak::typeKey(key);
                ak::runPasses(1);
                ak::advanceClock(0.01);
            } else {
                press(key);
            }
            stillShown = myPrefs->prefsDialog.visible();
            if (stillShown)
                press("Cancel");
        }});
        AIMenuItemHandle item = prefsItem();
        ASSERT_NE(nullptr, item);
        ASSERT_TRUE(host::selectMenuItem(*host, item));
        EXPECT_FALSE(myPrefs->prefsDialog.visible());
    }

    std::string storedName() const
    {
        std::string file = read(prefsFolder() + "/Kelvara/Ostrelle 16/Preferences");
        std::string key = "\"userName\":";
        std::string::size_type at = file.find(key);
        if (at == std::string::npos)
            return "<none>";
        at = file.find('"', at + key.size());
        std::string::size_type end = file.find('"', at + 1);
        return file.substr(at + 1, end - at - 1);
    }

    std::string described;
    std::pair<unsigned int, unsigned int> selection;
    bool stillShown = false;
};

}  // namespace

TEST_F(UserNameTest, TheDialogAsksForTheNameWithTheCurrentOneSelected)
{
    start();
    answer(nullptr, "Cancel");
    for (const char* text : {"window \"Ostrelle Preferences\"", "What user name would you like displayed for others?",
                             "\"alice\"", "\"OK\"", "\"Cancel\""})
        EXPECT_NE(std::string::npos, described.find(text)) << text << "\n" << described;
    EXPECT_EQ(0u, selection.first);
    EXPECT_EQ(5u, selection.second);
}

TEST_F(UserNameTest, OKSavesTwiceAndTheNextLockFileCarriesTheName)
{
    start();
    long long saves = myPrefs->preferences.saveCount();
    answer("Bob Smith", "OK");
    EXPECT_EQ("Bob Smith", myPrefs->userName);
    EXPECT_EQ(saves + 2, myPrefs->preferences.saveCount());
    EXPECT_EQ("Bob Smith", storedName());
    open("plan.ai");
    EXPECT_TRUE(isLockLine(read(shared("plan.ai.ailk")), "Bob Smith", "plan.ai")) << read(shared("plan.ai.ailk"));

    // Return presses OK as well.
    answer(" Carol ", "\r");
    EXPECT_EQ(" Carol ", myPrefs->userName);
}

TEST_F(UserNameTest, CancelChangesNothing)
{
    start();
    long long saves = myPrefs->preferences.saveCount();
    for (const char* key : {"Cancel", "\x1b"}) {
        answer("Zed", key);
        EXPECT_EQ("alice", myPrefs->userName) << key;
    }
    EXPECT_EQ(saves, myPrefs->preferences.saveCount());
    answer(nullptr, "Cancel");
    EXPECT_NE(std::string::npos, described.find("\"alice\"")) << described;
}

TEST_F(UserNameTest, NamesThatWouldBreakALockLineAreRefused)
{
    start();
    for (const char* name : {"bo\tb", "bob\n", "b\rob"}) {
        host::clearUserAlerts();
        answer(name, "OK");
        EXPECT_TRUE(stillShown) << name;
        EXPECT_EQ("alice", myPrefs->userName);
        EXPECT_EQ(std::vector<std::string>{"A user name cannot contain a tab or a line break."}, alertTexts("message"));
    }
    EXPECT_EQ("alice", storedName());
}

TEST_F(UserNameTest, AnEmptyNameMeansTheHostsUserName)
{
    start();
    answer("", "OK");
    EXPECT_EQ("", storedName());
    EXPECT_EQ("alice", myPrefs->userName);
    open("plan.ai");
    EXPECT_TRUE(isLockLine(read(shared("plan.ai.ailk")), "alice", "plan.ai")) << read(shared("plan.ai.ailk"));
}
