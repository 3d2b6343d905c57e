#pragma once
// The public panel handle: a palette window of the host's with the caller's controls and,
// optionally, a flyout menu. The host shows, hides and sizes it; the show, hide and resize
// callbacks run when it reports that. Copies share one panel; the last one (or destroy())
// takes it away.
#include <map>
#include <string>

#include "framework/core/controls/ImageIDs.h"
#include "framework/core/foundation/Callback.h"
#include "framework/core/geometry/Rect.h"
#include "framework/core/geometry/Size.h"
#include "framework/core/windows/Window.h"
#include "platform/sdk/AIPanelSuite.h"

namespace nuv {
namespace plugin {
class Panel;
}
namespace core {

class Flyout;
class Panel;

// The window id of each panel implementation made by a public constructor.
extern std::map<nuv::plugin::Panel*, unsigned int> __panelToIDNumMap;

nuv::plugin::Panel* __accessImpl(Panel const& panel);
// A new handle (the caller's) on the implementation's panel; empty when it is not registered.
Panel* __accessCtor(nuv::plugin::Panel* impl);

class Panel : public Window {
public:
    static double typicalWidth;

    Panel();
    Panel(Panel const& other);
    // Zero icon ids take the framework's own panel icon.
    Panel(std::string const& title, Size const& size, bool resizableWidth, bool resizableHeight, ImageIDs const& ids);
    explicit Panel(nuv::plugin::Panel* impl);
    virtual ~Panel();

    virtual Panel* clone() const;
    virtual bool visible() const;
    virtual void show();
    virtual bool addWidget(Widget const& widget);
    virtual bool removeWidget(Widget const& widget);
    // Redraws every control, then rebuilds the flyout menu.
    virtual void update() const;
    virtual Panel& operator=(Panel const& other);
    virtual void destroy();
    virtual AIPanelRef platformPanel() const;
    virtual void hide();
    virtual void setVisible(bool visible);
    // The origin of the panel's window and the size of its content.
    virtual Rect frame() const;
    virtual void setFrame(Rect const& frame);
    virtual void setSize(Size const& size);
    virtual void setHeight(double height);
    // The copy of the flyout this panel keeps; null when none was set.
    virtual Flyout* flyoutMenu() const;
    virtual void setFlyoutMenu(Flyout const& flyout);
    virtual Callback* showCallback() const;
    virtual void setShowCallback(Callback const& callback);
    virtual Callback* hideCallback() const;
    virtual void setHideCallback(Callback const& callback);
    virtual Callback* resizeCallback() const;
    virtual void setResizeCallback(Callback const& callback);

    nuv::plugin::Panel* __impl() const;
    std::string title() const;
    void setTitle(std::string const& title);
};

}  // namespace core
}  // namespace nuv
