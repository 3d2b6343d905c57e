#pragma once
#include "framework/Sources/geometry/nuvpluginTransformMatrix.h"
#include "framework/Sources/prefs/nuvpluginPersistentData.h"

namespace nuv {
namespace plugin {

class PersistentDictionary;
class PersistentNumber;

// A TransformMatrix kept in a JSON object under reserved member names; the members are looked up once.
class PersistentMatrix : public PersistentData {
public:
    PersistentMatrix(TransformMatrix const& value, std::string const& key);
    // Takes over the caller's reference; the node has passed validMatrixNode.
    explicit PersistentMatrix(nuv::json::Node* node);
    virtual ~PersistentMatrix();

    virtual TransformMatrix matrix() const;
    // False when a member could not be written or stands outside the node (a member of another
    // kind was in the way), since the document would not see that write.
    virtual bool setMatrix(TransformMatrix const& value);

    static bool validMatrixNode(nuv::json::Node* node);

private:
    void __constructCommon();

    PersistentDictionary* _view;
    PersistentNumber* _a;
    PersistentNumber* _b;
    PersistentNumber* _c;
    PersistentNumber* _d;
    PersistentNumber* _tx;
    PersistentNumber* _ty;
    bool _detached;
};

}  // namespace plugin
}  // namespace nuv
