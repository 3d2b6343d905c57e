/*
 * Initializes a tracking area. The rectangle, options and owner are stored as given, the user info
 * is retained until destruction, and the inside state starts true only with
 * NSTrackingAssumeInside.
 */
#include "platform/appkit/NSTrackingArea.h"

#include "platform/appkit/NSDictionary.h"

NSTrackingArea* NSTrackingArea::initWithRect_options_owner_userInfo(NSRect rect, NSTrackingAreaOptions options,
                                                                     NSObject* owner, NSDictionary* userInfo)
{
    if (!NSObject::init())
        return nullptr;
    _rect = rect;
    _options = options;
    _owner = owner;
    _userInfo = userInfo ? static_cast<NSDictionary*>(userInfo->retain()) : nullptr;
    _inside = (options & NSTrackingAssumeInside) != 0;
    return this;
}

NSTrackingArea::~NSTrackingArea()
{
    if (_userInfo)
        _userInfo->release();
}
