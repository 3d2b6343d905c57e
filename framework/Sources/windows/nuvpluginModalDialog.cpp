/*
 * Runs an application-modal dialog around the caller's controls. __construct adds the button strip
 * to _size and makes OK and Cancel as ordinary widgets whose click handlers record the choice, run
 * the button's callback and may dismiss. show() builds a fresh NSWindow and content Window each
 * time, adds the controls, then blocks in runModalForWindow. dismiss() aborts that loop and
 * __takeDown hides the window and drops the Window, while the controls stay in _widgets. show()
 * releases the NSWindow itself once the loop returns. _size always includes the strip when there
 * are buttons; size() and setSize() convert.
 */
#include "framework/Sources/windows/nuvpluginModalDialog.h"

#include "framework/Sources/controls/nuvpluginButton.h"
#include "framework/Sources/controls/nuvpluginWidget.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/foundation/nuvpluginLocalizer.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/Sources/windows/nuvpluginWindow.h"
#include "framework/cocoa/x3b1d7e42CocoaView.h"
#include "platform/appkit/NSApplication.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSWindow.h"

namespace nuv {
namespace plugin {

// Filled in __construct and emptied by the destructor; __allAdjustBrightness walks it.
nuv::utils::List<ModalDialog*> ModalDialog::__modals;

namespace {

// Added to the height when either button is shown, and subtracted again by size().
const double kButtonStrip = 60;
const double kTitleBar = 22;

NSApplication* app() { return NSApplication::sharedApplication(); }

}  // namespace

// The default shows no button, so the two-argument constructor gives a dialog without a strip.
ModalDialog::ButtonOptions::ButtonOptions() : shown(false), dismiss(true), text(), callback(nullptr) {}

ModalDialog::ButtonOptions::ButtonOptions(bool shown_, nuv::utils::Callback* callback_, bool dismiss_,
                                          std::string const& text_)
    : shown(shown_), dismiss(dismiss_), text(text_), callback(callback_)
{
}

// The options own their callback; the dialog keeps clones, so this copy goes with the options.
ModalDialog::ButtonOptions::~ButtonOptions() { delete callback; }

ModalDialog::ModalDialog(std::string const& title, Size const& size) { __construct(title, size, ButtonOptions(), ButtonOptions()); }

ModalDialog::ModalDialog(std::string const& title, Size const& size, ButtonOptions const& ok, ButtonOptions const& cancel)
{
    __construct(title, size, ok, cancel);
}

// Both constructors share this, so every member is set here. Example: 300x200 with OK and Cancel
// gives a _size of 300x260, OK at x 200 and Cancel at x 110, both at y 224 (260 − 36). Without OK,
// Cancel sits at x 200.
void ModalDialog::__construct(std::string const& title, Size const& size, ButtonOptions const& ok,
                              ButtonOptions const& cancel)
{
    _window = nullptr;
    _cocoaWindow = nullptr;
    _title = title;
    _size = size;
    if (ok.shown || cancel.shown)
        _size.height += kButtonStrip;
    _widgets = new nuv::utils::List<Widget*>();
    _okCallback = nullptr;
    _cancelCallback = nullptr;
    _okButton = nullptr;
    _cancelButton = nullptr;
    _okDismiss = true;
    _cancelDismiss = true;
    // Stays 0 until a button answers.
    _chosenButton = 0;
    if (ok.shown) {
        _okDismiss = ok.dismiss;
        _okCallback = ok.callback ? ok.callback->clone() : nullptr;
        _okButton = __makeButton(ok, "OKBtnTextKey", _size.width - 100, &ModalDialog::__okHandler);
        _okButton->setStyle(Button::DefaultStyle);
        addWidget(_okButton);
    }
    if (cancel.shown) {
        _cancelDismiss = cancel.dismiss;
        _cancelCallback = cancel.callback ? cancel.callback->clone() : nullptr;
        _cancelButton = __makeButton(cancel, "CancelBtnTextKey", _size.width - (ok.shown ? 190 : 100),
                                     &ModalDialog::__cancelHandler);
        _cancelButton->setStyle(Button::CancelStyle);
        addWidget(_cancelButton);
    }
    __modals.push_back(this);
}

Button* ModalDialog::__makeButton(ButtonOptions const& options, const char* key, double x, void (ModalDialog::*handler)())
{
    std::string text = options.text;
    // Empty text takes the localised string for the key.
    if (text.empty())
        text = Localizer::instance(ai::Locale::ID(3))->getLocalString(key);
    // The button's click calls the handler on this dialog.
    return new Button(Point(x, _size.height - 36), 80, text, new nuv::utils::__Callback<ModalDialog>(this, handler));
}

ModalDialog::~ModalDialog()
{
    // The buttons are the dialog's and are deleted here; other controls stay the caller's and only
    // leave the list.
    __modals.remove(this);
    delete _okCallback;
    delete _cancelCallback;
    // Deleted while shown (by a callback inside its loop): the loop ends, nothing stays shown.
    dismiss();
    delete _okButton;
    delete _cancelButton;
    _widgets->clear();
    delete _widgets;
}

void ModalDialog::setOKCallback(nuv::utils::Callback* callback)
{
    // The same pointer set again is kept rather than deleted.
    if (callback != _okCallback)
        delete _okCallback;
    _okCallback = callback;
}

void ModalDialog::setCancelCallback(nuv::utils::Callback* callback)
{
    if (callback != _cancelCallback)
        delete _cancelCallback;
    _cancelCallback = callback;
}

void ModalDialog::show()
{
    // A show() from inside the running loop does nothing.
    if (_cocoaWindow)
        return;  // already in its modal loop
    // Reset so that an earlier showing's answer does not carry over.
    _chosenButton = 0;
    NSWindow* w = alloc<NSWindow>()->initWithContentRect_styleMask_backing_defer(
        NSMakeRect(0, 0, _size.width, _size.height), NSWindowStyleMaskTitled, NSBackingStoreBuffered, false);
    _cocoaWindow = w;
    w->setTitle(stdStringToNSString(_title));
    // The dialog releases the window itself after the loop, on both return paths.
    w->setReleasedWhenClosed(false);
    if (Illustrator* illustrator = Illustrator::instance())
        w->setBackgroundColor(illustrator->uiThemeColor(Illustrator::DialogThemeWindow, Illustrator::BackgroundThemeComponent).toNSColor());
    x3b1d7e42CocoaView* content = static_cast<x3b1d7e42CocoaView*>(alloc<x3b1d7e42CocoaView>()->initWithFrame(w->contentView()->frame()));
    w->contentView()->addSubview(content);
    content->release();
    _window = new Window(content);
    _window->setWindowType(2);
    for (Widget* widget : *_widgets)
        _window->addWidget(widget);
    w->center();
    w->makeKeyAndOrderFront(nullptr);
    // Focus is set before the loop, because runModalForWindow blocks.
    for (Widget* widget : *_widgets) {
        if (widget && widget->type() == Widget::TextFieldType && widget->enabled()) {
            widget->focus();
            break;
        }
    }
    // The controls' callbacks run inside the loop, and may delete the dialog.
    Liveness::Watch watch = __liveness().watch();
    // Returns when the loop is aborted or otherwise ended.
    app()->runModalForWindow(w);
    // The destructor has already dismissed, so only the window is released and no member is
    // touched.
    if (!watch.alive()) {
        w->release();
        return;
    }
    // A loop ended without dismiss() (no one to answer it) leaves nothing shown behind.
    if (_window)
        __takeDown();
    w->release();
    _cocoaWindow = nullptr;
}

void ModalDialog::dismiss()
{
    // Only this dialog's own loop: an unshown dialog must not end another modal session.
    if (_cocoaWindow && app()->modalWindow() == _cocoaWindow)
        app()->abortModal();
    // Runs even without a loop, for example on an unshown dialog; both of its steps check for
    // null.
    __takeDown();
}

void ModalDialog::__takeDown()
{
    // Only hidden: _cocoaWindow stays set until show() releases it, which is why visible() goes by
    // _window.
    if (_cocoaWindow)
        _cocoaWindow->orderOut(nullptr);
    if (_window) {
        for (Widget* w : *_widgets)
            _window->removeWidget(w);
        delete _window;
        _window = nullptr;
    }
}

bool ModalDialog::visible() const { return _window != nullptr; }

void ModalDialog::update() const
{
    if (_window)
        _window->update();
}

void ModalDialog::addWidget(Widget* widget)
{
    if (!widget)
        return;
    if (!_widgets->contains(widget))
        _widgets->push_back(widget);
    if (_window)
        _window->addWidget(widget);
}

void ModalDialog::removeWidget(Widget* widget)
{
    if (!widget)
        return;
    _widgets->remove(widget);
    if (_window)
        _window->removeWidget(widget);
}

std::string ModalDialog::title() const
{
    if (_cocoaWindow && _cocoaWindow->title())
        return nsStringToStdString(_cocoaWindow->title());
    return _title;
}

void ModalDialog::setTitle(std::string const& title)
{
    _title = title;
    if (_cocoaWindow)
        _cocoaWindow->setTitle(stdStringToNSString(title));
}

Size ModalDialog::size() const
{
    // Example with buttons: a frame of 300x282 gives 300x200 (282 − 22 − 60).
    double strip = __hasButtons() ? kButtonStrip : 0;
    if (_cocoaWindow) {
        NSRect f = _cocoaWindow->frame();
        return Size(f.size.width, f.size.height - kTitleBar - strip);
    }
    return Size(_size.width, _size.height - strip);
}

void ModalDialog::setSize(Size const& size)
{
    Size old = _size;
    _size = size;
    // Example: with _size 300x260 (with strip), setSize(400, 250) gives 400x310, so dw is 100 and
    // dh is 50. The frame grows around its centre, and both buttons shift by (100, 50), keeping
    // their distance from the far edges.
    if (__hasButtons())
        _size.height += kButtonStrip;
    if (!_cocoaWindow)
        return;
    double dw = _size.width - old.width;
    double dh = _size.height - old.height;
    _cocoaWindow->setFrame_display(NSInsetRect(_cocoaWindow->frame(), -dw * 0.5, -dh * 0.5), true);
    if (_window && _window->platformWindow()) {
        NSView* content = reinterpret_cast<NSView*>(_window->platformWindow());
        NSRect f = content->frame();
        content->setFrameSize(NSMakeSize(f.size.width + dw, f.size.height + dh));
    }
    if (_okButton)
        _okButton->offset(dw, dh);
    if (_cancelButton)
        _cancelButton->offset(dw, dh);
}

// 1 and 2 are the values chosenButton() reports.
void ModalDialog::__okHandler() { __answer(1, _okCallback, _okDismiss); }

void ModalDialog::__cancelHandler() { __answer(2, _cancelCallback, _cancelDismiss); }

void ModalDialog::__answer(int button, nuv::utils::Callback* callback, bool dismissing)
{
    // Set before the callback, so the callback can read chosenButton().
    _chosenButton = button;
    // The button's click runs inside a host context already.
    if (__liveness().run(callback, nullptr, false) && dismissing)
        dismiss();
}

void ModalDialog::__allAdjustBrightness()
{
    // Only shown dialogs have a Window to adjust.
    for (ModalDialog* d : __modals)
        if (d && d->_window)
            d->_window->adjustBrightness();
}

}  // namespace plugin
}  // namespace nuv
