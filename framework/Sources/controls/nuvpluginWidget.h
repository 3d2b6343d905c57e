#pragma once
// Implementation base of every control: owns the control's Cocoa view, carries the widget id that
// keys the widget registry, and does what all controls share (geometry with the frame
// adjustment, focus, enabling, visibility, tooltips, redraw, joining a window).
#include <cstdint>
#include <string>

#include "framework/Sources/controls/nuvpluginLiveness.h"
#include "framework/Sources/geometry/nuvpluginPoint.h"
#include "framework/Sources/geometry/nuvpluginRect.h"
#include "framework/Sources/geometry/nuvpluginSize.h"
#include "platform/appkit/objc_class.h"

class NSView;

namespace nuv {
namespace plugin {

class TabOrder;
class Window;

class Widget {
public:
    enum Type {
        UnknownType = 0,
        BoxType = 10,
        ButtonType = 20,
        CheckboxType = 30,
        ColumnViewType = 40,
        ComboBoxType = 50,
        ColorWellType = 60,
        CustomType = 70,
        HierColumnViewType = 75,
        HierarchicalViewType = 80,
        LabelType = 90,
        ListViewType = 100,
        PopupMenuType = 110,
        RadioButtonType = 120,
        SliderType = 130,
        StepperType = 140,
        TextFieldType = 150,
        TextViewType = 160,
        WebViewType = 180,
    };

    // Slots 1 to 33, in order.
    virtual ~Widget();
    virtual Widget* clone() const = 0;
    virtual Type type() const;
    virtual NSView* platformWidget() const;
    virtual Window* window() const;
    virtual int16_t getID();
    virtual Rect frame() const;
    virtual void setFrame(Rect const& frame);
    virtual void move(Point const& origin);
    virtual void offset(double dx, double dy);
    virtual std::string text() const;
    virtual void setText(std::string const& text);
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    virtual bool visible() const;
    virtual void setVisible(bool visible);
    virtual void setOrigin(Point const& origin);
    virtual void setSize(Size const& size);
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    virtual bool hasFocus() const;
    virtual void focus() const;
    virtual void blur();
    virtual void update() const;
    virtual TabOrder* tabOrder() const;
    virtual std::string tooltip() const;
    virtual void setTooltip(std::string const& tooltip);
    virtual int16_t _getOrMakeID();
    virtual Rect _uiFrame() const;
    virtual void _setFont();
    virtual void _addToWindow(Window* window);
    virtual void _removeFromWindow(Window* window);
    virtual void _adjustBrightness();

    void __setTabOrder(TabOrder* order);
    // The id as it is, without assigning one.
    int16_t __currentID() const { return _id; }
    // The Cocoa frame field and the fixed adjustment between it and frame().
    void __setFrameField(Rect const& frame) { _frame = frame; }
    Rect const& __frameAdjustment() const { return _frameAdjustment; }
    // The window class sets it to null when the widget leaves.
    void __setWindow(Window* window);

    static bool isTamsackWidget(NSView* view);

    // Whether this widget still lives after a user callback (see Liveness).
    Liveness const& __liveness() const { return _liveness; }
    // Runs a user callback of widget (null: of no widget) through its liveness; answers whether
    // widget still lives afterwards.
    static bool __runCallback(Widget const* widget, nuv::utils::Callback const* callback, bool* running = nullptr);

    // Set and read by the list views and the borderless panel; cleared when that widget goes.
    static Widget* _lastImageClickWidget;
    static Widget* _lastEntryExpansionWidget;

    static const int kIdSlots = 16384;
    // Byte i set: id 2 * i is in use. Slots 1 to 16,382 are handed out.
    static unsigned char __idTable[kIdSlots];

protected:
    // frame is the requested frame plus the control's adjustment.
    Widget(Type type, Rect const& frame, std::string const& text);

    void __constructCommon(Type type, Rect const& frame, std::string const& text);
    void __destructCommon();
    // What this widget holds (its entries) was replaced or changed: a walk over it that watched
    // this widget's liveness stops.
    void __renewLiveness() { _liveness.renew(); }

    NSView* _view;
    int16_t _id;
    Type _type;
    Window* _window;
    Rect _frame;
    std::string _text;
    bool _enabled;
    bool _visible;
    std::string _tooltip;
    Rect _frameAdjustment;
    TabOrder* _tabOrder;

private:
    Liveness _liveness;

    Widget(Widget const&);
    Widget& operator=(Widget const&);
};

// While one is true, the entry widget bases of that kind delete their entries when destroyed; a
// public handle turns them off while it lets go (the entries are then the public side's).
extern bool __cleanupEntriesWidgetEntries;
extern bool __cleanupHierarchicalEntriesWidgetEntries;
extern bool __cleanupColumnEntriesWidgetEntries;
extern bool __cleanupHierColumnEntriesWidgetEntries;

// A Cocoa view class of the framework's controls, for isTamsackWidget; each control's class adds
// itself once (the content view is always known).
bool __recognizeWidgetViewClass(Class cls);

}  // namespace plugin
}  // namespace nuv
