#include "framework/Sources/windows/nuvpluginBorderlessPanel.h"

#include <vector>

#include "framework/Sources/controls/nuvpluginRadioButtonGroup.h"
#include "framework/Sources/controls/nuvpluginTabOrder.h"
#include "framework/Sources/controls/nuvpluginWidget.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/windows/nuvpluginWindow.h"
#include "framework/cocoa/x3b1d7e42CocoaBorderlessPanel.h"
#include "framework/cocoa/x3b1d7e42CocoaBorderlessPanelDelegate.h"
#include "framework/cocoa/x3b1d7e42CocoaViewBordered.h"
#include "platform/appkit/NSColor.h"
#include "platform/system/CGWindowLevel.h"

namespace nuv {
namespace plugin {

nuv::utils::List<BorderlessPanel*> BorderlessPanel::__borderlessPanels;
const double BorderlessPanel::widthAdjustment = 6;
const double BorderlessPanel::heightAdjustment = 6;

namespace {

NSColor* themeBackground()
{
    Illustrator* app = Illustrator::instance();
    return app ? app->uiThemeColor(Illustrator::PanelThemeWindow, Illustrator::BackgroundThemeComponent).toNSColor()
               : nullptr;
}

}  // namespace

BorderlessPanel::BorderlessPanel(Point const& origin, Size const& size)
    : _content(nullptr), _window(nullptr), _source(nullptr), _origin(origin), _size(size),
      _copies(new nuv::utils::Map<Widget*, Widget*>), _tabOrders(new nuv::utils::Vector<TabOrder*>),
      _radioGroups(new nuv::utils::Vector<RadioButtonGroup*>), _timeHidden(0), _dismissLater(nullptr),
      _keepOpen(false), _delegate(nullptr)
{
    __borderlessPanels.push_back(this);
    _delegate = alloc<x3b1d7e42CocoaBorderlessPanelDelegate>()->initWithBP(this);
    x3b1d7e42CocoaBorderlessPanel* w = static_cast<x3b1d7e42CocoaBorderlessPanel*>(
        alloc<x3b1d7e42CocoaBorderlessPanel>()->initWithContentRect_styleMask_backing_defer(
            NSMakeRect(origin.x, origin.y, size.width, size.height), NSWindowStyleMaskBorderless,
            NSBackingStoreBuffered, false));
    if (!w)
        return;
    _window = w;
    w->setLevel(CGWindowLevelForKey(kCGFloatingWindowLevelKey));
    w->setReleasedWhenClosed(false);
    w->setHidesOnDeactivate(true);
    w->setHasShadow(true);
    w->setDelegate(_delegate);
    w->setBackgroundColor(themeBackground());
    x3b1d7e42CocoaViewBordered* view = static_cast<x3b1d7e42CocoaViewBordered*>(
        alloc<x3b1d7e42CocoaViewBordered>()->initWithFrame(w->contentView()->frame()));
    if (!view)
        return;
    w->contentView()->addSubview(view);
    view->release();
    _content = new Window(view);
    _content->setWindowType(-1);
}

BorderlessPanel::~BorderlessPanel()
{
    blurAllWidgets();
    _empty();
    _source = nullptr;
    __borderlessPanels.remove(this);
    // Other pop-ups must not hide this one through a link that outlives it.
    for (BorderlessPanel* other : __borderlessPanels)
        if (other && other->_dismissLater == this)
            other->_dismissLater = nullptr;
    if (_window) {
        // No delegate first: ordering out the key window must not reach this half-gone pop-up.
        _window->setDelegate(nullptr);
        _window->orderOut(nullptr);
    }
    _delegate->panel = nullptr;
    _delegate->release();
    _delegate = nullptr;
    delete _content;
    _content = nullptr;
    if (_window) {
        _window->release();
        _window = nullptr;
    }
    delete _copies;
    delete _tabOrders;
    delete _radioGroups;
}

bool BorderlessPanel::visible() const { return _content ? _content->visible() : false; }

void BorderlessPanel::show()
{
    if (!_window)
        return;
    _window->makeKeyAndOrderFront(nullptr);
    _window->invalidateShadow();
}

void BorderlessPanel::hide()
{
    if (!_window)
        return;
    blurAllWidgets();
    _window->orderOut(nullptr);
}

void BorderlessPanel::blurAllWidgets() const
{
    for (auto const& e : *_copies)
        if (e.first && e.first->hasFocus())
            e.first->blur();
}

void BorderlessPanel::addWidget(Widget* widget)
{
    if (widget && _content)
        _content->addWidget(widget);
}

void BorderlessPanel::removeWidget(Widget* widget)
{
    if (widget && _content)
        _content->removeWidget(widget);
}

void BorderlessPanel::update() const
{
    if (_content)
        _content->update();
}

Size BorderlessPanel::size() const
{
    if (!_window)
        return _size;
    NSRect f = _window->frame();
    return Size(f.size.width, f.size.height);
}

void BorderlessPanel::setSize(Size const& size)
{
    Size old = _size;
    _size = size;
    if (!_window)
        return;
    NSRect f = _window->frame();
    _window->setFrame_display(NSMakeRect(f.origin.x, f.origin.y, size.width, size.height), true);
    if (NSView* view = _content ? reinterpret_cast<NSView*>(_content->platformWindow()) : nullptr) {
        NSRect v = view->frame();
        view->setFrameSize(
            NSMakeSize(v.size.width + (size.width - old.width), v.size.height + (size.height - old.height)));
    }
}

Point BorderlessPanel::origin() const
{
    if (!_window)
        return _origin;
    NSRect f = _window->frame();
    return Point(f.origin.x, f.origin.y + f.size.height);
}

void BorderlessPanel::setOrigin(Point const& point)
{
    _origin = point;
    if (!_window)
        return;
    NSRect f = _window->frame();
    _window->setFrame_display(NSMakeRect(point.x, point.y - size().height, f.size.width, f.size.height), true);
}

void BorderlessPanel::__addCopy(Widget* copy, Widget* source)
{
    if (!copy || !_content || !_copies->insert(copy, source))
        return;
    _content->addWidget(copy);
}

void BorderlessPanel::_empty()
{
    for (TabOrder* order : *_tabOrders)
        delete order;
    _tabOrders->clear();
    for (RadioButtonGroup* group : *_radioGroups)
        delete group;
    _radioGroups->clear();
    if (_content) {
        // A copy of the list: each removal changes the window's own.
        std::vector<Widget*> shown;
        if (nuv::utils::List<Widget*>* list = _content->widgetList())
            shown.assign(list->begin(), list->end());
        for (Widget* widget : shown)
            _content->removeWidget(widget);
    }
    for (auto const& e : *_copies)
        delete e.first;
    _copies->clear();
}

void BorderlessPanel::allHide()
{
    // A copy: blurring a copy may run a callback that deletes a pop-up, so each is looked up again.
    std::vector<BorderlessPanel*> panels(__borderlessPanels.begin(), __borderlessPanels.end());
    for (BorderlessPanel* p : panels)
        if (p && __borderlessPanels.contains(p))
            p->hide();
}

void BorderlessPanel::__allAdjustBrightness()
{
    NSColor* color = themeBackground();
    for (BorderlessPanel* p : __borderlessPanels) {
        if (!p || !p->_content)
            continue;
        if (p->_window)
            p->_window->setBackgroundColor(color);
        p->_content->adjustBrightness();
    }
}

}  // namespace plugin
}  // namespace nuv
