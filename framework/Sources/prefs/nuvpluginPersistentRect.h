#pragma once
#include "framework/Sources/geometry/nuvpluginRect.h"
#include "framework/Sources/prefs/nuvpluginPersistentData.h"

namespace nuv {
namespace plugin {

class PersistentDictionary;
class PersistentPoint;
class PersistentSize;

// A Rect kept in a JSON object under reserved member names; the members are looked up once.
class PersistentRect : public PersistentData {
public:
    PersistentRect(Rect const& value, std::string const& key);
    // Takes over the caller's reference; the node has passed validRectNode.
    explicit PersistentRect(nuv::json::Node* node);
    virtual ~PersistentRect();

    virtual Rect rect() const;
    // False when a member could not be written or stands outside the node (a member of another
    // kind was in the way), since the document would not see that write.
    virtual bool setRect(Rect const& value);

    static bool validRectNode(nuv::json::Node* node);

private:
    void __constructCommon();

    PersistentDictionary* _view;
    PersistentPoint* _origin;
    PersistentSize* _size;
    bool _detached;
};

}  // namespace plugin
}  // namespace nuv
