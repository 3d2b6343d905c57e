#pragma once
#include <string>

namespace nuv {
namespace json {
class Node;
}
namespace plugin {

// A typed view on one JSON node. The value lives in the node; the view owns one reference to it.
class PersistentData {
public:
    enum Type {
        ArrayType = 10,
        ArtboardPointType = 20,
        ArtboardRectType = 30,
        ArtColorType = 40,
        BoolType = 50,
        ColorType = 60,
        DictionaryType = 70,
        FontType = 80,
        MatrixType = 90,
        NumberType = 100,
        PointType = 130,
        RectType = 140,
        SizeType = 150,
        StringType = 160,
        PreferencesType = 1000
    };

    // Takes over the caller's reference to node (none is added).
    PersistentData(nuv::json::Node* node, Type type);
    virtual ~PersistentData();

    virtual Type dataType() const;
    virtual std::string key() const;
    virtual void setKey(std::string const& key);
    // The node with one new reference for the caller.
    virtual nuv::json::Node* dataNode() const;

    // The node without a new reference, for the framework's own checks.
    nuv::json::Node* __node() const { return _node; }

protected:
    nuv::json::Node* _node;
    Type _type;

private:
    PersistentData(PersistentData const&);
    PersistentData& operator=(PersistentData const&);
};

// Recognises node as a typed value: a new view that owns the reference handed in, or null (the
// reference is then given back). Objects are offered to the compound shapes in one fixed order.
PersistentData* __persistentDataForNode(nuv::json::Node* node);

}  // namespace plugin
}  // namespace nuv
