/*
 * Maps objects to retained help texts and tracks at most one shown help with its location. The
 * shared instance is never freed; reset and the destructor release everything it holds.
 */
#include "platform/appkit/NSHelpManager.h"

#include "platform/appkit/NSAttributedString.h"

NSHelpManager* NSHelpManager::sharedHelpManager()
{
    static NSHelpManager* shared = static_cast<NSHelpManager*>(alloc<NSHelpManager>()->init());
    return shared;
}

NSHelpManager::~NSHelpManager() { reset(); }

void NSHelpManager::setContextHelp_forObject(NSAttributedString* help, NSObject* object)
{
    if (!object)
        return;
    // Nil help removes any entry for the object.
    if (!help) {
        removeContextHelpForObject(object);
        return;
    }
    // Retaining before the old text is released keeps it alive when the same help is set again.
    help->retain();
    auto it = _help.find(object);
    if (it != _help.end()) {
        it->second->release();
        it->second = help;
    } else {
        _help[object] = help;
    }
}

void NSHelpManager::removeContextHelpForObject(NSObject* object)
{
    auto it = _help.find(object);
    if (it == _help.end())
        return;
    it->second->release();
    _help.erase(it);
}

NSAttributedString* NSHelpManager::contextHelpForObject(NSObject* object) const
{
    auto it = _help.find(object);
    return it == _help.end() ? nullptr : it->second;
}

bool NSHelpManager::showContextHelpForObject_locationHint(NSObject* object, NSPoint point)
{
    NSAttributedString* help = contextHelpForObject(object);
    if (!help)
        return false;
    // The shown help is retained separately, so it survives removal from the map until it is
    // closed. Showing another help releases the previous one.
    help->retain();
    if (_shown)
        _shown->release();
    _shown = help;
    _shownAt = point;
    return true;
}

bool NSHelpManager::closeShownContextHelp()
{
    if (!_shown)
        return false;
    _shown->release();
    _shown = nullptr;
    return true;
}

void NSHelpManager::reset()
{
    // The shown help is closed before the map's texts are released.
    closeShownContextHelp();
    for (auto& h : _help)
        h.second->release();
    _help.clear();
}
