#pragma once
// The controls of one window on its Cocoa content view. The owning window class makes the
// content view, sets the window type, and adds, removes, re-themes and redraws controls here.
#include "framework/Sources/geometry/nuvpluginRect.h"
#include "framework/utils/List.h"

class x3b1d7e42CocoaView;

namespace nuv {
namespace plugin {

class Widget;

class Window {
public:
    // The view stays its owner's; the widgets stay theirs.
    explicit Window(x3b1d7e42CocoaView* view);
    virtual ~Window();
    virtual x3b1d7e42CocoaView* platformWindow() const;
    virtual Rect frame() const;
    virtual void addWidget(Widget* widget);
    virtual void removeWidget(Widget* widget);
    virtual nuv::utils::List<Widget*>* widgetList() const;
    virtual int windowType() const;
    virtual void adjustBrightness();
    virtual bool visible() const;
    virtual void update() const;

    // The owner sets it right after constructing: 1 panel, 2 modal dialog, 3 control bar,
    // 4 floating dialog, -1 borderless pop-up panel.
    void setWindowType(int type) { _windowType = type; }

private:
    Window(Window const&);
    Window& operator=(Window const&);

    nuv::utils::List<Widget*>* _widgets;
    x3b1d7e42CocoaView* _view;
    int _windowType;
};

}  // namespace plugin
}  // namespace nuv
