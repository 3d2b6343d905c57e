#pragma once
#include "framework/Sources/paint/nuvpluginColor.h"
#include "framework/Sources/prefs/nuvpluginPersistentData.h"

namespace nuv {
namespace plugin {

class PersistentDictionary;
class PersistentNumber;

// An interface colour kept in a JSON object ("__r", "__g", "__b", "__o"). The colour is rebuilt
// from the members when the value is built and after every write.
class PersistentColor : public PersistentData {
public:
    PersistentColor(Color const& color, std::string const& key);
    // Takes over the caller's reference; the node has passed validColorNode.
    explicit PersistentColor(nuv::json::Node* node);
    virtual ~PersistentColor();

    virtual Color color() const;
    // False when a member could not be written or stands outside the node.
    virtual bool setColor(Color const& color);

    static bool validColorNode(nuv::json::Node* node);

private:
    void __constructCommon();
    void __makeColor();

    Color _color;
    PersistentDictionary* _view;
    PersistentNumber* _r;
    PersistentNumber* _g;
    PersistentNumber* _b;
    PersistentNumber* _o;
    bool _detached;
};

}  // namespace plugin
}  // namespace nuv
