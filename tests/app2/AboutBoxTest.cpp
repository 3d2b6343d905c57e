// The about box: its item under "About Kelvara Plugins", its texts, its buttons and the update
// check it starts.
#include "platform/host/MenuSuite.h"
#include "tests/app2/UpdateFixture.h"

namespace {

// The about-box tests reuse the update fixture, so the box's update button reaches the local
// server.
class AboutTest : public UpdateTest {
protected:
    // The product's item in the submenu hung from the "About Kelvara Plugins" item.
    static AIMenuItemHandle aboutItem()
    {
        // The match needs the parent item's title and the "About" group as well as the item text,
        // so an identically titled item in another submenu is skipped.
        for (AIMenuItemHandle item : host::menuItems()) {
            AIMenuGroup group = item->group;
            if (item->text == "Ostrelle..." && group && group->parentItem &&
                group->parentItem->text == "About Kelvara Plugins" && group->parentItem->group &&
                group->parentItem->group->name == "About")
                return item;
        }
        return nullptr;
    }

    // Opens the box from its menu item; the steps answer it (and any dialog after it).
    void openBox(std::vector<std::function<void()>> steps)
    {
        // The steps are queued before the item is selected, because selecting it runs the box
        // modally and the queued steps answer it.
        ak::scriptModal(std::move(steps));
        AIMenuItemHandle item = aboutItem();
        ASSERT_NE(nullptr, item);
        ASSERT_TRUE(host::selectMenuItem(*host, item));
    }
};

}  // namespace

TEST_F(AboutTest, TheItemSitsInTheMakersAboutSubmenu)
{
    start();
    // Each menu level adds two spaces of indent in the description.
    EXPECT_NE(std::string::npos, host::describeMenus().find("About\n  About Kelvara Plugins\n    Ostrelle...\n"))
        << host::describeMenus();
    EXPECT_NE(nullptr, aboutItem());
    quit();
    // Quitting takes the item away with the plugin.
    EXPECT_EQ(std::string::npos, host::describeMenus().find("About Kelvara Plugins"));
}

TEST_F(AboutTest, TheBoxShowsVersionNoticeAndTheRegisteredUser)
{
    start();
    struct Case {
        const char* organization;
        const char* userLine;
        const char* key;  // how the box is closed
    } cases[] = {
        {"", "alice", "OK"},
        {"Kelvara Studio", "alice - Kelvara Studio", "\x1b"},
        {"Acme", "alice - Acme", "\r"},
    };
    for (Case const& c : cases) {
        host::setUserOrganization(c.organization);
        std::string described;
        bool visibleAfter = true;
        std::string key = c.key;
        // The key is captured by value; the description is written through the reference from
        // inside the modal step.
        openBox({[&described, key] {
                     described = ak::describeWindow(ak::keyWindow());
                     if (key == "OK")
                         press("OK");
                     else {
                         ak::typeKey(key);
                         // One run-loop pass and a clock advance give the close that follows the
                         // keystroke time to run, as press does for a click.
                         ak::runPasses(1);
                         ak::advanceClock(0.01);
                     }
                 }});
        // Read after the menu selection has returned, when the box should already be closed.
        visibleAfter = myAbout->aboutBox.visible();
        EXPECT_FALSE(visibleAfter);
        EXPECT_FALSE(ak::modalScriptRanDry()) << c.key;
        EXPECT_EQ(c.userLine, myAbout->userLabel.text());
        EXPECT_EQ("Version 16.0.5", myAbout->versionLabel.text());
        EXPECT_NE(std::string::npos, described.find("About Ostrelle")) << described;
        for (const char* text : {"Version 16.0.5", "Check for updates", "Acknowledgements", "OK"})
            EXPECT_NE(std::string::npos, described.find(text)) << text << "\n" << described;
        EXPECT_NE(std::string::npos, described.find(c.userLine)) << described;
    }
    // The organization is reset so that later tests start with none.
    host::setUserOrganization("");
}

TEST_F(AboutTest, CheckForUpdatesClosesTheBoxThenAsksTheServer)
{
    start();
    // Counting the requests first makes the +1 below refer to this check alone.
    size_t asked = server->received().size();
    bool aboutOpenAtReply = true;
    std::string updateText;
    // The first step presses the box's button; the second answers the update box that follows the
    // reply.
    openBox({[] { press("Check for updates"); },
             [&] {
                 // Recorded when the update box shows, so false means the about box closed before
                 // the reply came.
                 aboutOpenAtReply = myAbout->aboutBox.visible();
                 updateText = myPrefs->updateLabel.text();
                 press("Not Now");
             }});
    ASSERT_TRUE(settle());
    EXPECT_EQ(asked + 1, server->received().size());
    EXPECT_FALSE(aboutOpenAtReply);
    // The fixture's default reply is 16.05, which reads as up to date.
    EXPECT_EQ("Your Ostrelle plugin is up to date.", updateText);
}

TEST_F(AboutTest, AcknowledgementsCreditTheFramework)
{
    start();
    // Clearing first leaves only the acknowledgements alert to count.
    host::clearUserAlerts();
    openBox({[] {
        press("Acknowledgements");
        press("OK");
    }});
    std::vector<std::string> messages = alertTexts("message");
    ASSERT_EQ(1u, messages.size());
    // A find result of 0 means the message begins with this text.
    EXPECT_EQ(0u, messages[0].find("This product was built using ")) << messages[0];
    // A link follows on its own line, in parentheses.
    EXPECT_NE(std::string::npos, messages[0].find(" \n(https://")) << messages[0];
    EXPECT_FALSE(myAbout->acknowledgementsButton.hasFocus());
}
