/*
 * Wraps a host control bar made through AIControlBarSuite and puts a Cocoa view inside it, held by
 * a Window that keeps the bar's widgets. Each constructed bar joins __controlBars. The host's
 * visibility and size notifications come into static notifiers, which map the host ref back to a
 * bar and only reach bars still in that list. The bar owns its show, hide and resize callbacks,
 * and replace swaps them. Teardown runs in order: leave the list, hide, drop the callbacks, detach
 * the widgets, destroy the host bar, then delete the content.
 */
#include "framework/Sources/windows/nuvpluginControlBar.h"

#include <vector>

#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/windows/nuvpluginWindow.h"
#include "framework/cocoa/x3b1d7e42CocoaView.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/appkit/NSView.h"
#include "platform/appkit/NSWindow.h"

namespace nuv {
namespace plugin {

const double ControlBar::typicalHeight = 32.0;
nuv::utils::List<ControlBar*> ControlBar::__controlBars;

namespace {

const double kHostMargin = 28;

// Takes ownership of callback and deletes the old one. Passing the held pointer again keeps it
// rather than deleting what stays in use; passing null just clears it.
void replace(nuv::utils::Callback*& held, nuv::utils::Callback* callback)
{
    if (callback != held)
        delete held;
    held = callback;
}

}  // namespace

ControlBar::ControlBar(Rect const& frame, double a, double b)
    : _bar(nullptr), _content(nullptr), _showCallback(nullptr), _hideCallback(nullptr), _resizeCallback(nullptr)
{
    AIControlBarSuite* s = acquireSuite<AIControlBarSuite>();
    BasePlugin* plugin = BasePlugin::instance();
    if (s && plugin) {
        AISize size = Size(frame.size.width, frame.size.height).toAISize();
        // When creation fails, _bar stays null and every later method of this bar does nothing.
        if (s->Create(plugin->pluginRef(), &size, this, &_bar, (ASReal)a, (ASReal)b) != kNoErr)
            _bar = nullptr;
    }
    // The notify procs get only the host ref, so __fromHost maps it back through the user data,
    // which is this object passed to Create.
    if (_bar) {
        __constructMac(frame);
        s->SetVisibilityChangedNotifyProc(_bar, &ControlBar::__visibilityNotifier);
        s->SetSizeChangedNotifyProc(_bar, &ControlBar::__resizeNotifier);
    }
    if (_content)
        _content->setWindowType(3);
    __controlBars.push_back(this);
}

void ControlBar::__constructMac(Rect const& frame)
{
    AIControlBarSuite* s = __nuvplugin_sAIControlBar;
    NSView* hostView = nullptr;
    ASReal hostWidth = 0;
    // Without a host view, _content stays null: the bar exists but addWidget, update and
    // widgetList do nothing.
    if (s->GetPlatformWindow(_bar, &hostView) != kNoErr || !hostView)
        return;
    s->GetWidth(_bar, &hostWidth);
    // The view spans the host's reported width at the requested height and sits at the host view's
    // origin.
    NSView* view = alloc<x3b1d7e42CocoaView>()->initWithFrame(NSMakeRect(0, 0, hostWidth, frame.size.height));
    hostView->addSubview(view);
    // The host view now retains the subview, so this reference is dropped and the Window does not
    // own the only reference.
    view->release();
    _content = new Window(static_cast<x3b1d7e42CocoaView*>(view));
    move(Point(frame.origin.x, frame.origin.y));
}

ControlBar::~ControlBar()
{
    __controlBars.remove(this);
    // Once the plug-in object has gone nothing may be acquired again: no one would release it.
    AIControlBarSuite* s = BasePlugin::instance() ? acquireSuite<AIControlBarSuite>() : __nuvplugin_sAIControlBar;
    // Out of the list already, so its own hiding reaches no callback.
    if (s && _bar)
        s->Show(_bar, 0);
    delete _showCallback;
    delete _hideCallback;
    delete _resizeCallback;
    _showCallback = _hideCallback = _resizeCallback = nullptr;
    if (_content) {
        // Copies the list first because removeWidget changes the list being walked.
        std::vector<Widget*> held(_content->widgetList()->begin(), _content->widgetList()->end());
        for (Widget* w : held)
            _content->removeWidget(w);
    }
    // The host bar goes only after the widgets are detached from the view inside it.
    if (s && _bar)
        s->Destroy(_bar);
    _bar = nullptr;
    delete _content;
    _content = nullptr;
}

void ControlBar::show()
{
    AIControlBarSuite* s = acquireSuite<AIControlBarSuite>();
    if (s && _bar)
        s->Show(_bar, 1);
}

void ControlBar::hide()
{
    AIControlBarSuite* s = acquireSuite<AIControlBarSuite>();
    if (s && _bar)
        s->Show(_bar, 0);
}

bool ControlBar::visible() const
{
    AIControlBarSuite* s = acquireSuite<AIControlBarSuite>();
    ASBoolean shown = 0;
    // True only if the suite exists, the bar exists, the query succeeds and the flag is nonzero;
    // any failure reads as hidden.
    return s && _bar && s->IsShown(_bar, &shown) == kNoErr && shown;
}

void ControlBar::setVisible(bool visible)
{
    if (visible)
        show();
    else
        hide();
}

void ControlBar::toggleVisibility()
{
    if (visible())
        hide();
    else
        show();
}

nuv::utils::List<Widget*>* ControlBar::widgetList() const { return _content ? _content->widgetList() : nullptr; }

void ControlBar::addWidget(Widget* widget)
{
    if (widget && _content && !_content->widgetList()->contains(widget))
        _content->addWidget(widget);
}

void ControlBar::removeWidget(Widget* widget)
{
    if (widget && _content && _content->widgetList()->contains(widget))
        _content->removeWidget(widget);
}

void ControlBar::update() const
{
    if (_content)
        _content->update();
}

double ControlBar::width() const
{
    AIControlBarSuite* s = acquireSuite<AIControlBarSuite>();
    if (!s || !_bar)
        return 0;
    NSView* view = nullptr;
    // Measured from the hosting window, less a 28-point margin: a window 300 wide gives 272.
    // Without a window it falls back to the host's own width.
    if (s->GetPlatformWindow(_bar, &view) == kNoErr && view && view->window())
        return view->window()->frame().size.width - kHostMargin;
    ASReal w = 0;
    s->GetWidth(_bar, &w);
    return w;
}

void ControlBar::setWidth(double width)
{
    AIControlBarSuite* s = acquireSuite<AIControlBarSuite>();
    if (s && _bar)
        s->SetWidth(_bar, (ASReal)width);
}

void ControlBar::move(Point const& point)
{
    AIControlBarSuite* s = acquireSuite<AIControlBarSuite>();
    if (s && _bar)
        s->Move(_bar, point.toAIPoint());
}

void ControlBar::setShowCallback(nuv::utils::Callback* callback) { replace(_showCallback, callback); }
void ControlBar::setHideCallback(nuv::utils::Callback* callback) { replace(_hideCallback, callback); }
void ControlBar::setResizeCallback(nuv::utils::Callback* callback) { replace(_resizeCallback, callback); }

void ControlBar::__moveViewToUpperLeft()
{
    NSView* view = _content ? _content->platformWindow() : nullptr;
    // Fills the superview so the content follows the host's new size.
    if (view && view->superview())
        view->setFrameSize(view->superview()->frame().size);
}

void ControlBar::__allAdjustBrightness()
{
    for (ControlBar* bar : __controlBars)
        if (bar && bar->_content)
            bar->_content->adjustBrightness();
}

ControlBar* ControlBar::__fromHost(AIControlBarRef bar)
{
    AIControlBarSuite* s = __nuvplugin_sAIControlBar;
    AIControlBarUserData data = nullptr;
    if (!s || !bar || s->GetUserData(bar, &data) != kNoErr || !data)
        return nullptr;
    ControlBar* b = static_cast<ControlBar*>(data);
    // A ref whose user data is no longer in the list belongs to a destroyed bar; the destructor
    // leaves the list before hiding, so its own hide notification is dropped here.
    return __controlBars.contains(b) ? b : nullptr;
}

void ControlBar::__visibilityNotifier(AIControlBarRef bar, ASBoolean shown)
{
    if (ControlBar* b = __fromHost(bar))
        b->__liveness().run(shown ? b->_showCallback : b->_hideCallback);
}

void ControlBar::__resizeNotifier(AIControlBarRef bar)
{
    ControlBar* b = __fromHost(bar);
    if (!b)
        return;
    // The view is resized before the callback runs, so the callback sees the new size.
    b->__moveViewToUpperLeft();
    b->__liveness().run(b->_resizeCallback);
}

}  // namespace plugin
}  // namespace nuv
