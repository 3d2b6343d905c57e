/*
 * Forwards AppKit editing callbacks of a text field or combo box to the widget it was built with.
 * A text edit calls valueChanging and the end of an edit calls valueChanged, each only when the
 * widget has that interface. Tab and back-tab are taken only for a widget in a tab order. A combo
 * box pick writes the chosen string into the box before the change is reported.
 */
#include "framework/cocoa/x3b1d7e42CocoaFieldDelegate.h"

#include "framework/Sources/controls/nuvpluginTextWidget.h"
#include "framework/Sources/controls/nuvpluginValueChangedWidget.h"
#include "framework/Sources/controls/nuvpluginValueChangingWidget.h"
#include "platform/appkit/NSComboBox.h"
#include "platform/appkit/NSNotification.h"
#include "platform/appkit/NSString.h"

x3b1d7e42CocoaFieldDelegate* x3b1d7e42CocoaFieldDelegate::initWithWidget(nuv::plugin::TextWidget* widget)
{
    if (!NSObject::init())
        return nullptr;
    __widget = widget;
    return this;
}

void x3b1d7e42CocoaFieldDelegate::controlTextDidChange(NSNotification*)
{
    if (auto* w = dynamic_cast<nuv::plugin::ValueChangingWidget*>(__widget))
        w->valueChanging();
}

void x3b1d7e42CocoaFieldDelegate::controlTextDidEndEditing(NSNotification*)
{
    if (auto* w = dynamic_cast<nuv::plugin::ValueChangedWidget*>(__widget))
        w->valueChanged();
}

bool x3b1d7e42CocoaFieldDelegate::control_textView_doCommandBySelector(NSControl*, NSTextView*, SEL command)
{
    // Returning false leaves every other command to the text view's default handling. A Tab in a
    // widget with no tab order is left there too.
    if (command != SEL("insertTab:") && command != SEL("insertBacktab:"))
        return false;
    return __widget && __widget->tabOrder() != nullptr;
}

void x3b1d7e42CocoaFieldDelegate::comboBoxSelectionDidChange(NSNotification* notification)
{
    auto* w = dynamic_cast<nuv::plugin::ValueChangedWidget*>(__widget);
    NSComboBox* box = notification ? dynamic_cast<NSComboBox*>(notification->object()) : nullptr;
    if (!w || !box)
        return;
    NSString* value = dynamic_cast<NSString*>(box->objectValueOfSelectedItem());
    // A selected item that isn't a string, or no selection, ends here with no change event.
    if (!value)
        return;
    // The picked item is written into the box before valueChanged runs, so the widget sees it as
    // the box's text.
    box->setStringValue(value);
    w->valueChanged();
}
