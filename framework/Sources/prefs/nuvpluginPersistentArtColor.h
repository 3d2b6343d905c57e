#pragma once
#include "framework/Sources/paint/nuvpluginArtColor.h"
#include "framework/Sources/prefs/nuvpluginPersistentData.h"

namespace nuv {
namespace plugin {

class PersistentDictionary;
class PersistentNumber;
class PersistentString;

// An art colour kept in a JSON object as its kind, up to four components and, for a named colour,
// the name, tint and flags from which the host makes it again. Never a host handle.
class PersistentArtColor : public PersistentData {
public:
    // Framework codes of "__type" beside the host's colour tags.
    enum { LabTypeCode = 64217, HSBTypeCode = 64231 };

    PersistentArtColor(ArtColor const& color, std::string const& key);
    // Takes over the caller's reference; the node has passed validArtColorNode.
    explicit PersistentArtColor(nuv::json::Node* node);
    virtual ~PersistentArtColor();

    virtual ArtColor artColor() const;
    // False when a member could not be written or stands outside the node.
    virtual bool setArtColor(ArtColor const& color);

    static bool validArtColorNode(nuv::json::Node* node);

private:
    void __constructCommon();
    void __makeColor();

    ArtColor _color;
    PersistentDictionary* _view;
    PersistentNumber* _c1;
    PersistentNumber* _c2;
    PersistentNumber* _c3;
    PersistentNumber* _c4;
    PersistentNumber* _type;
    PersistentNumber* _customFlags;
    PersistentString* _customName;
    PersistentNumber* _customTint;
    PersistentNumber* _customType;
    bool _detached;
};

}  // namespace plugin
}  // namespace nuv
