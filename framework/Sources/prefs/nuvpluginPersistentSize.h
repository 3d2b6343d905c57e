#pragma once
#include "framework/Sources/geometry/nuvpluginSize.h"
#include "framework/Sources/prefs/nuvpluginPersistentData.h"

namespace nuv {
namespace plugin {

class PersistentDictionary;
class PersistentNumber;

// A Size kept in a JSON object under reserved member names; the members are looked up once.
class PersistentSize : public PersistentData {
public:
    PersistentSize(Size const& value, std::string const& key);
    // Takes over the caller's reference; the node has passed validSizeNode.
    explicit PersistentSize(nuv::json::Node* node);
    virtual ~PersistentSize();

    virtual Size size() const;
    // False when a member could not be written or stands outside the node (a member of another
    // kind was in the way), since the document would not see that write.
    virtual bool setSize(Size const& value);

    static bool validSizeNode(nuv::json::Node* node);

private:
    void __constructCommon();

    PersistentDictionary* _view;
    PersistentNumber* _w;
    PersistentNumber* _h;
    bool _detached;
};

}  // namespace plugin
}  // namespace nuv
