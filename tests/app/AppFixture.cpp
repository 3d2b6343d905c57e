#include "tests/app/AppFixture.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "framework/core/windows/Alerts.h"
#include "platform/host/RuntimeSuite.h"

std::deque<nuv::plugin::AlertResponse> QuestionScript::answers;
std::vector<std::string> QuestionScript::asked;
std::vector<std::vector<std::string>> QuestionScript::buttons;

// The alert dialog for these tests: takes the next scripted answer. Weak, so that the real
// dialog wins once the framework carries it.
namespace nuv {
namespace plugin {
__attribute__((weak)) AlertResponse __modalDialogAlert(std::string msg, std::string okText, nuv::utils::Callback* ok,
                                                       std::string cancelText, nuv::utils::Callback* cancel,
                                                       std::string otherText, nuv::utils::Callback* other)
{
    delete ok;
    delete cancel;
    delete other;
    QuestionScript::asked.push_back(msg);
    QuestionScript::buttons.push_back({okText, cancelText, otherText});
    if (QuestionScript::answers.empty())
        return OtherButtonAlertResponse;
    AlertResponse r = QuestionScript::answers.front();
    QuestionScript::answers.pop_front();
    return r;
}
}  // namespace plugin
}  // namespace nuv

void AppTest::SetUp()
{
    char tmpl[] = "/tmp/ostrelle-test-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(tmpl));
    _dir = tmpl;
    std::filesystem::create_directories(_dir + "/shared");
    std::filesystem::create_directories(_dir + "/prefs");
    setenv("XDG_CONFIG_HOME", prefsFolder().c_str(), 1);
    QuestionScript::answers.clear();
    QuestionScript::asked.clear();
    QuestionScript::buttons.clear();
    nuv::core::alerts::setState(true);
}

void AppTest::TearDown()
{
    quit();
    std::error_code ec;
    std::filesystem::remove_all(_dir, ec);
}

void AppTest::launch(std::string const& user)
{
    host = new host::Host;
    host::setUserName(user);
    ASSERT_TRUE(host->loadPlugin(PluginMain, "Ostrelle"));
    host->launch();
    ASSERT_NE(nullptr, app());
    launchAlerts = host->alerts();
    host->clearAlerts();
}

void AppTest::quit()
{
    if (!host)
        return;
    if (app())
        host->quit();
    EXPECT_EQ(nullptr, app());
    EXPECT_EQ(0, host->outstandingTotal());
    delete host;
    host = nullptr;
}

std::string AppTest::read(std::string const& path) const
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void AppTest::write(std::string const& path, std::string const& text) const
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

bool AppTest::exists(std::string const& path) const
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

AIDocumentHandle AppTest::open(std::string const& name)
{
    if (!exists(shared(name)))
        write(shared(name), "art of " + name + "\n");
    std::string error;
    AIDocumentHandle doc = host->openDocument(shared(name), &error);
    EXPECT_NE(nullptr, doc) << error;
    tick();
    return doc;
}

std::vector<std::string> AppTest::alertTexts(std::string const& kind) const
{
    std::vector<std::string> texts;
    for (auto const& a : host->alerts())
        if (a.kind == kind)
            texts.push_back(a.text);
    return texts;
}

std::string otherLock(std::string const& user, std::string const& file)
{
    return user + "\t" + file + "\t3:07 pm, Tue Mar 5, 2024";
}

bool isLockLine(std::string const& text, std::string const& user, std::string const& file)
{
    std::regex line("(1[0-2]|[1-9]):[0-5][0-9] (am|pm), (Sun|Mon|Tue|Wed|Thu|Fri|Sat) "
                    "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) ([1-9]|[12][0-9]|3[01]), [0-9]{4}");
    std::string prefix = user + "\t" + file + "\t";
    return text.compare(0, prefix.size(), prefix) == 0 && std::regex_match(text.substr(prefix.size()), line);
}
