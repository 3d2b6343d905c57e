#pragma once
// The public web view handle: shows a web page, loads by URL and moves through its history. It
// has no title, tooltip or callbacks; the program asks whether it is loading and how far it got.
// Copies share one web view.
#include <string>

#include "framework/core/controls/Widget.h"

namespace nuv {
namespace plugin {
class WebView;
}
namespace core {

class WebView : public Widget {
public:
    WebView();
    WebView(WebView const& other);
    explicit WebView(Rect const& frame);
    virtual ~WebView();

    virtual WebView* clone() const;
    virtual WebView* duplicate() const;
    // Always empty; the setters do nothing.
    virtual std::string text() const;
    virtual void setText(std::string const& text);
    virtual std::string tooltip() const;
    virtual void setTooltip(std::string const& tooltip);
    virtual WebView& operator=(WebView const& other);
    virtual void loadURL(std::string const& url);
    virtual void stopLoading();
    virtual void reload();
    // False when the history allows no move.
    virtual bool goBack();
    virtual bool goForward();
    virtual bool isLoading() const;
    // 0.0 to 1.0.
    virtual double estimatedProgress() const;

    // Lets the handle lookup make web views.
    static void __registerHandleMaker();

private:
    nuv::plugin::WebView* __webView() const;
};

}  // namespace core
}  // namespace nuv
