/*
 * Loads run in two phases. start records the pending URL, kind and history index, marks loading
 * and schedules __finishLoad: on the run loop with zero delay. The run loop later dispatches that
 * selector through performSelectorImpl to finish. finish fetches the bytes and, only on success,
 * updates history, current URL and content. Each start cancels a finish still scheduled, so only
 * the latest load completes. The view owns its main frame and clears the frame's back pointer when
 * destroyed.
 */
#include "platform/appkit/WebView.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/appkit/NSArray.h"
#include "platform/appkit/NSData.h"
#include "platform/appkit/NSRunLoop.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSURL.h"
#include "platform/appkit/NSURLConnection.h"
#include "platform/appkit/NSURLRequest.h"
#include "platform/appkit/WebFrame.h"

namespace {

// The same selector is used to schedule, to cancel and to dispatch, so all three must agree on it.
const SEL kFinish("__finishLoad:");

std::string utf8(NSString* s)
{
    const char* c = s ? s->UTF8String() : nullptr;
    return c ? c : "";
}

// Only s is lowered, so prefix must be written in lower case; "HTTP:x" matches "http:".
bool startsWith(std::string const& s, std::string const& prefix)
{
    if (s.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower((unsigned char)s[i]) != prefix[i])
            return false;
    return true;
}

// The path of a file: URL, its %XX escapes decoded; empty when it has none.
std::string filePath(std::string const& url)
{
    // Assumes url begins with "file:"; fetch calls this only after that check.
    std::string rest = url.substr(5);
    if (rest.compare(0, 2, "//") == 0) {
        rest = rest.substr(2);
        size_t slash = rest.find('/');
        std::string host = slash == std::string::npos ? rest : rest.substr(0, slash);
        if (!host.empty() && host != "localhost")
            return "";
        rest = slash == std::string::npos ? "" : rest.substr(slash);
    }
    std::string path;
    for (size_t i = 0; i < rest.size(); ++i) {
        // A % is decoded only when two hex digits follow it, so "a%20b" gives "a b" while a
        // trailing "%4" is kept as written.
        if (rest[i] == '%' && i + 2 < rest.size() && std::isxdigit((unsigned char)rest[i + 1]) &&
            std::isxdigit((unsigned char)rest[i + 2])) {
            path += (char)std::stoi(rest.substr(i + 1, 2), nullptr, 16);
            i += 2;
        } else {
            path += rest[i];
        }
    }
    return path;
}

}  // namespace

WebView* WebView::initWithFrame_frameName_groupName(NSRect frame, NSString*, NSString*)
{
    if (!NSView::initWithFrame(frame))
        return nullptr;
    _mainFrame = static_cast<WebFrame*>(alloc<WebFrame>()->init());
    _mainFrame->setWebView(this);
    // -1 means no page yet, which makes canGoBack, canGoForward and __reload do nothing.
    _index = -1;
    _pendingIndex = -1;
    _progress = 0;
    return this;
}

NSView* WebView::initWithFrame(NSRect frame) { return initWithFrame_frameName_groupName(frame, nullptr, nullptr); }

WebView::~WebView()
{
    if (_mainFrame) {
        // The back pointer is cleared before the release, so a frame kept alive elsewhere turns
        // stop and reload into no-ops.
        _mainFrame->setWebView(nullptr);
        _mainFrame->release();
    }
}

// A new page's history index is ignored; finish works out the index itself.
void WebView::setMainFrameURL(NSString* url) { start(utf8(url), NewPage, -1); }

NSString* WebView::mainFrameURL() const { return NSString::stringWithUTF8String(_currentURL.c_str()); }

NSString* WebView::stringByEvaluatingJavaScriptFromString(NSString* script)
{
    // Only this exact script string is recognised.
    return NSString::stringWithUTF8String(utf8(script) == "window.location.href" ? _currentURL.c_str() : "");
}

bool WebView::canGoBack() const { return _index > 0; }

bool WebView::canGoForward() const { return _index >= 0 && _index + 1 < (long)_history.size(); }

bool WebView::goBack()
{
    if (_closed || !canGoBack())
        return false;
    // The index changes only when finish succeeds, so a failed move back leaves the list where it
    // was.
    start(_history[_index - 1], HistoryMove, _index - 1);
    return true;
}

bool WebView::goForward()
{
    if (_closed || !canGoForward())
        return false;
    start(_history[_index + 1], HistoryMove, _index + 1);
    return true;
}

void WebView::close()
{
    // The scheduled finish is cancelled before the view is marked closed, so no load completes
    // afterwards.
    __stopLoading();
    _closed = true;
}

void WebView::__stopLoading()
{
    // When idle this returns early, so progress is left as the last load set it.
    if (!_loading)
        return;
    NSObject::cancelPreviousPerformRequestsWithTarget_selector_object(this, kFinish, nullptr);
    _loading = false;
    _progress = 1.0;
}

void WebView::__reload()
{
    // A reload keeps the history and its index and only refreshes the content of the current URL.
    if (_index >= 0)
        start(_currentURL, Reload, _index);
}

void WebView::start(std::string const& url, LoadKind kind, long historyIndex)
{
    if (_closed)
        return;
    // A new load replaces one still under way.
    NSObject::cancelPreviousPerformRequestsWithTarget_selector_object(this, kFinish, nullptr);
    _pendingURL = url;
    _pendingKind = kind;
    _pendingIndex = historyIndex;
    _loading = true;
    _progress = 0;
    // The modal-panel mode lets a load complete while a modal panel is running the loop.
    NSObject* modes[] = {NSDefaultRunLoopMode, NSModalPanelRunLoopMode};
    NSArray* modeList = alloc<NSArray>()->initWithObjects_count(modes, 2);
    // A zero delay still defers finish to a later pass of the run loop, so no load ends inside
    // start.
    performSelector_withObject_afterDelay_inModes(kFinish, nullptr, 0, modeList);
    modeList->release();
}

bool WebView::fetch(std::string const& url, std::string* content)
{
    // about:blank succeeds with empty content.
    if (url == "about:blank") {
        content->clear();
        return true;
    }
    if (startsWith(url, "file:")) {
        std::string path = filePath(url);
        std::ifstream in(path, std::ios::binary);
        // An empty path, from a remote host, fails in the same way as a file that cannot be
        // opened.
        if (path.empty() || !in)
            return false;
        std::ostringstream bytes;
        bytes << in.rdbuf();
        // A read error fails the load rather than keeping a partial page.
        if (in.bad())
            return false;
        *content = bytes.str();
        return true;
    }
    if (startsWith(url, "http:") || startsWith(url, "https:")) {
        NSURL* u = NSURL::URLWithString(NSString::stringWithUTF8String(url.c_str()));
        if (!u)
            return false;
        NSURLRequest* request = static_cast<NSURLRequest*>(alloc<NSURLRequest>()->initWithURL(u)->autorelease());
        if (!NSURLConnection::canHandleRequest(request))
            return false;
        NSURLResponse* response = nullptr;
        // The request is synchronous, so finish blocks the run loop pass until it ends. A missing
        // body or a missing response fails the load.
        NSData* body = NSURLConnection::sendSynchronousRequest_returningResponse_error(request, &response, nullptr);
        if (!body || !response)
            return false;
        *content = std::string(static_cast<const char*>(body->bytes()), body->length());
        return true;
    }
    return false;
}

void WebView::finish()
{
    if (!_loading)
        return;
    std::string content;
    if (fetch(_pendingURL, &content)) {
        if (_pendingKind == NewPage) {
            // A new page drops every entry after the current one. Example: history [a, b, c] at
            // index 0, then loading d, gives [a, d] at index 1.
            _history.resize((size_t)(_index + 1));
            _history.push_back(_pendingURL);
            _index = (long)_history.size() - 1;
        } else if (_pendingKind == HistoryMove) {
            // A history move takes the pending index; a reload keeps the index as it is.
            _index = _pendingIndex;
        }
        _currentURL = _pendingURL;
        _content.swap(content);
        setNeedsDisplay(true);
    }
    // Loading ends and progress reaches 1 whether the fetch succeeded or not.
    _loading = false;
    _progress = 1.0;
}

bool WebView::respondsToSelector(SEL selector) const { return selector == kFinish || NSView::respondsToSelector(selector); }

bool WebView::performSelectorImpl(SEL selector, NSObject* argument, NSObject** result)
{
    // Any other selector goes to NSView; only the load selector runs finish.
    if (selector != kFinish)
        return NSView::performSelectorImpl(selector, argument, result);
    finish();
    return true;
}
