/*
 * Gives the art-changed notification three name lists, added, removed and changed, that nothing
 * fills; the constructor ignores its data argument and never sets valid.
 */
#include "framework/core/dispatch/ArtObjectsChangedNotification.h"

#include "framework/core/dispatch/IntNotifData.h"

namespace nuv {
namespace core {

class __IntArtChgNotifData : public __IntNotifData {
public:
    explicit __IntArtChgNotifData(NotifierType t) : __IntNotifData(t) {}
    virtual ~__IntArtChgNotifData() {}

    std::vector<std::string> added;
    std::vector<std::string> removed;
    std::vector<std::string> changed;
};

ArtObjectsChangedNotification::ArtObjectsChangedNotification(NotifierType type, void*)
{
    _data = new __IntArtChgNotifData(type);
}

ArtObjectsChangedNotification::~ArtObjectsChangedNotification()
{
    delete _data;
    _data = nullptr;
}

// Answers the list whenever private data exists, so callers get an empty list, not null, after
// construction.
const std::vector<std::string>* ArtObjectsChangedNotification::addedArt() const
{
    return _data ? &static_cast<__IntArtChgNotifData*>(_data)->added : nullptr;
}

const std::vector<std::string>* ArtObjectsChangedNotification::removedArt() const
{
    return _data ? &static_cast<__IntArtChgNotifData*>(_data)->removed : nullptr;
}

const std::vector<std::string>* ArtObjectsChangedNotification::changedArt() const
{
    return _data ? &static_cast<__IntArtChgNotifData*>(_data)->changed : nullptr;
}

}  // namespace core
}  // namespace nuv
