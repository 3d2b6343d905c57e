/*
 * Records observer registrations (observer, selector, name kept as a std::string, sender) in a
 * vector shared through the one default centre. Adding appends, removing erases by observer, and
 * nothing here delivers notifications.
 */
#include "platform/appkit/NSNotificationCenter.h"

#include <algorithm>

#include "platform/appkit/NSString.h"

NSNotificationCenter* NSNotificationCenter::defaultCenter()
{
    // Lives as long as the process, as in Cocoa.
    static NSNotificationCenter* center = static_cast<NSNotificationCenter*>(alloc<NSNotificationCenter>()->init());
    return center;
}

void NSNotificationCenter::addObserver_selector_name_object(NSObject* observer, SEL selector, NSString* name,
                                                             NSObject* object)
{
    if (!observer)
        return;
    // A nil name is stored as an empty string; adding the same observer twice leaves two entries.
    _observations.push_back({observer, selector, name ? std::string(name->UTF8String()) : std::string(), object});
}

void NSNotificationCenter::removeObserver(NSObject* observer)
{
    // Erase-remove drops every entry of the observer, whatever its name or sender.
    _observations.erase(std::remove_if(_observations.begin(), _observations.end(),
                                       [observer](Observation const& o) { return o.observer == observer; }),
                        _observations.end());
}

NSUInteger NSNotificationCenter::observationCount(NSObject* observer) const
{
    return (NSUInteger)std::count_if(_observations.begin(), _observations.end(),
                                     [observer](Observation const& o) { return o.observer == observer; });
}
