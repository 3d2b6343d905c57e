#pragma once
#include "framework/Sources/geometry/nuvpluginPoint.h"
#include "framework/Sources/prefs/nuvpluginPersistentData.h"

namespace nuv {
namespace plugin {

class PersistentDictionary;
class PersistentNumber;

// A Point kept in a JSON object under reserved member names; the members are looked up once.
class PersistentPoint : public PersistentData {
public:
    PersistentPoint(Point const& value, std::string const& key);
    // Takes over the caller's reference; the node has passed validPointNode.
    explicit PersistentPoint(nuv::json::Node* node);
    virtual ~PersistentPoint();

    virtual Point point() const;
    // False when a member could not be written or stands outside the node (a member of another
    // kind was in the way), since the document would not see that write.
    virtual bool setPoint(Point const& value);

    static bool validPointNode(nuv::json::Node* node);

private:
    void __constructCommon();

    PersistentDictionary* _view;
    PersistentNumber* _x;
    PersistentNumber* _y;
    bool _detached;
};

}  // namespace plugin
}  // namespace nuv
