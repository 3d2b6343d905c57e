#pragma once
// A titled, closable window of the plug-in's own that floats above the documents without a
// modal loop. Each show() makes the AppKit window anew; closing or hiding drops it, while the
// controls, title and size stay for the next showing. The close callback runs 0.01 s after the
// window has closed. Every floating dialog in existence is in __floaters.
#include <string>

#include "framework/Sources/geometry/nuvpluginSize.h"
#include "framework/Sources/windows/nuvpluginBaseWindow.h"
#include "framework/utils/Callback.h"
#include "framework/utils/List.h"

class NSWindow;
class x3b1d7e42CocoaFloatingDialogDelegate;

namespace nuv {
namespace plugin {

class Widget;
class Window;

class FloatingDialog : public BaseWindow {
public:
    FloatingDialog(std::string const& title, Size const& size);
    // A shown dialog's window is taken down first, so nothing on screen names it.
    virtual ~FloatingDialog();

    // A dialog already shown comes to the front instead.
    void show();
    // Runs the closing steps and closes the window.
    void hide();
    bool visible() const { return _content != nullptr; }
    // The controls stay the caller's.
    void addWidget(Widget* widget);
    void removeWidget(Widget* widget);
    void update() const;
    std::string title() const;
    void setTitle(std::string const& title);
    // The content size: while shown, the window's frame less the title bar.
    Size size() const;
    // Keeps the window's centre where it is.
    void setSize(Size const& size);
    NSWindow* platformFloatingDialog() const { return _window; }
    Window* content() const { return _content; }
    nuv::utils::List<Widget*>* widgetList() const { return _widgets; }

    nuv::utils::Callback* closeCallback() const { return _closeCallback; }
    nuv::utils::Callback* focusCallback() const { return _focusCallback; }
    nuv::utils::Callback* blurCallback() const { return _blurCallback; }
    // Each takes the callback over; a different one held before is deleted.
    void setCloseCallback(nuv::utils::Callback* callback);
    void setFocusCallback(nuv::utils::Callback* callback);
    void setBlurCallback(nuv::utils::Callback* callback);

    // The closing steps: the controls leave the content, which goes; the close callback is
    // scheduled. Nothing while not shown.
    void __windowWillCloseMac();

    static void __allAdjustBrightness();

    // Every floating dialog in existence, in order of creation.
    static nuv::utils::List<FloatingDialog*> __floaters;

private:
    FloatingDialog(FloatingDialog const&);
    FloatingDialog& operator=(FloatingDialog const&);

    Window* _content;
    NSWindow* _window;
    std::string _title;
    Size _size;
    nuv::utils::List<Widget*>* _widgets;
    nuv::utils::Callback* _closeCallback;
    nuv::utils::Callback* _focusCallback;
    nuv::utils::Callback* _blurCallback;
    x3b1d7e42CocoaFloatingDialogDelegate* _delegate;
};

}  // namespace plugin
}  // namespace nuv
