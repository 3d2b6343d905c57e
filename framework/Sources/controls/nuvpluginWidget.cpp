/*
 * Base implementation shared by every control. A widget holds one reference to its Cocoa view and
 * releases it in the destructor. It stores a frame that differs from the Cocoa frame by a constant
 * _frameAdjustment: frame() subtracts it, setFrame() adds it, and move, offset and the size
 * setters all go through that pair. Ids are even numbers 2 * i taken lazily from a shared slot
 * table and freed on destruction, when the widget also leaves its tab order and every static
 * last-widget pointer. Joining a window adds the view as a subview, then sets the font by window
 * type and redraws.
 */
#include "framework/Sources/controls/nuvpluginWidget.h"

#include <cstring>
#include <vector>

#include "framework/Sources/controls/nuvpluginClickWidget.h"
#include "framework/Sources/controls/nuvpluginFonts.h"
#include "framework/Sources/controls/nuvpluginTabOrder.h"
#include "framework/Sources/controls/nuvpluginValueChangedWidget.h"
#include "framework/Sources/controls/nuvpluginValueChangingWidget.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/Sources/windows/nuvpluginBorderlessPanel.h"
#include "framework/Sources/windows/nuvpluginWindow.h"
#include "framework/cocoa/x3b1d7e42CocoaView.h"
#include "framework/core/controls/IntWidgetData.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/appkit/NSControl.h"
#include "platform/appkit/NSWindow.h"
#include "platform/sdk/AIAppContextSuite.h"

namespace nuv {
namespace plugin {

// All four start true, so entry widgets delete their entries on destruction unless a handle has
// turned its flag off.
bool __cleanupEntriesWidgetEntries = true;
bool __cleanupHierarchicalEntriesWidgetEntries = true;
bool __cleanupColumnEntriesWidgetEntries = true;
bool __cleanupHierColumnEntriesWidgetEntries = true;

// Zero-initialised, so every slot starts free.
unsigned char Widget::__idTable[Widget::kIdSlots] = {};
Widget* Widget::_lastImageClickWidget = nullptr;
Widget* Widget::_lastEntryExpansionWidget = nullptr;

namespace {

// The framework's Cocoa view classes, in the order they are tested. The content view is always
// one; each control's Cocoa class adds itself when its file is linked in.
std::vector<Class>& viewClasses()
{
    // The vector is built on first use, so classes registered during other files' static
    // initialisation find it already constructed.
    static std::vector<Class> classes{classOf<x3b1d7e42CocoaView>()};
    return classes;
}

// Adds component-wise, size included: frame (10,10,100,20) plus adjustment (-2,-3,4,6) gives
// (8,7,104,26), and minus() below undoes it.
Rect plus(Rect const& a, Rect const& b)
{
    return Rect(a.origin.x + b.origin.x, a.origin.y + b.origin.y, a.size.width + b.size.width,
                a.size.height + b.size.height);
}

Rect minus(Rect const& a, Rect const& b)
{
    return Rect(a.origin.x - b.origin.x, a.origin.y - b.origin.y, a.size.width - b.size.width,
                a.size.height - b.size.height);
}

}  // namespace

// A class already listed is not added a second time, and the answer is true in both cases.
bool __recognizeWidgetViewClass(Class cls)
{
    std::vector<Class>& classes = viewClasses();
    for (Class c : classes)
        if (c == cls)
            return true;
    classes.push_back(cls);
    return true;
}

// The members are zeroed in the initialiser list, then __constructCommon assigns their real
// starting values.
Widget::Widget(Type type, Rect const& frame, std::string const& text)
    : _view(nullptr),
      _id(0),
      _type(UnknownType),
      _window(nullptr),
      _enabled(false),
      _visible(false),
      _tabOrder(nullptr)
{
    __constructCommon(type, frame, text);
}

void Widget::__constructCommon(Type type, Rect const& frame, std::string const& text)
{
    // The host context push and pop around callbacks need it.
    acquireSuite<AIAppContextSuite>();
    _id = 0;
    _view = nullptr;
    _window = nullptr;
    _tabOrder = nullptr;
    _type = type;
    _frame = frame;
    _text = text;
    _enabled = true;
    _visible = true;
    _tooltip = "";
}

Widget::~Widget()
{
    if (_view) {
        // A control still tracking the mouse may send its action after a callback deleted us.
        if (NSControl* control = dynamic_cast<NSControl*>(_view))
            control->setTarget(nullptr);
        // This drops the widget's one reference to the view; _view is then nulled, so
        // __destructCommon and everything it calls see no view.
        _view->release();
        _view = nullptr;
    }
    __destructCommon();
}

void Widget::__destructCommon()
{
    // Ids are 2 * slot, so id 10 frees slot 5. An id of 0 means none was ever assigned; it gives
    // slot 0, and nothing is freed.
    int slot = _id / 2;
    if (slot > 0 && slot < kIdSlots)
        __idTable[slot] = 0;
    if (_tabOrder) {
        // The widget takes itself out of its tab order's list, so that list never keeps a pointer
        // to it.
        _tabOrder->widgets()->remove(this);
        _tabOrder = nullptr;
    }
    // Nothing may hand out a widget that is gone, nor answer for it under its reused id.
    if (_lastImageClickWidget == this)
        _lastImageClickWidget = nullptr;
    if (_lastEntryExpansionWidget == this)
        _lastEntryExpansionWidget = nullptr;
    // Each class that keeps a static pointer to a widget is told this one is going.
    BorderlessPanel::__sourceWidgetGoing(this);
    ClickWidget::__forgetWidget(this);
    ValueChangedWidget::__forgetWidget(this);
    ValueChangingWidget::__forgetWidget(this);
    nuv::core::__widgetImplGone(this);
}

Widget::Type Widget::type() const { return _type; }

NSView* Widget::platformWidget() const { return _view; }

Window* Widget::window() const { return _window; }

int16_t Widget::getID() { return _getOrMakeID(); }

// The frame is read back from the Cocoa view. Without a view it is the empty rectangle minus the
// adjustment.
Rect Widget::frame() const { return minus(_uiFrame(), _frameAdjustment); }

void Widget::setFrame(Rect const& frame)
{
    // _frame holds the Cocoa-side rectangle. The view is moved only when it exists; a widget with
    // no view just records the value.
    _frame = plus(frame, _frameAdjustment);
    if (_view)
        _view->setFrame(_frame.toNSRect());
}

void Widget::move(Point const& origin)
{
    // The current frame comes from the view, so without a view the move starts from an empty
    // rectangle.
    Rect r = frame();
    r.origin = origin;
    setFrame(r);
}

void Widget::offset(double dx, double dy)
{
    Rect r = frame();
    r.origin.x += dx;
    r.origin.y += dy;
    setFrame(r);
}

std::string Widget::text() const { return ""; }

void Widget::setText(std::string const& text) { _text = text; }

bool Widget::enabled() const
{
    // A control reports its own enabled state. Any other view counts as enabled, and _enabled is
    // only a record.
    NSControl* control = dynamic_cast<NSControl*>(_view);
    return control ? control->isEnabled() : true;
}

void Widget::setEnabled(bool enabled)
{
    _enabled = enabled;
    if (NSControl* control = dynamic_cast<NSControl*>(_view))
        control->setEnabled(enabled);
}

bool Widget::visible() const { return !msg(_view, &NSView::isHidden); }

void Widget::setVisible(bool visible)
{
    _visible = visible;
    // _visible is recorded even when there is no view to hide.
    if (_view)
        _view->setHidden(!visible);
}

void Widget::setOrigin(Point const& origin) { move(origin); }

void Widget::setSize(Size const& size)
{
    Rect r = frame();
    r.size = size;
    setFrame(r);
}

void Widget::setWidth(double width)
{
    Rect r = frame();
    r.size.width = width;
    setFrame(r);
}

void Widget::setHeight(double height)
{
    Rect r = frame();
    r.size.height = height;
    setFrame(r);
}

bool Widget::hasFocus() const
{
    // With no view, or a view that is in no window, the widget has no focus.
    if (!_view || !_view->window())
        return false;
    return _view->window()->firstResponder() == _view;
}

void Widget::focus() const
{
    if (!_view || !_view->window())
        return;
    // The view's window is brought to the front as key before the view is made its first
    // responder.
    _view->window()->makeKeyAndOrderFront(nullptr);
    _view->window()->makeFirstResponder(_view);
}

void Widget::blur()
{
    if (!_view || !_view->window())
        return;
    // Blurring hands first responder to the view's superview.
    _view->window()->makeFirstResponder(_view->superview());
}

void Widget::update() const
{
    if (_view)
        _view->setNeedsDisplay(true);
}

TabOrder* Widget::tabOrder() const { return _tabOrder; }

std::string Widget::tooltip() const { return _view ? nsStringToStdString(_view->toolTip()) : ""; }

void Widget::setTooltip(std::string const& tooltip)
{
    _tooltip = tooltip;
    if (_view)
        _view->setToolTip(stdStringToNSString(tooltip));
}

int16_t Widget::_getOrMakeID()
{
    // Once assigned, an id stays with the widget for its whole life.
    if (_id != 0)
        return _id;
    // Takes the lowest free slot from 1 to 16,382: the first widget gets id 2, the next id 4. With
    // every slot taken, _id stays 0, 0 is returned, and a later call scans again.
    for (int i = 1; i <= kIdSlots - 2; ++i) {
        if (!__idTable[i]) {
            __idTable[i] = 1;
            _id = int16_t(2 * i);
            break;
        }
    }
    return _id;
}

// The Cocoa view's frame, or an empty rectangle when there is no view.
Rect Widget::_uiFrame() const { return _view ? Rect(_view->frame()) : Rect(); }

void Widget::_setFont()
{
    // The window's type decides the font, so nothing changes before the widget joins a window.
    if (!_window)
        return;
    NSFont* font = nullptr;
    // Window types -1, 1 and 3 get the panel font and types 2 and 4 the modal font. Any other
    // type, or a view that is not a control, keeps its font.
    switch (_window->windowType()) {
    case -1:
    case 1:
    case 3: font = panelPlainFontMac(); break;
    case 2:
    case 4: font = modalPlainFontMac(); break;
    default: break;
    }
    NSControl* control = dynamic_cast<NSControl*>(_view);
    if (font && control)
        control->setFont(font);
}

void Widget::_addToWindow(Window* window)
{
    // A null window is ignored, and _window stays as it was.
    if (!window)
        return;
    _window = window;
    // The view is added to the window's platform view only when both exist; the font and
    // brightness are set in every case.
    if (NSView* content = window->platformWindow())
        if (_view)
            content->addSubview(_view);
    _setFont();
    _adjustBrightness();
}

// The base does nothing here; WebView, for one, calls it and then adds its own step.
void Widget::_removeFromWindow(Window*) {}

// At this level, adjusting brightness only asks for a redraw.
void Widget::_adjustBrightness() { update(); }

void Widget::__setTabOrder(TabOrder* order) { _tabOrder = order; }

void Widget::__setWindow(Window* window) { _window = window; }

bool Widget::__runCallback(Widget const* widget, nuv::utils::Callback const* callback, bool* running)
{
    // The widget's own liveness runs the callback, so its answer tells whether this widget
    // survived.
    if (widget)
        return widget->_liveness.run(callback, running);
    // With no widget, a fresh Liveness runs the callback.
    return Liveness().run(callback, running);
}

bool Widget::isTamsackWidget(NSView* view)
{
    if (!view)
        return false;
    NSObject* object = view;
    // The view must be both an NSObject and an NSView before the registered classes are tested.
    if (!object->isKindOfClass(classOf<NSObject>()) || !object->isKindOfClass(classOf<NSView>()))
        return false;
    // True for a view of any registered class or of a subclass of one.
    for (Class cls : viewClasses())
        if (view->isKindOfClass(cls))
            return true;
    return false;
}

}  // namespace plugin
}  // namespace nuv
