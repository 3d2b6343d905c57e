/*
 * Wraps a Cocoa text field as a single-line widget of fixed height 20. Construction builds the
 * view, points the view and its cell back at this widget, and gets a field delegate through
 * TextWidget's factory. The setup hooks then install that delegate on the view. The key monitor
 * records the last key into this widget, and valueChanging and valueChanged clear that record once
 * their callbacks return. Text and selection live in the view and the window's field editor, and
 * the destructor clears every back pointer the view, cell, delegate, monitor and linked label
 * hold.
 */
#include "framework/Sources/controls/nuvpluginTextField.h"

#include <algorithm>

#include "framework/Sources/controls/nuvpluginFonts.h"
#include "framework/Sources/controls/nuvpluginLabel.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/cocoa/x3b1d7e42CocoaFieldDelegate.h"
#include "framework/cocoa/x3b1d7e42CocoaTextField.h"
#include "framework/cocoa/x3b1d7e42CocoaTextFieldCell.h"
#include "platform/appkit/NSArray.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSTextView.h"
#include "platform/appkit/NSValue.h"
#include "platform/appkit/NSWindow.h"

namespace nuv {
namespace plugin {

// Compared with this in the destructor, so the shared monitor is removed only when it reports to
// the field being destroyed.
TextField* __tfForKeyEvent = nullptr;

namespace {

// Unchecked cast, relying on _constructMac storing an x3b1d7e42CocoaTextField in _view.
x3b1d7e42CocoaTextField* cocoa(NSView* view) { return static_cast<x3b1d7e42CocoaTextField*>(view); }

// Registered below as TextWidget's delegate factory; it hands the widget to the delegate so the
// delegate's calls can reach it.
NSObject* makeFieldDelegate(TextWidget* widget) { return alloc<x3b1d7e42CocoaFieldDelegate>()->initWithWidget(widget); }

}  // namespace

TextField::TextField(Point const& origin, double width, std::string const& text)
    : Widget(TextFieldType, Rect(origin.x, origin.y, width, 20), text),
      TextWidget(Rect(origin.x, origin.y, width, 20), text, true), ValueChangedWidget(), ValueChangingWidget(),
      _linkedLabel(nullptr), _lastModifierKeys(0)
{
    // A new field carries no frame adjustment; the copy constructor takes the original's instead.
    _frameAdjustment = Rect(0, 0, 0, 0);
    // The view must exist before __constructCommon, because its setText writes into the view.
    _constructMac(Rect(origin.x, origin.y, width, 20));
    __constructCommon(text);
}

TextField::TextField(TextField const& other)
    : Widget(TextFieldType, other._uiFrame(), other.text()), TextWidget(other._uiFrame(), other.text(), true),
      ValueChangedWidget(), ValueChangingWidget(), _linkedLabel(nullptr), _lastModifierKeys(0)
{
    _frameAdjustment = other._frameAdjustment;
    _constructMac(other._uiFrame());
    __constructCommon(other.text());
    // Callbacks are cloned rather than shared, since each widget deletes its own when it replaces
    // it or is destroyed.
    if (other.valueChangingCallback())
        setValueChangingCallback(other.valueChangingCallback()->clone());
    if (other.valueChangedCallback())
        setValueChangedCallback(other.valueChangedCallback()->clone());
}

TextField::~TextField()
{
    if (_linkedLabel)
        _linkedLabel->setLinkedTextField(nullptr);
    // No keystroke may be recorded into a field that is gone.
    if (__tfForKeyEvent == this)
        x3b1d7e42CocoaTextField::__removeKeypressMonitor();
    // A dynamic_cast rather than cocoa(), so a _view of another class is skipped.
    if (auto* view = dynamic_cast<x3b1d7e42CocoaTextField*>(_view)) {
        view->setDelegate(nullptr);
        view->set__field(nullptr);
        if (auto* cell = dynamic_cast<x3b1d7e42CocoaTextFieldCell*>(view->cell()))
            cell->setTextFieldWidget(nullptr);
    }
    // The delegate is released only later, by TextWidget's destructor, so it is detached from this
    // widget first.
    if (auto* d = dynamic_cast<x3b1d7e42CocoaFieldDelegate*>(_fieldDelegate))
        d->__forgetWidget();
}

TextField* TextField::clone() const { return new TextField(*this); }

void TextField::_constructMac(Rect const& frame)
{
    auto* view = static_cast<x3b1d7e42CocoaTextField*>(alloc<x3b1d7e42CocoaTextField>()->initWithFrame(frame.toNSRect()));
    _view = view;
    // Back pointers on both the view and its cell let Cocoa events reach this widget; the
    // destructor clears both.
    view->setTextFieldWidget(this);
    if (auto* cell = dynamic_cast<x3b1d7e42CocoaTextFieldCell*>(view->cell()))
        cell->setTextFieldWidget(this);
    view->setTextColor(NSColor::blackColor());
    view->setFont(panelPlainFontMac());
    view->setFocusRingType(NSFocusRingTypeNone);
    // Only the first text field built registers the factory; later ones find it already set.
    if (!TextWidget::__makeFieldDelegate)
        TextWidget::__makeFieldDelegate = makeFieldDelegate;
    // This creates _fieldDelegate, which the two setup calls below install on the view, so the
    // order must hold.
    TextWidget::_constructMac();
    _setupValueChangedCallback();
    _setupValueChangingCallback();
    _adjustBrightness();
}

void TextField::_setupValueChangedCallback()
{
    ValueChangedWidget::_setupValueChangedCallback();
    // A delegate that is not an NSControlTextEditingDelegate casts to null, leaving the view with
    // no delegate.
    if (_view)
        cocoa(_view)->setDelegate(dynamic_cast<NSControlTextEditingDelegate*>(_fieldDelegate));
}

void TextField::_setupValueChangingCallback()
{
    ValueChangingWidget::_setupValueChangingCallback();
    if (_view)
        cocoa(_view)->setDelegate(dynamic_cast<NSControlTextEditingDelegate*>(_fieldDelegate));
}

void TextField::__constructCommon(std::string const& text)
{
    _linkedLabel = nullptr;
    _lastCharTyped.clear();
    _lastModifierKeys = 0;
    setText(text);
}

void TextField::valueChanging()
{
    // The callback may destroy this widget; the watch tells whether the fields below may still be
    // touched.
    Liveness::Watch watch = __liveness().watch();
    ValueChangingWidget::valueChanging();
    if (!watch.alive())
        return;
    // The key record is cleared after the callback, so it is only valid while the callback runs.
    _lastCharTyped.clear();
    _lastModifierKeys = 0;
}

void TextField::valueChanged()
{
    Liveness::Watch watch = __liveness().watch();
    ValueChangedWidget::valueChanged();
    if (!watch.alive())
        return;
    _lastCharTyped.clear();
    _lastModifierKeys = 0;
}

std::string TextField::text() const
{
    // Read from the view rather than from Widget's stored text, so the user's edits are included.
    if (!_view)
        return "";
    NSString* s = cocoa(_view)->stringValue();
    return nsStringToStdString(s);
}

void TextField::setText(std::string const& text)
{
    Widget::setText(text);
    if (_view)
        cocoa(_view)->setStringValue(stdStringToNSString(text));
}

std::string TextField::lastCharTyped() const { return _lastCharTyped; }

int TextField::lastModifierKeys() const { return _lastModifierKeys; }

void TextField::setEnabled(bool enabled) { Widget::setEnabled(enabled); }

bool TextField::hasFocus() const { return _view && cocoa(_view)->hasFocus(); }

void TextField::focus() const
{
    x3b1d7e42CocoaTextField* view = _view ? cocoa(_view) : nullptr;
    // Only a field in a window focuses through Cocoa. The delegate is detached meanwhile, so
    // messages the focus change sends don't reach it, and then it is put back.
    if (view && view->window()) {
        NSControlTextEditingDelegate* delegate = view->delegate();
        view->setDelegate(nullptr);
        Widget::focus();
        view->setDelegate(delegate);
        return;
    }
    Widget::focus();
}

void TextField::blur()
{
    // Outside a window the key monitor is left alone.
    if (_view && _view->window())
        x3b1d7e42CocoaTextField::__removeKeypressMonitor();
    Widget::blur();
}

Label* TextField::linkedLabel() const { return _linkedLabel; }

void TextField::setLinkedLabel(Label* label)
{
    // The label makes the link through its setLinkedTextField; on this path the method writes no
    // pointer itself.
    if (label) {
        label->setLinkedTextField(this);
        return;
    }
    if (_linkedLabel)
        _linkedLabel->setLinkedTextField(nullptr);
    _linkedLabel = nullptr;
}

bool TextField::selectionRange(unsigned int& start, unsigned int& length) const
{
    // Only a focused field in a window has a field editor holding its selection.
    if (!hasFocus() || !_view->window())
        return false;
    // Passing false asks for the existing field editor without creating one.
    NSTextView* editor = _view->window()->fieldEditor_forObject(false, _view);
    if (!editor)
        return false;
    NSArray* ranges = editor->selectedRanges();
    // An empty list of ranges counts as no selection; whenever false is returned, start and length
    // stay unchanged.
    if (!ranges || ranges->count() == 0)
        return false;
    NSRange r = editor->selectedRange();
    start = static_cast<unsigned int>(r.location);
    length = static_cast<unsigned int>(r.length);
    return true;
}

void TextField::setSelectionRange(unsigned int start, unsigned int length)
{
    // Focusing first attaches the window's field editor to this view.
    focus();
    if (!_view || !_view->window())
        return;
    NSTextView* editor = _view->window()->fieldEditor_forObject(false, _view);
    if (!editor)
        return;
    // Clamped to the text, so that (0, 128) selects a shorter name whole.
    NSString* s = editor->string();
    // Example: with 5 characters, (2, 128) gives from 2 and length 3, while (9, 4) gives from 5
    // and length 0, a caret at the end. Since from never exceeds n, n - from cannot wrap.
    NSUInteger n = s ? s->length() : 0;
    NSUInteger from = std::min<NSUInteger>(start, n);
    NSUInteger len = std::min<NSUInteger>(length, n - from);
    editor->setSelectedRange(NSMakeRange(from, len));
}

void TextField::_adjustBrightness()
{
    Illustrator* app = Illustrator::instance();
    // The background follows the application's panel theme; without an application instance or a
    // view, nothing changes.
    if (!_view || !app)
        return;
    cocoa(_view)->setBackgroundColor(app->uiThemeColor(Illustrator::PanelThemeWindow, Illustrator::ThemeComponentType(60)).toNSColor());
}

}  // namespace plugin
}  // namespace nuv
