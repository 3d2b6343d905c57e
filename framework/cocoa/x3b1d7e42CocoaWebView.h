#pragma once
// The view of the framework's web view: WebKit's view with a pointer back to its widget.
#include "platform/appkit/WebView.h"

namespace nuv {
namespace plugin {
class WebView;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaWebView : public ::WebView {
public:
    static const char* className() { return "x3b1d7e42CocoaWebView"; }

    void setWebViewWidget(nuv::plugin::WebView* widget) { __wv = widget; }
    nuv::plugin::WebView* webViewWidget() const { return __wv; }
    virtual bool hasFocus() const;

private:
    nuv::plugin::WebView* __wv = nullptr;
};
