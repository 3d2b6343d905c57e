#pragma once
// The plug-in's strip in the host's control bar: a content view inside the host's bar view. The
// host owns the bar's window, its visibility and its width, and reports changes through two
// notifier functions. Every live bar is in __controlBars.
#include "framework/Sources/geometry/nuvpluginPoint.h"
#include "framework/Sources/geometry/nuvpluginRect.h"
#include "framework/Sources/windows/nuvpluginBaseWindow.h"
#include "framework/utils/Callback.h"
#include "framework/utils/List.h"
#include "platform/sdk/AIControlBarSuite.h"

namespace nuv {
namespace plugin {

class Widget;
class Window;

class ControlBar : public BaseWindow {
public:
    static const double typicalHeight;

    // a and b go to the host with the frame's size.
    ControlBar(Rect const& frame, double a, double b);
    virtual ~ControlBar();

    virtual void show();
    virtual void hide();
    virtual bool visible() const;
    virtual void setVisible(bool visible);
    virtual void toggleVisibility();
    virtual nuv::utils::List<Widget*>* widgetList() const;

    AIControlBarRef platformControlBar() const { return _bar; }
    Window* content() const { return _content; }
    void addWidget(Widget* widget);
    void removeWidget(Widget* widget);
    void update() const;
    double width() const;
    void setWidth(double width);
    void move(Point const& point);

    nuv::utils::Callback* showCallback() const { return _showCallback; }
    nuv::utils::Callback* hideCallback() const { return _hideCallback; }
    nuv::utils::Callback* resizeCallback() const { return _resizeCallback; }
    // Each takes the callback over; a different one held before is deleted.
    void setShowCallback(nuv::utils::Callback* callback);
    void setHideCallback(nuv::utils::Callback* callback);
    void setResizeCallback(nuv::utils::Callback* callback);

    static void __allAdjustBrightness();
    static void __visibilityNotifier(AIControlBarRef bar, ASBoolean shown);
    static void __resizeNotifier(AIControlBarRef bar);

    // Every control bar in existence, in order of creation.
    static nuv::utils::List<ControlBar*> __controlBars;

private:
    ControlBar(ControlBar const&);
    ControlBar& operator=(ControlBar const&);

    void __constructMac(Rect const& frame);
    // Gives the content view the size of the host's bar view; its origin stays.
    void __moveViewToUpperLeft();
    static ControlBar* __fromHost(AIControlBarRef bar);

    AIControlBarRef _bar;
    Window* _content;
    nuv::utils::Callback* _showCallback;
    nuv::utils::Callback* _hideCallback;
    nuv::utils::Callback* _resizeCallback;
};

}  // namespace plugin
}  // namespace nuv
