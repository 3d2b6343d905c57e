#pragma once
#include "platform/appkit/NSControlTextEditingDelegate.h"

class NSComboBoxDelegate : public NSControlTextEditingDelegate {
public:
    // The object is the combo box.
    virtual void comboBoxSelectionDidChange(NSNotification* notification) { (void)notification; }
};
