/*
 * Tests the plug-in's life cycle against a fake host. Launch runs the TestApp::setup hook, then
 * the startup and post-startup callbacks; timers and notifiers fire while the plug-in runs; quit
 * runs pre-shutdown, shutdown and TestApp::destroy. TestApp::events collects an ordered trace
 * across callbacks, and host logs show suites released in reverse order of acquisition. Further
 * tests cover start-up failures, plug-in options, undo kind, resource reading, nesting of the
 * self-lock, dialogs alive at shutdown, localised button texts, notifier names derived from the
 * plug-in file name, bundle lookup and the listing of available suites.
 */
#include "framework/suites/nuvpluginSuite.h"
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/foundation/nuvpluginLocalizer.h"
#include "framework/Sources/windows/nuvpluginAlerts.h"
#include "framework/Sources/windows/nuvpluginModalDialog.h"
#include "framework/core/dispatch/Notifier.h"
#include "framework/core/dispatch/Timer.h"
#include "framework/core/windows/ModalDialog.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/appkit/NSBundle.h"
#include "tests/dispatch/DispatchFixture.h"

using nuv::core::Plugin;

namespace {
// Appends to the shared event list so the order of every callback can be checked at once.
void log(const std::string& e) { TestApp::events.push_back(e); }
}  // namespace

TEST_F(DispatchTest, TheApplicationStartsReceivesInOrderAndShutsDown)
{
    bool startedUpInCallback = false;
    Hook post([] { log("post-startup"); });
    Hook pre([] { log("pre-shutdown"); });
    Hook opened([] { log("document opened"); });
    Hook ticked([] { log("timer"); });
    nuv::core::Notifier notifier;
    nuv::core::Timer timer;
    // The notifier and timer are locals of the test, so the shutdown callback unregisters them and
    // destroys the timer before the plug-in goes.
    Hook down([&] {
        log("shutdown");
        Plugin::instance()->dispatcher()->unregisterNotifier(notifier);
        Plugin::instance()->dispatcher()->unregisterTimer(timer);
        timer.destroy();
        notifier = nuv::core::Notifier();
    });
    Hook registerAll([&] {
        // Inside the startup callback the plug-in reports starting up but not yet started up.
        startedUpInCallback = Plugin::instance()->startingUp() && !Plugin::instance()->hasStartedUp();
        log("startup");
        notifier = nuv::core::Notifier(nuv::core::DocumentOpenedNotifierType, opened.callback());
        Plugin::instance()->dispatcher()->registerNotifier(notifier);
        // A period of 0.5 with host.advance(1.0) below gives exactly two "timer" events.
        timer = nuv::core::Timer("Ticker", 0.5, ticked.callback());
        Plugin::instance()->dispatcher()->registerTimer(timer);
    });
    TestApp::setup = [&](Plugin* p) {
        log("setup");
        p->setStartupCallback(registerAll.callback());
        p->setPostStartupCallback(post.callback());
        p->setPreShutdownCallback(pre.callback());
        p->setShutdownCallback(down.callback());
        return true;
    };
    TestApp::destroy = [](Plugin*) { log("destroy"); };

    host.launch();
    ASSERT_NE(nullptr, Plugin::instance());
    EXPECT_TRUE(startedUpInCallback);
    EXPECT_TRUE(Plugin::instance()->hasStartedUp());
    EXPECT_EQ("Test Plugin", Plugin::instance()->name());
    ASSERT_EQ(1u, host.pluginGroups().size());
    EXPECT_EQ("Test Plugin Custom Art", host.pluginGroups()[0]->name);
    EXPECT_EQ(0x1000, host.pluginGroups()[0]->options);
    // The running plug-in holds one access lock on the host, and it gives that lock up at quit.
    EXPECT_EQ(1, host.accessHolds());
    // The notifier name is a fixed prefix joined to the plug-in's file name, with blanks turned
    // into underscores (see the file-name test).
    EXPECT_NE(nullptr, host.notifierNamed("NUVAppStartedNotifier" "Test_Plugin.aip"));

    host.advance(1.0);
    host.setCurrentDocument(host.newDocument("a"));
    host.notify("AI Document Opened Notifier");
    host.quit();

    EXPECT_EQ((std::vector<std::string>{"setup", "startup", "post-startup", "timer", "timer", "document opened",
                                        "pre-shutdown", "shutdown", "destroy"}),
              TestApp::events);
    EXPECT_EQ(0, host.accessHolds());
    std::vector<std::string> acquired, released;
    for (auto const& e : host.suiteLog()) {
        if (e.kind == host::Host::SuiteEvent::Acquire)
            acquired.push_back(e.name);
        if (e.kind == host::Host::SuiteEvent::Release)
            released.push_back(e.name);
    }
    // Suites must be released in the exact reverse of the order in which they were acquired.
    std::reverse(acquired.begin(), acquired.end());
    EXPECT_EQ(acquired, released);
    // The timer is no longer active after quit, because the shutdown callback unregistered it.
    EXPECT_FALSE(host.timerNamed("Ticker")->active);
}

TEST_F(DispatchTest, WithoutANameStartUpBailsOutWithSUFEAndALaterStartupSucceeds)
{
    host.clearPluginName();
    EXPECT_EQ(nuvFourCC("SUFE"), host.startup());
    // Ties the FourCC to the number that appears in the general-error alert text of the next test.
    EXPECT_EQ(1398097477, nuvFourCC("SUFE"));
    EXPECT_EQ(nullptr, Plugin::instance());
    EXPECT_EQ((std::vector<std::string>{"ERROR: Could not acquire plugin name during startup, which is required! "
                                        "Bailing out."}),
              appkit::systemLog());
    // Messages before start-up are dropped.
    EXPECT_EQ(kNoErr, host.send(kSPAccessCaller, "Reload"));
    EXPECT_EQ(nullptr, Plugin::instance());

    host.setPluginName("Named");
    EXPECT_EQ(kNoErr, host.startup());
    ASSERT_NE(nullptr, Plugin::instance());
    EXPECT_EQ("Named", Plugin::instance()->name());
}

TEST_F(DispatchTest, AFailingSetupHookReportsAGeneralErrorAndStartUpGoesOn)
{
    TestApp::setup = [](Plugin*) { return false; };
    EXPECT_EQ(kNoErr, host.startup());
    // A setup hook that returns false gives one error alert carrying that code, yet start-up still
    // completes.
    ASSERT_EQ(1u, host::userAlerts().size());
    EXPECT_EQ("error", host::userAlerts()[0].kind);
    EXPECT_EQ("General error: 1398097477", host::userAlerts()[0].text);
    ASSERT_NE(nullptr, Plugin::instance());
    EXPECT_TRUE(Plugin::instance()->hasStartedUp());
}

TEST_F(DispatchTest, TheGeneralErrorIsSilentWhileAlertsAreOff)
{
    TestApp::setup = [](Plugin*) { return false; };
    // setAlertsState returns the previous state, which is put back right after start-up.
    bool was = nuv::plugin::setAlertsState(false);
    EXPECT_EQ(kNoErr, host.startup());
    nuv::plugin::setAlertsState(was);
    EXPECT_TRUE(host::userAlerts().empty());
    EXPECT_TRUE(Plugin::instance()->hasStartedUp());
}

TEST_F(DispatchTest, StartUpFailuresAreTranslatedButNeverReachTheHost)
{
    int32_t code = -1;
    TestApp::setup = [&](Plugin* p) {
        host.failSetPluginName(true);
        // Calls __startup from inside setup with the host refusing the name; the code stays in the
        // local variable, and the outer startup still answers kNoErr.
        code = p->__startup();
        host.failSetPluginName(false);
        return true;
    };
    EXPECT_EQ(kNoErr, host.startup());
    EXPECT_EQ(1010, code);  // the host refused the name: 1001
}

TEST_F(DispatchTest, ShutdownWithAFailingUnlockAnswers4000AndKeepsTheSuites)
{
    host.launch();
    // The host refuses access calls from here on, so the unlock during shutdown fails.
    host.failAccess(true);
    Plugin* p = Plugin::instance();
    EXPECT_EQ(4000, p->__shutdown());
    EXPECT_GT(host.outstandingTotal(), 0);
    host.failAccess(false);
    // Tidy up what the failed unlock left.
    Plugin::__instance = nullptr;
    delete p;
    nuv::plugin::Suite::releaseAll();
    host.clearPluginName();
}

TEST_F(DispatchTest, OptionsUndoAndResources)
{
    host.launch();
    Plugin* p = Plugin::instance();
    p->setOptions(Plugin::AutoSelectsResultsOption | Plugin::RetainsPartialPathOption);
    // Framework option bits are translated to the host's: these two set host value 6, and host
    // value 7 reads back as 3.
    EXPECT_EQ(6, host.pluginOptions());
    host.setPluginOptions(7);
    EXPECT_EQ(3, (int)p->options());
    p->setOptions(Plugin::NoOptions);
    EXPECT_EQ(0, host.pluginOptions());
    Plugin::Options o = Plugin::RetainsPartialPathOption;
    o |= Plugin::AutoSelectsResultsOption;
    EXPECT_EQ(3, (int)o);

    EXPECT_TRUE(p->setUndoKind(Plugin::SilentUndoContext));
    EXPECT_EQ(1, host.undoKind());
    // An out-of-range undo kind is refused before reaching the host, so the host's call count
    // stays 1.
    EXPECT_FALSE(p->setUndoKind((Plugin::UndoContext)40));
    EXPECT_EQ(1, host.setUndoKindCalls());

    std::string bytes(5000, 'x');
    bytes[4999] = 'y';
    host.addResource(nuvFourCC("PNGI"), 128, "", bytes);
    std::vector<unsigned char> data{1, 2};
    // A zero type, a zero id or an empty name is refused with no resource request to the host.
    EXPECT_FALSE(p->resourceData(0, 128, data));
    EXPECT_FALSE(p->resourceData(nuvFourCC("PNGI"), 0, data));
    EXPECT_FALSE(p->resourceData(nuvFourCC("PNGI"), std::string(), data));
    EXPECT_EQ(0, host.resourceRequests());
    // An unknown id returns false and leaves data as it was.
    EXPECT_FALSE(p->resourceData(nuvFourCC("PNGI"), 129, data));
    EXPECT_EQ((std::vector<unsigned char>{1, 2}), data);
    // All 5000 bytes arrive; the final 'y' shows nothing was cut off, and the resource filter is
    // closed again.
    ASSERT_TRUE(p->resourceData(nuvFourCC("PNGI"), 128, data));
    EXPECT_EQ(5000u, data.size());
    EXPECT_EQ('y', data.back());
    EXPECT_EQ(0, host.resourceFiltersOpen());

    char* raw = nullptr;
    uint32_t size = 0;
    // The raw form allocates with new[], stores a zero byte after the data, and leaves the
    // delete[] to the caller.
    ASSERT_TRUE(nuv::plugin::BasePlugin::instance()->resourceData(nuvFourCC("PNGI"), 128, raw, size));
    EXPECT_EQ(5000u, size);
    EXPECT_EQ('\0', raw[size]);
    delete[] raw;
}

TEST_F(DispatchTest, TheSelfLockNestsAndAsksTheHostOnce)
{
    host.launch();
    nuv::plugin::BasePlugin* b = nuv::plugin::BasePlugin::instance();
    int calls = host.accessCalls();
    // Lock and unlock nest inside the plug-in's own hold, so the host is not asked again.
    EXPECT_TRUE(b->lock());
    EXPECT_TRUE(b->unlock());
    EXPECT_EQ(calls, host.accessCalls());
    EXPECT_EQ(1, host.accessHolds());
}

TEST_F(DispatchTest, DestroyingThePluginWithAModalDialogAliveLogsAndGoesOn)
{
    host.launch();
    // A dialog still alive at quit only causes a warning in the system log; quit completes, and
    // the dialog is deleted afterwards.
    nuv::plugin::ModalDialog* dialog = new nuv::plugin::ModalDialog("Dialog", nuv::plugin::Size(100, 50));
    host.quit();
    EXPECT_EQ(nullptr, Plugin::instance());
    ASSERT_FALSE(appkit::systemLog().empty());
    EXPECT_EQ("WARNING: Test Plugin - Not all ModalDialog instances have been destructed; this can cause crashing on "
              "quit under certain circumstances!",
              appkit::systemLog().back());
    delete dialog;
}

// Expected button texts for one locale ID.
struct LocaleTexts {
    int locale;
    const char* yes;
    const char* no;
    const char* ok;
    const char* cancel;
    const char* dontShow;
};

TEST_F(DispatchTest, LocalisedButtonTextsForEveryLocale)
{
    host.launch();
    nuv::plugin::Localizer* l = nuv::plugin::Localizer::existing();
    ASSERT_NE(nullptr, l);
    auto count = [&](const char* key) {
        auto const* texts = l->getAllStrings(key);
        return texts ? texts->size() : std::size_t(0);
    };
    auto has = [&](const char* key, int locale) {
        auto const* texts = l->getAllStrings(key);
        return texts && texts->contains(ai::Locale::ID(locale));
    };
    // Locales 3 to 38 are 36 IDs: four keys × 36 = 144, plus 35 for the don't-show key, which
    // locale 38 lacks, gives 179.
    EXPECT_EQ(179u, count("YesBtnTextKey") + count("NoBtnTextKey") + count("OKBtnTextKey") +
                        count("CancelBtnTextKey") + count("DontShowAgainBtnTextKey"));
    const LocaleTexts cases[] = {
        {3, "Yes", "No", "OK", "Cancel", "Don't show again"},
        {8, "はい", "なし", "OK", "キャンセル", "次から非表示"},
        {9, "是", "否", "确定", "取消", "不再显示"},
        {10, "是", "否", "OK", "取消", "Don't show again"},
        {37, "Yes", "No", "OK", "Cancel", "Don't show again"},
        {38, "Yes", "No", "OK", "Cancel", "Don't show again"},
        {99, "Yes", "No", "OK", "Cancel", "Don't show again"},
    };
    for (auto const& c : cases) {
        EXPECT_TRUE(l->getString("YesBtnTextKey", ai::Locale::ID(c.locale)) == std::string(c.yes)) << c.locale;
        EXPECT_TRUE(l->getString("NoBtnTextKey", ai::Locale::ID(c.locale)) == std::string(c.no)) << c.locale;
        EXPECT_TRUE(l->getString("OKBtnTextKey", ai::Locale::ID(c.locale)) == std::string(c.ok)) << c.locale;
        EXPECT_TRUE(l->getString("CancelBtnTextKey", ai::Locale::ID(c.locale)) == std::string(c.cancel)) << c.locale;
        EXPECT_TRUE(l->getString("DontShowAgainBtnTextKey", ai::Locale::ID(c.locale)) == std::string(c.dontShow)) << c.locale;
    }
    for (int locale = 3; locale <= 38; ++locale) {
        for (const char* key : {"YesBtnTextKey", "NoBtnTextKey", "OKBtnTextKey", "CancelBtnTextKey"})
            EXPECT_TRUE(has(key, locale)) << key << " " << locale;
        EXPECT_EQ(locale != 38, has("DontShowAgainBtnTextKey", locale)) << locale;
    }
    host.quit();
    // The Localizer is gone once the plug-in has quit.
    EXPECT_EQ(nullptr, nuv::plugin::Localizer::existing());
}

TEST_F(DispatchTest, FileNameSuffixTurnsBlanksIntoUnderscores)
{
    host.setPluginFilePath("/Plug-ins/My Tools.aip");
    host.launch();
    // Each of the seven notifier names ends in the file name "My Tools.aip", with its blank turned
    // into an underscore.
    for (const char* prefix : {"NUVAppStartedNotifier", "NUVAppShutdownNotifier", "NUVUIThemeChangedNotifier",
                               "NUVDocChangedNotifier", "NUVCurrentLayerNotifier", "NUVDocClosingNotifier",
                               "NUVDocOpenedNotifier"})
        EXPECT_NE(nullptr, host.notifierNamed(std::string(prefix) + "My_Tools.aip")) << prefix;
}

TEST_F(DispatchTest, TheAboutBoxAndPreferencesDialogAreDestroyedBeforeShutDown)
{
    nuv::core::ModalDialog about("About", nuv::core::Size(200, 100));
    nuv::core::ModalDialog prefs("Preferences", nuv::core::Size(300, 200));
    bool openDuringCallback = false;
    Hook pre([&] { openDuringCallback = !about.isEmpty() && !prefs.isEmpty(); });
    TestApp::setup = [&](Plugin* p) {
        p->setPreShutdownCallback(pre.callback());
        return true;
    };
    host.launch();
    Plugin* p = Plugin::instance();
    EXPECT_EQ(nullptr, p->aboutBox());
    EXPECT_EQ(nullptr, p->prefsDialog());

    // The stored copy is the plug-in's own; setting again replaces it.
    p->setAboutBox(prefs);
    p->setAboutBox(about);
    p->setPrefsDialog(prefs);
    ASSERT_NE(nullptr, p->aboutBox());
    ASSERT_NE(nullptr, p->prefsDialog());
    EXPECT_NE(&about, p->aboutBox());
    EXPECT_EQ("About", p->aboutBox()->title());
    EXPECT_EQ("Preferences", p->prefsDialog()->title());

    // The pre-shutdown callback runs while both dialogs are still open. Afterwards the stored
    // dialogs and the originals are all empty, so destroying them reaches the dialogs the
    // originals held.
    EXPECT_EQ(0, p->__preShutdown());
    EXPECT_TRUE(openDuringCallback);
    EXPECT_TRUE(about.isEmpty());
    EXPECT_TRUE(prefs.isEmpty());
    ASSERT_NE(nullptr, p->aboutBox());
    EXPECT_TRUE(p->aboutBox()->isEmpty());
    EXPECT_TRUE(p->prefsDialog()->isEmpty());
    host.quit();  // while the callback's hook is still here
}

TEST_F(DispatchTest, APluginWithoutHostReferenceKeepsNoDialogAndHasNoBundle)
{
    nuv::core::ModalDialog about("About", nuv::core::Size(200, 100));
    {
        // With a null host reference, dialogs are not stored and there is no bundle.
        Plugin empty(nullptr, "Nobody");
        empty.setAboutBox(about);
        empty.setPrefsDialog(about);
        EXPECT_EQ(nullptr, empty.aboutBox());
        EXPECT_EQ(nullptr, empty.prefsDialog());
        EXPECT_EQ(nullptr, empty.platformPlugin());
        EXPECT_EQ(0, empty.__preShutdown());
    }
    // The plug-in never kept the dialog, so it is still open and has to be destroyed by hand.
    EXPECT_FALSE(about.isEmpty());
    about.destroy();
}

TEST_F(DispatchTest, ThePlatformPluginIsTheBundleAtThePluginsFile)
{
    char dir[] = "/tmp/plugin-bundleXXXXXX";
    ASSERT_NE(nullptr, mkdtemp(dir));
    std::string file = std::string(dir) + "/My Tools.aip";
    FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_NE(nullptr, f);
    std::fclose(f);

    // Collects objects autoreleased during the bundle lookup and is drained at the end.
    NSAutoreleasePool* pool = NSAutoreleasePool::push();
    host.setPluginFilePath(file);
    host.launch();
    NSBundle* bundle = Plugin::instance()->platformPlugin();
    ASSERT_NE(nullptr, bundle);
    EXPECT_STREQ(file.c_str(), bundle->bundlePath()->UTF8String());
    EXPECT_EQ(nuv::plugin::BasePlugin::instance()->platformPlugin()->bundlePath()->UTF8String(),
              std::string(file));

    // Gone from disk, or never there: no bundle.
    std::remove(file.c_str());
    EXPECT_EQ(nullptr, Plugin::instance()->platformPlugin());
    host.setPluginFilePath("");
    EXPECT_EQ(nullptr, Plugin::instance()->platformPlugin());
    pool->drain();
    rmdir(dir);
}

TEST_F(DispatchTest, TheAvailableSuitesAreListedWithTheirVersions)
{
    host.launch();
    // One line per suite the host lists, in the host's order.
    std::vector<std::string> lines = nuv::plugin::BasePlugin::instance()->__showAvailableSuites();
    ASSERT_EQ(host.suiteList().size(), lines.size());
    // name, API version, internal version
    EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), "SP Suites Suite,2,1"));
    EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), "AI User Suite,1010,1"));
    EXPECT_EQ(host.suiteList()[0].first + "," + std::to_string(host.suiteList()[0].second) + ",1", lines[0]);

    // Once the suites suite is refused and every suite released, the listing comes back empty.
    host.refuseSuite("SP Suites Suite");
    nuv::plugin::Suite::releaseAll();
    EXPECT_TRUE(nuv::plugin::BasePlugin::instance()->__showAvailableSuites().empty());
    host.refuseSuite("SP Suites Suite", false);
    nuv::plugin::acquireSuite<SPAccessSuite>();  // for the unlock at quit
}
