#pragma once
// WebKit's frame: the main frame of a web view, which stops and reloads its page.
#include "platform/appkit/NSObject.h"

class WebView;

class WebFrame : public NSObject {
public:
    static const char* className() { return "WebFrame"; }

    // Not retained: the view owns its frame.
    WebView* webView() const { return _webView; }
    void stopLoading();
    void reload();

    // Set by the view that makes the frame.
    void setWebView(WebView* view) { _webView = view; }

private:
    WebView* _webView;
};
