/*
 * Exercises the core Illustrator facade and its plug-in implementation against the test host:
 * versions, user and locale, folders, documents, theme colours, context pushes, fonts, URLs,
 * suites, memory, document windows and file dialogs. Each test launches the plug-in through the
 * menus fixture, then takes a facade from Illustrator::instance(), which the fixture deletes after
 * the test. Host state such as the version, folders, the current document and dialog answers is
 * set through the host helpers, and the expectations read it back through the facade or through
 * Impl::instance().
 */
#include <cstdio>
#include <fstream>
#include <memory>

#include "framework/Sources/art/nuvpluginCurrentDocument.h"
#include "framework/Sources/art/nuvpluginDocument.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/text/nuvpluginFont.h"
#include "framework/core/art/CurrentDocument.h"
#include "framework/core/dispatch/Illustrator.h"
#include "framework/core/text/Font.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/host/AppContextSuite.h"
#include "platform/host/FoldersSuite.h"
#include "platform/host/RuntimeSuite.h"
#include "platform/host/StringFormatUtilsSuite.h"
#include "platform/host/UIThemeSuite.h"
#include "platform/host/UserSuite.h"
#include "platform/host/URLSuite.h"
#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSWindow.h"
#include "tests/menus/MenusFixture.h"

using nuv::core::Illustrator;
// Impl names the plug-in side Illustrator, reached through its own instance().
typedef nuv::plugin::Illustrator Impl;

class IllustratorTest : public MenusTest {
protected:
    void SetUp() override
    {
        MenusTest::SetUp();
        launch();
        // launch() runs before instance(), so the facade belongs to a started plug-in; TearDown
        // deletes it before the base fixture tears down.
        app = Illustrator::instance();
    }
    void TearDown() override
    {
        delete app;
        MenusTest::TearDown();
    }
    Illustrator* app = nullptr;
};

TEST_F(IllustratorTest, VersionTexts)
{
    // versionString(false) gives major.minor and true adds the patch; versionDescription names
    // known majors only, so 24 gives an empty text.
    EXPECT_EQ("22.1", app->versionString(false));
    EXPECT_EQ("22.1.0", app->versionString(true));
    EXPECT_EQ("CC 2018", app->versionDescription());
    host::setAppVersion(23, 1, 0);
    EXPECT_EQ("23.1", app->versionString(false));
    EXPECT_EQ("23.1.0", app->versionString(true));
    EXPECT_EQ("CC 2019", app->versionDescription());
    host::setAppVersion(24, 12, 3);
    EXPECT_EQ("24.12.3", app->versionString(true));
    EXPECT_EQ("", app->versionDescription());
    EXPECT_EQ(64, app->bitness());
}

TEST_F(IllustratorTest, UserAndLocale)
{
    host::setUserName("Åsa Lindqvist");
    host::setUserOrganization("Kelvara");
    // User name and organisation come back exactly as the host stores them, non-ASCII letters
    // included.
    EXPECT_EQ("Åsa Lindqvist", app->userName());
    EXPECT_EQ("Kelvara", app->userOrganization());
    // The host's default locale maps to the public enum value, its code string and the matching
    // ai::Locale ID.
    EXPECT_EQ(nuv::core::EnglishUnitedStatesLocale, app->locale());
    EXPECT_EQ("ENG_US", app->localeString());
    EXPECT_EQ(ai::Locale::kLocale_ENG_US, Impl::instance()->locale());
    EXPECT_NE(nullptr, app->platformApp());
}

TEST_F(IllustratorTest, TheImplementationNamesTheHostsLocale)
{
    struct Case {
        int host;
        const char* code;
    } const cases[] = {{3, "ENG_US"}, {5, "DEU_DE"}, {24, "NNO_NO"}, {41, "FRA_MA"}, {2, ""}, {42, ""}, {-1, ""}};
    for (auto const& c : cases) {
        SCOPED_TRACE(c.host);
        host::setApplicationLocale((ai::Locale::ID)c.host);
        EXPECT_EQ(c.code, Impl::instance()->localeString());
        EXPECT_STREQ(c.code, ai::Locale::getLocale((ai::Locale::ID)c.host));
    }
    // The public code comes from the public locale value and agrees wherever both have one.
    host::setApplicationLocale(ai::Locale::kLocale_DEU_DE);
    EXPECT_EQ(app->localeString(), Impl::instance()->localeString());
}

TEST_F(IllustratorTest, FolderTypesMapOntoTheHostsList)
{
    struct Case {
        int value;
        int host;
    } cases[] = {{10, 0}, {420, 41}, {430, 43}, {750, 75}, {760, 77}, {900, 91}, {910, 93},
                 {960, 98}, {970, 100}, {1040, 107}, {425, -1}, {1050, -1}, {0, -1}};
    for (auto const& c : cases)
        EXPECT_EQ(c.host, Illustrator::__folderTypeToHost((Illustrator::FolderType)c.value)) << c.value;
}

TEST_F(IllustratorTest, FoldersAndFilesInThem)
{
    // mkdtemp replaces the X's to make a fresh folder, so runs do not share files.
    char dir[] = "/tmp/menus-folderXXXXXX";
    ASSERT_NE(nullptr, mkdtemp(dir));
    std::string file = std::string(dir) + "/Tool.aip";
    std::ofstream(file) << "x";
    // Two host folders point at the temporary folder, and the tools and plugins lookups below both
    // find the file there.
    host::setFolder(106, dir);
    host::setFolder(19, dir);
    EXPECT_EQ(dir, app->folderPath(Illustrator::HostFolder106Type));
    // A folder type the host has not been given answers an empty path.
    EXPECT_EQ("", app->folderPath(Illustrator::HostFolder5Type));
    EXPECT_TRUE(app->checkFolderForFile(Illustrator::HostFolder106Type, "/Tool.aip"));
    EXPECT_FALSE(app->checkFolderForFile(Illustrator::HostFolder106Type, "Tool.aip"));  // no separator added
    EXPECT_TRUE(app->existsInToolsFolder("/Tool.aip"));
    EXPECT_TRUE(app->existsInPluginsFolder("/Tool.aip"));
    EXPECT_FALSE(app->existsInPluginsFolder("/Other.aip"));
    // A folder the host doesn't know: the name alone is never looked up.
    EXPECT_FALSE(app->checkFolderForFile(Illustrator::HostFolder5Type, file));
    // Removes the file first, then the now empty folder.
    std::remove(file.c_str());
    rmdir(dir);
}

TEST_F(IllustratorTest, TheCurrentDocumentIsKeptWhileItStaysCurrent)
{
    Impl* impl = Impl::instance();
    // No host document is current at the start, so there is none to wrap.
    EXPECT_EQ(nullptr, impl->currentDocument());
    AIDocumentHandle one = host.newDocument("One");
    AIDocumentHandle two = host.newDocument("Two");
    host.setCurrentDocument(one);
    nuv::plugin::CurrentDocument* first = impl->currentDocument();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(one, first->docHandle());
    // Asking again while the host's document is unchanged returns the same object, not a new one.
    EXPECT_EQ(first, impl->currentDocument());
    host.setCurrentDocument(two);
    nuv::plugin::CurrentDocument* second = impl->currentDocument();
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(two, second->docHandle());
    EXPECT_EQ(second, impl->currentDocument());
    // With no current host document the answer is null again.
    host.setCurrentDocument(nullptr);
    EXPECT_EQ(nullptr, impl->currentDocument());

    EXPECT_EQ(2u, app->documentCount());
    // documentAtIndex returns a new Document the caller owns; index 1 is the second document made,
    // and 2, the count, gives null.
    std::unique_ptr<nuv::plugin::Document> nth(impl->documentAtIndex(1));
    ASSERT_TRUE(nth);
    EXPECT_EQ(two, nth->docHandle());
    EXPECT_EQ(nullptr, impl->documentAtIndex(2));
    // Opening a file makes its document the host's current one.
    std::unique_ptr<nuv::plugin::Document> opened(impl->openDocument("/Shared/Plan.ai", 0, 3, false));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->docHandle(), host.currentDocument());
}

TEST_F(IllustratorTest, ThemeColours)
{
    struct Case {
        int window;
        int component;
        double light;
        double dark;
    } cases[] = {
        {10, 10, 0.96, 0.26}, {20, 10, 0.94, 0.20}, {10, 20, 0.0, 0.835}, {10, 30, 0.584, 0.443},
        {10, 40, 0.12, 0.88}, {20, 60, 1.0, 0.15},  {10, 70, 0.72, 0.38}, {20, 80, 0.388, 0.1},
        {10, 90, 0.886, 0.25}, {10, 50, 0.0, 0.0},  {10, 77, 0.0, 0.0},   {99, 10, 0.94, 0.20},
    };
    // Each case is a grey, so red and blue are checked against one level, with full opacity;
    // window 99 is expected to give window 20's grey, and components 50 and 77 give 0 in both
    // themes.
    for (bool dark : {false, true}) {
        host::setUIThemeDark(dark);
        EXPECT_EQ(dark, app->uiThemeDark());
        for (auto const& c : cases) {
            nuv::core::Color colour = app->uiThemeColor((Illustrator::ThemeWindowType)c.window,
                                                        (Illustrator::ThemeComponentType)c.component);
            double want = dark ? c.dark : c.light;
            EXPECT_NEAR(want, colour.r, 1e-6) << c.window << "/" << c.component << (dark ? " dark" : " light");
            EXPECT_NEAR(want, colour.b, 1e-6);
            EXPECT_NEAR(1.0, colour.opacity, 1e-6);
        }
    }
}

TEST_F(IllustratorTest, ContextsPopNewestFirst)
{
    // The log is shared across tests, so entries are counted from its size here.
    std::size_t before = host::contextLog().size();
    app->popContext();  // nothing pushed: nothing happens
    app->pushContext();
    app->pushContext();
    app->pushContext();
    EXPECT_EQ(3u, host::openContexts());
    app->popContext();
    app->popContext();
    app->popContext();
    EXPECT_EQ(0u, host::openContexts());
    auto const& log = host::contextLog();
    // Three pushes and three pops make six events; the pop with nothing pushed added none.
    ASSERT_EQ(before + 6, log.size());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(host::ContextEvent::Push, log[before + i].kind);
        EXPECT_EQ(host.pluginRef(), log[before + i].plugin);
        EXPECT_EQ(host::ContextEvent::Pop, log[before + 3 + i].kind);
        // Pop i closes the context of push 2 - i, so contexts end newest first; each push carries
        // this plug-in's reference.
        EXPECT_EQ(log[before + 2 - i].context, log[before + 3 + i].context);
    }
}

// A refused push used to record nothing, so its pop ended the push further out: the outer
// caller's context was gone while its callback still ran.
TEST_F(IllustratorTest, ARefusedPushPopsNothing)
{
    app->pushContext();  // the outer caller's
    host::refuseContextPushes(true);
    // The host refuses this push; the pop that follows must match it and do nothing, leaving the
    // outer context open.
    app->pushContext();
    host::refuseContextPushes(false);
    app->popContext();
    EXPECT_EQ(1u, host::openContexts());
    app->popContext();
    EXPECT_EQ(0u, host::openContexts());
    // No BadPop event means no pop was sent for a context the host never opened.
    for (auto const& e : host::contextLog())
        EXPECT_NE(host::ContextEvent::BadPop, e.kind);
}

TEST_F(IllustratorTest, SuspendAndResumeNeedACurrentDocument)
{
    // With no current document, suspending does nothing.
    app->suspendExistingContext();
    EXPECT_FALSE(host::contextSuspended());
    host.setCurrentDocument(host.newDocument("One"));
    app->suspendExistingContext();
    // Suspends do not nest: after two of them, one resume is enough.
    app->suspendExistingContext();
    EXPECT_TRUE(host::contextSuspended());
    app->resumeSuspendedContext();
    EXPECT_FALSE(host::contextSuspended());
}

TEST_F(IllustratorTest, FontsByIndexAndByName)
{
    // The host offers five fonts; allFonts returns new objects the caller deletes, and fontAtIndex
    // counts from zero, so 5 is past the end.
    EXPECT_EQ(5u, app->fontCount());
    std::vector<nuv::core::Font*> fonts = app->allFonts();
    EXPECT_EQ(5u, fonts.size());
    for (auto* f : fonts)
        delete f;
    EXPECT_TRUE(app->fontAtIndex(1));
    EXPECT_FALSE(app->fontAtIndex(5));

    Impl* impl = Impl::instance();
    // Names match without regard to case and the font reports its own spelling; the
    // implementation's fonts are released, not deleted.
    nuv::plugin::Font* font = impl->fontWithName("nuvola SERIF");
    ASSERT_NE(nullptr, font);
    EXPECT_EQ("Nuvola Serif", font->name());
    font->release();
    EXPECT_EQ(nullptr, impl->fontWithName("Missing"));
    // After cacheFonts lookups also go through the cache; an upper-case accented name still
    // matches, but a name that is only the start of one does not.
    impl->cacheFonts();
    font = impl->fontWithName("NUVOLA MONO");
    ASSERT_NE(nullptr, font);
    font->release();
    std::unique_ptr<nuv::core::Font> accented = app->fontWithName("ÉTOILE SCRIPT");
    EXPECT_TRUE(accented);
    EXPECT_TRUE(app->fontWithName("nuvola sans bold"));
    EXPECT_FALSE(app->fontWithName("Nuvola"));  // the cache alone answers
    // Empties the cache filled above.
    impl->clearFontCache();
}

TEST_F(IllustratorTest, OpeningAURLNeedsABrowser)
{
    // With a browser the URL is opened and logged; without one openURL returns false and nothing
    // is logged.
    EXPECT_TRUE(app->openURL("https://example.org/ostrelle"));
    host::setBrowserAvailable(false);
    EXPECT_FALSE(app->openURL("https://example.org/other"));
    EXPECT_EQ(std::vector<std::string>{"https://example.org/ostrelle"}, host::openedURLs());
}

TEST_F(IllustratorTest, SuitesAndMemory)
{
    // allSuites is keyed by suite name.
    std::map<std::string, Illustrator::SuiteInfo> suites = app->allSuites();
    ASSERT_TRUE(suites.count("AI Menu Suite"));
    EXPECT_EQ(Illustrator::SuiteInfo("AI Menu Suite", 1, 1010), suites["AI Menu Suite"]);
    void* block = app->alloc(16);
    ASSERT_NE(nullptr, block);
    block = app->realloc(block, 64);
    ASSERT_NE(nullptr, block);
    app->free(block);
    // A negative size is refused with null.
    EXPECT_EQ(nullptr, app->alloc(-1));
}

TEST_F(IllustratorTest, TheCurrentDocumentImplementationAcquiresItsSuitesInOrder)
{
    host.setCurrentDocument(host.newDocument("One"));
    // releaseAll drops every suite held, so building the document below must acquire each one
    // itself; the cleared log then holds only these acquisitions.
    nuv::plugin::Suite::releaseAll();
    host.clearSuiteLog();
    {
        nuv::plugin::CurrentDocument doc;
        EXPECT_EQ(host.currentDocument(), doc.docHandle());
    }
    std::vector<std::string> acquired;
    for (auto const& e : host.suiteLog())
        if (e.kind == host::Host::SuiteEvent::Acquire)
            acquired.push_back(e.name + " " + std::to_string(e.version));
    std::vector<std::string> const expected = {
        "AI Art Style Suite 1006",     "AI Document Suite 1013", "AI Document View Suite 1011",
        "AI Gradient Suite 1008",      "AI Isolation Mode 1003", "AI Layer Suite 1012",
        "AI Matching Art Suite 1006",  "AI MdMemory Suite 1002", "AI Path Style Suite 1012",
        "AI Pattern Suite 1009",       "AI Symbol Suite 1006",   "AI Unicode String Suite 1007",
        "AI File Path Suite 1003",     "AI Artboard Suite 1002",
    };
    // The document's suites are acquired in exactly this order, each at the listed version.
    EXPECT_EQ(expected, acquired);
    // Everything the plug-in held went with releaseAll; its unlock at quit needs the access suite.
    nuv::plugin::acquireSuite<SPAccessSuite>();
}

namespace {

// A window of the application on screen, standing for one of the host's document windows.
NSWindow* shownWindow(const char* title)
{
    // A titled, buffered 200 by 100 window shown in front; the caller owns it and releases it.
    NSWindow* w = alloc<NSWindow>()->initWithContentRect_styleMask_backing_defer(NSMakeRect(0, 0, 200, 100),
                                                                                 NSWindowStyleMaskTitled,
                                                                                 NSBackingStoreBuffered, false);
    w->setTitle(NSString::stringWithUTF8String(title));
    w->orderFront(nullptr);
    return w;
}

}  // namespace

TEST_F(IllustratorTest, ThePlatformWindowIsTheFirstOnScreenWhoseTitleBeginsWithTheFileName)
{
    // The pool drains the autoreleased title strings at the end.
    NSAutoreleasePool* pool = NSAutoreleasePool::push();
    nuv::core::CurrentDocument* current = nullptr;
    NSWindow* other = shownWindow("notes.ai @ 100% (RGB/Preview)");
    NSWindow* mine = shownWindow("art.ai @ 100% (RGB/Preview)");
    NSWindow* hidden = shownWindow("art.ai @ 200% (RGB/Preview)");
    // This window carries the document's name but is off screen, so it is never answered.
    hidden->orderOut(nullptr);
    // No document: no window, whatever is on screen.
    host.setCurrentDocument(nullptr);
    EXPECT_EQ(nullptr, app->currentDocument());

    // platformWindow is asked of this one object throughout, and its answer follows whichever
    // document is current when asked.
    host.setCurrentDocument(host.newDocument("art.ai"));
    current = app->currentDocument();
    ASSERT_NE(nullptr, current);
    // The notes window is on screen too, but its title does not begin with "art.ai".
    EXPECT_EQ(mine, current->platformWindow());

    // Another document whose name begins with this one's, in front: its window is answered.
    NSWindow* longer = shownWindow("art.ai copy.ai @ 50% (RGB/Preview)");
    EXPECT_EQ(longer, current->platformWindow());
    // Bringing the exact window back in front makes it the first match again.
    mine->orderFront(nullptr);
    EXPECT_EQ(mine, current->platformWindow());

    // A title that is only the start of the name does not match.
    host.setCurrentDocument(host.newDocument("notes.ai.bak"));
    // The window titled with notes.ai does not begin with the longer name notes.ai.bak.
    EXPECT_EQ(nullptr, current->platformWindow());
    host.setCurrentDocument(nullptr);
    EXPECT_EQ(nullptr, current->platformWindow());

    // Each window is taken off screen and released.
    for (NSWindow* w : {other, mine, hidden, longer}) {
        w->orderOut(nullptr);
        w->release();
    }
    pool->drain();
}

TEST_F(IllustratorTest, FolderOpenAndSaveDialogsAnswerTheChosenPath)
{
    std::vector<std::string> answers;
    host::clearUserFileDialogs();
    // The handler hands out the queued answers in order and cancels once none are left.
    host::setUserFileDialogHandler([&](host::UserFileDialog const&, std::string& path) {
        if (answers.empty())
            return false;  // Cancel
        path = answers.front();
        answers.erase(answers.begin());
        return true;
    });
    std::string path = "unchanged";
    answers = {"/Users/åsa/Shared", "/Users/åsa/Shared/a.ai", "/Users/åsa/Shared/b.ai"};
    // A prompt the handler answers returns true and writes the chosen path into the caller's
    // string.
    EXPECT_TRUE(app->folderPrompt("Choose the shared folder", path));
    EXPECT_EQ("/Users/åsa/Shared", path);
    EXPECT_TRUE(app->fileOpenPrompt("Open", path));
    EXPECT_EQ("/Users/åsa/Shared/a.ai", path);
    EXPECT_TRUE(app->fileSavePrompt("Save a copy", "b.ai", path));
    EXPECT_EQ("/Users/åsa/Shared/b.ai", path);

    // Cancelled: false, and the caller's text stays as it was.
    path = "kept";
    EXPECT_FALSE(app->folderPrompt("Choose", path));
    EXPECT_FALSE(app->fileOpenPrompt("Open", path));
    EXPECT_FALSE(app->fileSavePrompt("Save", "c.ai", path));
    EXPECT_EQ("kept", path);

    auto const& shown = host::userFileDialogs();
    // Three answered and three cancelled dialogs were shown; the sixth is the cancelled save,
    // which still carries its default name.
    ASSERT_EQ(6u, shown.size());
    EXPECT_EQ("folder", shown[0].kind);
    EXPECT_EQ("Choose the shared folder", shown[0].title);
    EXPECT_EQ("open", shown[1].kind);
    EXPECT_EQ("save", shown[2].kind);
    EXPECT_EQ("Save a copy", shown[2].title);
    EXPECT_EQ("b.ai", shown[2].defaultName);
    EXPECT_EQ("c.ai", shown[5].defaultName);

    // With nobody to answer, a dialog is cancelled rather than waited for.
    host::setUserFileDialogHandler(nullptr);
    EXPECT_FALSE(app->fileOpenPrompt("Open", path));
    EXPECT_EQ("kept", path);
}
