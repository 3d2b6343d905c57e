/*
 * Holds a tooltip's view and text with manual retain counts. Each setter retains the new value
 * before releasing the old one, and the destructor releases both. isEqual compares the view by
 * identity and the text by its string contents.
 */
#include "framework/cocoa/x3b1d7e42CocoaHelpManagerData.h"

#include "platform/appkit/NSString.h"
#include "platform/appkit/NSView.h"

x3b1d7e42CocoaHelpManagerData* x3b1d7e42CocoaHelpManagerData::init()
{
    if (!NSObject::init())
        return nullptr;
    __widget = nullptr;
    __str = nullptr;
    return this;
}

x3b1d7e42CocoaHelpManagerData::~x3b1d7e42CocoaHelpManagerData()
{
    if (__widget)
        __widget->release();
    if (__str)
        __str->release();
}

NSView* x3b1d7e42CocoaHelpManagerData::widget() const { return __widget; }

void x3b1d7e42CocoaHelpManagerData::setWidget(NSView* widget)
{
    // Retaining first keeps the value alive when a field is set to the object it already holds.
    if (widget)
        widget->retain();
    if (__widget)
        __widget->release();
    __widget = widget;
}

NSString* x3b1d7e42CocoaHelpManagerData::str() const { return __str; }

void x3b1d7e42CocoaHelpManagerData::setStr(NSString* str)
{
    if (str)
        str->retain();
    if (__str)
        __str->release();
    __str = str;
}

bool x3b1d7e42CocoaHelpManagerData::isEqual(NSObject* other) const
{
    if (!other || !other->isKindOfClass(classOf<x3b1d7e42CocoaHelpManagerData>()))
        return false;
    auto* o = static_cast<x3b1d7e42CocoaHelpManagerData*>(other);
    if (o->__widget != __widget)
        return false;
    // When either text is null they match only if both are null, so isEqualToString is never
    // called on null.
    if (!__str || !o->__str)
        return __str == o->__str;
    return __str->isEqualToString(o->__str);
}
