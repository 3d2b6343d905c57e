#pragma once
// A web page inside a panel or dialog. It loads pages by URL and moves through its history; the
// program asks whether it is loading and how far it got. It has no title, tooltip or callbacks.
// Taken out of its window it shows "about:blank".
#include <string>

#include "framework/Sources/controls/nuvpluginWidget.h"

namespace nuv {
namespace plugin {

class WebView : public Widget {
public:
    explicit WebView(Rect const& frame);
    // A new view of the same frame in no window, showing no page.
    WebView(WebView const& other);
    // Closes the WebKit view.
    virtual ~WebView();

    virtual WebView* clone() const;
    virtual bool hasFocus() const;
    virtual void _addToWindow(Window* window);
    virtual void _removeFromWindow(Window* window);
    // Loads any URL it is given; the load ends on a later pass of the run loop.
    virtual void loadURL(std::string const& url);
    // The shown page's URL; empty before the first page.
    virtual std::string currentURL() const;
    virtual void stopLoading();
    virtual void reload();
    // False when the history allows no move.
    virtual bool goBack();
    virtual bool goForward();
    virtual bool isLoading() const;
    virtual double estimatedProgress() const;
    virtual void _constructMac(Rect const& frame);

private:
    WebView& operator=(WebView const&);

    void __constructCommon();
};

}  // namespace plugin
}  // namespace nuv
