/*
 * Puts a plug-in floating window on screen and takes it down again. The constructor adds the
 * dialog to __floaters and makes a delegate that points back to it. show() builds a fresh
 * floating-level NSWindow each time, wraps a new content view in a Window, adds the stored
 * controls, centres it, makes it key and focuses the first enabled text field. hide() and
 * __windowWillCloseMac drop the Window and the NSWindow pointer but keep _widgets, _title and
 * _size for the next showing. The destructor clears the delegate's back pointer before releasing
 * it.
 */
#include "framework/Sources/windows/nuvpluginFloatingDialog.h"

#include <vector>

#include "framework/Sources/controls/nuvpluginWidget.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/foundation/nuvpluginScheduleCallback.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/Sources/windows/nuvpluginWindow.h"
#include "framework/cocoa/x3b1d7e42CocoaFloatingDialogDelegate.h"
#include "framework/cocoa/x3b1d7e42CocoaView.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSWindow.h"
#include "platform/system/CGWindowLevel.h"

namespace nuv {
namespace plugin {

// Filled by the constructor and emptied by the destructor; __allAdjustBrightness walks it.
nuv::utils::List<FloatingDialog*> FloatingDialog::__floaters;

namespace {

// Subtracted in size(): a shown frame of 300x222 gives a content size of 300x200.
const double kTitleBar = 22;
// Seconds between the window's closing and the close callback, which is scheduled rather than
// called.
const double kCloseDelay = 0.01;

// The same pointer set again must not be deleted under itself; passing null deletes the held
// callback and clears it.
void replace(nuv::utils::Callback*& held, nuv::utils::Callback* callback)
{
    if (callback != held)
        delete held;
    held = callback;
}

// Null when there is no Illustrator instance.
NSColor* themeBackground()
{
    Illustrator* app = Illustrator::instance();
    return app ? app->uiThemeColor(Illustrator::DialogThemeWindow, Illustrator::BackgroundThemeComponent).toNSColor()
               : nullptr;
}

}  // namespace

FloatingDialog::FloatingDialog(std::string const& title, Size const& size)
    : _content(nullptr), _window(nullptr), _title(title), _size(size), _widgets(new nuv::utils::List<Widget*>),
      _closeCallback(nullptr), _focusCallback(nullptr), _blurCallback(nullptr), _delegate(nullptr)
{
    // The delegate gets this pointer so that the window's events reach the dialog; the destructor
    // clears it.
    _delegate = alloc<x3b1d7e42CocoaFloatingDialogDelegate>()->initWithFD(this);
    __floaters.push_back(this);
}

FloatingDialog::~FloatingDialog()
{
    __floaters.remove(this);
    // The window is cut off from the delegate before it leaves the screen and closes. Unlike
    // hide(), no close callback is scheduled here.
    if (_window) {
        NSWindow* w = _window;
        w->setDelegate(nullptr);
        w->orderOut(nullptr);
        if (_content) {
            for (Widget* widget : *_widgets)
                _content->removeWidget(widget);
            delete _content;
            _content = nullptr;
        }
        // Cleared before close(), because the window is released when it closes and must not be
        // named afterwards.
        _window = nullptr;
        w->close();
    }
    _widgets->clear();
    delete _widgets;
    delete _closeCallback;
    delete _focusCallback;
    delete _blurCallback;
    // The delegate is released, not deleted, so it may outlive the dialog; its back pointer goes
    // first.
    _delegate->floater = nullptr;
    _delegate->release();
}

void FloatingDialog::show()
{
    if (_window) {
        _window->makeKeyAndOrderFront(nullptr);
        return;
    }
    // Titled and closable but not resizable. The content rect comes from the stored size.
    NSWindow* w = alloc<NSWindow>()->initWithContentRect_styleMask_backing_defer(
        NSMakeRect(0, 0, _size.width, _size.height), NSWindowStyleMaskTitled | NSWindowStyleMaskClosable,
        NSBackingStoreBuffered, false);
    w->setLevel(CGWindowLevelForKey(kCGFloatingWindowLevelKey));
    // Released on close, so close() alone frees it; it also hides while the application is
    // inactive.
    w->setReleasedWhenClosed(true);
    w->setHidesOnDeactivate(true);
    w->setDelegate(_delegate);
    w->setTitle(stdStringToNSString(_title));
    w->setBackgroundColor(themeBackground());
    _window = w;
    x3b1d7e42CocoaView* view =
        static_cast<x3b1d7e42CocoaView*>(alloc<x3b1d7e42CocoaView>()->initWithFrame(w->contentView()->frame()));
    w->contentView()->addSubview(view);
    view->release();
    _content = new Window(view);
    _content->setWindowType(4);
    // Null entries in the list are skipped.
    for (Widget* widget : *_widgets)
        if (widget)
            _content->addWidget(widget);
    w->center();
    // Becoming key runs the focus callback, which may delete the dialog.
    Liveness::Watch watch = __liveness().watch();
    w->makeKeyAndOrderFront(nullptr);
    if (!watch.alive())
        return;
    // Only the first enabled text field gets focus, and only when the dialog survived becoming
    // key.
    for (Widget* widget : *_widgets) {
        if (widget && widget->type() == Widget::TextFieldType && widget->enabled()) {
            widget->focus();
            break;
        }
    }
}

void FloatingDialog::hide()
{
    if (!_window)
        return;
    // Kept locally because __windowWillCloseMac nulls _window.
    NSWindow* w = _window;
    // Leaving the screen runs the blur callback, which may delete the dialog (and close w).
    Liveness::Watch watch = __liveness().watch();
    w->orderOut(nullptr);
    if (!watch.alive())
        return;
    __windowWillCloseMac();
    // Closed rather than forgotten, so that AppKit releases it; it tells this dialog nothing more.
    w->setDelegate(nullptr);
    w->close();
}

void FloatingDialog::__windowWillCloseMac()
{
    // A second call finds _window null and does nothing, so each showing schedules the close
    // callback at most once.
    if (!_window)
        return;
    if (_content) {
        for (Widget* widget : *_widgets)
            _content->removeWidget(widget);
        delete _content;
    }
    _content = nullptr;
    _window = nullptr;
    if (_closeCallback)
        scheduleCallback(_closeCallback->clone(), kCloseDelay);
}

void FloatingDialog::addWidget(Widget* widget)
{
    if (!widget)
        return;
    // A control already listed is not added to the list twice.
    if (!_widgets->contains(widget))
        _widgets->push_back(widget);
    if (_content)
        _content->addWidget(widget);
}

void FloatingDialog::removeWidget(Widget* widget)
{
    if (!widget)
        return;
    _widgets->remove(widget);
    if (_content)
        _content->removeWidget(widget);
}

void FloatingDialog::update() const
{
    if (_content)
        _content->update();
}

std::string FloatingDialog::title() const
{
    // While shown, the window's own title is preferred; otherwise the stored one.
    if (_window && _window->title())
        return nsStringToStdString(_window->title());
    return _title;
}

void FloatingDialog::setTitle(std::string const& title)
{
    _title = title;
    if (_window)
        _window->setTitle(stdStringToNSString(title));
}

Size FloatingDialog::size() const
{
    if (_window) {
        NSRect f = _window->frame();
        return Size(f.size.width, f.size.height - kTitleBar);
    }
    return _size;
}

void FloatingDialog::setSize(Size const& size)
{
    Size old = _size;
    _size = size;
    if (!_window)
        return;
    // Negative insets of half the change grow both sides equally. For example, 300x200 to 400x250
    // gives dw 100 and dh 50, so the frame is inset by -50 and -25 and its centre stays put. The
    // content view then grows by the full change.
    double dw = size.width - old.width;
    double dh = size.height - old.height;
    _window->setFrame_display(NSInsetRect(_window->frame(), -dw * 0.5, -dh * 0.5), true);
    if (NSView* view = _content ? reinterpret_cast<NSView*>(_content->platformWindow()) : nullptr) {
        NSRect f = view->frame();
        view->setFrameSize(NSMakeSize(f.size.width + dw, f.size.height + dh));
    }
}

void FloatingDialog::setCloseCallback(nuv::utils::Callback* callback) { replace(_closeCallback, callback); }
void FloatingDialog::setFocusCallback(nuv::utils::Callback* callback) { replace(_focusCallback, callback); }
void FloatingDialog::setBlurCallback(nuv::utils::Callback* callback) { replace(_blurCallback, callback); }

void FloatingDialog::__allAdjustBrightness()
{
    // One colour is fetched for all dialogs. Dialogs not shown are skipped; show() fetches the
    // colour anew.
    NSColor* color = themeBackground();
    for (FloatingDialog* d : __floaters) {
        if (!d || !d->_window)
            continue;
        d->_window->setBackgroundColor(color);
        if (d->_content)
            d->_content->adjustBrightness();
    }
}

}  // namespace plugin
}  // namespace nuv
