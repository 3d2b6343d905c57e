/*
 * Registers the web view class at load, and reports focus only when this view itself is its
 * window's first responder.
 */
#include "framework/cocoa/x3b1d7e42CocoaWebView.h"

#include "framework/Sources/controls/nuvpluginWidget.h"
#include "platform/appkit/NSWindow.h"

namespace {
const bool kKnown = nuv::plugin::__recognizeWidgetViewClass(classOf<x3b1d7e42CocoaWebView>());
}

bool x3b1d7e42CocoaWebView::hasFocus() const
{
    return window() && window()->firstResponder() == static_cast<NSResponder const*>(this);
}
