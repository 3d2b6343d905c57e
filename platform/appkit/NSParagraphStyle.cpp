/*
 * Builds paragraph styles. The default style and each newly initialized one start with natural
 * alignment, and a mutable copy carries the alignment over into a new NSMutableParagraphStyle.
 */
#include "platform/appkit/NSParagraphStyle.h"

#include "platform/appkit/NSMutableParagraphStyle.h"

NSParagraphStyle* NSParagraphStyle::defaultParagraphStyle()
{
    return static_cast<NSParagraphStyle*>(alloc<NSParagraphStyle>()->init()->autorelease());
}

NSObject* NSParagraphStyle::init()
{
    if (!NSObject::init())
        return nullptr;
    _alignment = NSTextAlignmentNatural;
    return this;
}

NSMutableParagraphStyle* NSParagraphStyle::mutableCopy() const
{
    NSMutableParagraphStyle* m = static_cast<NSMutableParagraphStyle*>(alloc<NSMutableParagraphStyle>()->init());
    // The alignment is the only attribute the style keeps, so it is all there is to copy.
    m->setAlignment(_alignment);
    return m;
}
