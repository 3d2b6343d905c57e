#pragma once
// A small borderless window that floats over the documents and shows copies of a host panel's
// controls under a label linked to that panel. It hides itself as soon as it stops being the key
// window. Every pop-up in existence is in __borderlessPanels, in order of construction.
#include "framework/Sources/geometry/nuvpluginPoint.h"
#include "framework/Sources/geometry/nuvpluginSize.h"
#include "framework/Sources/windows/nuvpluginBaseWindow.h"
#include "framework/utils/List.h"
#include "framework/utils/Map.h"
#include "framework/utils/Vector.h"

class NSWindow;
class x3b1d7e42CocoaBorderlessPanel;
class x3b1d7e42CocoaBorderlessPanelDelegate;

namespace nuv {
namespace plugin {

class Panel;
class RadioButtonGroup;
class TabOrder;
class Widget;
class Window;

class BorderlessPanel : public BaseWindow {
public:
    // origin is the bottom-left corner of the content in screen coordinates. Built hidden.
    BorderlessPanel(Point const& origin, Size const& size);
    // Also takes the window off the screen and releases it, so no orphan is left showing.
    virtual ~BorderlessPanel();

    x3b1d7e42CocoaBorderlessPanel* platformBorderlessPanel() const { return _window; }
    Window* content() const { return _content; }
    Panel* sourcePanel() const { return _source; }

    bool visible() const;
    void show();
    // Blurs a focused copy first, so its editing ends before the window goes.
    void hide();
    void blurAllWidgets() const;

    double timeHidden() const { return _timeHidden; }
    void setTimeHidden(double seconds) { _timeHidden = seconds; }
    BorderlessPanel* dismissLater() const { return _dismissLater; }
    void setDismissLater(BorderlessPanel* panel) { _dismissLater = panel; }
    // While set, the next loss of key status only clears it.
    bool keepOpen() const { return _keepOpen; }
    void setKeepOpen(bool keep) { _keepOpen = keep; }

    void addWidget(Widget* widget);
    void removeWidget(Widget* widget);
    void update() const;

    Size size() const;
    // Keeps the bottom-left corner: the window grows or shrinks at its top and right.
    void setSize(Size const& size);
    // The top-left corner in screen coordinates.
    Point origin() const;
    void setOrigin(Point const& point);

    // The copies shown, each with the panel control it was made from; the copies are owned.
    nuv::utils::Map<Widget*, Widget*> const& copies() const { return *_copies; }
    // Takes the copy over, shows it and notes its source control.
    void __addCopy(Widget* copy, Widget* source);

    static void allHide();
    static void __allAdjustBrightness();

    // Every live pop-up, in order of construction.
    static nuv::utils::List<BorderlessPanel*> __borderlessPanels;
    // How much larger a pop-up is than the panel it copies: a margin of 3 points all round.
    static const double widthAdjustment;
    static const double heightAdjustment;

private:
    BorderlessPanel(BorderlessPanel const&);
    BorderlessPanel& operator=(BorderlessPanel const&);

    // Drops the tab orders and radio groups, takes every copy out of the window and deletes it.
    void _empty();

    Window* _content;
    x3b1d7e42CocoaBorderlessPanel* _window;
    Panel* _source;
    Point _origin;
    Size _size;
    nuv::utils::Map<Widget*, Widget*>* _copies;
    nuv::utils::Vector<TabOrder*>* _tabOrders;
    nuv::utils::Vector<RadioButtonGroup*>* _radioGroups;
    double _timeHidden;
    BorderlessPanel* _dismissLater;
    bool _keepOpen;
    x3b1d7e42CocoaBorderlessPanelDelegate* _delegate;
};

}  // namespace plugin
}  // namespace nuv
