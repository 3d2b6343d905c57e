#pragma once
// Paragraph attributes of attributed strings: the alignment.
#include "platform/appkit/NSObject.h"

typedef NSInteger NSTextAlignment;
enum : NSTextAlignment {
    NSTextAlignmentLeft = 0,
    NSTextAlignmentRight = 1,
    NSTextAlignmentCenter = 2,
    NSTextAlignmentJustified = 3,
    NSTextAlignmentNatural = 4,
};

class NSParagraphStyle : public NSObject {
public:
    static const char* className() { return "NSParagraphStyle"; }
    // Natural alignment.
    static NSParagraphStyle* defaultParagraphStyle();

    NSObject* init() override;
    NSTextAlignment alignment() const { return _alignment; }
    // A mutable copy owned by the caller.
    class NSMutableParagraphStyle* mutableCopy() const;

protected:
    NSTextAlignment _alignment;
};
