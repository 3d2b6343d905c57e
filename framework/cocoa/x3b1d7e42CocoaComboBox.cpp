/*
 * Adapts the framework's combo box to an AppKit combo box. When it takes focus, it themes the
 * field editor and installs one process-wide key-down monitor for tab navigation; when editing
 * ends, it removes the monitor. The monitor handle and the focused combo box are shared statics,
 * so only one box is tracked at a time. A second box gaining focus before the first ends editing
 * installs nothing, and the monitor keeps serving the first.
 */
#include "framework/cocoa/x3b1d7e42CocoaComboBox.h"

#include <string>

#include "framework/Sources/controls/nuvpluginComboBox.h"
#include "framework/Sources/controls/nuvpluginTabOrder.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/Sources/windows/nuvpluginWindow.h"
#include "framework/cocoa/x3b1d7e42CocoaComboBoxCell.h"
#include "platform/appkit/NSBezierPath.h"
#include "platform/appkit/NSEvent.h"
#include "platform/appkit/NSGraphicsContext.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSTextView.h"
#include "platform/appkit/NSWindow.h"

using nuv::plugin::Illustrator;

namespace {

const bool kKnown = nuv::plugin::__recognizeWidgetViewClass(classOf<x3b1d7e42CocoaComboBox>());

NSObject* comboBoxMonitorHandle = nullptr;

// Tab and back-tab move through the combo box's tab order and go no further.
NSEvent* comboBoxKeypressMonitor(NSEvent* event)
{
    // The box comes from the shared static rather than from the event, so keys go to whichever box
    // installed the monitor.
    nuv::plugin::ComboBox* box = nuv::plugin::__comboForKeyEvent;
    nuv::plugin::TabOrder* order = box ? box->tabOrder() : nullptr;
    if (!order || !event)
        return event;
    std::string text = nuv::plugin::nsStringToStdString(event->characters());
    // Returning nil swallows the key, so the field editor never receives it; other keys pass
    // through unchanged.
    if (text == "\x19") {
        order->focusPrevious(box);
        return nullptr;
    }
    if (text == "\t") {
        order->focusNext(box);
        return nullptr;
    }
    return event;
}

}  // namespace

Class x3b1d7e42CocoaComboBox::cellClass() { return classOf<x3b1d7e42CocoaComboBoxCell>(); }

NSView* x3b1d7e42CocoaComboBox::initWithFrame(NSRect frame)
{
    if (!NSComboBox::initWithFrame(frame))
        return nullptr;
    // There is no widget until setComboBoxWidget is called.
    __cb = nullptr;
    return this;
}

bool x3b1d7e42CocoaComboBox::hasFocus() const
{
    NSWindow* w = window();
    if (!w)
        return false;
    NSTextView* editor = dynamic_cast<NSTextView*>(w->firstResponder());
    // While editing, the window's first responder is the field editor, not the combo box. It
    // counts as focus only if it is this box's field editor and its delegate is this box.
    if (!editor || editor != w->fieldEditor_forObject(false, const_cast<x3b1d7e42CocoaComboBox*>(this)))
        return false;
    return editor->delegate() == static_cast<NSTextViewDelegate const*>(this);
}

bool x3b1d7e42CocoaComboBox::becomeFirstResponder()
{
    if (!NSComboBox::becomeFirstResponder())
        return false;
    NSWindow* w = window();
    Illustrator* app = Illustrator::instance();
    // Theming needs the widget, its framework window and the host application. Without them the
    // editor is left as it is, but the monitor below can still be installed.
    if (__cb && w && __cb->window() && app) {
        NSTextView* editor = dynamic_cast<NSTextView*>(w->firstResponder());
        if (editor && editor == w->fieldEditor_forObject(false, this)) {
            editor->setBackgroundColor(
                app->uiThemeColor(Illustrator::PanelThemeWindow, Illustrator::FieldBackgroundThemeComponent).toNSColor());
            int type = __cb->window()->windowType();
            // Vertical inset by window type: types 4 and 2 give -3, types 3, 1 and -1 give -1, and
            // any other type gives 0. The horizontal inset is always -2.
            double h = (type == 4 || type == 2) ? -3 : (type == 3 || type == 1 || type == -1) ? -1 : 0;
            editor->setTextContainerInset(NSMakeSize(-2, h));
        }
    }
    // Installs only when no monitor exists and no box holds the shared slot, so at most one
    // monitor exists at a time.
    if (!comboBoxMonitorHandle && !nuv::plugin::__comboForKeyEvent && __cb) {
        nuv::plugin::__comboForKeyEvent = __cb;
        // The handle is kept so __removeKeypressMonitor can remove it.
        comboBoxMonitorHandle = NSEvent::addLocalMonitorForEventsMatchingMask_handler(NSEventMaskKeyDown, comboBoxKeypressMonitor);
    }
    return true;
}

void x3b1d7e42CocoaComboBox::textDidEndEditing(NSNotification* notification)
{
    // Removed first, so both statics are already clear when the base handling runs.
    __removeKeypressMonitor();
    NSComboBox::textDidEndEditing(notification);
}

void x3b1d7e42CocoaComboBox::__removeKeypressMonitor()
{
    if (comboBoxMonitorHandle)
        NSEvent::removeMonitor(comboBoxMonitorHandle);
    // Cleared even when there was no handle, so the box slot is reset as well.
    comboBoxMonitorHandle = nullptr;
    nuv::plugin::__comboForKeyEvent = nullptr;
}

NSObject* x3b1d7e42CocoaComboBox::__keypressMonitor() { return comboBoxMonitorHandle; }

void x3b1d7e42CocoaComboBox::drawRect(NSRect)
{
    NSGraphicsContext::saveGraphicsState();
    // The view's own bounds: origin (0,0) with the frame's size. The clip keeps the cell's drawing
    // inside them.
    NSRect r = NSMakeRect(0, 0, frame().size.width, frame().size.height);
    NSBezierPath::bezierPathWithRect(r)->setClip();
    if (NSCell* c = cell())
        c->drawWithFrame_inView(r, this);
    NSGraphicsContext::restoreGraphicsState();
}
