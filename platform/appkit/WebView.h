#pragma once
// WebKit's web view, headless: it keeps the URL and the bytes of its current page and a
// back/forward list. A load started here ends on a later pass of the run loop, never at once:
// "about:blank" is an empty page, file: URLs are read from disk, http and https go through the
// URL loading (certificates verified). A load that fails ends loading and keeps the page that
// was current. After close, loads are ignored.
#include <string>
#include <vector>

#include "platform/appkit/NSView.h"

class NSString;
class WebFrame;

class WebView : public NSView {
public:
    static const char* className() { return "WebView"; }

    // frameName and groupName may be nil.
    virtual WebView* initWithFrame_frameName_groupName(NSRect frame, NSString* frameName, NSString* groupName);
    NSView* initWithFrame(NSRect frame) override;

    void setMainFrameURL(NSString* url);
    // The current page's URL (autoreleased), empty before the first page.
    NSString* mainFrameURL() const;
    // "window.location.href" answers the current URL; any other script answers the empty string.
    NSString* stringByEvaluatingJavaScriptFromString(NSString* script);
    WebFrame* mainFrame() const { return _mainFrame; }
    // False, loading nothing, at either end of the back/forward list.
    bool goBack();
    bool goForward();
    bool canGoBack() const;
    bool canGoForward() const;
    bool isLoading() const { return _loading; }
    // 0 when a load starts, 1 when it ends (also by failing or stopping), kept until the next load.
    double estimatedProgress() const { return _progress; }
    // Stops loading; later loads are ignored.
    void close();
    bool isClosed() const { return _closed; }

    // What the stand-in keeps of the current page.
    std::string const& pageContent() const { return _content; }
    std::string const& currentURL() const { return _currentURL; }

    // For the main frame.
    void __stopLoading();
    void __reload();

    bool respondsToSelector(SEL selector) const override;

protected:
    ~WebView() override;
    bool performSelectorImpl(SEL selector, NSObject* argument, NSObject** result) override;

private:
    enum LoadKind { NewPage, Reload, HistoryMove };

    void start(std::string const& url, LoadKind kind, long historyIndex);
    void finish();
    // The page's bytes; false when it cannot be loaded.
    static bool fetch(std::string const& url, std::string* content);

    WebFrame* _mainFrame;
    std::vector<std::string> _history;
    long _index;  // into _history; -1 before the first page
    std::string _currentURL;
    std::string _content;
    std::string _pendingURL;
    LoadKind _pendingKind;
    long _pendingIndex;
    bool _loading;
    double _progress;
    bool _closed;
};
