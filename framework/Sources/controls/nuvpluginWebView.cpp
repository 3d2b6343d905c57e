/*
 * Wraps a WebKit web view in a Widget. The constructors make the Cocoa view and give it a back
 * link to this widget. Each navigation or status call forwards to that view only when one exists,
 * and otherwise answers false, empty or 0. The destructor clears the back link before closing the
 * view. Leaving a real window loads a blank page, so the detached view no longer shows the old
 * one.
 */
#include "framework/Sources/controls/nuvpluginWebView.h"

#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/cocoa/x3b1d7e42CocoaWebView.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/WebFrame.h"

namespace nuv {
namespace plugin {

namespace {

// Every _view this file makes comes from _constructMac as this class, which is what the unchecked
// cast relies on.
x3b1d7e42CocoaWebView* cocoa(NSView* view) { return static_cast<x3b1d7e42CocoaWebView*>(view); }

}  // namespace

WebView::WebView(Rect const& frame) : Widget(WebViewType, frame, "")
{
    // There is no adjustment for this control, so frame() and the Cocoa view's frame are the same
    // rectangle.
    _frameAdjustment = Rect();
    _constructMac(frame);
    __constructCommon();
}

WebView::WebView(WebView const& other) : Widget(WebViewType, other._uiFrame(), "")
{
    _frameAdjustment = other._frameAdjustment;
    // Only the geometry and the adjustment are copied; the new view is made from the other's frame
    // and starts with no page loaded.
    _constructMac(other._uiFrame());
}

WebView::~WebView()
{
    if (_view) {
        // The view's link back to this widget is cleared before close(), so the view no longer
        // points at the widget being destroyed.
        cocoa(_view)->setWebViewWidget(nullptr);
        cocoa(_view)->close();
    }
}

WebView* WebView::clone() const { return new WebView(*this); }

void WebView::_constructMac(Rect const& frame)
{
    auto* view = static_cast<x3b1d7e42CocoaWebView*>(
        alloc<x3b1d7e42CocoaWebView>()->initWithFrame_frameName_groupName(frame.toNSRect(), nullptr, nullptr));
    _view = view;
    view->setWebViewWidget(this);
    _adjustBrightness();
}

void WebView::__constructCommon() {}

bool WebView::hasFocus() const { return _view && cocoa(_view)->hasFocus(); }

void WebView::_addToWindow(Window* window) { Widget::_addToWindow(window); }

void WebView::_removeFromWindow(Window* window)
{
    Widget::_removeFromWindow(window);
    // Only a real window triggers the blank page; a null window leaves the current page loaded.
    if (window)
        loadURL("about:blank");
}

void WebView::loadURL(std::string const& url)
{
    if (_view)
        cocoa(_view)->setMainFrameURL(stdStringToNSString(url));
}

std::string WebView::currentURL() const
{
    if (!_view)
        return "";
    // The page's own script reports its location, so the answer is the URL the loaded document
    // currently has.
    return nsStringToStdString(
        cocoa(_view)->stringByEvaluatingJavaScriptFromString(NSString::stringWithUTF8String("window.location.href")));
}

void WebView::stopLoading()
{
    if (_view)
        cocoa(_view)->mainFrame()->stopLoading();
}

void WebView::reload()
{
    if (_view)
        cocoa(_view)->mainFrame()->reload();
}

bool WebView::goBack() { return _view && cocoa(_view)->goBack(); }

bool WebView::goForward() { return _view && cocoa(_view)->goForward(); }

bool WebView::isLoading() const { return _view && cocoa(_view)->isLoading(); }

double WebView::estimatedProgress() const { return _view ? cocoa(_view)->estimatedProgress() : 0.0; }

}  // namespace plugin
}  // namespace nuv
