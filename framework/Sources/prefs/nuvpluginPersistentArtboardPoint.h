#pragma once
#include "framework/Sources/geometry/nuvpluginArtboardPoint.h"
#include "framework/Sources/prefs/nuvpluginPersistentData.h"

namespace nuv {
namespace plugin {

class PersistentDictionary;
class PersistentNumber;

// A ArtboardPoint kept in a JSON object under reserved member names; the members are looked up once.
class PersistentArtboardPoint : public PersistentData {
public:
    PersistentArtboardPoint(ArtboardPoint const& value, std::string const& key);
    // Takes over the caller's reference; the node has passed validArtboardPointNode.
    explicit PersistentArtboardPoint(nuv::json::Node* node);
    virtual ~PersistentArtboardPoint();

    virtual ArtboardPoint artboardPoint() const;
    // False when a member could not be written or stands outside the node (a member of another
    // kind was in the way), since the document would not see that write.
    virtual bool setArtboardPoint(ArtboardPoint const& value);

    static bool validArtboardPointNode(nuv::json::Node* node);

private:
    void __constructCommon();

    PersistentDictionary* _view;
    PersistentNumber* _x;
    PersistentNumber* _y;
    bool _detached;
};

}  // namespace plugin
}  // namespace nuv
