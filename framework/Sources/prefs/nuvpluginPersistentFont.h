#pragma once
#include "framework/Sources/prefs/nuvpluginPersistentData.h"

namespace nuv {
namespace plugin {

class Font;
class PersistentDictionary;
class PersistentNumber;
class PersistentString;

// A font and a size kept in a JSON object ("__face", "__size"). The value keeps one use of the
// host font that the stored name stands for, or of the default font when none carries it.
class PersistentFont : public PersistentData {
public:
    PersistentFont(Font* font, double size, std::string const& key);
    // Takes over the caller's reference; the node has passed validFontNode.
    explicit PersistentFont(nuv::json::Node* node);
    virtual ~PersistentFont();

    virtual Font* face() const;
    virtual bool setFace(Font* font);
    virtual bool setFaceFromString(std::string const& name);
    virtual double size() const;
    virtual bool setSize(double size);

    static bool validFontNode(nuv::json::Node* node);

private:
    void __constructCommon();

    Font* _face;
    PersistentDictionary* _view;
    PersistentString* _faceMember;
    PersistentNumber* _sizeMember;
    bool _faceDetached;
    bool _sizeDetached;
};

}  // namespace plugin
}  // namespace nuv
