// The about box and the user-name dialog at the built host program, answered as any dialog.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "tests/e2e/HostsimSession.h"

namespace {

// Substring test used by every check below; an empty part would always match, because find of an
// empty string returns 0.
bool has(std::string const& text, std::string const& part) { return text.find(part) != std::string::npos; }

// Each test gets its own fresh folder under /tmp, which TearDown removes; the test is skipped when
// the host program or the plug-in has not been built.
class HostsimDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        struct stat st;
        // Calling GTEST_SKIP inside SetUp skips the test body as well, so no session is started
        // without both files.
        if (stat((binaryDir() + "/hostsim").c_str(), &st) != 0 || stat((binaryDir() + "/Ostrelle.so").c_str(), &st) != 0)
            GTEST_SKIP() << "hostsim and Ostrelle.so are not built in " << binaryDir();
        // mkdtemp replaces the six trailing X's in place, so the template must be a writable array
        // and not a string literal.
        char tmpl[] = "/tmp/ostrelle-e2e-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(tmpl));
        dir = tmpl;
    }

    void TearDown() override
    {
        // This uses the error_code overload, so a folder that cannot be removed does not throw
        // during teardown.
        std::error_code ec;
        if (!dir.empty())
            std::filesystem::remove_all(dir, ec);
    }

    std::string dir;
};

}  // namespace

TEST_F(HostsimDialogs, TheAboutBoxAndTheUserNameDialogAreShownAndAnswered)
{
    HostsimSession alice("alice", dir);
    ASSERT_TRUE(alice.started());
    // The answer is queued before the menu that opens the dialog, and the dialog takes it; the
    // output then shows pressed "OK".
    alice.run("answer \"OK\"");
    std::string about = alice.run("menu \"About Kelvara Plugins/Ostrelle...\"");
    for (const char* part : {"window \"About Ostrelle\"", "label \"Version 16.0.5\"", "label \"alice\"",
                             "button \"Check for updates\"", "button \"Acknowledgements\"", "pressed \"OK\""})
        EXPECT_TRUE(has(about, part)) << part << "\n" << about;

    // Cancel closes the preferences dialog, so the user name alice is left as it is.
    alice.run("answer \"Cancel\"");
    std::string name = alice.run("menu \"Kelvara Plugins/Ostrelle...\"");
    for (const char* part : {"window \"Ostrelle Preferences\"", "What user name would you like displayed for others?",
                             "text-field \"alice\"", "pressed \"Cancel\""})
        EXPECT_TRUE(has(name, part)) << part << "\n" << name;
    EXPECT_EQ(0, alice.quit());
}

TEST_F(HostsimDialogs, TheHostsOpenDialogIsAnsweredWithAPathOrCancelled)
{
    struct stat st;
    if (stat((binaryDir() + "/SamplePlugin.so").c_str(), &st) != 0)
        GTEST_SKIP() << "SamplePlugin.so is not built in " << binaryDir();
    HostsimSession::Options options;
    options.arguments = {"--plugin", binaryDir() + "/SamplePlugin.so"};
    HostsimSession session("alice", dir, options);
    ASSERT_TRUE(session.started());
    // This path contains a space, so the whole quoted path must come back as the chosen file.
    session.run("answer \"/Users/alice/Shared files/a.ai\"");
    std::string chosen = session.run("menu \"Sample Open...\"");
    for (const char* part : {"[open dialog] Open a sample", "sample: chose /Users/alice/Shared files/a.ai"})
        EXPECT_TRUE(has(chosen, part)) << part << "\n" << chosen;
    // No answer is queued this time, so the open dialog is cancelled and the plug-in reports that
    // nothing was chosen.
    std::string cancelled = session.run("menu \"Sample Open...\"");
    for (const char* part : {"[open dialog] Open a sample", "the dialog is cancelled", "sample: nothing chosen"})
        EXPECT_TRUE(has(cancelled, part)) << part << "\n" << cancelled;
    EXPECT_EQ(0, session.quit());
}
