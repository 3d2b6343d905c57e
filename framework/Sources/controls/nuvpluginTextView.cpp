/*
 * Builds a multi-line text widget from a Cocoa scroll view whose document view is the inner text
 * view. The scroll view points back at this widget. Every text, font, alignment, colour, focus and
 * selection operation goes through __innerView(), and does nothing when that view is missing.
 * valueChanging and valueChanged run the base callbacks, then clear the record of the last
 * inserted text if the widget survived. Teardown stops the inner view's focus timer, both on
 * leaving a window and in the destructor, and clears the delegate and the back pointer.
 */
#include "framework/Sources/controls/nuvpluginTextView.h"

#include <algorithm>

#include "framework/Sources/controls/nuvpluginFonts.h"
#include "framework/Sources/controls/nuvpluginLabel.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/Sources/windows/nuvpluginWindow.h"
#include "framework/cocoa/__x3b1d7e42CocoaTextView.h"
#include "framework/cocoa/x3b1d7e42CocoaTextView.h"
#include "platform/appkit/NSArray.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSWindow.h"

namespace nuv {
namespace plugin {

namespace {
// Checked cast that gives null when _view is not the scroll view class; every caller tests the
// result.
x3b1d7e42CocoaTextView* scroll(NSView* view) { return dynamic_cast<x3b1d7e42CocoaTextView*>(view); }
}  // namespace

TextView::TextView(Rect const& frame, std::string const& text, bool editable)
    : Widget(TextViewType, frame, text), TextWidget(frame, text, false), ValueChangedWidget(), ValueChangingWidget(),
      _linkedLabel(nullptr), _editable(editable)
{
    // A fresh view starts with no frame adjustment; copies take the original's.
    _frameAdjustment = Rect(0, 0, 0, 0);
    // The initialiser list has already set _editable, which _constructMac reads.
    _constructMac(frame);
    __constructCommon(text);
}

TextView::TextView(TextView const& other)
    : Widget(TextViewType, other._uiFrame(), other.text()), TextWidget(other._uiFrame(), other.text(), false),
      ValueChangedWidget(), ValueChangingWidget(), _linkedLabel(nullptr), _editable(other._editable)
{
    _frameAdjustment = other._frameAdjustment;
    _constructMac(other._uiFrame());
    __constructCommon(other.text());
    // Each copy owns clones of the callbacks, since each widget deletes its own.
    if (other.valueChangingCallback())
        setValueChangingCallback(other.valueChangingCallback()->clone());
    if (other.valueChangedCallback())
        setValueChangedCallback(other.valueChangedCallback()->clone());
}

TextView::~TextView()
{
    // Unlinks on the label's side before the pointer is dropped.
    if (_linkedLabel)
        _linkedLabel->setLinkedTextView(nullptr);
    _linkedLabel = nullptr;
    // A running focus timer would keep the inner view, and its calls into this widget, alive.
    if (__x3b1d7e42CocoaTextView* inner = __innerView()) {
        inner->__stopFocusTimer();
        inner->setDelegate(nullptr);
    }
    // Clears the scroll view's back pointer so it can no longer reach this widget.
    if (x3b1d7e42CocoaTextView* view = scroll(_view))
        view->set__tv(nullptr);
}

TextView* TextView::clone() const { return new TextView(*this); }

__x3b1d7e42CocoaTextView* TextView::__innerView() const
{
    // Null when _view is not the scroll view or its document view is not the inner text class.
    x3b1d7e42CocoaTextView* view = scroll(_view);
    return view ? dynamic_cast<__x3b1d7e42CocoaTextView*>(view->documentView()) : nullptr;
}

void TextView::_constructMac(Rect const& frame)
{
    auto* view = static_cast<x3b1d7e42CocoaTextView*>(alloc<x3b1d7e42CocoaTextView>()->initWithFrame(frame.toNSRect()));
    _view = view;
    // Links the scroll view back to this widget; the destructor clears the link.
    view->setTextViewWidget(this);
    __x3b1d7e42CocoaTextView* inner = __innerView();
    // A read-only view is fixed here, and setEnabled keeps it read-only, since editing there also
    // needs _editable.
    if (inner && !_editable)
        inner->setEditable(false);
    if (inner)
        inner->setFont(panelPlainFontMac());
    // Creates no field delegate, because this class passes false for usesFieldDelegate.
    TextWidget::_constructMac();
    // Both hooks run only the base versions, which install nothing.
    _setupValueChangedCallback();
    _setupValueChangingCallback();
}

void TextView::__constructCommon(std::string const& text)
{
    _linkedLabel = nullptr;
    _lastCharTyped.clear();
    setText(text);
}

void TextView::_setupValueChangedCallback() { ValueChangedWidget::_setupValueChangedCallback(); }

void TextView::_setupValueChangingCallback() { ValueChangingWidget::_setupValueChangingCallback(); }

void TextView::valueChanging()
{
    Liveness::Watch watch = __liveness().watch();
    ValueChangingWidget::valueChanging();
    if (!watch.alive())
        return;
    // Cleared after the callback, so lastCharTyped() holds the change only while the callback
    // runs; skipped if the callback destroyed the widget.
    _lastCharTyped.clear();
}

void TextView::valueChanged()
{
    Liveness::Watch watch = __liveness().watch();
    ValueChangedWidget::valueChanged();
    if (!watch.alive())
        return;
    _lastCharTyped.clear();
}

bool TextView::editable() const { return _editable; }

std::string TextView::text() const
{
    __x3b1d7e42CocoaTextView* inner = __innerView();
    // The inner view's string is the text; with no inner view the result is empty.
    return inner ? nsStringToStdString(inner->string()) : "";
}

void TextView::setText(std::string const& text)
{
    // Writes only the inner view; text() reads the value back from there.
    if (__x3b1d7e42CocoaTextView* inner = __innerView())
        inner->setString(stdStringToNSString(text));
}

std::string TextView::lastCharTyped() const { return _lastCharTyped; }

bool TextView::enabled() const { return _enabled; }

void TextView::setEnabled(bool enabled)
{
    // Widget keeps the flag that enabled() returns, and the inner view is made to follow it.
    Widget::setEnabled(enabled);
    __x3b1d7e42CocoaTextView* inner = __innerView();
    if (!inner)
        return;
    // Selectable follows enabled, but editing needs both enabled and _editable. For example,
    // (enabled true, _editable false) gives selectable but not editable.
    inner->setSelectable(enabled);
    inner->setEditable(enabled && _editable);
    // Disabled text takes the system's disabled control colour.
    inner->setTextColor(enabled ? NSColor::controlTextColor() : NSColor::disabledControlTextColor());
}

bool TextView::hasFocus() const
{
    x3b1d7e42CocoaTextView* view = scroll(_view);
    return view && view->hasFocus();
}

void TextView::focus() const
{
    // Without a window there is nothing to focus.
    NSWindow* w = _view ? _view->window() : nullptr;
    if (!w)
        return;
    w->makeKeyAndOrderFront(nullptr);
    // The inner view, not the scroll view, becomes first responder, since it is the one that takes
    // typing.
    w->makeFirstResponder(__innerView());
}

Label* TextView::linkedLabel() const { return _linkedLabel; }

void TextView::setLinkedLabel(Label* label)
{
    // The label makes the link through its setLinkedTextView; on this path the method sets no
    // pointer itself.
    if (label) {
        label->setLinkedTextView(this);
        return;
    }
    if (_linkedLabel)
        _linkedLabel->setLinkedTextView(nullptr);
    _linkedLabel = nullptr;
}

void TextView::setAlignment(AlignmentType alignment)
{
    // The base stores the value, but the inner view gets the Cocoa alignment, mapped as in
    // TextWidget, with any other value taken as natural.
    TextWidget::setAlignment(alignment);
    NSTextAlignment cocoa = alignment == LeftAlignment     ? NSTextAlignmentLeft
                            : alignment == CenterAlignment ? NSTextAlignmentCenter
                            : alignment == RightAlignment  ? NSTextAlignmentRight
                                                           : NSTextAlignmentNatural;
    if (__x3b1d7e42CocoaTextView* inner = __innerView())
        inner->setAlignment(cocoa);
}

void TextView::_setFont()
{
    // Works from _window, and without one the font is left as it is.
    if (!_window)
        return;
    NSFont* font = nullptr;
    // Window types -1, 1 and 3 take the panel fonts and 2 and 4 the modal ones; any other type
    // leaves the font unchanged. Bold and italic together pick the bold-italic face.
    switch (_window->windowType()) {
    case -1:
    case 1:
    case 3:
        font = bold() && italic() ? panelBoldItalicFontMac()
               : bold()           ? panelBoldFontMac()
               : italic()         ? panelItalicFontMac()
                                  : panelPlainFontMac();
        break;
    case 2:
    case 4:
        font = bold() && italic() ? modalBoldItalicFontMac()
               : bold()           ? modalBoldFontMac()
               : italic()         ? modalItalicFontMac()
                                  : modalPlainFontMac();
        break;
    default: break;
    }
    // The chosen font goes to the inner view, not the scroll view.
    if (font)
        if (__x3b1d7e42CocoaTextView* inner = __innerView())
            inner->setFont(font);
}

void TextView::_adjustBrightness()
{
    Illustrator* app = Illustrator::instance();
    __x3b1d7e42CocoaTextView* inner = __innerView();
    if (!app || !inner)
        return;
    // The background and text colours both follow the panel theme's field components.
    inner->setBackgroundColor(app->uiThemeColor(Illustrator::PanelThemeWindow, Illustrator::FieldBackgroundThemeComponent).toNSColor());
    inner->setTextColor(app->uiThemeColor(Illustrator::PanelThemeWindow, Illustrator::FieldTextThemeComponent).toNSColor());
}

void TextView::_removeFromWindow(Window* window)
{
    // The timer is stopped before the base removal runs, matching the destructor's order.
    if (__x3b1d7e42CocoaTextView* inner = __innerView())
        inner->__stopFocusTimer();
    Widget::_removeFromWindow(window);
}

bool TextView::selectionRange(unsigned int& location, unsigned int& length) const
{
    __x3b1d7e42CocoaTextView* inner = __innerView();
    // Needs focus; the inner view keeps its own selection, so no field editor is used.
    if (!hasFocus() || !inner)
        return false;
    NSArray* ranges = inner->selectedRanges();
    // Returns false when there are no ranges, leaving location and length untouched.
    if (!ranges || ranges->count() == 0)
        return false;
    NSRange r = inner->selectedRange();
    location = static_cast<unsigned int>(r.location);
    length = static_cast<unsigned int>(r.length);
    return true;
}

void TextView::setSelectionRange(unsigned int location, unsigned int length)
{
    // focus() also makes the window key; outside a window nothing is selected.
    focus();
    __x3b1d7e42CocoaTextView* inner = __innerView();
    if (!_view || !_view->window() || !inner)
        return;
    // Clamped to the text, as AppKit refuses a range past its end.
    NSString* s = inner->string();
    // Example: with 10 characters, (4, 100) selects 6 characters from 4, while (15, 3) gives an
    // empty range at 10.
    NSUInteger n = s ? s->length() : 0;
    NSUInteger from = std::min<NSUInteger>(location, n);
    NSUInteger len = std::min<NSUInteger>(length, n - from);
    inner->setSelectedRange(NSMakeRange(from, len));
}

}  // namespace plugin
}  // namespace nuv
