/*
 * Forwards stop and reload to its view; does nothing once the view has detached.
 */
#include "platform/appkit/WebFrame.h"

#include "platform/appkit/WebView.h"

void WebFrame::stopLoading()
{
    if (_webView)
        _webView->__stopLoading();
}

void WebFrame::reload()
{
    if (_webView)
        _webView->__reload();
}
