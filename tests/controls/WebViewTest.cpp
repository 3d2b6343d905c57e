// The web view: loads end on later passes, history moves, leaving a window blanks the page, no
// title or tooltip, empty handles, copies without a page, and closing WebKit's view at the end.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include "framework/Sources/controls/nuvpluginWebView.h"
#include "framework/core/controls/WebView.h"
#include "platform/appkit/WebView.h"
#include "tests/controls/ControlsFixture.h"

using Web = nuv::core::WebView;

namespace {

// Exercises the core WebView over AppKit's WebView: loads that finish only on a later run-loop
// pass, back and forward history, failed, stopped and repeated loads, a blank page once the view
// leaves a window, ignored text and tooltip, a default handle with nothing behind it, duplicates
// that load no page, and the AppKit view closed when its owner goes. SetUp writes two small HTML
// files under the test temp directory, and TearDown deletes them. The helpers read the current URL
// through the plugin object and reach the AppKit view through the platform widget.
class WebViewTest : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        for (int i = 0; i < 2; ++i) {
            // The process id in the name keeps parallel runs from sharing files.
            paths[i] = ::testing::TempDir() + "webview_" + std::to_string(::getpid()) + "_" + std::to_string(i) + ".html";
            std::ofstream(paths[i]) << "<p>page " << i << "</p>";
            urls[i] = "file://" + paths[i];
        }
    }
    void TearDown() override
    {
        for (auto const& p : paths)
            std::remove(p.c_str());
        ControlsTest::TearDown();
    }
    static std::string current(Web const& w)
    {
        auto* impl = dynamic_cast<nuv::plugin::WebView*>(nuv::core::__accessImpl(w));
        // A handle with no plugin object reports an empty URL.
        return impl ? impl->currentURL() : "";
    }
    static ::WebView* kit(Web const& w) { return dynamic_cast<::WebView*>(w.platformWidget()); }

    std::string paths[2], urls[2];
};

}  // namespace

TEST_F(WebViewTest, LoadsEndOnALaterPassAndMoveThroughTheHistory)
{
    Web web(nuv::core::Rect(10, 10, 200, 150));
    EXPECT_TRUE(NSEqualRects(NSMakeRect(10, 10, 200, 150), web.platformWidget()->frame()));
    EXPECT_EQ(nuv::core::WebViewWidgetType, web.type());
    EXPECT_FALSE(web.goBack());
    EXPECT_FALSE(web.goForward());
    EXPECT_FALSE(web.isLoading());
    EXPECT_EQ("", current(web));

    web.loadURL(urls[0]);
    EXPECT_TRUE(web.isLoading());
    // Loading starts with progress 0 and no current URL; only the next pass finishes it.
    EXPECT_EQ(0.0, web.estimatedProgress());
    EXPECT_EQ("", current(web)) << "nothing is loaded at once";
    ak::runPasses(1);
    EXPECT_FALSE(web.isLoading());
    EXPECT_EQ(1.0, web.estimatedProgress());
    EXPECT_EQ(urls[0], current(web));
    EXPECT_EQ("<p>page 0</p>", kit(web)->pageContent());
    EXPECT_FALSE(web.goBack()) << "one page is no history";

    web.loadURL(urls[1]);
    ak::runPasses(1);
    // goBack returns true at once, but the URL changes only after a pass.
    EXPECT_TRUE(web.goBack());
    EXPECT_EQ(urls[1], current(web));
    ak::runPasses(1);
    EXPECT_EQ(urls[0], current(web));
    EXPECT_FALSE(web.goBack());
    EXPECT_TRUE(web.goForward());
    ak::runPasses(1);
    EXPECT_EQ(urls[1], current(web));
    EXPECT_FALSE(web.goForward());

    // A failed load ends loading and keeps the page; a stopped one loads nothing.
    web.loadURL("file://" + paths[0] + ".missing");
    ak::runPasses(1);
    EXPECT_FALSE(web.isLoading());
    EXPECT_EQ(1.0, web.estimatedProgress());
    EXPECT_EQ(urls[1], current(web));
    web.loadURL(urls[0]);
    // Stopping before a pass means the pending load never lands.
    web.stopLoading();
    EXPECT_FALSE(web.isLoading());
    ak::runPasses(1);
    EXPECT_EQ(urls[1], current(web));
    // A reload reads the page again.
    std::ofstream(paths[1]) << "changed";
    web.reload();
    EXPECT_TRUE(web.isLoading());
    ak::runPasses(1);
    EXPECT_EQ("changed", kit(web)->pageContent());
    EXPECT_EQ(urls[1], current(web));
    EXPECT_TRUE(web.goBack()) << "a reload adds no history";
    // This pass lets the back move finish before the view is destroyed.
    ak::runPasses(1);
}

TEST_F(WebViewTest, LeavingAWindowShowsABlankPage)
{
    Web web(nuv::core::Rect(0, 0, 100, 100));
    {
        TestWindow window(1);
        window.add(web);
        web.loadURL(urls[0]);
        ak::runPasses(1);
        EXPECT_EQ(urls[0], current(web));
        // While shown, the window's description names the view's URL.
        EXPECT_NE(std::string::npos, ak::describeWindow(window.ns).find("web-view \"" + urls[0] + "\" frame"));
        window.remove(web);
        // After removal, a pass swaps in about:blank with empty content.
        ak::runPasses(1);
        EXPECT_EQ("about:blank", current(web));
        EXPECT_EQ("", kit(web)->pageContent());
        window.add(web);
        ak::runPasses(1);
        EXPECT_EQ("about:blank", current(web)) << "adding it again does not bring the page back";
    }
}

TEST_F(WebViewTest, NoTextNoTooltipAndEmptyHandles)
{
    Web web(nuv::core::Rect(0, 0, 100, 100));
    // Text and tooltip are ignored and read back empty.
    web.setText("title");
    web.setTooltip("tip");
    EXPECT_EQ("", web.text());
    EXPECT_EQ("", web.tooltip());

    // A default web view has no platform widget; every call does nothing and reports no history,
    // no loading and progress 0.
    Web empty;
    empty.loadURL(urls[0]);
    empty.stopLoading();
    empty.reload();
    EXPECT_FALSE(empty.goBack());
    EXPECT_FALSE(empty.goForward());
    EXPECT_FALSE(empty.isLoading());
    EXPECT_EQ(0.0, empty.estimatedProgress());
    EXPECT_EQ(nullptr, empty.platformWidget());
}

TEST_F(WebViewTest, CopiesShowNoPageAndDestructionClosesWebKitsView)
{
    Web web(nuv::core::Rect(5, 6, 100, 80));
    web.loadURL(urls[0]);
    ak::runPasses(1);
    std::unique_ptr<Web> copy(web.duplicate());
    ASSERT_NE(nullptr, copy);
    EXPECT_FALSE(*copy == web);
    EXPECT_EQ(web.frame(), copy->frame());
    EXPECT_EQ(nullptr, copy->window());
    // The duplicate shares the frame but has no window and no page.
    EXPECT_EQ("", current(*copy));
    EXPECT_FALSE(copy->isLoading());

    ::WebView* view = kit(web);
    // Retaining the AppKit view keeps it alive past its owner for inspection, and it is released
    // at the end.
    view->retain();
    web.loadURL(urls[1]);
    // Replacing the web view while a load is pending closes the AppKit view and cancels that load.
    web = Web();
    EXPECT_TRUE(view->isClosed());
    EXPECT_FALSE(view->isLoading());
    view->setMainFrameURL(NSString::stringWithUTF8String(urls[1].c_str()));
    ak::runPasses(1);
    // The URL stays on the first page because neither the pending load nor the one after closing
    // lands.
    EXPECT_EQ(urls[0], view->currentURL()) << "loads after close are ignored";
    view->release();
}
