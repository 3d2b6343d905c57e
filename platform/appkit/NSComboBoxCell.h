/*
 * The cell class NSComboBox makes, answering its own class name.
 */
#pragma once
#include "platform/appkit/NSTextFieldCell.h"

class NSComboBoxCell : public NSTextFieldCell {
public:
    static const char* className() { return "NSComboBoxCell"; }
};
