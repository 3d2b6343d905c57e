#pragma once
#include "framework/Sources/geometry/nuvpluginArtboardRect.h"
#include "framework/Sources/prefs/nuvpluginPersistentData.h"

namespace nuv {
namespace plugin {

class PersistentDictionary;
class PersistentArtboardPoint;
class PersistentSize;

// A ArtboardRect kept in a JSON object under reserved member names; the members are looked up once.
class PersistentArtboardRect : public PersistentData {
public:
    PersistentArtboardRect(ArtboardRect const& value, std::string const& key);
    // Takes over the caller's reference; the node has passed validArtboardRectNode.
    explicit PersistentArtboardRect(nuv::json::Node* node);
    virtual ~PersistentArtboardRect();

    virtual ArtboardRect artboardRect() const;
    // False when a member could not be written or stands outside the node (a member of another
    // kind was in the way), since the document would not see that write.
    virtual bool setArtboardRect(ArtboardRect const& value);

    static bool validArtboardRectNode(nuv::json::Node* node);

private:
    void __constructCommon();

    PersistentDictionary* _view;
    PersistentArtboardPoint* _origin;
    PersistentSize* _size;
    bool _detached;
};

}  // namespace plugin
}  // namespace nuv
