#pragma once
// A small borderless window that floats over the documents and shows copies of a host panel's
// controls under a label linked to that panel. It hides itself as soon as it stops being the key
// window. Every pop-up in existence is in __borderlessPanels, in order of construction.
#include "framework/Sources/geometry/nuvpluginPoint.h"
#include "framework/Sources/geometry/nuvpluginSize.h"
#include "framework/Sources/windows/nuvpluginBaseWindow.h"
#include <cstddef>
#include <functional>

#include "framework/utils/List.h"
#include "framework/utils/Map.h"
#include "framework/utils/Vector.h"

class NSWindow;
class x3b1d7e42CocoaBorderlessPanel;
class x3b1d7e42CocoaBorderlessPanelDelegate;

namespace nuv {
namespace plugin {

class BaseTreeColumnEntryData;
class BaseTreeEntryData;
class CustomWidget;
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

    // Empties the pop-up; with a panel, fills it with fresh copies of the panel's controls.
    void populateFromPanel(Panel* panel);
    // Makes every copy equal to its panel control again; with resize, takes the panel's size.
    void __syncAllWidgets(bool resize);
    // Appends deep clones of from's children to to.
    void __copyHierViewChildren(BaseTreeEntryData* to, BaseTreeEntryData* from) const;
    void __copyHierColViewChildren(BaseTreeColumnEntryData* to, BaseTreeColumnEntryData* from) const;

    // The copies shown, each with the panel control it was made from; the copies are owned.
    nuv::utils::Map<Widget*, Widget*> const& copies() const { return *_copies; }
    nuv::utils::Vector<TabOrder*> const& tabOrders() const { return *_tabOrders; }
    nuv::utils::Vector<RadioButtonGroup*> const& radioGroups() const { return *_radioGroups; }
    // Takes the copy over, shows it and notes its source control.
    void __addCopy(Widget* copy, Widget* source);

    // The forwarding of an event on a copy to the panel control it was made from.
    void __genericButtonCB();
    void __genericCheckboxCB();
    void __genericRadioButtonCB();
    void __genericLabelCB();
    void __genericStepperUpClickCB();
    void __genericStepperDownClickCB();
    void __genericSliderValChangingCB();
    void __genericColorWellCB();
    void __genericPopupMenuCB();
    void __genericComboBoxValChangingCB();
    void __genericComboBoxValChangedCB();
    void __genericTextFieldValChangingCB();
    void __genericTextFieldValChangedCB();
    void __genericTextViewValChangingCB();
    void __genericTextViewValChangedCB();
    void __genericListViewCB();
    void __genericColumnViewValChangedCB();
    void __genericHierarchicalViewValChangedCB();
    void __genericHierColumnViewValChangedCB();
    void __genericColumnViewImageClickCB();
    void __genericHierarchicalViewImageClickCB();
    void __genericHierColumnViewImageClickCB();
    void __genericHierarchicalViewExpansionCB();
    void __genericHierColumnViewExpansionCB();
    void __genericCustomMouseOverCB();
    void __genericCustomMouseMoveCB();
    void __genericCustomMouseOutCB();
    void __genericCustomMouseDownCB();
    void __genericCustomMouseDragCB();
    void __genericCustomMouseUpCB();
    void __genericCustomDrawCB();

    // A panel, or a control of it, is going or leaving: every pop-up that shows copies made from
    // it is emptied first, so that none keeps pointing at it.
    static void __sourcePanelChanging(Panel* panel);
    static void __sourceWidgetGoing(Widget* widget);
    // Copies emptied out while a forwarding ran; deleted once no forwarding runs.
    static void __deleteRetiredCopies();
    static std::size_t __retiredCopyCount();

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

    void __dropTabOrdersAndGroups();
    // The panel control of a copy of the given type; null when the copy is not one of this pop-up's.
    Widget* __sourceOf(Widget* copy, int type) const;
    // Steps common to every forwarding around work, which gives the copy's state to the source
    // and replays the event; work answers whether it synchronised already.
    void __forward(Widget* copy, Widget* source, bool keepOpenAndKey, std::function<bool()> const& work);
    // Whether the pop-up still lives (alive, a watch taken before calling out) and still shows copy
    // as a copy of source.
    static bool __stillShows(BorderlessPanel* popup, Liveness::Watch const& alive, Widget* copy, Widget* source);
    void __forwardCustom(CustomWidget* copy, bool (CustomWidget::*trigger)(), bool keepOpenAndKey);
    // A custom widget copy takes the picture and the mouse state of its source.
    static void __paintCustomCopy(CustomWidget* copy, CustomWidget* source);
    // setSize and setOrigin in one change of the window's frame (one redraw).
    void __setSizeAndOrigin(Size const& size, Point const& origin);
    // The window's frame (bottom-left x, y), redrawn, and the content view grown by the change of
    // size.
    void __setFrame(double x, double y, Size const& size);
    // Deletes a copy, or keeps it for later while a forwarding runs (its callback may be running).
    static void __retire(Widget* copy);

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
    // A synchronisation runs: a copy redrawn by it takes its picture alone, not another one.
    bool _syncing = false;

    static int __forwardingDepth;
};

}  // namespace plugin
}  // namespace nuv
