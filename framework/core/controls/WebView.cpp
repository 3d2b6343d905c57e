/*
 * Forwards the public web view handle to its implementation web view. With an empty handle the
 * commands do nothing, the queries answer false and the progress answers 0.0. Its constructors
 * register the maker, so the handle lookup can build web view handles. text and tooltip are
 * overridden, so calls through a Widget reference never reach the base class's forwarding.
 */
#include "framework/core/controls/WebView.h"

#include "framework/Sources/controls/nuvpluginWebView.h"
#include "framework/core/controls/IntWidgetData.h"

namespace nuv {
namespace core {

namespace {

// Builds an empty web view handle; the lookup joins it to the implementation.
Widget* makeHandle(nuv::plugin::Widget*) { return new WebView(); }

}  // namespace

void WebView::__registerHandleMaker() { Widget::__setHandleMaker(nuv::plugin::Widget::WebViewType, makeHandle); }

WebView::WebView() : Widget() { __registerHandleMaker(); }

WebView::WebView(WebView const& other) : Widget(other) { __share(other); }

WebView::WebView(Rect const& frame) : Widget()
{
    __registerHandleMaker();
    _data->registerNew(new nuv::plugin::WebView(*__accessImpl(frame)));
}

WebView::~WebView() {}

nuv::plugin::WebView* WebView::__webView() const { return dynamic_cast<nuv::plugin::WebView*>(_impl()); }

WebView* WebView::clone() const { return new WebView(*this); }

// A separate web view on a clone of the implementation, under its own id; null when the handle is
// empty.
WebView* WebView::duplicate() const { return __duplicateOf<WebView>(__webView()); }

std::string WebView::text() const { return ""; }

void WebView::setText(std::string const&) {}

std::string WebView::tooltip() const { return ""; }

void WebView::setTooltip(std::string const&) {}

WebView& WebView::operator=(WebView const& other)
{
    __assign(other);
    return *this;
}

void WebView::loadURL(std::string const& url)
{
    if (nuv::plugin::WebView* w = __webView())
        w->loadURL(url);
}

void WebView::stopLoading()
{
    if (nuv::plugin::WebView* w = __webView())
        w->stopLoading();
}

void WebView::reload()
{
    if (nuv::plugin::WebView* w = __webView())
        w->reload();
}

bool WebView::goBack()
{
    nuv::plugin::WebView* w = __webView();
    // An empty handle answers false, the same as a history that allows no move.
    return w && w->goBack();
}

bool WebView::goForward()
{
    nuv::plugin::WebView* w = __webView();
    return w && w->goForward();
}

bool WebView::isLoading() const
{
    nuv::plugin::WebView* w = __webView();
    return w && w->isLoading();
}

double WebView::estimatedProgress() const
{
    nuv::plugin::WebView* w = __webView();
    // An empty handle reports 0.0, the same as no progress.
    return w ? w->estimatedProgress() : 0.0;
}

}  // namespace core
}  // namespace nuv
