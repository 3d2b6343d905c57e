#pragma once
#include "platform/appkit/NSAttributedString.h"

class NSMutableAttributedString : public NSAttributedString {
public:
    static const char* className() { return "NSMutableAttributedString"; }

    // Ranges are clipped to the string.
    void addAttribute_value_range(NSString* name, NSObject* value, NSRange range);
    void addAttributes_range(NSDictionary* attributes, NSRange range);
    void removeAttribute_range(NSString* name, NSRange range);
    void setAttributes_range(NSDictionary* attributes, NSRange range);
    // New units take the attributes of the unit before the range (or after it at the start).
    void replaceCharactersInRange_withString(NSRange range, NSString* string);
    void appendAttributedString(NSAttributedString* other);
};
