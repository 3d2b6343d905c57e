/*
 * Radio button view. It uses the radio button cell class and hands its radio button widget to the
 * image button as both the rollover widget and the image source, so it gets the image button's
 * rollover and tooltip.
 */
#include "framework/cocoa/x3b1d7e42CocoaRadioButton.h"

#include "framework/Sources/controls/nuvpluginRadioButton.h"
#include "framework/cocoa/x3b1d7e42CocoaRadioButtonCell.h"

namespace {
const bool kKnown = nuv::plugin::__recognizeWidgetViewClass(classOf<x3b1d7e42CocoaRadioButton>());
}  // namespace

Class x3b1d7e42CocoaRadioButton::cellClass() { return classOf<x3b1d7e42CocoaRadioButtonCell>(); }

NSView* x3b1d7e42CocoaRadioButton::initWithFrame(NSRect frame)
{
    if (!x3b1d7e42CocoaImageButton::initWithFrame(frame))
        return nullptr;
    __rb = nullptr;
    return this;
}

void x3b1d7e42CocoaRadioButton::setRadioButtonWidget(nuv::plugin::RadioButton* rb)
{
    __rb = rb;
    setRolloverWidget(rb, rb);
}
