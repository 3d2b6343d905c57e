/*
 * Paragraph style whose alignment can still be set after it is made.
 */
#pragma once
#include "platform/appkit/NSParagraphStyle.h"

class NSMutableParagraphStyle : public NSParagraphStyle {
public:
    static const char* className() { return "NSMutableParagraphStyle"; }
    void setAlignment(NSTextAlignment alignment) { _alignment = alignment; }
};
